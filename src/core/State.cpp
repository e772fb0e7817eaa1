/*
 * Keeps the one program-wide state in a static made on first use; resetting assigns a fresh
 * default state to it.
 */
#include "State.h"

#include <cctype>

namespace tarvik {

namespace {
ProgramState& instance()
{
    static ProgramState state;
    return state;
}

bool letterIs(const std::string& dir, char upper)
{
    // Empty text matches no direction; case is ignored, so "sw" counts as south.
    return !dir.empty() && std::toupper(static_cast<unsigned char>(dir[0])) == upper;
}
} // namespace

ProgramState& Program() { return instance(); }

void ResetProgramState() { instance() = ProgramState{}; }

bool IsSouth(const std::string& dir) { return letterIs(dir, 'S'); }
bool IsWest(const std::string& dir) { return letterIs(dir, 'W'); }
bool IsEast(const std::string& dir) { return letterIs(dir, 'E'); }

void ApplyDisplayConventions(bool hindi) { OutputRun() = WithDisplayConventions(OutputRun(), hindi); }

} // namespace tarvik
