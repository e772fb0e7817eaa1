#include "pages/MeasuredSurface.h"
#include "pages/QtTestEnvironment.h"

#include "calc/NameTables.h"
#include "core/Reporter.h"
#include "pages/ChartFrames.h"
#include "pages/FontMap.h"
#include "pages/Justified.h"
#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"
#include "pages/Paragraphs.h"
#include "readings/AspectPredictions.h"
#include "readings/PredictionPages.h"
#include "readings/PredictionTexts.h"
#include "ReadingPagesFixture.h"
#include "pages/RunContext.h"
#include "refdata/TextLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// With the program's fonts and texts, in both languages, each prediction
// page holding the longest texts it can be given stands inside the frame in
// its own layout: the general, planet and sign pages in the normal layout,
// the aspect pages in the compact one.
class PredictionFit : public DeliveredReadingPages {
protected:
    void SetUp() override
    {
        DeliveredReadingPages::SetUp();
        Config().PrintBorder = true;   // the border's inner rule is the lower edge
        Native().Name = "Venkataraman Iyer";
    }

    // The height a text takes as a paragraph.
    double heightOf(const std::string& text, bool compact)
    {
        MeasuredSurface s;
        s.CurrentY = 0;
        PrintPredictionParagraph(s, RunContext().layout, text, compact);
        return s.CurrentY;
    }
    // The sign 1..12 whose text runs longest.
    int tallestSign(const std::function<std::string(int sign)>& textOf)
    {
        int best = 1;
        double tallest = -1;
        for (int sign = 1; sign <= 12; ++sign) {
            const double h = heightOf(textOf(sign), false);
            if (h > tallest) {
                tallest = h;
                best = sign;
            }
        }
        return best;
    }
    static void place(int body, int sign)
    {
        const double at = (sign - 1) * 30 + 15;
        BirthState& b = Births();
        switch (body) {
        case Lagna: b.BirthLagna = at; break;
        case Sun: b.BirthSun = at; break;
        case Mercury: b.BirthMercury = at; break;
        case Venus: b.BirthVenus = at; break;
        case Mars: b.BirthMars = at; break;
        case Jupiter: b.BirthJupiter = at; break;
        case Saturn: b.BirthSaturn = at; break;
        case Moon: b.BirthMoon = at; break;
        case Rahu: b.BirthRahu = at; break;
        case Neptune: b.BirthNeptune = at; break;
        }
    }

    // Every text of the body inside the frame's inner rule, the paragraphs
    // in the layout's type from its left edge.
    void expectInsideFrame(MeasuredSurface& s, bool compact, const std::string& what)
    {
        SCOPED_TRACE(what);
        constexpr double FrameLeft = 500 + 110;
        constexpr double FrameRight = 500 + DefaultBorderWidth - 110;
        constexpr double FrameBottom = 500 + DefaultBorderHeight - 110;
        const RunValues& run = OutputRun();
        const double top = Config().TopMarginTwips;
        const double footer = Config().FooterTop * 1440;
        const double paragraphSize = run.BodyFontSize + (compact ? 0 : 1);
        const double paragraphLeft = Config().LeftMarginTwips + (compact ? 50 : 350);
        int paragraphWords = 0;
        for (const RecordedText& t : s.Texts()) {
            if (t.y < top || t.y >= footer)
                continue;   // the frame's header and owner lines
            EXPECT_GE(t.x, FrameLeft) << t.text;
            EXPECT_LE(t.x + s.WidthIn(t.font, t.text), FrameRight) << t.text;
            EXPECT_LE(t.y + s.HeightIn(t.font), FrameBottom) << t.text;
            if (!t.font.Bold) {
                ++paragraphWords;
                EXPECT_EQ(t.font.Size, paragraphSize) << t.text;
                EXPECT_GE(t.x, paragraphLeft) << t.text;
            }
        }
        EXPECT_GT(paragraphWords, 40);
        EXPECT_TRUE(collector.messages.empty()) << collector.messages.front();
        collector.messages.clear();
    }
};

TEST_F(PredictionFit, GeneralAndPlanetPagesWithTheirLongestTexts)
{
    for (bool hindi : {false, true}) {
        ApplyDisplayConventions(hindi);
        const std::string language = hindi ? " hi" : " en";
        // Each topic's body in the sign of its longest text (all four parts
        // of the character together).
        for (int part = 1; part <= 3; ++part) {
            for (const PredictionTopic& t : TopicsOfPart(part)) {
                place(t.body, tallestSign([&](int sign) {
                    std::string all;
                    for (int div = t.parts == 1 ? 0 : 1; div <= (t.parts == 1 ? 0 : t.parts); ++div)
                        all += GetPhalText(t.body, sign, div, OutputRun().LanguageHindi) + " ";
                    return all;
                }));
            }
            MeasuredSurface s;
            ASSERT_TRUE(PrintPage(s, "GenPage" + std::to_string(part), false));
            expectInsideFrame(s, false, "GenPage" + std::to_string(part) + language);
        }
        for (int part = 1; part <= 3; ++part) {
            for (int body : PlanetPageBodies(part, hindi))
                place(body, tallestSign([&](int sign) { return GetPlanetInSignText(sign, body, OutputRun().LanguageHindi); }));
            MeasuredSurface s;
            ASSERT_TRUE(PrintPage(s, "PP" + std::to_string(part), false));
            expectInsideFrame(s, false, "PP" + std::to_string(part) + language);
        }
    }
}

TEST_F(PredictionFit, SignPagesForEveryAscendant)
{
    for (bool hindi : {false, true}) {
        ApplyDisplayConventions(hindi);
        for (int lagna = 1; lagna <= 12; ++lagna) {
            place(Lagna, lagna);
            for (int part : {1, 2}) {
                MeasuredSurface s;
                const std::string key = "RashiP" + std::to_string(part);
                ASSERT_TRUE(PrintPage(s, key, false));
                expectInsideFrame(s, false, key + (hindi ? " hi" : " en") + " ascendant " +
                                                std::to_string(lagna));
            }
        }
    }
}

TEST_F(PredictionFit, AspectPagesWithTheSevenLongestTexts)
{
    for (bool hindi : {false, true}) {
        ApplyDisplayConventions(hindi);
        // The widest heading any pair and aspect can make, over the seven
        // tallest interpretations.
        std::string widest;
        MeasuredSurface measure;
        measure.Font.Size = OutputRun().BodyFontSize + 1;
        measure.Font.Bold = true;
        std::vector<std::pair<double, std::string>> texts;
        for (const AspectPair& pair : AspectPairs()) {
            for (int i = 1; i < static_cast<int>(AspectKinds.size()); ++i) {
                const AspectKind& k = AspectKinds[i];
                if (pair.conjunctionOnly && k.nature != Conjunction)
                    continue;
                const std::string heading =
                    RunText(BodyKeys[BodyDisplayOrder[pair.first.position]]) + " " +
                    RunText(k.nameKey) + " " +
                    RunText(BodyKeys[BodyDisplayOrder[pair.second.position]]);
                if (measure.TextWidth(heading) > measure.TextWidth(widest))
                    widest = heading;
            }
            for (AspectNature n : {Conjunction, Harmonious, Tense}) {
                if (pair.conjunctionOnly && n != Conjunction)
                    continue;
                const std::string text = Texts(OutputRun().Choices()).Prediction(AspectTextKey(pair, n));
                texts.emplace_back(heightOf(text, true), text);
            }
        }
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<AspectEntry> entries;
        for (int i = 0; i < AspectEntriesPerPage; ++i)
            entries.push_back({widest, texts[i].second});
        MeasuredSurface s;
        EXPECT_EQ(PrintAspectPage(s, RunContext(), entries, 1), StepLayout::Compact);
        expectInsideFrame(s, true, hindi ? "aspects hi" : "aspects en");
    }
}

// A justified line is measured as the sum of its words and blanks. With the
// program's fonts, every prediction text of the database, in both languages
// and both paragraph widths, breaks and stretches its lines as the measure of
// each line's whole text gives: the word that ends a line fitted when it was
// joined to the line (the joining blank is not measured), the next word does
// not, and the gaps are widened by what the whole line leaves of the width.
TEST_F(PredictionFit, JustifiedLinesBreakAsTheirWholeTextsMeasure)
{
    for (bool hindi : {false, true}) {
        ApplyDisplayConventions(hindi);
        std::vector<std::string> texts;
        for (int part = 1; part <= 3; ++part) {
            for (int body : PlanetPageBodies(part, hindi))
                for (int sign = 1; sign <= 12; ++sign)
                    texts.push_back(GetPlanetInSignText(sign, body, hindi));
            for (const PredictionTopic& t : TopicsOfPart(part))
                for (int sign = 1; sign <= 12; ++sign)
                    for (int div = t.parts == 1 ? 0 : 1; div <= (t.parts == 1 ? 0 : t.parts); ++div)
                        texts.push_back(GetPhalText(t.body, sign, div, hindi));
        }
        for (int house = 1; house <= 12; ++house)
            for (int sign = 1; sign <= 12; ++sign)
                texts.push_back(GetSignInHouseText(house, sign, hindi));

        MeasuredSurface s;
        s.Font.Name = std::string(hindi ? HindiFace : EnglishFace);
        s.Font.Size = OutputRun().BodyFontSize + 1;
        const auto joined = [](const std::vector<std::string>& words, std::size_t n) {
            std::string line;
            for (std::size_t i = 0; i < n; ++i)
                line += (i > 0 ? " " : "") + words[i];
            return line;
        };
        int lines = 0;
        for (const int width : {7150, 8000}) {
            for (const std::string& text : texts) {
                for (std::size_t start = 0;;) {
                    const std::size_t crlf = text.find("\r\n", start);
                    const std::string piece = text.substr(start, crlf == std::string::npos ? crlf : crlf - start);
                    s.texts.clear();
                    PrintJustified(width, 0, 0, piece, s, ParagraphLines{250, 1e12});
                    // The lines as drawn: a stretched line in pieces of a
                    // word and its blank, the last line whole.
                    std::vector<std::vector<DrawnText>> drawn;
                    for (const DrawnText& t : s.texts) {
                        if (drawn.empty() || drawn.back().front().y != t.y)
                            drawn.emplace_back();
                        drawn.back().push_back(t);
                    }
                    std::vector<std::vector<std::string>> words(drawn.size());
                    for (std::size_t l = 0; l < drawn.size(); ++l) {
                        if (l + 1 == drawn.size()) {
                            std::istringstream line(drawn[l].front().text);
                            for (std::string w; std::getline(line, w, ' ');)
                                words[l].push_back(w);
                        } else {
                            for (const DrawnText& t : drawn[l])
                                words[l].push_back(t.text.back() == ' ' ? t.text.substr(0, t.text.size() - 1) : t.text);
                        }
                    }
                    for (std::size_t l = 0; l < drawn.size(); ++l) {
                        SCOPED_TRACE(joined(words[l], words[l].size()));
                        const std::vector<std::string>& w = words[l];
                        if (w.size() > 1) {
                            EXPECT_LE(static_cast<int>(s.TextWidth(joined(w, w.size() - 1) + w.back())), width);
                        }
                        if (l + 1 == drawn.size())
                            continue;
                        ++lines;
                        const std::string line = joined(w, w.size());
                        EXPECT_GT(static_cast<int>(s.TextWidth(line + words[l + 1].front())), width);
                        if (w.size() < 2)
                            continue;
                        const double extra = std::trunc((width - s.TextWidth(line)) / static_cast<double>(w.size() - 1));
                        for (std::size_t i = 1; i < drawn[l].size(); ++i)
                            EXPECT_EQ(drawn[l][i].x, drawn[l][i - 1].x + s.TextWidth(drawn[l][i - 1].text) + extra);
                    }
                    if (crlf == std::string::npos)
                        break;
                    start = crlf + 2;
                }
            }
        }
        EXPECT_GT(lines, 1000) << (hindi ? "hi" : "en");
    }
}

} // namespace
