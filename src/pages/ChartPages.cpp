/*
 * The chart pages set their charts in rows of two: each row draws a LeftChart, then a RightChart,
 * with DrawChart, which leaves the current y where it was for either position, so each caller
 * moves CurrentY down itself between rows. The reckoning helpers print the nodes' note and the
 * ayanamsa line, under a table at a given point or at the foot of the page. ReckoningLinesHeight
 * measures them with the same font changes PrintReckoningLines makes, and the foot placement
 * relies on the two agreeing. The K.P. pages take their ayanamsa as the chart's ayanamsa longitude
 * less the chart's K.P. shift.
 */
#include "ChartPages.h"

#include "ChartDrawing.h"
#include "Frame.h"
#include "TablePages.h"
#include "Paragraphs.h"
#include "SignColumns.h"
#include "TableRows.h"
#include "calc/Angles.h"
#include "calc/Ayanamsa.h"
#include "calc/KPChart.h"
#include "calc/NameTables.h"
#include "calc/TextFormat.h"

#include <cmath>

namespace tarvik {

namespace {

// Row 1 (the Lagna) of column 1 (the rasi) of the seven-varga table: the Lagna's sign, from which
// BhavaChart's callers here count the houses.
int lagnaRasi(const int (&saptavargaSigns)[14][8]) { return saptavargaSigns[1][1]; }

void blankParagraphs(Surface& surface, const PageLayout& layout, int n)
{
    for (int i = 0; i < n; ++i)
        PrintPredictionParagraph(surface, layout, "");
}

} // namespace

void PrintShodashPage(Surface& surface, const PageContext& page, int n)
{
    PrintPageFrame(surface, page);
    surface.CurrentY += 500;
    const ChartState& chart = page.chart;
    // For n = 2, first is 5, so vargas 5, 6, 7 and 8 are drawn: 5 and 7 at the left, 6 and 8 at
    // the right.
    const int first = (n - 1) * 4 + 1;
    for (int i = 0; i < 4; ++i) {
        const int varga = first + i;
        DrawChart(surface, page, VargaChart(chart, varga), page.Dict("DIV" + chart.ShodashVargaNames[varga]), true,
                  i % 2 == 0 ? LeftChart : RightChart);
        // The first row is full after its second chart; without this step the second row would be
        // drawn over the first.
        if (i == 1)
            surface.CurrentY += 5500;
    }
}

void PrintMatchNavamsaPage(Surface& surface, const PageContext& page)
{
    PrintPageFrame(surface, page);
    const ChartState& chart = page.chart;
    const MatchCopies& match = page.match;
    const double scale = page.layout.scale;

    // Each chart names its person: the boy's on the left, the girl's on the right.
    const std::string boy = MatchPersonLabel(page.births.Native.Name, false, page.texts);
    const std::string girl = MatchPersonLabel(page.births.Partner.Name, true, page.texts);

    // Each chart is also given the other person's label, so that the two titles of a row stand in
    // one size.
    DrawChart(surface, page,
              BhavaChart(chart.BhavaSandhi, chart.PlanetLongitudes, lagnaRasi(match.NativeSaptavargaSigns)),
              page.Dict("_CHALIT"), false, LeftChart, nullptr, boy, girl);
    DrawChart(surface, page,
              BhavaChart(match.PartnerSandhis, match.PartnerLongitudes, lagnaRasi(match.PartnerSaptavargaSigns)),
              page.Dict("_CHALIT"), false, RightChart, nullptr, girl, boy);
    // Moves down one row, by the 4300-twip step multiplied by the layout's scale.
    surface.CurrentY += 4300 * scale;

    DrawChart(surface, page, MoonChart(match.NativeSaptavargaSigns), page.Dict("_CHANDRATARVIK"), false, LeftChart,
              nullptr, boy, girl);
    DrawChart(surface, page, MoonChart(match.PartnerSaptavargaSigns), page.Dict("_CHANDRATARVIK"), false,
              RightChart, nullptr, girl, boy);
    surface.CurrentY += 4300 * scale;

    DrawChart(surface, page, SignsOfColumn(match.NativeSaptavargaSigns, 4), page.Dict(VargaNames[4]), true,
              LeftChart, nullptr, boy, girl);
    DrawChart(surface, page, SignsOfColumn(match.PartnerSaptavargaSigns, 4), page.Dict(VargaNames[4]), true,
              RightChart, nullptr, girl, boy);
}

namespace {

// The nodes' note is set this many points below the body text, bold.
constexpr double NodeNoteSmaller = 2;
// The room between the nodes' line and the ayanamsa's, twips (scaled): the
// signs of Devanagari fill their line from its top to its foot.
constexpr double ReckoningLinesClear = 10;

} // namespace

std::string ChartAyanamsaLine(const PageContext& page, const ChartState& chart)
{
    std::string values = FormatDMS(chart.PlanetLongitudes[AyanamsaSlot], page.choices.colon);
    // In a match run the partner's ayanamsa follows the native's, split by " / ".
    if (page.matchRun)
        values += " / " + FormatDMS(page.match.PartnerLongitudes[AyanamsaSlot], page.choices.colon);
    return AyanamsaLineText(values, page.choices.ayanamsaChoice, page);
}

std::string KPAyanamsaLine(const PageContext& page)
{
    const ChartState& chart = page.chart;
    return AyanamsaLineText(
        FormatDMS(ReduceDegrees(chart.PlanetLongitudes[AyanamsaSlot] - KPShiftOf(chart)), page.choices.colon), 1,
        page);
}

void PrintReckoningLines(Surface& surface, double x, double y, const std::string& ayanamsaLine,
                         const PageContext& page)
{
    const double scale = page.layout.scale;
    surface.Font.Bold = true;
    // The nodes' note is set smaller and bold, and the size is restored before the ayanamsa line
    // so that line prints at the body size.
    surface.Font.Size -= NodeNoteSmaller * scale;
    PrintAt(surface, static_cast<int>(x), static_cast<int>(y),
            page.Dict(page.choices.trueNode ? "TRUERAHUKETU" : "MEANRAHUKETU"));
    surface.Font.Size += NodeNoteSmaller * scale;
    surface.Font.Bold = false;
    // The ayanamsa line starts from the current y the nodes' line left, plus the scaled clearance
    // that keeps Devanagari signs from touching.
    PrintAt(surface, static_cast<int>(x), static_cast<int>(surface.CurrentY + ReckoningLinesClear * scale),
            ayanamsaLine);
}

double ReckoningLinesHeight(Surface& surface, const PageLayout& layout)
{
    // The whole font is kept and restored, so the height is the nodes' line in its smaller bold
    // font, plus the clearance, plus one body line: the same steps PrintReckoningLines takes.
    const TextFont kept = surface.Font;
    surface.Font.Bold = true;
    surface.Font.Size -= NodeNoteSmaller * layout.scale;
    double height = surface.LineHeight();
    surface.Font = kept;
    height += ReckoningLinesClear * layout.scale + surface.LineHeight();
    return height;
}

void PrintReckoningAtFoot(Surface& surface, const std::string& ayanamsaLine, const PageContext& page)
{
    const PageLayout& layout = page.layout;
    // The body font is set first, because both the height measured and the lines printed depend on
    // the current font.
    SetBodyFont(surface, layout);
    PrintReckoningLines(surface, layout.leftMargin * layout.scale,
                        std::floor(PageFootLinesBottom(layout) - ReckoningLinesHeight(surface, layout)), ayanamsaLine,
                        page);
}

void PrintAyanamsaAtFoot(Surface& surface, const std::string& ayanamsaLine, const PageContext& page)
{
    const PageLayout& layout = page.layout;
    SetBodyFont(surface, layout);
    PrintAt(surface, static_cast<int>(layout.leftMargin * layout.scale),
            static_cast<int>(std::floor(PageFootLinesBottom(layout) - surface.LineHeight())), ayanamsaLine);
}

std::string AyanamsaLineText(const std::string& ayanamsaDms, int ayanamsaChoice, const PageContext& page)
{
    std::string text = page.Dict("Ayanamsa");
    // The ayanamsa's name is added in the page's brackets only for a recognised choice; otherwise
    // the line reads "Ayanamsa" followed by the colon and the value.
    if (IsAyanamsaChoice(ayanamsaChoice))
        text += " " + page.layout.open + page.Dict(AyanamsaOf(ayanamsaChoice).dictKey) + page.layout.close;
    return text + page.choices.colon + "  " + ayanamsaDms;
}

void PrintNirayanaCharts(Surface& surface, const PageContext& page)
{
    const ChartState& chart = page.chart;
    DrawChart(surface, page, SignsOfColumn(chart.SaptavargaSigns, 1), page.Dict("_LAGNATARVIK"), true, LeftChart);
    DrawChart(surface, page, SignsOfColumn(chart.SaptavargaSigns, 4), page.Dict(VargaNames[4]), true, RightChart);
    // Moves down one row, unscaled here, unlike on the match page.
    surface.CurrentY += 4300;

    DrawChart(surface, page, MoonChart(chart.SaptavargaSigns), page.Dict("_CHANDRATARVIK"), false, LeftChart);
    DrawChart(surface, page,
              BhavaChart(chart.HouseCusps, chart.PlanetLongitudes, lagnaRasi(chart.SaptavargaSigns)),
              JoinedTexts(page.texts, {"_NIRAYANA", "_BHAVACHALIT"}), false, RightChart);
}

void PrintBhavCharts(Surface& surface, const PageContext& page)
{
    const ChartState& chart = page.chart;
    surface.CurrentY += 500;
    DrawChart(surface, page,
              BhavaChart(chart.HouseCusps, chart.PlanetLongitudes, lagnaRasi(chart.SaptavargaSigns)),
              JoinedTexts(page.texts, {"_NIRAYANA", "BHAV", "_CHALIT"}), false, LeftChart);
    DrawChart(surface, page,
              BhavaChart(chart.BhavaSandhi, chart.PlanetLongitudes, lagnaRasi(chart.SaptavargaSigns)),
              page.Dict("_CHALIT"), false, RightChart);
}

void PrintKPCharts(Surface& surface, const PageContext& page)
{
    surface.CurrentY += 500;
    // Two empty paragraphs set the charts off from the table above them.
    blankParagraphs(surface, page.layout, 2);
    DrawChart(surface, page, KPChart(page.chart), page.Dict("_LAGNATARVIK"), true, LeftChart);
    // The navamsa beside it in the K.P. zodiac too, as the table above has it.
    DrawChart(surface, page, KPVargaChart(page.chart, 4), page.Dict(VargaNames[4]), true, RightChart);
}

void PrintKPCuspPage(Surface& surface, const PageContext& page)
{
    const ChartState& chart = page.chart;
    PrintPageFrame(surface, page);
    int y = static_cast<int>(surface.CurrentY);
    PrintHeading(page.Dict("_KP"), surface, y, page.layout);
    surface.CurrentY += 500;
    const KPCuspChart kp = KPCuspsOf(chart);
    const ChartSigns lagnaChart = KPChart(chart);
    int tableY = static_cast<int>(surface.CurrentY);
    // When kp.cast is false the page shows the heading, the note, the reckoning lines and the
    // lagna chart only; no bhava chart is drawn.
    if (!kp.cast) {
        // Beyond the polar circle there are no cusps to list or to place the
        // bodies by: the page says so where the table stands and shows the
        // lagna chart alone.
        PrintHeading(page.Dict("_NIRAYANA") + " " + page.Dict("BHAV"), surface, tableY, page.layout);
        // The note starts where the cusp table would have stood.
        surface.CurrentY = tableY;
        PrintPredictionParagraph(surface, page.layout, page.Dict("_KPNOCUSPS"));
        PrintReckoningLines(surface, TableLeft(page.layout), surface.CurrentY, KPAyanamsaLine(page), page);
        blankParagraphs(surface, page.layout, 2);
        DrawChart(surface, page, lagnaChart, page.Dict("_LAGNATARVIK"), true, LeftChart);
        return;
    }
    PrintCuspTable(surface, page, kp, tableY);
    PrintReckoningLines(surface, TableLeft(page.layout), surface.CurrentY, KPAyanamsaLine(page), page);
    blankParagraphs(surface, page.layout, 2);
    DrawChart(surface, page, lagnaChart, page.Dict("_LAGNATARVIK"), true, LeftChart);
    // Passing the cusps' signs makes DrawChart number the North houses by them, not by counting
    // from the Lagna's sign.
    DrawChart(surface, page, KPBhavaChart(chart, kp), JoinedTexts(page.texts, {"BHAV", "TARVIK"}), false, RightChart,
              &kp.signs);
}

} // namespace tarvik
