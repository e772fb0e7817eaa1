#pragma once

#include <array>
#include <string>

namespace tarvik {

// Settings kept between sessions (page settings and the owner's lines).
struct Settings {
    int LeftMarginTwips = 1440;
    int TopMarginTwips = 1008;
    double FooterTop = 10.5;        // inches
    bool PrintBorder = true;
    std::string BorderFile;         // program folder + "/swastik.wmf" by default
    std::array<std::string, 4> OwnerLines{}; // 1..3 the owner's lines ([0] unused)
};

} // namespace tarvik
