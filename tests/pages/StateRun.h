#pragma once

// The tests' runs in the program's state: a test stands its run there (by
// hand, field by field, or prepared with StandRun) and draws its pages from
// it as a prepared run, as the preview and the print run draw theirs.

#include "calc/RunCopies.h"
#include "core/State.h"
#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"

#include <optional>
#include <string>

namespace tarvik::testing {

// The run the program's state holds, as a prepared run.
inline PreparedRun RunOfState()
{
    const ProgramState& state = Program();
    return {state.run, state.chart, std::nullopt, state.births, state.match};
}

// A prepared run stood in the program's state.
inline void StandInState(const PreparedRun& run)
{
    ProgramState& state = Program();
    state.run = run.values;
    state.chart = run.chart;
    state.births = run.births;
    state.match = run.match;
}

// A run prepared from its input and stood in the program's state.
inline PreparedRun StandRun(const RunInput& input)
{
    PreparedRun run = PrepareRun(input);
    StandInState(run);
    return run;
}

// The page of a key drawn from the run the state holds, with the program's
// page settings.
inline bool PrintPage(Surface& surface, const std::string& pageKey, bool toPrinter, const PageOptions& options = {})
{
    return tarvik::PrintPage(surface, RunOfState(), Config(), pageKey, toPrinter, options);
}

} // namespace tarvik::testing
