// The sky of a place against Swiss Ephemeris: the apparent sidereal time,
// the true obliquity, the ascendant and the midheaven by latitude band, the
// K.P. cusps (Placidus of the birth moment in the K.P. zodiac) and sunrise
// and sunset.

#include "SwissReference.h"

#include "calc/Angles.h"
#include "calc/KPChart.h"
#include "calc/Sunrise.h"
#include "calc/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace tarvik;
using namespace tarvik::swiss;

namespace {

struct Band {
    double from, to;   // degrees either side of the equator
};

std::string placeOf(const BirthRecord& b)
{
    char text[96];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d zone %+.1f at %d%s%02d %d%s%02d", b.Day, b.Month,
                  b.Year, b.Hour, b.Minute, b.Second, b.ZoneHours, b.LatDeg, b.LatDir.c_str(), b.LatMin, b.LongDeg,
                  b.LongDir.c_str(), b.LongMin);
    return text;
}

} // namespace

TEST(SwissSky, ApparentSiderealTimeAndTrueObliquity)
{
    SwissEphemeris swiss;
    std::mt19937_64 random(2100);
    double worstSeconds = 0, worstObliquity = 0;
    ChartState chart;
    for (int i = 0; i < 2000; ++i) {
        const BirthRecord birth = RandomBirth(random);
        ComputeChart(ChartInputOf(birth, AyanamsaLahiri, true), chart);
        const double jd = JulianDayOfChart(chart);
        const double reference = swe_sidtime(jd) + chart.PlaceLongitude / 15;
        worstSeconds = std::max(worstSeconds, std::fabs(std::remainder(chart.SiderealTime - reference, 24.0)) * 3600);
        worstObliquity = std::max(worstObliquity, std::fabs(chart.Obliquity - swiss.TrueObliquity(jd)) * 3600);
    }
    std::printf("sidereal time: worst %.4f s; true obliquity: worst %.4f\"\n", worstSeconds, worstObliquity);
    EXPECT_LE(worstSeconds, 0.05);
    EXPECT_LE(worstObliquity, 0.05);
}

TEST(SwissSky, AscendantAndMidheavenByLatitudeBand)
{
    // Outside the polar circles, under the three ayanamsas.
    SwissEphemeris swiss;
    std::mt19937_64 random(2200);
    const Band bands[] = {{0, 30}, {30, 50}, {50, 60}, {60, 66.5}};
    ChartState chart;
    for (const Band& band : bands) {
        double worstAscendant = 0, worstMidheaven = 0;
        std::string where;
        for (int i = 0; i < 600; ++i) {
            const BirthRecord birth = RandomBirth(random, band.from, band.to);
            const int choice = i % 3;
            ComputeChart(ChartInputOf(birth, choice, true), chart);
            const auto houses = swiss.HousesAt(JulianDayOfChart(chart), chart.PlaceLatitude, chart.PlaceLongitude, choice);
            const double a = std::fabs(ArcsecondsApart(chart.HouseCusps[1], houses.Ascendant()));
            if (a > worstAscendant) {
                worstAscendant = a;
                where = placeOf(birth);
            }
            worstMidheaven = std::max(worstMidheaven, std::fabs(ArcsecondsApart(chart.HouseCusps[10], houses.Midheaven())));
        }
        std::printf("latitude %g-%g: ascendant worst %.3f\" (%s), midheaven worst %.3f\"\n", band.from, band.to,
                    worstAscendant, where.c_str(), worstMidheaven);
        EXPECT_LE(worstAscendant, 1.0) << band.from << "-" << band.to << " at " << where;
        EXPECT_LE(worstMidheaven, 1.0) << band.from << "-" << band.to;
    }
}

TEST(SwissSky, KPCuspsArePlacidusOfTheBirthMomentInTheKPZodiac)
{
    // Up to 60 degrees, whatever ayanamsa the chart is cast with.
    SwissEphemeris swiss;
    std::mt19937_64 random(2300);
    const Band bands[] = {{0, 30}, {30, 50}, {50, 60}};
    ChartState chart;
    for (const Band& band : bands) {
        double worst = 0;
        std::string where;
        for (int i = 0; i < 600; ++i) {
            const BirthRecord birth = RandomBirth(random, band.from, band.to);
            const int choice = i % 3;
            ComputeChart(ChartInputOf(birth, choice, true), chart);
            const KPCuspChart kp = KPCuspsOf(chart);
            ASSERT_TRUE(kp.cast) << placeOf(birth);
            const auto placidus =
                swiss.HousesAt(JulianDayOfChart(chart), chart.PlaceLatitude, chart.PlaceLongitude, AyanamsaKP);
            for (int k = 0; k < 12; ++k) {
                const double d = std::fabs(ArcsecondsApart(kp.cusps[k], placidus.cusp[k + 1]));
                if (d > worst) {
                    worst = d;
                    where = placeOf(birth) + ", cusp " + std::to_string(k + 1);
                }
            }
        }
        std::printf("K.P. cusps, latitude %g-%g: worst %.3f\" (%s)\n", band.from, band.to, worst, where.c_str());
        EXPECT_LE(worst, 2.0) << band.from << "-" << band.to << " at " << where;
    }
}

TEST(SwissSky, SunriseAndSunsetOfTheSameDefinition)
{
    // The moments the Sun's centre stands 34' below the horizon (seen from
    // the Earth's centre, no refraction taken apart), up to 60 degrees.
    SwissEphemeris swiss;
    std::mt19937_64 random(2400);
    double worst = 0;
    std::string where;
    for (int i = 0; i < 400; ++i) {
        const BirthRecord b = RandomBirth(random, 0, 60);
        const double latitude = b.Latitude().LatitudeDegrees(), longitude = b.Longitude().LongitudeDegrees();
        const SunTimes ours = SunriseSunset(b.Day, b.Month, b.Year, latitude, longitude, b.ZoneMeridian);
        if (SunDayOf(ours) != SunDay::RisesAndSets)
            continue;
        // The date's midnight of the zone; the search for Swiss Ephemeris's
        // sunrise starts six hours before ours (which a zone far from the
        // place's own meridian may put before that midnight).
        const double midnight = JulianDayOf(DayNumber(b.Day, b.Month, b.Year), -0.5) - b.ZoneMeridian / 15 / 24;
        double geo[3] = {longitude, latitude, 0};
        double rise = 0, set = 0;
        char error[AS_MAXCH] = "";
        const int flags = SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION | SE_BIT_GEOCTR_NO_ECL_LAT;
        ASSERT_GE(swe_rise_trans_true_hor(midnight + ours[3] / 24 - 0.25, SE_SUN, nullptr, SEFLG_SWIEPH,
                                          SE_CALC_RISE | flags, geo, 0, 0,
                                          -34.0 / 60, &rise, error), 0) << error;
        ASSERT_GE(swe_rise_trans_true_hor(rise, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_SET | flags, geo, 0, 0,
                                          -34.0 / 60, &set, error), 0) << error;
        for (const auto& [ourHours, reference] : {std::pair{ours[3], rise}, std::pair{ours[4], set}}) {
            const double seconds = std::fabs((midnight + ourHours / 24 - reference) * 86400);
            if (seconds > worst) {
                worst = seconds;
                where = placeOf(b);
            }
        }
    }
    std::printf("sunrise and sunset: worst %.2f s (%s)\n", worst, where.c_str());
    EXPECT_LE(worst, 3.0) << where;
}

namespace {

// Swiss Ephemeris's sunrise and sunset of the program's definition (the
// Sun's centre 34' below the horizon, seen from the Earth's centre): the
// first after a moment; nothing where it finds none (the Sun circumpolar).
std::optional<double> swissSunCrossing(double after, int riseOrSet, double latitude, double longitude)
{
    double geo[3] = {longitude, latitude, 0};
    double at = 0;
    char error[AS_MAXCH] = "";
    const int flags = SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION | SE_BIT_GEOCTR_NO_ECL_LAT;
    const int got = swe_rise_trans_true_hor(after, SE_SUN, nullptr, SEFLG_SWIEPH, riseOrSet | flags, geo, 0, 0,
                                            -34.0 / 60, &at, error);
    if (got < 0)
        return std::nullopt;
    return at;
}

// The Julian day (UT) of the midnight that begins a civil date in a zone.
double zoneMidnight(int day, int month, int year, double zoneMeridian)
{
    return JulianDayOf(DayNumber(day, month, year), -0.5) - zoneMeridian / 15 / 24;
}

} // namespace

TEST(SwissSky, SunriseIsThatOfTheCivilDateInItsZone)
{
    // Across the date line local mean time runs a day behind the zone's
    // clock: the sunrise of a date is still the one that date's clock shows,
    // from its midnight on, and the sunset the one after it. Every day of
    // 2020 at the places of zones more than twelve hours from their local
    // mean time, and at places on either side of their zone meridians.
    struct Place {
        const char* name;
        double latitude, longitude, zoneMeridian;
    };
    const Place places[] = {
        {"Apia", -(13 + 50 / 60.0), -(171 + 45 / 60.0), 195},
        {"Nuku'alofa", -(21 + 8 / 60.0), -(175 + 12 / 60.0), 195},
        {"Fakaofo", -(9 + 22 / 60.0), -(171 + 14 / 60.0), 195},
        {"Tabwakea", 2.0, -(157 + 29 / 60.0), 210},
        {"Waitangi", -(43 + 57 / 60.0), -(176 + 33 / 60.0), 191.25},
        {"Delhi", 28 + 39 / 60.0, 77.2, 82.5},
        {"Kashgar", 39 + 28 / 60.0, 75 + 59 / 60.0, 120},
        {"Honolulu", 21 + 18 / 60.0, -(157 + 51 / 60.0), -150},
    };
    SwissEphemeris swiss;
    for (const Place& p : places) {
        double worst = 0;
        int wrongDays = 0;
        for (int n = DayNumber(1, 1, 2020); n <= DayNumber(31, 12, 2020); ++n) {
            const CalendarDate d = DateOfDayNumber(n);
            const SunTimes ours = SunriseSunset(d.day, d.month, d.year, p.latitude, p.longitude, p.zoneMeridian);
            const double midnight = zoneMidnight(d.day, d.month, d.year, p.zoneMeridian);
            const std::optional<double> rise = swissSunCrossing(midnight, SE_CALC_RISE, p.latitude, p.longitude);
            ASSERT_TRUE(rise) << p.name;
            const std::optional<double> set = swissSunCrossing(*rise, SE_CALC_SET, p.latitude, p.longitude);
            ASSERT_TRUE(set) << p.name;
            double apart = 0;
            for (const auto& [ourHours, reference] : {std::pair{ours[3], *rise}, std::pair{ours[4], *set}})
                apart = std::max(apart, std::fabs((midnight + ourHours / 24 - reference) * 86400));
            wrongDays += apart > 3.0;
            worst = std::max(worst, apart);
        }
        std::printf("%s: sunrise and sunset of the civil date worst %.2f s\n", p.name, worst);
        EXPECT_EQ(wrongDays, 0) << p.name << ": days of 2020 off Swiss Ephemeris's sunrise or sunset of the date";
    }
}

TEST(SwissSky, SunriseAndSunsetOnTheEdgesOfTheMidnightSun)
{
    // From 64 to 66.5 degrees, north in June and south in December, the days
    // around the solstices of 1900, 2000 and 2150: a day on which the Sun
    // dips below the horizon about its lower transit before noon has a
    // sunrise, one on which it dips about the lower transit after noon a
    // sunset, whatever the declination at noon says; a day without them runs
    // from the one lower transit to the other (noon less and more 12 hours).
    // On the first and last days of the midnight sun the one is there and
    // the other is not. Where the Sun only grazes the horizon (a crossing
    // within a minute of the lower transit) a minute is allowed.
    SwissEphemeris swiss;
    double worst = 0;
    std::string where;
    int days = 0, transitions = 0;
    // Every half degree, and every twentieth from 65.8 on, where the Sun
    // stays up around the solstice.
    std::vector<double> latitudes = {64, 64.5, 65, 65.5};
    for (int twentieth = 0; twentieth <= 14; ++twentieth)
        latitudes.push_back(65.8 + twentieth * 0.05);
    for (int year : {1900, 2000, 2150}) {
        for (std::size_t k = 0; k < latitudes.size(); ++k) {
            for (const bool south : {false, true}) {
                const double latitude = latitudes[k] * (south ? -1 : 1);
                // A longitude for each latitude, and the zone of its nearest hour.
                const double longitude = std::remainder(static_cast<double>(k) * 37.3 + (south ? 11 : 0), 360.0);
                const double zoneMeridian = 15 * std::round(longitude / 15);
                const int solstice = DayNumber(21, south ? 12 : 6, year);
                for (int n = solstice - 20; n <= solstice + 20; ++n) {
                    const CalendarDate d = DateOfDayNumber(n);
                    const SunTimes ours = SunriseSunset(d.day, d.month, d.year, latitude, longitude, zoneMeridian);
                    const double midnight = zoneMidnight(d.day, d.month, d.year, zoneMeridian);
                    double geo[3] = {longitude, latitude, 0};
                    char error[AS_MAXCH] = "";
                    double noon = 0, before = 0, after = 0;
                    ASSERT_GE(swe_rise_trans(midnight, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_MTRANSIT, geo, 0, 0,
                                             &noon, error), 0) << error;
                    ASSERT_GE(swe_rise_trans(noon - 0.75, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_ITRANSIT, geo, 0, 0,
                                             &before, error), 0) << error;
                    ASSERT_GE(swe_rise_trans(noon, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_ITRANSIT, geo, 0, 0,
                                             &after, error), 0) << error;
                    std::optional<double> rise = swissSunCrossing(before, SE_CALC_RISE, latitude, longitude);
                    std::optional<double> set = swissSunCrossing(noon, SE_CALC_SET, latitude, longitude);
                    if (rise && *rise > noon)
                        rise.reset();
                    if (set && *set > after)
                        set.reset();
                    ++days;
                    transitions += rise.has_value() != set.has_value();
                    const struct {
                        double ours;
                        std::optional<double> crossing;
                        double lowerTransit, dayEdge;
                        const char* what;
                    } checks[] = {{ours[3], rise, before, noon - 0.5, "sunrise"},
                                  {ours[4], set, after, noon + 0.5, "sunset"}};
                    for (const auto& c : checks) {
                        const double ourMoment = midnight + c.ours / 24;
                        const double expected = c.crossing.value_or(c.dayEdge);
                        const bool grazing = std::min(std::fabs(expected - c.lowerTransit),
                                                      std::fabs(ourMoment - c.lowerTransit)) * 86400 < 60;
                        const double seconds = std::fabs(ourMoment - expected) * 86400;
                        char text[160];
                        std::snprintf(text, sizeof text, "%s of %02d-%02d-%04d at %.2f %.2f zone %g: %.1f s off%s",
                                      c.what, d.day, d.month, d.year, latitude, longitude, zoneMeridian, seconds,
                                      c.crossing ? "" : " (no crossing that day)");
                        EXPECT_LE(seconds, grazing ? 60.0 : 3.0) << text;
                        if (!grazing && seconds > worst) {
                            worst = seconds;
                            where = text;
                        }
                    }
                }
            }
        }
    }
    std::printf("edges of the midnight sun: %d place-days, %d with a sunrise and no sunset or the reverse; "
                "worst %.2f s (%s)\n", days, transitions, worst, where.c_str());
    EXPECT_GT(transitions, 20);
}
