// The dasha pages as they are drawn: real charts, the delivered dictionary
// and the fonts of the preview, in both languages. Every caption is found,
// every text stands inside the frame, no two texts run into each other and
// no rule runs through a line of text.

#include "pages/LayoutSurface.h"
#include "pages/MeasuredSurface.h"
#include "pages/QtTestEnvironment.h"
#include "readings/ReadingPagesFixture.h"

#include "calc/CalcFixture.h"
#include "calc/Chart.h"
#include "core/Reporter.h"
#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"
#include "calc/DashaPeriods.h"
#include "refdata/RefdataFixture.h"
#include "refdata/TextLookup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// The frame's inner rule.
constexpr double FrameLeft = 610, FrameRight = 10990, FrameBottom = 14890;
constexpr double Tolerance = 1;

std::vector<std::string> pageKeys()
{
    std::vector<std::string> keys = {"VimsAntar", "SPSLMaha", "AadityaMaha", "VimsPratya",
                                     "Yogini Maha 1", "Yogini Maha 2", "Yogini Antar",
                                     "Chara", "Chara 1"};
    for (const char* family : {"Vims", "SPSL", "Aaditya"}) {
        for (int n : {1, 2, 9})
            keys.push_back(std::string(family) + "Pratya" + std::to_string(n));
        for (const char* n : {"01", "02", "40"})
            keys.push_back(std::string(family) + "Sooksh" + n);
    }
    return keys;
}

using DashaLayout = DeliveredReadingPages;

bool inBody(const DrawnText& t) { return t.y >= Config().TopMarginTwips - Tolerance && t.y < 15000; }

void expectInsideFrame(const MeasuredSurface& s, const std::string& what)
{
    for (const DrawnText& t : s.texts) {
        if (!inBody(t))
            continue;
        EXPECT_GE(t.x, FrameLeft) << what << ": " << t.text;
        EXPECT_LE(t.x + t.width, FrameRight) << what << ": " << t.text;
        EXPECT_LE(t.y + t.ascent, FrameBottom) << what << ": " << t.text << " below the frame";
    }
}

// Two texts overlap when both their spans across and their spans from the
// top of the line to the baseline cross.
void expectTextsApart(const MeasuredSurface& s, const std::string& what)
{
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        const DrawnText& a = s.texts[i];
        for (std::size_t j = i + 1; j < s.texts.size(); ++j) {
            const DrawnText& b = s.texts[j];
            const bool across = a.x + a.width > b.x + Tolerance && b.x + b.width > a.x + Tolerance;
            const bool down = a.y + a.ascent > b.y + Tolerance && b.y + b.ascent > a.y + Tolerance;
            EXPECT_FALSE(across && down) << what << ": \"" << a.text << "\" runs into \"" << b.text << "\"";
        }
    }
}

// A rule under a line of text lies at its baseline or below; none runs
// through the letters, from their mid-height to just above the baseline.
void expectRulesClearOfTexts(const MeasuredSurface& s, const std::string& what)
{
    for (const DrawnLine& l : s.lines) {
        if (l.y1 != l.y2)
            continue;
        for (const DrawnText& t : s.texts) {
            if (t.x >= std::max(l.x1, l.x2) || t.x + t.width <= std::min(l.x1, l.x2))
                continue;
            EXPECT_FALSE(l.y1 > t.y + 0.4 * t.ascent && l.y1 < t.y + t.ascent - 4)
                << what << ": a rule through \"" << t.text << "\"";
        }
    }
}

TEST_F(DashaLayout, PagesKeepInsideTheFrameAndApart)
{
    const struct {
        BirthRecord birth;
        double yoginiFrom;   // years after the birth year
    } births[] = {
        {tarvik::testing::DelhiBirth(15, 8, 1980, 10, 30), 0},
        {tarvik::testing::DelhiBirth(5, 2, 1962, 10, 0), 30},
        {tarvik::testing::DelhiBirth(28, 12, 2003, 23, 50), -5},
    };
    const std::vector<std::string> keys = pageKeys();
    for (const auto& b : births) {
        for (bool hindi : {false, true}) {
            Native() = b.birth;
            Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
            ApplyDisplayConventions(hindi);
            OutputRun().YoginiFrom =
                BirthDecimalYear(b.birth.Day, b.birth.Month, b.birth.Year) + b.yoginiFrom;
            for (const std::string& key : keys) {
                const std::string what = key + (hindi ? " hi " : " en ") + std::to_string(b.birth.Year);
                MeasuredSurface surface(72);
                ASSERT_TRUE(PrintPage(surface, key, false)) << what;
                for (const std::string& m : collector.messages)
                    ADD_FAILURE() << what << ": " << m;
                collector.messages.clear();
                ASSERT_GT(surface.texts.size(), 20u) << what;
                expectInsideFrame(surface, what);
                expectTextsApart(surface, what);
                expectRulesClearOfTexts(surface, what);
            }
        }
    }
}

// The clear room a rule keeps from the outline of the letters above and
// below it, beyond its pen, and a row from the row below: more than a pixel
// row of a print at 150 dpi (9.6 twips), Devanagari's vowel signs above the
// headline and below the letters counted as ink.
constexpr double RuleClearance = 15;
constexpr double RowClearance = 10;

// The least distance down from a box to another below it, where the two
// overlap across.
bool acrossEachOther(const InkBox& a, const InkBox& b) { return a.left < b.right && b.left < a.right; }

// Every horizontal rule keeps clear of the shaped outline of every text
// across it, and every text of a row of the grid from those of the rows
// above and below it.
void expectClearOutlines(const LayoutSurface& s, const std::string& what)
{
    for (const Rule& r : s.rules) {
        if (r.y1 != r.y2 || r.source != "line")
            continue;
        const InkBox span{std::min(r.x1, r.x2), r.y1, std::max(r.x1, r.x2), r.y1};
        for (const LaidText& t : s.laid) {
            if (t.shaped.Empty() || !acrossEachOther(span, t.shaped))
                continue;
            const double room = std::max(t.shaped.top - r.y1, r.y1 - t.shaped.bottom) - r.halfPen;
            EXPECT_GE(room, RuleClearance) << what << ": a rule at " << r.y1 << " by \"" << t.text << "\" ("
                                           << t.shaped.top << " to " << t.shaped.bottom << ")";
        }
    }
    for (const LaidText& a : s.laid) {
        for (const LaidText& b : s.laid) {
            if (&a == &b || a.shaped.Empty() || b.shaped.Empty() || b.y <= a.y || !acrossEachOther(a.shaped, b.shaped))
                continue;
            if (b.y - a.y > 1.5 * a.height)   // not the row below
                continue;
            EXPECT_GE(b.shaped.top - a.shaped.bottom, RowClearance)
                << what << ": \"" << a.text << "\" and \"" << b.text << "\" below it";
        }
    }
}

// The rows of a table stand one line step apart, but where a rule between
// them takes room of its own.
void expectOneStep(const LayoutSurface& s, double step, const std::string& what)
{
    std::set<long> tops;
    for (const LaidText& t : s.laid)
        tops.insert(std::lround(t.y));
    for (auto a = tops.begin(), b = std::next(a); b != tops.end(); ++a, ++b) {
        if (*b - *a >= 1.5 * step)
            continue;
        const bool ruled = std::any_of(s.rules.begin(), s.rules.end(), [&](const Rule& r) {
            return r.y1 == r.y2 && r.y1 > *a && r.y1 < *b;
        });
        if (!ruled) {
            EXPECT_NEAR(static_cast<double>(*b - *a), step, 1) << what << ": rows at " << *a << " and " << *b;
        }
    }
}

// The dasha tables in both languages: a rule under a block's heading or its
// TO line keeps as clear of Devanagari's vowel signs as of Latin letters,
// no row's marks meet the next row's, and the rows stand one step apart.
TEST_F(DashaLayout, RulesAndRowsKeepClearOfTheLettersOneStepApart)
{
    const std::vector<std::string> keys = {"VimsAntar", "SPSLMaha", "AadityaMaha", "VimsPratya",
                                           "VimsPratya1", "SPSLPratya2", "AadityaPratya9",
                                           "VimsSooksh01", "SPSLSooksh40"};
    for (bool hindi : {false, true}) {
        Native() = tarvik::testing::DelhiBirth(15, 8, 1980, 10, 30);
        Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
        ApplyDisplayConventions(hindi);
        for (const std::string& key : keys) {
            const std::string what = key + (hindi ? " hi" : " en");
            LayoutSurface surface;
            ASSERT_TRUE(PrintPage(surface, key, false)) << what;
            expectClearOutlines(surface, what);
            expectOneStep(surface, OutputRun().LineStep, what);
        }
    }
}

// The Yogini antar table in one size: where a long name (Bhadrika) would
// not keep clear of its date, every name of the page is set smaller with
// it, and so is every date on the names' rows, so that a row reads in one
// size; every block's heading is in the size of the others and stands
// clear of the next block's heading by three blanks, well more than the one
// between its own two names.
TEST_F(DashaLayout, YoginiAntarNamesShareOneSize)
{
    // Between two blocks' headings, blanks of their font.
    constexpr double HeadingBlanks = 3;
    for (bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "hi" : "en");
        Native() = tarvik::testing::DelhiBirth(15, 8, 1980, 10, 30);
        Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
        ApplyDisplayConventions(hindi);
        OutputRun().YoginiFrom = 1980;
        MeasuredSurface surface(72);
        ASSERT_TRUE(PrintPage(surface, "Yogini Antar", false));
        std::map<bool, std::set<double>> sizes;   // by boldness
        std::map<bool, int> names;
        std::set<double> rowSizes;                // the names and the dates beside them
        std::vector<const DrawnText*> headings;
        for (const DrawnText& t : surface.texts) {
            const RecordedText& r = surface.Texts()[&t - surface.texts.data()];
            const bool body = t.y > Config().TopMarginTwips && t.y < Config().FooterTop * 1440;
            const bool ayanamsaLine = t.text.rfind(Texts(OutputRun().Choices()).Dict("Ayanamsa") + " ", 0) == 0;
            if (!body || r.font.Underline || ayanamsaLine)
                continue;
            const bool date = t.text.find_first_of("0123456789") != std::string::npos;
            if (!r.font.Bold)
                rowSizes.insert(r.font.Size);
            if (date)
                continue;
            sizes[r.font.Bold].insert(r.font.Size);
            ++names[r.font.Bold];
            if (r.font.Bold)
                headings.push_back(&t);
        }
        EXPECT_EQ(names[false], 32 * 8);
        EXPECT_EQ(names[true], 32);
        EXPECT_EQ(sizes[false].size(), 1u) << "the names in more than one size";
        EXPECT_EQ(sizes[true].size(), 1u) << "the headings in more than one size";
        EXPECT_EQ(rowSizes.size(), 1u) << "names and their dates in more than one size";
        for (std::size_t i = 1; i < headings.size(); ++i) {
            const DrawnText& a = *headings[i - 1];
            const DrawnText& b = *headings[i];
            if (b.y != a.y)
                continue;
            const double blank = surface.WidthIn(surface.Texts()[&a - surface.texts.data()].font, " ");
            EXPECT_GE(b.x - (a.x + a.width), HeadingBlanks * blank) << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
    }
}

} // namespace
