#pragma once

#include "EphemerisTable.h"

#include <array>
#include <string_view>

namespace tarvik {

// The ayanamsas the program offers, one row each in Ayanamsas below.
enum class Ayanamsa { Lahiri, KP, Raman };

// One ayanamsa: everything the program and its tools say or compute of it.
// Every list of the ayanamsas (the main window's, the pages' names, the
// tools' options) is made from these rows or checked against them, so that
// another ayanamsa is one more row.
struct AyanamsaRow {
    Ayanamsa kind;
    int number;                   // its choice in horoscope files, settings and --ayanamsa
    std::string_view listName;    // as the main window lists it
    std::string_view name;        // as the tools' usage and the manual pages name it
    std::string_view dictKey;     // the Dictionary key of its name on the pages
    std::string_view english;     // that name in English
    std::string_view hindi;       // and in Hindi
    int sweSiderealMode;          // Swiss Ephemeris's sidereal mode (SE_SIDM_...)
    // The mean ayanamsa, degrees, as c0 + c1 T + c2 T^2 + c3 T^3 + c4 T^4 in T,
    // Julian centuries (UT) from 1900 January 0.5: fitted to Swiss Ephemeris's
    // (precessed from the mode's epoch and value) from 1789 to 2331 by
    // `ephbuild --ayanamsas`, which prints these coefficients.
    std::array<double, 5> polynomial;
};

inline constexpr std::array<AyanamsaRow, 3> Ayanamsas = {{
    {Ayanamsa::Lahiri, 0, "N.C.Lahiri", "N.C. Lahiri", "NCLAHIRI", "N.C. Lahiri",
     "एन.सी. लाहिड़ी", 1,   // within 0.00003"
     {22.460511484845, 1.396273782320, 3.070622137801e-04, 2.423381651964e-08, -5.397360718968e-09}},
    {Ayanamsa::KP, 1, "K.P.", "K.P.", "KP", "K.P.", "के.पी.", 5,   // within 0.00003"
     {22.363659018041, 1.396273968916, 3.070291954078e-04, 2.406654336343e-08, -5.385023193502e-09}},
    {Ayanamsa::Raman, 2, "B.V. Raman", "B.V. Raman", "BVRAMAN", "B.V. Raman",
     "बी.वी. रमन", 3,   // within 0.00003"
     {21.014210018041, 1.396273968916, 3.070291968395e-04, 2.406570063310e-08, -5.384901728781e-09}},
}};

// A choice is its row's place in the table: the main window's list shows the
// rows in order, and its index is the choice.
constexpr bool AyanamsasNumberedInOrder()
{
    for (std::size_t i = 0; i < Ayanamsas.size(); ++i)
        if (Ayanamsas[i].number != static_cast<int>(i))
            return false;
    return true;
}
static_assert(AyanamsasNumberedInOrder());

// The row of a choice; a choice of no row counts as N.C. Lahiri.
constexpr const AyanamsaRow& AyanamsaOf(int ayanamsaChoice)
{
    for (const AyanamsaRow& row : Ayanamsas)
        if (row.number == ayanamsaChoice)
            return row;
    return Ayanamsas[0];
}

// Whether a choice names a row.
constexpr bool IsAyanamsaChoice(int ayanamsaChoice)
{
    for (const AyanamsaRow& row : Ayanamsas)
        if (row.number == ayanamsaChoice)
            return true;
    return false;
}

// The choice of an ayanamsa, as the run's values and the files keep it.
constexpr int AyanamsaChoice(Ayanamsa kind)
{
    for (const AyanamsaRow& row : Ayanamsas)
        if (row.kind == kind)
            return row.number;
    return Ayanamsas[0].number;
}

// Every choice, in the table's order.
constexpr std::array<int, Ayanamsas.size()> AyanamsaChoices()
{
    std::array<int, Ayanamsas.size()> choices{};
    for (std::size_t i = 0; i < Ayanamsas.size(); ++i)
        choices[i] = Ayanamsas[i].number;
    return choices;
}

inline constexpr int AyanamsaLahiri = AyanamsaChoice(Ayanamsa::Lahiri);
inline constexpr int AyanamsaKP = AyanamsaChoice(Ayanamsa::KP);
inline constexpr int AyanamsaRaman = AyanamsaChoice(Ayanamsa::Raman);

// The mean ayanamsa of a choice (the sidereal zodiac's start from the mean
// equinox of date) at T, Julian centuries (UT) from 1900 January 0.5, degrees.
double MeanAyanamsa(int ayanamsaChoice, double T);

// The true ayanamsa at a Julian day (UT): the mean one with the nutation in
// longitude, the start of the zodiac from the true equinox. A tropical
// longitude of the true equinox less it is the sidereal longitude.
double TrueAyanamsa(int ayanamsaChoice, double jd);

// A body's sidereal longitude in [0, 360) at a Julian day (UT) under the
// choice: its longitude of the mean equinox less the mean ayanamsa.
double SiderealLongitude(EphemerisQuantity body, double jd, int ayanamsaChoice);

} // namespace tarvik
