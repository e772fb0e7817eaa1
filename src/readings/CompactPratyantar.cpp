// The compact pratyantar page: fifteen antardashas of the Moon's dasha with
// their pratyantardashas, from some months before the present on.

#include "DashaPageText.h"
#include "VimshottariPages.h"
#include "calc/NameTables.h"
#include "calc/DecimalYear.h"
#include "pages/Frame.h"

#include <cmath>

namespace tarvik {

namespace {

constexpr int Columns = 5;
constexpr int Rows = 3;
constexpr int Blocks = Columns * Rows;
// The last first block: its fifteenth block is then the 89th of the ninety
// antardashas of the ten mahadashas.
constexpr int LastFirstAntardasha = 74;

} // namespace

// Finds the antardasha running in a month. Months are counted as year*12+month. The loop starts at
// the pratyantar running at birth and stops at the first one that ends in that month or later. Its
// index divided by nine names the antardasha, since each antardasha holds nine pratyantars
// (pratyantar 95 is in antardasha 10). The result is empty when every pratyantar ends before the
// month.
std::optional<int> AntardashaOfMonth(const DashaPeriods& periods, int year, int month)
{
    const int wanted = year * 12 + month;
    const int count = periods.Count(DashaLevel::Pratyantar);
    for (int n = periods.RunningAtBirth(DashaLevel::Pratyantar); n < count; ++n) {
        const CalendarDate end =
            DecimalYearToCalendar(periods.Period(DashaLevel::Pratyantar, n).end);
        if (end.year * 12 + end.month >= wanted)
            return n / 9;
    }
    return std::nullopt;
}

// The page starts seven antardashas before the current one, but never before the birth antardasha
// and never after 74, so that fifteen blocks stay within the ninety. With current 20 and birth 3
// the first is 13, and with current 85 it is 74. A current below 7 starts at itself, and without a
// current month the birth antardasha starts the page.
int FirstCompactAntardasha(int birthAntardasha, std::optional<int> current)
{
    int first = birthAntardasha;
    if (current) {
        first = *current >= 7 ? *current - 7 : *current;
        if (first <= birthAntardasha)
            first = birthAntardasha;
    }
    return std::min(first, LastFirstAntardasha);
}

void PrintVimshottariPratyantar(Surface& surface, const ChartState& chart, double day, double month,
                                double year, int todayYear, int todayMonth, const PageContext& page)
{
    const PageLayout& layout = page.layout;
    const double s = layout.scale;
    const double step = layout.lineStep;
    const DashaPeriods periods = VimshottariPeriods(
        VimshottariAtBirth(chart.PlanetLongitudes[Moon]), BirthDecimalYear(day, month, year));
    const int birthAntar = periods.RunningAtBirth(DashaLevel::Antar);
    const int first =
        FirstCompactAntardasha(birthAntar, AntardashaOfMonth(periods, todayYear, todayMonth));

    int headingY = static_cast<int>(surface.CurrentY);
    PrintHeading(page.Dict("PRATYA"), surface, headingY, layout);
    double y0 = std::round(surface.CurrentY + step);

    const auto lords = DisplayTexts(DashaLordNames, page.texts);
    const RuledRows rows = RuledRowsOf(surface, step, s, page.choices.languageHindi);
    // The first block starts at the birth date when the page starts at the birth antardasha,
    // otherwise at the end of the antardasha before it; after that, each block's end becomes the
    // next block's start (from = to below).
    std::string from = first == birthAntar
                           ? BirthDateText(day, month, year, page.choices)
                           : EndDateText(periods.Period(DashaLevel::Antar, first - 1), page.choices);
    for (int b = 0; b < Blocks; ++b) {
        const int column = b % Columns;
        const int a = first + b;
        // Each mahadasha holds nine antardashas, so antardasha a lies in mahadasha a/9.
        const DashaPeriod maha = periods.Period(DashaLevel::Maha, a / 9);
        const DashaPeriod antar = periods.Period(DashaLevel::Antar, a);
        const double left = layout.leftMargin + column * 1600 * s;
        const double x = std::round(left + 350 * s);
        // The dates end where the rules do, so that a date of four-digit
        // year keeps clear of its lord's name.
        const double datesEnd = x + 1350 * s;
        const double ruleEnd = x + 1400 * s;
        // Rules under the heading (line 0) and under the TO line (line 2).
        const auto lineTop = [&](int n) {
            // Row 0 is the lords, rows 1 and 2 the FROM and TO dates, and rows 3 to 11 the nine
            // pratyantars. Rows 1 and 2 have one rule above them and rows from 3 on have two, and
            // each rule adds its room.
            return std::round(rows.Top(y0, n, (n >= 1 ? 1 : 0) + (n >= 3 ? 1 : 0)));
        };

        PrintAt(surface, static_cast<int>(x), static_cast<int>(lineTop(0)),
                lords[maha.lord] + " " + page.choices.dash + " " + lords[antar.lord]);
        surface.Line(x, lineTop(0) + rows.drop, ruleEnd, lineTop(0) + rows.drop);

        const std::string to = EndDateText(antar, page.choices);
        // The FROM and TO labels stand only at the left of the first column and serve the whole
        // row of blocks.
        if (column == 0) {
            PrintAt(surface, static_cast<int>(left), static_cast<int>(lineTop(1)),
                    page.Dict("FROM"));
            PrintAt(surface, static_cast<int>(left), static_cast<int>(lineTop(2)),
                    page.Dict("TO"));
        }
        PrintRightAligned(surface, datesEnd, lineTop(1), from);
        PrintRightAligned(surface, datesEnd, lineTop(2), to);
        surface.Line(x, lineTop(2) + rows.drop, ruleEnd, lineTop(2) + rows.drop);
        from = to;

        for (int p = 0; p < 9; ++p) {
            const DashaPeriod pratyantar = periods.Period(DashaLevel::Pratyantar, 9 * a + p);
            const int n = 3 + p;
            const int y = static_cast<int>(lineTop(n));
            PrintAt(surface, static_cast<int>(x), y, lords[pratyantar.lord]);
            // A pratyantar that ended before birth shows the dash instead of a date.
            PrintRightAligned(surface, datesEnd, y,
                              pratyantar.endedBeforeBirth
                                  ? page.choices.dash
                                  : DecimalYearToDate(pratyantar.end, page.choices));
        }
        // After the fifth column the next row of blocks starts thirteen steps lower: twelve rows
        // of a block and one more between.
        if (column == Columns - 1)
            y0 = std::round(y0 + 13 * step);
    }
}

} // namespace tarvik
