#include "core/State.h"

// Sunrise of another moment, cast under a NativeMomentGuard: the comment is no call.
double sunrise(const RunChoices& choices)
{
    CalcChart(choices);
    return NativeChartOf(births, chart).sunTimes[0];
}
