/*
 * Prints one of the varshphal pages for page.varshphalYear, chosen by part. VarshphalPage finds
 * the year start from the native's birth record; without one it reports an error and prints
 * nothing. Part 1 casts a full chart at that moment and prints its planet table, a heading with
 * the moment and its tithi, the chart drawing and the muntha. Parts 2 and 3 cast a lighter chart,
 * bound the year by the next year start, and print the mudda periods as paragraphs through
 * PrintVarshParagraph. Any other part prints only the page frame.
 */
#include "VarshphalPages.h"

#include "MuddaDasha.h"
#include "YearStart.h"
#include "calc/Chart.h"
#include "calc/NameTables.h"
#include "calc/PanchangElements.h"
#include "calc/TextFormat.h"
#include "calc/TimeScale.h"
#include "calc/Vargas.h"
#include "core/Reporter.h"
#include "pages/ChartDrawing.h"
#include "pages/Frame.h"
#include "pages/Paragraphs.h"
#include "pages/PositionTables.h"
#include "pages/PositionTexts.h"
#include "pages/TablePages.h"

#include <cmath>
#include <optional>

namespace tarvik {

namespace {

// std::nearbyint rounds in the current rounding mode, which by default sends halves to the even
// neighbour (2.5 becomes 2).
int wholeTwips(double v) { return static_cast<int>(std::nearbyint(v)); }

// "dd-mm-yyyy" of a day count.
std::string dateText(int dayCount)
{
    const CalendarDate d = DateOfDayNumber(dayCount);
    // Uses a fixed "-" rather than choices.dash, so 5 March 2024 always reads "05-03-2024".
    return ZeroPad(d.day, 2) + "-" + ZeroPad(d.month, 2) + "-" + ZeroPad(d.year, 4);
}

// The year chart cast for the year start n: its planet table, the moment
// with its tithi, the chart and the muntha.
void printYearChart(Surface& surface, const PageContext& page, const ChartState& year, const BirthRecord& n,
                    int completedYears, double birthAscendant)
{
    const PageLayout& layout = page.layout;
    const RunChoices& choices = page.choices;
    // The table comes first; the heading below is placed at the CurrentY the table leaves behind.
    PrintPlanetTable(surface, page, SiderealTable, year);

    // The element value is truncated toward zero to a whole tithi number.
    const int tithi = static_cast<int>(PanchangElementsOf(year).elements[TithiElement]);
    const std::string heading =
        page.Dict("varshphaldeg") + " " + layout.open + std::to_string(page.varshphalYear) + "  " +
        ZeroPad(n.Day, 2) + choices.dash + ZeroPad(n.Month, 2) + choices.dash +
        ZeroPad(n.Year, 4) + " " + ZeroPad(n.Hour, 2) + choices.colon + ZeroPad(n.Minute, 2) +
        choices.colon + ZeroPad(n.Second, 2) + " " + page.Dict(YearTithiKey(tithi)) + layout.close;
    int y = static_cast<int>(surface.CurrentY);
    PrintHeading(heading, surface, y, layout);

    // The drawn signs come from column 1 of the year chart's SaptavargaSigns.
    DrawChart(surface, page, SignsOfColumn(year.SaptavargaSigns, 1), page.Dict("_VARSHTARVIK"), true, Centred);

    // The muntha's sign by its number and its name.
    const int muntha = MunthaSign(birthAscendant, completedYears);
    y = static_cast<int>(surface.CurrentY);
    PrintHeading(page.Dict("munthain") + "  " + std::to_string(muntha) + " " + layout.open +
                     SignText(muntha, page.texts) + layout.close,
                 surface, y, layout);
}

// The house of each body of the year chart, Sun (position 2) to Ketu (10),
// counted in whole signs from the year ascendant's sign.
std::array<int, 11> yearHouses(const ChartState& year)
{
    const int ascendantSign = SaptavargaSign(1, year.HouseCusps[1]);
    std::array<int, 11> houses{};
    for (int p = 2; p <= 10; ++p) {
        const double longitude = year.PlanetLongitudes[BodyDisplayOrder[p]];
        // Whole signs from the longitude: 95° gives 95/30 = 3, so sign 4. Entries 0 and 1 stay
        // zero.
        houses[p] = HouseOfSign(static_cast<int>(longitude / 30) + 1, ascendantSign);
    }
    return houses;
}

void printPeriods(Surface& surface, const PageContext& page, int part, int startLord,
                  const YearStart& start, const std::optional<YearStart>& next, const ChartState& year)
{
    PrintPageFrame(surface, page);
    const std::array<int, 11> houses = yearHouses(year);
    // The year ends the day before the next one begins: the Sun's return
    // moves through the calendar (a quarter day a year, back a day in a leap
    // year, and a 29 February birth has no birthday three years in four).
    const int lastDay = next ? DayNumber(next->day, next->month, next->year) - 1 : 0;
    const auto periods = MuddaPeriods(startLord, start.day, start.month, start.year, lastDay);
    // Part 2 prints periods 0 to 4 (five) and part 3 prints periods 5 to 8 (four).
    const std::size_t first = part == 2 ? 0 : 5;
    const std::size_t last = part == 2 ? 5 : 9;
    for (std::size_t i = first; i < last; ++i) {
        const MuddaPeriod& p = periods[i];
        // The lord's display position selects both its house and, with that house, the text key.
        const int position = MuddaLords[p.lord].position;
        const int house = houses[position];
        PrintVarshParagraph(surface, page.layout, page.texts.Varshphal(VarshphalTextKey(position, house)),
                            MuddaHeading(p.lord, p.firstDay, p.lastDay, house, page.texts));
    }
}

} // namespace

std::string_view YearTithiKey(int tithi)
{
    // Tithis 15 and 30 have their own keys; any other multiple of 15 also gets _Purnima.
    if (tithi % 15 == 0)
        return tithi == 30 ? "_Amavasya" : "_Purnima";
    // Waxing and waning tithis share a key: 17 and 2 both read index 2.
    return TithiKeys[tithi % 15];
}

std::string MuddaHeading(int lord, int firstDay, int lastDay, int house, const Texts& texts)
{
    const auto word = [&](std::string_view key) { return texts.Dict(key); };
    const std::string name = word(MuddaLords[lord].name);
    const std::string from = dateText(firstDay), to = dateText(lastDay);
    const std::string h = std::to_string(house);
    // Hindi puts each date before its "from" or "to" word. Other languages write a sentence
    // beginning with INFLUENCEOF.
    if (texts.Hindi())
        return from + " " + word("from") + " " + to + " " + word("to") + " " + name + " " +
               word("influenceof") + " " + word("varshlagna") + " " + name + " " + word("BHAV") +
               " " + h + " " + word("inhouse");
    return word("INFLUENCEOF") + " " + name + " " + word("from") + " " + from + " " + word("to") +
           " " + to + ". " + word("varshlagna") + " " + name + " " + word("inhouse") + " " + h;
}

void PrintVarshParagraph(Surface& surface, const PageLayout& layout, std::string_view text,
                         std::string_view heading, bool compact)
{
    const double scale = layout.scale;
    const double left = layout.leftMargin * scale;
    const ParagraphLines lines = LinesOf(layout);

    surface.Font.Size = layout.bodyFontSize * scale;
    surface.Font.Bold = true;
    surface.CurrentX = left;
    // The heading is justified to 7500 twips and the paragraphs to 8500, both scaled.
    PrintJustified(wholeTwips(7500 * scale), wholeTwips(surface.CurrentX),
                   wholeTwips(surface.CurrentY), heading, surface, lines);
    surface.Font.Size = layout.bodyFontSize * scale;
    surface.Font.Bold = false;

    // Paragraphs are separated by line breaks; a carriage return before the
    // line feed belongs to the break.
    const int x = wholeTwips(left + (compact ? 0 : 500 * scale));
    std::size_t begin = 0;
    while (true) {
        const std::size_t feed = text.find('\n', begin);
        // Without a further line feed the piece runs to the end of the text. An empty text is
        // therefore still printed once, as an empty piece.
        std::string_view piece = text.substr(begin, feed == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : feed - begin);
        // A '\r' is dropped only before a line feed: "a\r\nb" prints "a" and then "b", but a final
        // "b\r" keeps its '\r'.
        if (feed != std::string_view::npos && !piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        PrintJustified(wholeTwips(8500 * scale), x, wholeTwips(surface.CurrentY), piece, surface, lines);
        if (feed == std::string_view::npos)
            break;
        begin = feed + 1;
    }
    surface.Font.Size = layout.bodyFontSize * scale;
    // Leaves one line step after a compact paragraph and two otherwise.
    surface.CurrentY += layout.lineStep * (compact ? 1 : 2);
}

void VarshphalPage(Surface& surface, const PageContext& page, int part)
{
    const RunChoices& choices = page.choices;
    const BirthRecord& native = page.births.Native;
    const std::optional<YearStart> start =
        FindYearStart(native, page.varshphalYear, choices.ayanamsaChoice, choices.trueNode);
    if (!start) {
        reporter().Message("Error:Can't predict before birth");
        return;
    }

    const ChartState& birth = page.chart;
    // The first mudda lord comes from the birth chart's Moon and the completed years.
    const int startLord = MuddaStartLord(birth.PlanetLongitudes[Moon], start->completedYears);
    const BirthRecord yearStart = YearStartRecord(native, *start);

    if (part == 1) {
        const ChartState year = ChartOf(ChartInputOf(yearStart, choices));
        printYearChart(surface, page, year, yearStart, start->completedYears, birth.HouseCusps[1]);
    } else if (part == 2 || part == 3) {
        // The periods read only the year chart's bodies and ascendant.
        ChartState year;
        // Only the ayanamsa and node choices reach this chart, unlike the full choices used for
        // part 1.
        ComputeChart(ChartInputOf(yearStart, choices.ayanamsaChoice, choices.trueNode), year);
        const std::optional<YearStart> next =
            FindYearStart(native, page.varshphalYear + 1, choices.ayanamsaChoice, choices.trueNode);
        printPeriods(surface, page, part, startLord, *start, next, year);
    } else {
        PrintPageFrame(surface, page);
    }
}

} // namespace tarvik
