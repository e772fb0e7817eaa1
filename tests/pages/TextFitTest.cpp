// Typed texts in the room a page gives them: on two lines where one is too
// wide, then smaller down to a floor, then with initials, then cut with an
// ellipsis; never wider than the room, never smaller than the floor. On the recording surface a
// letter is 10 twips wide per point, a line 20 twips high per point.

#include "pages/RecordingSurface.h"
#include "pages/TextFit.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace tarvik;

namespace {

TEST(TextFit, SmallerThenTwoLinesThenInitialsThenCut)
{
    const struct {
        const char* what;
        std::string text;
        double width, height;
        std::vector<std::string> lines;
        double size;
        bool whole;
    } cases[] = {
        {"fits as it is", "Asha Rao", 800, 1000, {"Asha Rao"}, 10, true},
        {"two lines before a size smaller", "Asha Rao", 640, 1000, {"Asha", "Rao"}, 10, true},
        {"a size smaller where there is room for one line", "Asha Rao", 640, 200, {"Asha Rao"}, 8, true},
        {"two lines, as even as the words allow", "Ramachandra Venkatesh Kulkarni", 1600, 1000,
         {"Ramachandra", "Venkatesh Kulkarni"}, 8.75, true},
        {"two lines at the floor", "Ramachandra Venkatesh Kulkarni Iyengar", 1500, 1000,
         {"Ramachandra Venkatesh", "Kulkarni Iyengar"}, 7, true},
        {"no room for a second line: initials", "Ramachandra Venkatesh Kulkarni", 1000, 200,
         {"R. V. Kulkarni"}, 7, false},
        {"initials on two lines", "Ramachandra Venkatesh Kulkarni Srinivasa Iyengar Rao", 700, 1000,
         {"R. V. K.", "S. I. Rao"}, 7.75, false},
        {"one long word cut short", "Thiruvananthapuram", 700, 1000, {"Thiruvana\xE2\x80\xA6"}, 7, false},
        {"nothing typed", "   ", 500, 1000, {}, 10, true},
        {"blanks around and between words are one", "  Asha   Rao ", 800, 1000, {"Asha Rao"}, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface s;
        s.Font.Size = 12;
        const FittedText f = FitTypedText(s, c.text, c.width, 10, 7, c.height);
        EXPECT_EQ(f.lines, c.lines);
        EXPECT_DOUBLE_EQ(f.size, c.size);
        EXPECT_EQ(f.whole, c.whole);
        EXPECT_DOUBLE_EQ(s.Font.Size, 12) << "the surface's font is left as it was";
        s.Font.Size = f.size;
        for (const std::string& line : f.lines)
            EXPECT_LE(s.TextWidth(line), c.width) << line;
        EXPECT_LE(f.Height(), c.height);
    }
}

// Texts of one kind in rooms alike: a text that needs more room than one
// line never stands smaller than a longer one, which takes two lines at the
// size; it shrinks only where two lines at the size do not hold it either.
TEST(TextFit, ALongerTextNeverStandsLargerThanAShorterOne)
{
    RecordingSurface s;
    double lastSize = 10;
    std::size_t lastLines = 1;
    std::string place = "Ab";
    for (int words = 2; words <= 30; ++words) {
        place += " Cdefg";
        SCOPED_TRACE(place);
        const FittedText f = FitTypedText(s, place, 1400, 10, 7);
        if (!f.whole)
            break;   // past two lines at the floor: initials, one of the fits after
        EXPECT_LE(f.size, lastSize);
        EXPECT_TRUE(f.lines.size() >= lastLines || f.size < lastSize) << "fewer lines only at a smaller size";
        if (f.size < 10) {
            EXPECT_EQ(f.lines.size(), 2u) << "shrinks only where two lines at the size would not hold it";
        }
        lastSize = f.size;
        lastLines = f.lines.size();
    }
    EXPECT_LT(lastSize, 10) << "the longest needs a smaller size";
}

// A surface that counts the letters it measures: the work of a fit.
class CountingSurface : public RecordingSurface {
public:
    std::size_t measured = 0;
    double TextWidth(std::string_view text) override
    {
        measured += text.size();
        return RecordingSurface::TextWidth(text);
    }
};

// A text of thousands of short words is fitted in a number of measures that
// does not grow with its words: the letters measured grow as the text, not
// as the text times its words, whatever the fit ends in (two lines at the
// size, smaller, cut short).
TEST(TextFit, ATextOfManyWordsIsFittedInWorkAsItsLength)
{
    const auto shortWords = [](std::size_t letters) {
        std::string text;
        for (std::size_t i = 0; i < letters / 2; ++i)
            text.append(i > 0 ? " " : "").append({static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26 % 26)});
        return text;
    };
    for (const double room : {0.8, 0.45, 0.3, 0.01}) {
        SCOPED_TRACE(room);
        double perLetter[2] = {};
        for (const std::size_t letters : {2000u, 16000u}) {
            const std::string text = shortWords(letters);
            CountingSurface s;
            // room: the share of the text's one-line width at the size.
            s.Font.Size = 10;
            const double width = room * s.TextWidth(text);
            s.measured = 0;
            const FittedText f = FitTypedText(s, text, width, 10, 7);
            s.Font.Size = f.size;
            for (const std::string& line : f.lines)
                EXPECT_LE(s.TextWidth(line), width);
            perLetter[letters == 2000u ? 0 : 1] = static_cast<double>(s.measured) / static_cast<double>(text.size());
        }
        EXPECT_LT(perLetter[0], 60);
        EXPECT_LT(perLetter[1], 1.25 * perLetter[0]) << "work per letter does not grow with the words";
    }
}

TEST(TextFit, FloorIsAShareOfTheSizeButReadable)
{
    EXPECT_DOUBLE_EQ(TypedTextFloor(12), 8.5);
    EXPECT_DOUBLE_EQ(TypedTextFloor(10), 7);
    EXPECT_DOUBLE_EQ(TypedTextFloor(9), 7);
    EXPECT_DOUBLE_EQ(TypedTextFloor(6), 6);   // never above the size itself
}

// The lines stand one under the other, left-aligned or centred on a whole twip.
TEST(TextFit, PrintedLineUnderLine)
{
    RecordingSurface s;
    s.Font.Size = 12;
    const FittedText f{{"Ramachandra", "Kulkarni"}, 10, 250, true};
    PrintFittedText(s, f, 1000, 2000);
    PrintFittedText(s, f, 5800, 3000, TextAlign::Centre);
    ASSERT_EQ(s.Texts().size(), 4u);
    EXPECT_EQ(s.Texts()[0].x, 1000);
    EXPECT_EQ(s.Texts()[1].y, 2250);
    EXPECT_EQ(s.Texts()[1].font.Size, 10);
    EXPECT_EQ(s.Texts()[2].x, 5800 - 550);
    EXPECT_EQ(s.Texts()[3].x, 5800 - 400);
    EXPECT_DOUBLE_EQ(s.Font.Size, 12);
}

} // namespace
