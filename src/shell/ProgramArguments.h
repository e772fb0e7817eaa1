#pragma once

// The program's command line, answered before any window or display is
// needed: "--help" (or "-h") and "--version" print on standard output and
// end the program; any other argument is refused on standard error with
// exit 2 and starts nothing; no argument at all starts the program.

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

struct ProgramAnswer {
    int exitCode = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// Nothing when the program is to start (no arguments).
std::optional<ProgramAnswer> AnswerProgramArguments(const std::vector<std::string>& args);

} // namespace tarvik
