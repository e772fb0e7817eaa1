/*
 * Checks the justified paragraph printer and the prediction paragraph helpers against a recording
 * surface, where a text's width follows from its font size and its count of characters.
 * PrintJustified is given a start point, a width and a ParagraphLines that fixes the line step and
 * the bottom. The recorded pieces are then compared by position, and by where CurrentY ends. Two
 * subclassed surfaces count or log each width measurement, to show that words are measured once
 * and that measuring stops below the frame. The paragraph tests go through the run context's
 * layout and check indents, sizes, line steps and the font left on the surface.
 */
#include "PageTestSupport.h"

#include "pages/Frame.h"
#include "pages/Justified.h"
#include "pages/Paragraphs.h"

#include <map>
#include <set>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// One expected piece: the printed text and its offset from the start point, so each case reads the
// same wherever it is placed.
struct Placed {
    std::string text;
    double dx, dy;   // from the paragraph's x and y
};

class JustifiedTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // At one point "aaaa" is 40 twips wide and a blank 10; the case widths below are worked in
        // these units.
        surface.Font.Size = 1;   // ten twips a character
    }

    // Lines 250 twips apart, down to the frame's bottom.
    const ParagraphLines lines{250, PageBodyBottom(PageLayout{})};
};

} // namespace

TEST_F(JustifiedTest, WrapsAndStretchesEveryLineButTheLast)
{
    // placed lists the pieces in print order; endDy is where CurrentY must land, one line step
    // below the last line printed.
    struct Case {
        const char* what;
        const char* text;
        int width;
        std::vector<Placed> placed;
        double endDy;
    };
    // In the first stretch case "aaaa bbbb" takes 90 of 100, so its one gap gains 10 and bbbb
    // starts at 60. In the fraction case each piece "aa " is 30, so four words with their blanks
    // take 110 in 105. The shortfall of 5 over three gaps is -1.67; dropping the fraction moves
    // each word back by 1, giving steps of 29.
    const Case cases[] = {
        {"short text: one left-aligned line", "short text", 1000, {{"short text", 0, 0}}, 250},
        {"empty text: one empty line", "", 1000, {}, 250},
        {"a full line is stretched to the width", "aaaa bbbb cccc", 100,
         {{"aaaa ", 0, 0}, {"bbbb", 60, 0}, {"cccc", 0, 250}}, 500},
        {"the joining blank is not measured, so a gap can narrow", "aaa bbbb c", 70,
         {{"aaa ", 0, 0}, {"bbbb", 30, 0}, {"c", 0, 250}}, 500},
        {"the fraction of the extra is dropped", "aa bb cc dd e", 105,
         {{"aa ", 0, 0}, {"bb ", 29, 0}, {"cc ", 58, 0}, {"dd", 87, 0}, {"e", 0, 250}}, 500},
        {"an over-wide first word follows an empty line", "abcdefghijkl", 100,
         {{"abcdefghijkl", 0, 250}}, 500},
        {"a later over-wide word stands alone", "ab abcdefghijkl cd", 100,
         {{"ab", 0, 0}, {"abcdefghijkl", 0, 250}, {"cd", 0, 500}}, 750},
        {"a line of one word is not stretched", "aaaaaaaaaa bb", 100,
         {{"aaaaaaaaaa", 0, 0}, {"bb", 0, 250}}, 500},
        {"two blanks make an empty word and one more gap", "aa  bb cc", 60,
         {{"aa ", 0, 0}, {" ", 30, 0}, {"bb", 40, 0}, {"cc", 0, 250}}, 500},
        {"a trailing blank stays on the last line", "aa ", 1000, {{"aa ", 0, 0}}, 250},
    };
    for (const Case& c : cases) {
        // Emptying the log keeps texts from the previous case out of the index comparisons below.
        surface.ClearLog();
        PrintJustified(c.width, 1000, 2000, c.text, surface, lines);
        const auto& texts = surface.Texts();
        // Checking the count first keeps the loop from indexing past the expected list.
        ASSERT_EQ(texts.size(), c.placed.size()) << c.what;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.placed[i].text) << c.what;
            EXPECT_EQ(texts[i].x, 1000 + c.placed[i].dx) << c.what << ": " << texts[i].text;
            EXPECT_EQ(texts[i].y, 2000 + c.placed[i].dy) << c.what << ": " << texts[i].text;
        }
        EXPECT_EQ(surface.CurrentY, 2000 + c.endDy) << c.what;
    }
}

TEST_F(JustifiedTest, JustifiedLinesEndAtTheWidth)
{
    // At nine points a character is 90 twips, so a 3000-wide line holds about 33 characters and
    // the sample wraps over several lines.
    surface.Font.Size = 9;
    const std::string text =
        "the planets move through the signs and the houses while the moon keeps its own "
        "quicker pace through the twenty seven nakshatras of the zodiac";
    PrintJustified(3000, 1440, 0, text, surface, lines);
    const auto& texts = surface.Texts();
    const double lastY = texts.back().y;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const bool endsLine = texts[i + 1].y != texts[i].y;
        // Only a piece followed by one on a new y ends a line, and the last line is left
        // unstretched, so it is skipped.
        if (!endsLine || texts[i].y == lastY)
            continue;
        const double right = texts[i].x + surface.TextWidth(texts[i].text);
        EXPECT_LE(right, 1440 + 3000 + 1e-9) << texts[i].text;
        EXPECT_GT(right, 1440 + 3000 - 12) << texts[i].text;  // a few twips short at most
    }
    EXPECT_GT(lastY, 0);
}

namespace {

// Counts every width measurement while still returning the recording surface's width, so the cost
// of a layout can be bounded.
class CountingSurface : public RecordingSurface {
public:
    double TextWidth(std::string_view text) override
    {
        ++measured;
        return RecordingSurface::TextWidth(text);
    }
    int measured = 0;
};

} // namespace

// A text from a database may be of any length (100,000 characters here, some
// 20,000 words); what lies below the frame's bottom is never seen, so the
// measuring ends there, with the first line that starts at or below it.
TEST_F(JustifiedTest, ALongTextIsMeasuredOnlyDownToTheFramesBottom)
{
    std::string text;
    while (text.size() < 100000)
        text += "word ";
    const double bottom = lines.bottom;
    // Two start heights, so the bound holds whether many or few lines lie above the bottom.
    for (const int top : {2000, 14000}) {
        CountingSurface counting;
        counting.Font.Size = 1;
        // Each "word" is 40 wide: twenty words with nineteen blanks take 990, and a twenty-first
        // would need 1040, so twenty fit a line.
        PrintJustified(1000, 1000, top, text, counting, lines);   // 20 words a line
        std::set<double> lineTops;
        for (const RecordedText& t : counting.Texts())
            lineTops.insert(t.y);
        ASSERT_FALSE(lineTops.empty());
        const double last = *lineTops.rbegin();
        EXPECT_GE(last, bottom) << "the crossing line is printed";
        EXPECT_LT(last, bottom + 250);
        // A line count equal to the span over 250, plus one, means no line was skipped or doubled
        // between the top and the crossing line.
        EXPECT_EQ(lineTops.size(), static_cast<std::size_t>((last - top) / 250) + 1);
        EXPECT_EQ(counting.CurrentY, last + 250);
        // A line of 20 words: its words and the next line's first, and its 20 pieces.
        EXPECT_LE(counting.measured, static_cast<int>(lineTops.size()) * 42) << "from y " << top;
    }
}

// A line grows word by word; each word is measured on its own, once, and
// the line is the sum of its words and blanks: no text measured holds more
// than one word (a printed piece is a word with the blank after it), and
// no word is measured twice.
TEST_F(JustifiedTest, EachWordIsMeasuredOnce)
{
    // Logs every measured string, so the test sees what was measured and not just how often.
    class Measured : public RecordingSurface {
    public:
        double TextWidth(std::string_view text) override
        {
            texts.emplace_back(text);
            return RecordingSurface::TextWidth(text);
        }
        std::vector<std::string> texts;
    };
    struct Case {
        const char* what;
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"one line", "one two three", 1000},
        {"lines of several words", "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu", 120},
        {"an over-wide word among others", "ab abcdefghijkl cd ef", 100},
        {"two blanks make an empty word", "aa  bb cc dd", 60},
    };
    for (const Case& c : cases) {
        Measured s;
        s.Font.Size = 1;
        PrintJustified(c.width, 0, 0, c.text, s, lines);
        std::map<std::string, int> times;
        for (const std::string& t : s.texts) {
            // A printed piece carries its trailing blank, so that one blank is stripped before
            // checking that no other blank remains.
            const std::string word = !t.empty() && t.back() == ' ' ? t.substr(0, t.size() - 1) : t;
            EXPECT_EQ(word.find(' '), std::string::npos) << c.what << ": measured \"" << t << "\"";
            // The blank is measured for the paragraph, and as a piece where
            // an empty word prints it.
            if (t != " ")
                ++times[t];
        }
        for (const auto& [t, n] : times)
            EXPECT_EQ(n, 1) << c.what << ": \"" << t << "\" measured " << n << " times";
    }
}

class ParagraphTest : public PageTest {
protected:
    PageLayout layout() const { return RunContext().layout; }
};

TEST_F(ParagraphTest, EmptyParagraphIsOneWidenedBlankLine)
{
    surface.Font.Size = 20;
    surface.CurrentY = 1000;
    // The surface starts at 20 points, yet the paragraph leaves the body size of 9. The normal
    // layout advances 250 plus 50 for the empty line; the compact call below advances only 250.
    PrintPredictionParagraph(surface, layout(), "");
    EXPECT_TRUE(surface.Texts().empty());
    EXPECT_EQ(surface.CurrentY, 1000 + 250 + 50);
    EXPECT_EQ(surface.Font.Size, 9);

    PrintPredictionParagraph(surface, layout(), "", true);
    EXPECT_EQ(surface.CurrentY, 1000 + 300 + 250);
}

TEST_F(ParagraphTest, LineBreaksSplitThePieces)
{
    surface.CurrentY = 1000;
    // Underline is set beforehand to show that the paragraph prints in its own plain font rather
    // than the surface's.
    surface.Font.Underline = true;
    PrintPredictionParagraph(surface, layout(), "A\r\nB");
    ASSERT_EQ(surface.TextStrings(), (std::vector<std::string>{"A", "B"}));
    const auto& t = surface.Texts();
    EXPECT_EQ(t[0].x, 1440 + 350);
    EXPECT_EQ(t[0].y, 1000);
    EXPECT_EQ(t[1].x, 1440 + 350);
    EXPECT_EQ(t[1].y, 1300);
    EXPECT_EQ(t[0].font.Size, 10);
    EXPECT_FALSE(t[0].font.Underline);
    EXPECT_EQ(surface.CurrentY, 1600);
}

TEST_F(ParagraphTest, HeadingLayoutsNormalAndCompact)
{
    struct Case {
        bool compact;
        double headingSize, paragraphSize, paragraphX, spaceAfter;
    };
    const Case cases[] = {
        {false, 11, 10, 1440 + 350, 2 * 250},
        {true, 10, 9, 1440 + 50, 250},
    };
    for (const Case& c : cases) {
        // Runs the fixture set-up again, so the second case does not see the first case's texts or
        // position.
        SetUp();
        surface.CurrentY = 2000;
        PrintPredictionHeading(surface, layout(), "Text", "Head", c.compact);
        const RecordedText* head = surface.FindText("Head");
        const RecordedText* text = surface.FindText("Text");
        ASSERT_NE(head, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(head->x, 1440);
        EXPECT_EQ(head->y, 2000);
        EXPECT_EQ(head->font.Size, c.headingSize);
        EXPECT_TRUE(head->font.Bold);
        EXPECT_TRUE(head->font.Underline);
        EXPECT_EQ(text->x, c.paragraphX);
        // The paragraph starts below the heading by the heading's size at twenty twips a point:
        // 220 normal, 200 compact.
        EXPECT_EQ(text->y, 2000 + c.headingSize * 20);
        EXPECT_EQ(text->font.Size, c.paragraphSize);
        EXPECT_FALSE(text->font.Bold);
        EXPECT_FALSE(text->font.Underline);
        const double lineStep = 250 + (c.compact ? 0 : 50);
        // Normal lines step 300 and are followed by two blank lines of 250; compact lines step 250
        // and are followed by one.
        EXPECT_EQ(surface.CurrentY, text->y + lineStep + c.spaceAfter);
        }
}

TEST_F(ParagraphTest, ParagraphWidthsOfTheTwoLayouts)
{
    // 75 characters: 7500 twips at 10 points, past the normal width of 7150;
    // 6750 at 9 points, within the compact width of 8000.
    const std::string word(75, 'w');
    PrintPredictionParagraph(surface, layout(), word, false);
    EXPECT_EQ(surface.CurrentY, 2 * 300) << "an empty line, then the word alone";
    surface.CurrentY = 0;
    PrintPredictionParagraph(surface, layout(), word, true);
    EXPECT_EQ(surface.CurrentY, 250);
}

TEST_F(ParagraphTest, OwnSizeIsRestoredToTheBodySize)
{
    // The normal layout prints the given size one point larger (16 becomes 17), the compact layout
    // prints it as given, and both leave the body size of 9.
    PrintPredictionParagraphAlt(surface, layout(), "Big", false, 16);
    EXPECT_EQ(surface.FindText("Big")->font.Size, 17);
    EXPECT_EQ(surface.Font.Size, 9);
    surface.ClearLog();
    PrintPredictionParagraphAlt(surface, layout(), "Big", true, 16);
    EXPECT_EQ(surface.FindText("Big")->font.Size, 16);
}

TEST_F(ParagraphTest, HindiParagraphUsesTheHindiFaceAndRestoresTheBodyFont)
{
    surface.Font.Name = "Something Else";
    surface.CurrentY = 500;
    // Hindi text is indented by a further 500 on top of the paragraph indent (350 normal, 50
    // compact) and set in the Hindi face at 13 points.
    PrintHindiParagraph(surface, layout(), "पाठ");
    const RecordedText* t = surface.FindText("पाठ");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font.Name, "Tarvik");
    EXPECT_EQ(t->font.Size, 13);
    EXPECT_EQ(t->x, 1440 + 500 + 350);
    // The font name left behind is the English body face, not the one the surface had before the
    // call.
    EXPECT_EQ(surface.Font.Name, "Tarvik English");
    EXPECT_EQ(surface.CurrentY, 500 + 300);

    surface.ClearLog();
    PrintHindiParagraph(surface, layout(), "पाठ", true);
    EXPECT_EQ(surface.FindText("पाठ")->x, 1440 + 500 + 50);
}

TEST_F(ParagraphTest, AdvanceLineMovesOneLineStep)
{
    surface.CurrentY = 100;
    AdvanceLine(surface, layout());
    // One step of the default layout is 250 twips, less than the 300 a normal paragraph line
    // takes.
    EXPECT_EQ(surface.CurrentY, 350);
}
