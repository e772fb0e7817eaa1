#pragma once

// The panchang of one moment with the clock time at which each element
// ends, predicted in one step from the daily motions of the Sun and the Moon
// (no search; the exact search is in EndTimes.h). The elements are those of
// the Sun and the Moon of the moment, to the second; the motions come from
// the ephemeris apart from the chart arrays, which are neither read nor
// written.

#include "SunriseChart.h"
#include "calc/Sunrise.h"
#include "core/BirthRecord.h"
#include "core/RunChoices.h"

#include <string>

namespace tarvik {

// T (Julian centuries from 1900 January 0.5) of a civil date and a day
// fraction ((universal time - 12 h) / 24), with the N.C. Lahiri ayanamsa (of
// the true equinox) and the true obliquity of that moment, both in degrees.
struct EpochT {
    double ayanamsa = 0;
    double obliquity = 0;
    double T = 0;
};
EpochT CalcEpochT(double dayFraction, int year, int month, int day);

// The Sun's sidereal (N.C. Lahiri) longitude at T, [0, 360).
double CalcSunLongitude(double T);

// The Moon's sidereal (N.C. Lahiri) longitude at T with the mean nodes,
// [0, 360) each.
struct MoonAndNodes {
    double moon = 0;
    double rahu = 0;
    double ketu = 0;
};
MoonAndNodes CalcMoonLongitude(double T);

// A clock time as whole hours, minutes and seconds.
struct HMS {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    bool operator==(const HMS&) const = default;
};

// a + b for parts below 60: one carry from the seconds and one from the
// minutes; the hours are not wrapped.
HMS AddHMS(const HMS& a, const HMS& b);

// One element at the moment: its number, its dictionary key (not looked
// up) and the clock time of its end on the moment's date, with 24 hours
// added for each following day.
struct ElementAtTime {
    int number = 0;
    std::string key;
    HMS end;
    std::string endText;    // FormatTime's short form
};

struct PanchangAtTime {
    double ayanamsa = 0;    // CalcEpochT's, of the moment
    ElementAtTime tithi;
    ElementAtTime nakshatra;
    ElementAtTime yoga;
    ElementAtTime karana;
};

// The panchang at clockHours (decimal hours of the person's zone standard
// time, seconds and their fraction included) on the person's date, in the
// person's zone. sun and moon are the sidereal longitudes of that moment
// (those of the chart the caller shows, in the zodiac of the run's
// ayanamsa): every element is named from them, so that what is named is
// what runs at the moment, and the chart's own search for its end starts
// from it. The daily motions that predict the ends come from the ephemeris.
PanchangAtTime CalcPanchangAtTime(const BirthRecord& person, double sun, double moon, double clockHours,
                                  const RunChoices& run);

// The panchang the Basic page names at the sunrise of the birth date and at
// the birth moment, both in standard zone time (the clock less the person's
// war-time correction).
struct SunriseAndBirthPanchang {
    // The sunrise to the nearest second, on a clock without the time
    // correction (the moment the end-time searches start from), with its Sun
    // and Moon.
    SunriseChart rise;
    PanchangAtTime atSunrise;
    PanchangAtTime atBirth;
};
// sun are the person's sun times (SunriseSunset of the birth date);
// birthSun and birthMoon the longitudes of the person's chart at birth.
SunriseAndBirthPanchang PanchangAtSunriseAndBirth(const BirthRecord& person, const SunTimes& sun, double birthSun,
                                                  double birthMoon, const RunChoices& run);

} // namespace tarvik
