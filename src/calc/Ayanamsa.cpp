/*
 * Mean and true ayanamsa of a choice, and a body's sidereal longitude, from its row's polynomial
 * in Julian centuries.
 */
#include "Ayanamsa.h"

#include "Angles.h"
#include "Ephemeris.h"

namespace tarvik {

double MeanAyanamsa(int ayanamsaChoice, double T)
{
    const auto& c = AyanamsaOf(ayanamsaChoice).polynomial;
    // The row's quartic in T by Horner's rule, four multiplications.
    return c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4])));
}

double TrueAyanamsa(int ayanamsaChoice, double jd)
{
    return MeanAyanamsa(ayanamsaChoice, CenturiesOfJulianDay(jd)) + NutationInLongitude(jd);
}

double SiderealLongitude(EphemerisQuantity body, double jd, int ayanamsaChoice)
{
    // Mean ayanamsa against mean-equinox longitude, so nutation cancels.
    return ReduceDegrees(MeanEquinoxLongitude(body, jd) - MeanAyanamsa(ayanamsaChoice, CenturiesOfJulianDay(jd)));
}

} // namespace tarvik
