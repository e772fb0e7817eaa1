/*
 * These tests check how PrintPageFrame draws a page's header, owner footer, page number and border
 * picture on a recording surface. They also check how PrintHeading, PrintAt and WrapRange place
 * text and step values. The fixture fills in both names and the owner lines and turns the border
 * off; each test then changes settings, calls the function and reads the recorded texts, the
 * pictures and the surface's final pen and font. Positions are in twips, and a centred x is
 * checked as (11600 minus code points times font size times 10) / 2.
 */
#include "PageTestSupport.h"

#include "pages/Frame.h"

using namespace tarvik;
using namespace tarvik::testing;

namespace {

class FrameTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Native().Name = "Asha";
        Partner().Name = "Ravi";
        Config().OwnerLines = {"", "Owner", "Street 1", "555"};
        Config().PrintBorder = false;
    }
};

// 10.5 inches at 1440 twips an inch, 15120 twips: the y of the first drawn owner line.
constexpr double Footer = 10.5 * 1440;

} // namespace

TEST_F(FrameTest, PreviewFrameHasHeaderFooterAndBodyFont)
{
    PrintPageFrame(surface, RunContext());

    const RecordedText* header = surface.FindText("Asha");
    ASSERT_NE(header, nullptr);
    // "Asha" has 4 code points at size 12, so (11600 - 480) / 2 = 5560.
    EXPECT_EQ(header->x, (11600 - 4 * 12 * 10) / 2);
    EXPECT_EQ(header->y, 144);
    EXPECT_TRUE(header->font.Bold);
    EXPECT_EQ(header->font.Size, 12);
    EXPECT_EQ(header->font.Name, "Tarvik English");

    struct Line { const char* text; double y; double size; };
    // Each row sits below the one before by that row's font size times 20: "Street 1" is 160 below
    // "Owner" and "555" another 120 below.
    const Line footer[] = {
        {"Owner", Footer, 8},
        {"Street 1", Footer + 8 * 20, 6},
        {"555", Footer + 8 * 20 + 6 * 20, 6},
    };
    for (const Line& l : footer) {
        const RecordedText* t = surface.FindText(l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(t->y, l.y) << l.text;
        EXPECT_EQ(t->font.Size, l.size) << l.text;
        EXPECT_FALSE(t->font.Bold) << l.text;
        EXPECT_EQ(t->x, (11600 - CodePoints(l.text) * l.size * 10) / 2) << l.text;
    }

    EXPECT_TRUE(surface.TextsContaining("(Page:").empty());
    // After the frame the pen is back at the left margin, 1008 twips down, with the 9-point
    // English body font.
    EXPECT_EQ(surface.CurrentY, 1008);
    EXPECT_EQ(surface.CurrentX, 0);
    EXPECT_EQ(surface.Font.Name, "Tarvik English");
    EXPECT_EQ(surface.Font.Size, 9);
    EXPECT_FALSE(surface.Font.Bold);
}

// The sheet's number is the one the page is given; the frame writes nothing
// of it into the settings or the run.
TEST_F(FrameTest, PageNumberOnlyInPrintRuns)
{
    struct Case { bool printRun; bool toPrinter; bool numbered; };
    const Case cases[] = {
        {false, false, false},  // preview
        {false, true, false},   // "Print this page" of a preview run
        {true, true, true},     // a print run
    };
    for (const Case& c : cases) {
        // SetUp runs again so every case starts from the fixture's names and owner lines.
        SetUp();
        // A copy taken before drawing shows that the frame leaves the settings and the run as they
        // were.
        const ProgramState before = Program();
        PageContext page = RunContext(c.toPrinter);
        page.sheet = {c.toPrinter, c.printRun, 3};
        PrintPageFrame(surface, page);
        const RecordedText* number = surface.FindText("(Page:3)");
        EXPECT_EQ(number != nullptr, c.numbered) << c.printRun << c.toPrinter;
        EXPECT_EQ(Config().OwnerLines, before.settings.OwnerLines);
        EXPECT_EQ(OutputRun().VarshphalYear, before.run.VarshphalYear);
        if (number) {
            EXPECT_EQ(number->font.Size, 6);
            EXPECT_EQ(number->font.Name, "Tarvik English");
            EXPECT_EQ(number->x, (11600 - 8 * 6 * 10) / 2);
            // One more 6-point row below "555": 15120 + 160 + 240 = 15520. "(Page:3)" has 8 code
            // points, so x is (11600 - 480) / 2 = 5560.
            EXPECT_EQ(number->y, Footer + 8 * 20 + 2 * 6 * 20);
        }
    }
}

TEST_F(FrameTest, MatchHeaderNamesBoyThenGirl)
{
    OutputRun().MatchMode = true;
    PrintPageFrame(surface, RunContext());
    const RecordedText* header = surface.FindText("Asha / Ravi");
    ASSERT_NE(header, nullptr);
    // "Asha / Ravi" has 11 code points, so (11600 - 1320) / 2 = 5140.
    EXPECT_EQ(header->x, (11600 - 11 * 12 * 10) / 2);
}

TEST_F(FrameTest, HindiBodyFontAfterFrame)
{
    ApplyDisplayConventions(true);
    PrintPageFrame(surface, RunContext());
    EXPECT_EQ(surface.Font.Name, "Tarvik");
    EXPECT_EQ(surface.Font.Size, 14);
    // Under the Hindi conventions only the body font changes, and the header keeps the English
    // font.
    EXPECT_EQ(surface.FindText("Asha")->font.Name, "Tarvik English");
}

// Whatever the picture's own size, larger than the sheet (850 x 1200 pixels
// at 96 dpi), smaller, or nearly the border's, it is painted into the
// border's rectangle as the default border is.
TEST_F(FrameTest, BorderPictureFromTheSettings)
{
    struct Case {
        const char* file;
        const char* painted;   // nullptr: no border
    };
    const Case cases[] = {
        {"/pictures/border.png", "/pictures/border.png"},
        {"/pictures/large.png", "/pictures/large.png"},
        {"/pictures/small.png", "/pictures/small.png"},
        {"/pictures/absent.png", nullptr},
        {"", nullptr},
        {"/opt/tarvik/swastik.wmf", "default-border"},
        {"C:\\Tarvik\\SWASTIK.WMF", "default-border"},
        {"/pictures/other.wmf", nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        // At 15 twips a pixel, large.png is 12750 x 18000 and small.png is 3000 x 4500. Every
        // painted case is still expected at 500, 500 with a size of 10600 x 14500.
        surface.AddPictureFile("/pictures/border.png", 10200, 14000);
        surface.AddPictureFile("/pictures/large.png", 850 * 15, 1200 * 15);
        surface.AddPictureFile("/pictures/small.png", 200 * 15, 300 * 15);
        Config().PrintBorder = true;
        Config().BorderFile = c.file;
        PrintPageFrame(surface, RunContext());
        if (!c.painted) {
            EXPECT_TRUE(surface.Pictures().empty()) << c.file;
        } else {
            ASSERT_EQ(surface.Pictures().size(), 1u) << c.file;
            const RecordedPicture& p = surface.Pictures()[0];
            EXPECT_EQ(p.name, c.painted);
            EXPECT_EQ(p.x, 500) << c.file;
            EXPECT_EQ(p.y, 500) << c.file;
            EXPECT_EQ(p.width, 10600) << c.file;
            EXPECT_EQ(p.height, 14500) << c.file;
        }
        // A missing file or an unknown picture gives no message; it only leaves the border out.
        EXPECT_TRUE(collector.messages.empty()) << c.file;
        ASSERT_NE(surface.FindText("Asha"), nullptr) << "the header is drawn in any case";
    }
}

TEST_F(FrameTest, NoBorderWhenTheSettingIsOff)
{
    Config().BorderFile = "/opt/tarvik/swastik.wmf";
    PrintPageFrame(surface, RunContext());
    EXPECT_TRUE(surface.Pictures().empty());
}

TEST_F(FrameTest, HeadingIsCentredAndAdvancesByOneAndAQuarterLines)
{
    PageLayout layout;
    layout.lineStep = 310;
    surface.Font.Size = 14;
    int y = 1000;
    PrintHeading("Title", surface, y, layout);
    // 1.25 times the 310 line step is 387.5, and y goes from 1000 to 1387, so the half twip is
    // dropped.
    EXPECT_EQ(y, 1387);
    EXPECT_EQ(surface.CurrentY, 1387);

    const RecordedText* t = surface.FindText("Title");
    ASSERT_NE(t, nullptr);
    // The heading is set one point above the surface's 14: (11600 - 5 * 15 * 10) / 2 = 5425.
    const double x = (11600 - 5 * 15 * 10) / 2.0;
    EXPECT_EQ(t->x, x);
    EXPECT_EQ(t->y, 1000);
    EXPECT_EQ(t->font.Size, 15);
    EXPECT_TRUE(t->font.Bold);
    EXPECT_TRUE(t->font.Underline);

    EXPECT_EQ(surface.CurrentX, x);
    // After the heading, the surface's size, bold and underline are as they were before it.
    EXPECT_EQ(surface.Font.Size, 14);
    EXPECT_FALSE(surface.Font.Bold);
    EXPECT_FALSE(surface.Font.Underline);
}

TEST_F(FrameTest, PrintAtPutsTheTextAtThePoint)
{
    PrintAt(surface, 1200, 3400, "here");
    ASSERT_EQ(surface.Texts().size(), 1u);
    EXPECT_EQ(surface.Texts()[0].x, 1200);
    EXPECT_EQ(surface.Texts()[0].y, 3400);
    EXPECT_EQ(surface.CurrentX, 0);
    // PrintAt leaves the pen at the left edge, one line height below the text.
    EXPECT_EQ(surface.CurrentY, 3400 + surface.LineHeight());
}

TEST(WrapRangeTest, OneStepIntoRange)
{
    struct Case { int x, n, expected; };
    // Only one step of n is added or taken off: 13 gives 1 and 0 gives 12, but 25 gives 13 and -13
    // gives -1.
    const Case cases[] = {
        {13, 12, 1}, {0, 12, 12}, {25, 12, 13}, {12, 12, 12}, {1, 12, 1},
        {-1, 12, 11}, {-13, 12, -1}, {24, 12, 12}, {10, 9, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapRange(c.x, c.n), c.expected) << c.x << " in 1.." << c.n;
}
