#include "pages/Page.h"

// The dispatcher draws a page of the run it is handed, not of the program's state.
PageContext context(const PreparedRun& run) { return PageContextOf(run, settings, sheet, today); }
