#pragma once

// The time of birth counted from sunrise (ishtkaal) and the equation of time
// of the birth date (velantar).

#include "calc/Sunrise.h"
#include "core/BirthRecord.h"
#include "core/RunChoices.h"

#include <string>

namespace tarvik {

class Database;

// Ghatis since the sunrise that began the person's Hindu day: 2.5 ghatis to
// the hour, 60 palas to the ghati, 60 vipalas to the pala.
struct Ishtkaal {
    double ghati = 0;
    std::string text;   // ghatis, palas and vipalas joined by the run's colon, unpadded
};

// From the person's own date, time, time correction, place and zone: the
// local mean time of birth less the sunrise of the Hindu day it falls in,
// the last sunrise at or before it (the birth date's or the day before's).
// From 0 to the length of that Hindu day, which passes 60 ghatis while the
// sunrises come later from day to day; a day of midnight sun, which begins
// at the lower transit, ends a whole day on (at the poles, where the polar
// night's noon follows it 36 hours later, the count starts again there).
// Reads and writes no program-wide record.
Ishtkaal CalcIshtkaal(const BirthRecord& person, const RunChoices& run);

// The ghatis of a clock time of the person's birth date, reckoned as the
// ishtkaal is; the clock in decimal hours of any size (75 minutes are an
// hour and a quarter), the person's own time of birth left aside.
double IshtkaalOfClockTime(const BirthRecord& person, double clockHours);

// The same ghatis with the moment they count from: the sunrise of the
// Hindu day (or the lower transit that begins a day of midnight sun), in
// local mean hours from the midnight that begins the birth date (negative
// for a sunrise of a day before). Near midnight one count of ghatis can
// name two moments of the date, one on either side of midnight's sunrise
// change; with the start they name one.
struct GhatiCount {
    double ghati = 0;
    double start = 0;
};
GhatiCount GhatiCountOfClockTime(const BirthRecord& person, double clockHours);

// Sunrise and sunset of the person's birth date, or of the day daysAfter
// later, at the person's place and zone (SunriseSunset's elements).
SunTimes BirthDateSunTimes(const BirthRecord& person, int daysAfter = 0);

// Whole ghatis, palas and vipalas of decimal ghatis, each cut, not rounded:
// 5.5 is 5, 30, 0.
struct GhatiParts {
    double ghati = 0;
    double pal = 0;
    double vipal = 0;
    bool operator==(const GhatiParts&) const = default;
};
GhatiParts SplitGhatis(double ghati);

// The text of decimal ghatis: 5.5 is 5:30:0. The vipala is cut, not rounded.
std::string IshtkaalText(double ghati, const RunChoices& run);

// The velantar of a day of a month from the reference database's table
// velantar, as sign and 00:MM:SS (the sign as the stored value has it, its
// text from the dictionary in the run's language). A day that no month has
// (30 February, 32 January) gives "". A damaged table (no row for the day, a
// value that is no whole number of minutes or seconds) throws a DbError
// naming the file. The first form reads the reference database opened at
// start-up and throws a DbError when it is not open.
std::string CalcVelantar(int day, int month, const RunChoices& run);
std::string CalcVelantar(Database& reference, int day, int month, const RunChoices& run);

} // namespace tarvik
