#pragma once

#include <array>

namespace tarvik {

// The girl's results, saved aside in Match-Making mode before the boy's run.
struct MatchCopies {
    int PartnerSaptavargaSigns[14][8]{};
    int NativeSaptavargaSigns[14][8]{};
    std::array<double, 27> PartnerLongitudes{};
    std::array<double, 13> PartnerCusps{};
    std::array<double, 13> PartnerSandhis{};
    double PartnerSiderealTime = 0;
    std::array<double, 5> PartnerSunTimes{};
    std::array<double, 7> PartnerPanchang{};
    double PartnerPlaceLongitude = 0;
    double PartnerZoneMeridian = 0;
};

} // namespace tarvik
