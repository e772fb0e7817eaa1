#include "Sunrise.h"

#include "Angles.h"
#include "Ephemeris.h"
#include "TimeScale.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {
// The Sun's centre at sunrise and sunset: 34' below the horizon, the
// refraction there lifting it into sight.
constexpr double CentreAltitude = -34.0 / 60;
// 2000 January 1, 12 h UT, as a Julian day.
constexpr double J2000 = 2451545.0;
// A day's sun times that span the whole day or none of it.
constexpr double PolarSpanTolerance = 1e-9;

double sind(double d) { return std::sin(d * DegToRad); }
double cosd(double d) { return std::cos(d * DegToRad); }
double asind(double s) { return std::asin(std::clamp(s, -1.0, 1.0)) / DegToRad; }
double atan2d(double y, double x) { return std::atan2(y, x) / DegToRad; }
// An angle into (-180, 180].
double signedDegrees(double d) { return std::remainder(d, 360.0); }

// The apparent Sun and the sidereal time of one moment, in days from 2000
// January 1, 12 h UT, from the ephemeris: the Sun's longitude of the true
// equinox on the equator of date (its latitude, under a second of arc, left
// out).
struct SunPlace {
    double rightAscension;  // degrees, true equinox of date
    double declination;
    double sidereal;        // apparent sidereal time of Greenwich, degrees
};

// The places of the moments a search asks for, the last one kept: the hour
// angle and the rising altitude of a step read the same moment.
class SunSky {
public:
    const SunPlace& At(double days)
    {
        if (days == days_)
            return place_;
        const double jd = days + J2000;
        ChebyshevPoints points;
        const EphemerisTable& table = TheEphemeris();
        const double nutation = table.Of(EphemerisQuantity::NutationInLongitude).Value(jd, points);
        const double eps = table.Of(EphemerisQuantity::TrueObliquity).Value(jd, points);
        const double lambda = table.Of(EphemerisQuantity::Sun).Value(jd, points) + nutation;
        place_ = {atan2d(cosd(eps) * sind(lambda), cosd(lambda)), asind(sind(eps) * sind(lambda)),
                  GreenwichSiderealTime(jd, nutation, eps)};
        days_ = days;
        return place_;
    }

private:
    double days_ = std::nan("");
    SunPlace place_{};
};

// The Sun's hour angle at the place, degrees in (-180, 180].
double hourAngle(SunSky& sky, double days, double longitude)
{
    const SunPlace& p = sky.At(days);
    return signedDegrees(p.sidereal + longitude - p.rightAscension);
}

// The cosine of the hour angle at which the Sun's centre stands at the
// sunrise altitude; beyond +1 it never rises, below -1 it never sets.
double cosRisingHourAngle(SunSky& sky, double days, double latitude)
{
    const double delta = sky.At(days).declination;
    return (sind(CentreAltitude) - sind(latitude) * sind(delta)) / (cosd(latitude) * cosd(delta));
}

// The sine of the Sun's altitude less that of the sunrise altitude at a
// moment: below the horizon where negative.
double altitudeExcess(SunSky& sky, double days, double latitude, double longitude)
{
    const double delta = sky.At(days).declination;
    return sind(latitude) * sind(delta) + cosd(latitude) * cosd(delta) * cosd(hourAngle(sky, days, longitude)) -
           sind(CentreAltitude);
}

// The moment of the Sun's upper transit at the place nearest a first guess:
// each step moves by the hour angle still to go at the Sun's rate of 360
// degrees a day, the Sun's place taken anew.
double solveTransit(SunSky& sky, double days, double longitude)
{
    for (int step = 0; step < 10; ++step) {
        const double move = hourAngle(sky, days, longitude) / 360;
        days -= move;
        if (std::fabs(move) < 1e-7)
            break;
    }
    return days;
}

// The moment between `below` (the Sun under the sunrise altitude) and
// `above` (over it, either order in time) at which the Sun's centre crosses
// that altitude, from a first guess. A Newton step on the altitude's sine,
// the Sun turning at 360 degrees a day, while it stays between the two
// moments known to enclose the crossing and gains on them; halving them
// otherwise, as it must where the Sun only grazes the horizon and rises
// too slowly for a step to tell where.
double solveCrossing(SunSky& sky, double below, double above, double guess, double latitude, double longitude)
{
    constexpr double Resolution = 1e-8;   // days: under a millisecond
    const auto inside = [&](double t) { return (t - below) * (t - above) < 0; };
    double t = inside(guess) ? guess : (below + above) / 2;
    double lastExcess = HUGE_VAL;
    for (int step = 0; step < 80 && std::fabs(above - below) > Resolution; ++step) {
        const double excess = altitudeExcess(sky, t, latitude, longitude);
        (excess < 0 ? below : above) = t;
        const double rate = -cosd(latitude) * cosd(sky.At(t).declination) *
                            std::sin(hourAngle(sky, t, longitude) * DegToRad) * 2 * Pi;
        double next = t - excess / rate;
        if (!inside(next) || std::fabs(excess) > lastExcess / 2)
            next = (below + above) / 2;
        lastExcess = std::fabs(excess);
        if (std::fabs(next - t) < Resolution)
            return next;
        t = next;
    }
    return t;
}
} // namespace

SunTimes SunriseSunset(int day, int month, int year, double latitude, double longitude, double zoneMeridian)
{
    // The poles are taken a hair short, where the horizon still has an east.
    const double phi = std::clamp(latitude, -89.9999, 89.9999);
    // 0 h UT of the civil date, in days from 2000 January 1, 12 h UT.
    const double midnight = DayNumber(day, month, year) - DayNumber(1, 1, 2000) - 0.5;
    // The date's day is the one whose local noon lies nearest the zone's
    // noon of the date: its sunrise is the one the date's clock shows, also
    // where local mean time runs a day behind the clock (across the date
    // line, Samoa's and Tonga's clocks are 24 hours and more ahead of it).
    SunSky sky;
    const double transit = solveTransit(sky, midnight + (12 - zoneMeridian / 15) / 24, longitude);
    const double lowerBefore = transit - 0.5, lowerAfter = transit + 0.5;

    // Whether the Sun rises and sets is read from its altitude at the
    // lower transits, not from its declination at noon: on the first and
    // last days of the midnight sun it still dips below the horizon about
    // one of them, and rises after it or sets before it.
    double rise = lowerBefore, set = lowerAfter;
    if (altitudeExcess(sky, transit, phi, longitude) < 0) {   // polar night: the day is the instant of noon
        rise = set = transit;
    } else {
        const double c = cosRisingHourAngle(sky, transit, phi);
        const double semiArc = std::acos(std::clamp(c, -1.0, 1.0)) / DegToRad / 360;
        if (altitudeExcess(sky, lowerBefore, phi, longitude) < 0)
            rise = solveCrossing(sky, lowerBefore, transit, transit - semiArc, phi, longitude);
        if (altitudeExcess(sky, lowerAfter, phi, longitude) < 0)
            set = solveCrossing(sky, lowerAfter, transit, transit + semiArc, phi, longitude);
    }

    const double riseZone = (rise - midnight) * 24 + zoneMeridian / 15;
    const double setZone = (set - midnight) * 24 + zoneMeridian / 15;
    const double zoneLessLocal = zoneMeridian / 15 - longitude / 15;
    return {0.0, riseZone - zoneLessLocal, setZone - zoneLessLocal, riseZone, setZone};
}

SunDay SunDayOf(const SunTimes& times)
{
    const double span = times[4] - times[3];
    if (span <= PolarSpanTolerance)
        return SunDay::PolarNight;
    if (span >= 24 - PolarSpanTolerance)
        return SunDay::MidnightSun;
    return SunDay::RisesAndSets;
}

SunTimes SunriseOf(const BirthRecord& birth, const ChartState& chart)
{
    return SunriseSunset(birth.Day, birth.Month, birth.Year, chart.PlaceLatitude, chart.PlaceLongitude,
                         chart.ZoneMeridianDeg);
}

} // namespace tarvik
