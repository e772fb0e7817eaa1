// The end-time searches: what they find, how the end is written, that they
// leave Native and the chart as they were, and their agreement with an
// independent ephemeris.

#include "PanchangFixture.h"

#include "calc/Chart.h"
#include "calc/TimeScale.h"
#include "panchang/Elements.h"
#include "panchang/EndTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// The element at a clock moment some seconds after the start of a day,
// computed apart from the program-wide state.
int elementAt(Anga anga, const BirthRecord& person, int dayNumber, long long seconds)
{
    // Folding day and seconds into one second count lets a moment past 86400 s, which an end on a
    // following day gives, land on its own later date.
    const DayAndClock moment = DayAndClockOfSeconds(dayNumber * 86400LL + seconds);
    const BirthRecord at = RecordAtMoment(person, DateOfDayNumber(moment.dayNumber), moment.hour,
                                          moment.minute, moment.second);
    // A fresh local chart is filled, so the element comes without reading or writing the
    // program-wide Chart, which keeps it a check on FindElementEnd rather than a copy of it.
    ChartState chart;
    // The run's ayanamsa and node choices are used, so both sides of each comparison compute under
    // the same settings.
    ComputeChart(ChartInputOf(at, OutputRun().AyanamsaChoice, OutputRun().TrueNode), chart);
    return AngaNumber(anga, chart.PlanetLongitudes[Moon], chart.PlanetLongitudes[Sun]);
}

// Hours() counts the whole days past the start day in (48 + hour two days on, as a test below
// shows), so the result is seconds from the start day's midnight and may pass 86400: days 1 at
// 02:05:00 gives 26 × 3600 + 300 = 93900.
long long secondsAfterStartDay(const ElementEnd& e) { return (e.Hours() * 60LL + e.minute) * 60 + e.second; }

const char* nameOf(Anga a)
{
    switch (a) {
    case Anga::Tithi: return "tithi";
    case Anga::Nakshatra: return "nakshatra";
    case Anga::Yoga: return "yoga";
    case Anga::Karana: return "karana";
    }
    // Reached only for a value outside the four cases; the name serves only as a label in failure
    // messages.
    return "";
}

struct SearchCase {
    Anga anga;
    int day, month, year, hour, minute, second;
};

// Start moments of every element, some just before midnight so that the end
// falls on a following day (two days on for the first two).
const SearchCase Searches[] = {
    {Anga::Nakshatra, 26, 1, 2001, 23, 30, 0},
    {Anga::Tithi, 16, 2, 2001, 23, 30, 0},
    {Anga::Yoga, 1, 1, 2000, 17, 30, 0},
    {Anga::Karana, 15, 8, 1980, 23, 59, 59},
    {Anga::Tithi, 15, 8, 1980, 6, 0, 0},
    {Anga::Nakshatra, 29, 2, 2024, 0, 0, 0},
    {Anga::Yoga, 31, 12, 1999, 22, 0, 0},
    {Anga::Karana, 1, 1, 2000, 6, 0, 0},
};

class EndTimeSearch : public CalcTest {};

TEST_F(EndTimeSearch, FindsTheFirstSecondOfTheNextElement)
{
    // Each case checks that the end is right, that it is well formed, and that starting later in
    // the element does not move it.
    for (const SearchCase& c : Searches) {
        const BirthRecord birth = DelhiBirth(c.day, c.month, c.year, c.hour, c.minute, c.second);
        const ElementEnd end = FindElementEnd(c.anga, birth, c.hour, c.minute, c.second, OutputRun().Choices());
        const int startDay = DayNumber(c.day, c.month, c.year);
        const long long start = c.hour * 3600 + c.minute * 60 + c.second;
        const long long at = secondsAfterStartDay(end);
        const std::string where = std::string(nameOf(c.anga)) + " from " + std::to_string(c.day) + "-" +
                                  std::to_string(c.month) + "-" + std::to_string(c.year);

        // end.number is the element in force at the start. The next two checks make `at` its first
        // second past: still that element one second before, another one at it.
        EXPECT_EQ(end.number, elementAt(c.anga, birth, startDay, start)) << where;
        EXPECT_EQ(elementAt(c.anga, birth, startDay, at - 1), end.number) << where;
        EXPECT_NE(elementAt(c.anga, birth, startDay, at), end.number) << where;
        EXPECT_GT(at, start) << where;
        // The clock part stays within a day, because days are carried in their own field.
        EXPECT_TRUE(end.hour < 24 && end.minute < 60 && end.second < 60) << where;

        // Starting anywhere later in the element, even in its last minute or
        // second, finds the same end.
        for (long long later : {(start + at) / 2, at - 45, at - 1}) {
            // FindElementEnd takes only a clock time on the birth's date, so a later start can't
            // be given once it passes midnight.
            if (later >= 86400)
                continue;   // a start on the next day has another date
            const ElementEnd again = FindElementEnd(c.anga, birth, static_cast<int>(later / 3600),
                                                    static_cast<int>(later / 60 % 60), static_cast<int>(later % 60), OutputRun().Choices());
            EXPECT_EQ(again, end) << where << " from " << later << " s";
        }
    }
}

TEST_F(EndTimeSearch, EndsOnFollowingDaysCountTheirHoursOn)
{
    // Starting at 23:30, this nakshatra and the tithi below both end two days on.
    const ElementEnd star = FindElementEnd(Anga::Nakshatra, DelhiBirth(26, 1, 2001, 23, 30), 23, 30, 0, OutputRun().Choices());
    EXPECT_EQ(star.days, 2);
    EXPECT_EQ(star.Hours(), 48 + star.hour);
    const ElementEnd tithi = FindElementEnd(Anga::Tithi, DelhiBirth(16, 2, 2001, 23, 30), 23, 30, 0, OutputRun().Choices());
    EXPECT_EQ(tithi.days, 2);

    // The initializers run number, days, hour, minute, second. Days 1 at 02:05 is written
    // 26:05:00, days 2 is written 50:05:00, and days -1 leaves the plain hour 23:59:30. The
    // separator is the string passed.
    const struct {
        ElementEnd end;
        const char* colon;
        const char* text;
    } texts[] = {
        {{1, 0, 14, 32, 10}, ":", "14:32:10"},
        {{1, 1, 2, 5, 0}, ":", "26:05:00"},
        {{1, 2, 2, 5, 0}, ":", "50:05:00"},
        {{1, 0, 0, 0, 5}, "-", "00-00-05"},
        {{1, -1, 23, 59, 30}, ":", "23:59:30"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(EndTimeText(t.end, t.colon), t.text);

    // Every element alike: the karana too counts its hours past midnight.
    const BirthRecord lateEvening = DelhiBirth(15, 8, 1980, 23, 59, 59);
    // One second before midnight, the karana's end falls on the next day, so its text must carry
    // the hour past 24 just as the others do.
    const ElementEnd karana = FindElementEnd(Anga::Karana, lateEvening, 23, 59, 59, OutputRun().Choices());
    ASSERT_EQ(karana.days, 1);
    EXPECT_EQ(KaranaEndTime(lateEvening, 23, 59, 59, OutputRun().Choices()), EndTimeText(karana, ":"));
}

TEST_F(EndTimeSearch, TextsOfTheFourSearches)
{
    const BirthRecord birth = DelhiBirth(15, 8, 1980, 6, 0, 0);
    const struct {
        Anga anga;
        std::function<std::string(const BirthRecord&, int, int, int, const RunChoices&)> text;
        // The tithi text is expected one minute before the end the search finds; the other three
        // show the end itself.
        int shownEarly;   // seconds
    } searches[] = {
        {Anga::Tithi, TithiEndTime, 60},
        {Anga::Nakshatra, NakshatraEndTime, 0},
        {Anga::Yoga, YogaEndTime, 0},
        {Anga::Karana, KaranaEndTime, 0},
    };
    for (const auto& s : searches) {
        ElementEnd end = FindElementEnd(s.anga, birth, 6, 0, 0, OutputRun().Choices());
        // Moving the end earlier may cross an hour or a day, so it is split again. For example,
        // 93900 − 60 = 93840 gives days 1 at 02:04:00.
        long long at = secondsAfterStartDay(end) - s.shownEarly;
        end.days = static_cast<int>(at / 86400);
        end.hour = static_cast<int>(at / 3600 % 24);
        end.minute = static_cast<int>(at / 60 % 60);
        end.second = static_cast<int>(at % 60);
        // The first check runs under the conventions ApplyDisplayConventions(false) sets. The
        // second sets PunctColon to "." and expects each text function to take its separator from
        // the run choices.
        ApplyDisplayConventions(false);
        EXPECT_EQ(s.text(birth, 6, 0, 0, OutputRun().Choices()), EndTimeText(end, ":")) << nameOf(s.anga);
        OutputRun().PunctColon = ".";
        EXPECT_EQ(s.text(birth, 6, 0, 0, OutputRun().Choices()), EndTimeText(end, ".")) << nameOf(s.anga);
    }
}

TEST_F(EndTimeSearch, LeavesNativeAndTheChartAsTheyWere)
{
    // Native is the boy with his chart; the searches are for the girl.
    OutputRun().AyanamsaChoice = 1;
    // The boy's standing chart is taken before any search, and Unchanged is checked after each
    // one.
    const StandingChart boys = BoysChartStanding();
    const BirthRecord girl = MumbaiGirl(4, 15);
    const std::function<std::string(const BirthRecord&, int, int, int, const RunChoices&)> searches[] = {
        TithiEndTime, NakshatraEndTime, YogaEndTime, KaranaEndTime};
    std::vector<std::string> forGirl;
    for (const auto& search : searches) {
        forGirl.push_back(search(girl, 4, 15, 0, OutputRun().Choices()));
        EXPECT_TRUE(boys.Unchanged());
    }

    // Her ends are those found with her as Native, and a search for Native
    // itself leaves it alone as well.
    Native() = girl;
    // Chart is recomputed for the girl, so Native and Chart agree before `hers` records them.
    Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
    const StandingChart hers;
    for (std::size_t k = 0; k < std::size(searches); ++k) {
        // Passing Native() itself must give the same text as passing a copy of the girl, and must
        // leave both unchanged.
        EXPECT_EQ(searches[k](Native(), 4, 15, 0, OutputRun().Choices()), forGirl[k]) << k;
        EXPECT_TRUE(hers.Unchanged());
    }
}

// Tithi and nakshatra ends against astronomy-engine
// (tools/reference/panchang-reference.js), Indian times at Delhi.
struct ReferenceEnd {
    int year, month, day, hour, minute, second;
    long long tithiEnd, nakshatraEnd;   // seconds after the start
};

std::vector<ReferenceEnd> loadReferenceEnds()
{
    std::vector<ReferenceEnd> rows;
    for (const std::string& line : ReferenceRows("reference-ends.csv")) {
        std::istringstream f(line);
        ReferenceEnd r{};
        f >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.second >> r.tithiEnd >> r.nakshatraEnd;
        // A line whose eight numbers don't all read, such as a header or blank line, leaves the
        // stream failed and is dropped.
        if (f)
            rows.push_back(r);
    }
    return rows;
}

TEST_F(EndTimeSearch, TithiAndNakshatraEndsAgreeWithAnIndependentEphemeris)
{
    const std::vector<ReferenceEnd> rows = loadReferenceEnds();
    // Fewer than 301 rows means the reference file is absent or cut short, and the comparison
    // stops here.
    ASSERT_GT(rows.size(), 300u) << "reference-ends.csv missing or short";
    // The node and ayanamsa choices are fixed before any search, so every row is computed under
    // the same settings.
    OutputRun().AyanamsaChoice = 0;
    OutputRun().TrueNode = false;

    const struct {
        Anga anga;
        // A pointer to member picks the reference column, either tithiEnd or nakshatraEnd, for
        // each check.
        long long ReferenceEnd::*end;
        double toleranceMinutes;
    } checks[] = {
        {Anga::Tithi, &ReferenceEnd::tithiEnd, 4},
        {Anga::Nakshatra, &ReferenceEnd::nakshatraEnd, 3},
    };
    for (const auto& c : checks) {
        double worst = 0, sum = 0;
        std::string worstAt;
        for (const ReferenceEnd& r : rows) {
            const BirthRecord birth = DelhiBirth(r.day, r.month, r.year, r.hour, r.minute, r.second);
            const ElementEnd end = FindElementEnd(c.anga, birth, r.hour, r.minute, r.second, OutputRun().Choices());
            const long long start = (r.hour * 60LL + r.minute) * 60 + r.second;
            // A positive value means the program's end comes later. For example, found 36000 s
            // after the start against a reference of 35880 s gives +2 minutes.
            const double minutes = (secondsAfterStartDay(end) - start - r.*c.end) / 60.0;
            sum += std::fabs(minutes);
            // The worst value keeps its sign for the report but is chosen by magnitude.
            if (std::fabs(minutes) > std::fabs(worst)) {
                worst = minutes;
                worstAt = std::to_string(r.day) + "-" + std::to_string(r.month) + "-" + std::to_string(r.year);
            }
        }
        // The mean is printed only for information; only the worst is held to the tolerance.
        std::cout << nameOf(c.anga) << " ends: mean " << sum / rows.size() << " min, worst " << worst << " min ("
                  << worstAt << ")\n";
        EXPECT_LE(std::fabs(worst), c.toleranceMinutes) << nameOf(c.anga) << " at " << worstAt;
    }
}

} // namespace
