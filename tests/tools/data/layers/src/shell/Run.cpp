#include "core/State.h"

// The shell stands the run: it may read and write the program's state.
void run() { CalcChart(OutputRun().Choices()); }
