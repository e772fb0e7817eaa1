// The bodies, the nodes and the ayanamsas against Swiss Ephemeris: every
// sidereal longitude of a chart, at the moment and an hour later, under the
// three ayanamsas, and the tropical ones of the Sayana table.

#include "SwissReference.h"

#include "calc/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using namespace tarvik;
using namespace tarvik::swiss;

namespace {

constexpr int Births = 2000;
constexpr double Hour = 1.0 / 24;

const char* const SwissRows[] = {"", "", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                 "Moon", "Rahu", "Ketu", "Uranus", "Neptune", "Pluto"};

// The worst difference of each row, with where it fell, printed as a table.
class Worst {
public:
    void Add(const std::string& row, double arcseconds, const std::string& where)
    {
        Entry& e = rows_[row];
        if (std::fabs(arcseconds) >= std::fabs(e.value)) {
            e.value = arcseconds;
            e.where = where;
        }
    }
    double Of(const std::string& row) const { return std::fabs(rows_.at(row).value); }
    void Print(const char* title) const
    {
        std::printf("%s\n", title);
        for (const auto& [row, e] : rows_)
            std::printf("  %-24s %8.3f\"  (%s)\n", row.c_str(), e.value, e.where.c_str());
    }
    const auto& Rows() const { return rows_; }

private:
    struct Entry {
        double value = 0;
        std::string where;
    };
    std::map<std::string, Entry> rows_;
};

std::string momentOf(const BirthRecord& b)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d zone %+.1f", b.Day, b.Month, b.Year, b.Hour,
                  b.Minute, b.Second, b.ZoneHours);
    return text;
}

const char* const ChoiceNames[] = {"N.C. Lahiri", "K.P.", "B.V. Raman"};

} // namespace

TEST(SwissBodies, EveryBodyAndNodeUnderTheThreeAyanamsasAtTheMomentAndAnHourLater)
{
    SwissEphemeris swiss;
    std::mt19937_64 random(1800);
    Worst worst;
    ChartState chart;
    for (int i = 0; i < Births; ++i) {
        const BirthRecord birth = RandomBirth(random);
        for (int choice : AyanamsaChoices())
            for (bool trueNode : {true, false}) {
                ComputeChart(ChartInputOf(birth, choice, trueNode), chart);
                const double jd = JulianDayOfChart(chart);
                for (int b = Sun; b <= Pluto; ++b) {
                    const bool node = b == Rahu || b == Ketu;
                    if (!trueNode && !node)
                        continue;   // the bodies once, with the true node
                    const std::string row =
                        node ? std::string(SwissRows[b]) + (trueNode ? " (true)" : " (mean)") : SwissRows[b];
                    const int body = SwissEphemeris::Body(b == Ketu ? Rahu : b, trueNode);
                    const double turn = b == Ketu ? 180 : 0;
                    for (int later : {0, 1}) {
                        const double reference = swiss.Longitude(body, jd + later * Hour, choice) + turn;
                        worst.Add(row, ArcsecondsApart(chart.PlanetLongitudes[b + later * HourLater], reference),
                                  momentOf(birth) + ", " + ChoiceNames[choice] + (later ? ", an hour later" : ""));
                    }
                }
            }
    }
    worst.Print("Sidereal longitudes against Swiss Ephemeris, 2000 births of 1800-2199, three ayanamsas:");
    // Within a second of arc: the fit of the table and nothing else.
    for (const auto& [row, e] : worst.Rows())
        EXPECT_LE(std::fabs(e.value), 1.0) << row << " at " << e.where;
}

TEST(SwissBodies, TheSayanaTableIsSwissEphemerisTropical)
{
    // The tropical table adds the chart's ayanamsa (of the true equinox) back.
    SwissEphemeris swiss;
    std::mt19937_64 random(1900);
    double worst = 0, worstAyanamsa = 0;
    ChartState chart;
    for (int i = 0; i < Births / 4; ++i) {
        const BirthRecord birth = RandomBirth(random);
        const int choice = i % 3;
        ComputeChart(ChartInputOf(birth, choice, true), chart);
        const double jd = JulianDayOfChart(chart);
        const double ayanamsa = chart.PlanetLongitudes[AyanamsaSlot];
        worstAyanamsa = std::max(worstAyanamsa, std::fabs(ArcsecondsApart(ayanamsa, swiss.Ayanamsa(choice, jd, false))));
        for (int b : {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Uranus, Neptune, Pluto}) {
            const double tropical = swiss.Longitude(SwissEphemeris::Body(b, true), jd, -1);
            worst = std::max(worst, std::fabs(ArcsecondsApart(chart.PlanetLongitudes[b] + ayanamsa, tropical)));
        }
    }
    std::printf("Sayana longitudes: worst %.3f\"; the chart's ayanamsa: worst %.4f\"\n", worst, worstAyanamsa);
    EXPECT_LE(worst, 1.0);
    EXPECT_LE(worstAyanamsa, 0.05);
}

TEST(SwissAyanamsas, TheThreeMeanAyanamsasWithinAHundredthOfASecond)
{
    // Over every moment a chart or the Saturn table reaches, 1789 to 2331.
    SwissEphemeris swiss;
    double worst[3] = {0, 0, 0};
    for (double jd = JulianDayOf(DayNumber(1, 11, 1789), 0); jd < JulianDayOf(DayNumber(1, 4, 2331), 0); jd += 7.3)
        for (int choice : AyanamsaChoices())
            worst[choice] = std::max(worst[choice], std::fabs(ArcsecondsApart(MeanAyanamsa(choice, CenturiesOfJulianDay(jd)),
                                                                               swiss.Ayanamsa(choice, jd, true))));
    for (int choice : AyanamsaChoices()) {
        std::printf("%s mean ayanamsa: worst %.5f\"\n", ChoiceNames[choice], worst[choice]);
        EXPECT_LE(worst[choice], 0.01) << ChoiceNames[choice];
    }
}

TEST(SwissBodies, TrueRahusRetrogradeMarkIsSwissEphemeris)
{
    // The mark compares the node with the node an hour later. Where Swiss
    // Ephemeris moves it by under half a second of arc in the hour (near a
    // station of the true node) the fit's tenth of a second may turn the
    // sign; there the births are only counted.
    SwissEphemeris swiss;
    std::mt19937_64 random(2000);
    int compared = 0, atStations = 0;
    ChartState chart;
    for (int i = 0; i < Births; ++i) {
        const BirthRecord birth = RandomBirth(random);
        ComputeChart(ChartInputOf(birth, AyanamsaLahiri, true), chart);
        const double jd = JulianDayOfChart(chart);
        const double motion = ArcsecondsApart(swiss.Longitude(SE_TRUE_NODE, jd + Hour, AyanamsaLahiri),
                                              swiss.Longitude(SE_TRUE_NODE, jd, AyanamsaLahiri));
        const double ours = ArcsecondsApart(chart.PlanetLongitudes[Rahu + HourLater], chart.PlanetLongitudes[Rahu]);
        if (std::fabs(motion) < 0.5) {
            ++atStations;
            continue;
        }
        ++compared;
        EXPECT_EQ(ours < 0, motion < 0) << momentOf(birth) << ": " << ours << "\" against " << motion << "\"";
    }
    std::printf("true Rahu's direction: %d births compared, %d at a station\n", compared, atStations);
    EXPECT_GT(compared, Births * 8 / 10);
}

TEST(SwissBodies, TheTableTakesEachBodyFromTheFilesFromTheirFirstMoment)
{
    // Swiss Ephemeris's files begin at 0 h terrestrial time on 1 January
    // 1800 and give each body from the moment its light left it then: the
    // Moon from 17 s before 0 h UT, Pluto from 5 h 45 min. Around it the
    // table holds what the files give wherever they give it (the true node,
    // of the Moon's orbit, where they give the Moon), and the library's
    // analytical ephemeris before, which differs by up to 21" (the true
    // node) and 4" (Pluto).
    SwissEphemeris swiss;
    const struct {
        EphemerisQuantity quantity;
        int body;
    } bodies[] = {
        {EphemerisQuantity::Sun, SE_SUN},         {EphemerisQuantity::Moon, SE_MOON},
        {EphemerisQuantity::Mercury, SE_MERCURY}, {EphemerisQuantity::Venus, SE_VENUS},
        {EphemerisQuantity::Mars, SE_MARS},       {EphemerisQuantity::Jupiter, SE_JUPITER},
        {EphemerisQuantity::Saturn, SE_SATURN},   {EphemerisQuantity::Uranus, SE_URANUS},
        {EphemerisQuantity::Neptune, SE_NEPTUNE}, {EphemerisQuantity::Pluto, SE_PLUTO},
        {EphemerisQuantity::MeanNode, SE_MEAN_NODE}, {EphemerisQuantity::TrueNode, SE_TRUE_NODE},
    };
    const auto longitude = [](int body, double jd, int flags, int* served = nullptr) {
        double x[6];
        char error[AS_MAXCH] = "";
        const int got = swe_calc_ut(jd, body, flags | SEFLG_NONUT, x, error);
        if (served)
            *served = got >= 0 && (got & SEFLG_SWIEPH);
        return x[0];
    };
    const double midnight = 2378496.5;   // 1 January 1800, 0 h UT
    Worst worst;
    int fromFiles = 0;
    for (const auto& b : bodies) {
        const std::string name(QuantityName(b.quantity));
        for (double jd = midnight - 1.0 / 24; jd <= midnight + 6.5 / 24; jd += 5.0 / 1440) {
            int served = 0;
            longitude(b.body == SE_TRUE_NODE ? SE_MOON : b.body, jd, SEFLG_SWIEPH, &served);
            const double reference = longitude(b.body, jd, served ? SEFLG_SWIEPH : SEFLG_MOSEPH);
            fromFiles += served;
            const double apart = ArcsecondsApart(MeanEquinoxLongitude(b.quantity, jd), reference);
            char at[48];
            std::snprintf(at, sizeof at, "%+.2f h UT, %s", (jd - midnight) * 24, served ? "files" : "analytical");
            worst.Add(name, apart, at);
            EXPECT_LT(std::fabs(apart), 0.2) << name << " at " << at;
        }
    }
    EXPECT_GT(fromFiles, 12 * 60);
    worst.Print("The table around the first moments of Swiss Ephemeris's files, 1 January 1800:");
}
