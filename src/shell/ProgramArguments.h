#pragma once

// The program's command line, read before any window or display is needed:
// "--help" (or "-h") and "--version" print on standard output and end the
// program; one other argument names a horoscope file to open once the
// window is up ("--" before it lets a name begin with "-"); anything else
// (an unknown option, a second file) is refused on standard error with
// exit 2 and starts nothing. No argument at all starts the program as it is.

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

struct ProgramAnswer {
    int exitCode = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

struct ProgramStart {
    std::optional<ProgramAnswer> answer;  // set: print it and end, starting nothing
    std::string file;                     // else the horoscope file to open, if any
};

ProgramStart ReadProgramArguments(const std::vector<std::string>& args);

} // namespace tarvik
