#pragma once

#include "BirthRecord.h"

#include <array>
#include <string>

namespace tarvik {

// The war-time correction as entered: [0] signed hours, [1] minutes, [2] seconds.
// The sign is the sign of [0] even without hours: "-0:30" is {-0.0, 30, 0}.
using WarTime = std::array<double, 3>;

// The birth records of a run and the copies it takes of them.
struct BirthState {
    BirthRecord Native;     // the horoscope's person (the boy in a match)
    BirthRecord Partner;    // the girl in Match-Making mode
    WarTime NativeWarTime{};
    WarTime PartnerWarTime{};

    // Birth longitudes in traditional order, copied after every output-run chart.
    double BirthAyanamsa = 0, BirthLagna = 0, BirthSun = 0, BirthMoon = 0, BirthMars = 0,
           BirthMercury = 0, BirthJupiter = 0, BirthVenus = 0, BirthSaturn = 0,
           BirthRahu = 0, BirthKetu = 0, BirthUranus = 0, BirthNeptune = 0, BirthPluto = 0;

    // Family particulars of the first person, printed on the Basic page as typed.
    std::string Father, Mother, Grandfather, Gotra;
};

} // namespace tarvik
