#pragma once

// The program-wide state and its accessors: the shell's, the tools' and the
// tests'. The value types it is made of have headers of their own, which is
// what a page or a computation includes.

#include "BirthState.h"
#include "ChartState.h"
#include "MatchCopies.h"
#include "RunValues.h"
#include "Settings.h"

#include <string>

namespace tarvik {

struct ProgramState {
    BirthState births;
    MatchCopies match;
    Settings settings;
    RunValues run;
    ChartState chart;
    std::string ProgramFolder = ".";  // where the executables and databases live
};

// The one program-wide state; tests reset it between cases.
ProgramState& Program();
void ResetProgramState();

inline BirthState& Births() { return Program().births; }
inline BirthRecord& Native() { return Program().births.Native; }
inline BirthRecord& Partner() { return Program().births.Partner; }
inline ChartState& Chart() { return Program().chart; }
inline RunValues& OutputRun() { return Program().run; }
inline Settings& Config() { return Program().settings; }
inline MatchCopies& Match() { return Program().match; }

// The display conventions of a language (WithDisplayConventions) into the run.
void ApplyDisplayConventions(bool hindi);

} // namespace tarvik
