#pragma once

// PrintPage draws one page of a prepared run (calc/RunCopies.h), named by
// its key, on a surface: the preview picture (toPrinter false) or a printer
// or PDF (true). It builds the page's context (PageContext.h) from the run
// and the page settings (the choices, the layout, the charts and records, the
// varshphal year, the sheet and today's month) and runs the builder of the
// page's row in the page table (PageRegistry.h) with it; nothing of the
// program's state is read. Keys are compared exactly; a key of neither
// mode's pages draws nothing. The horoscope pages serve a horoscope run, the
// match pages (Basic, Nirayana, Navamsa, Interpret, Result) a Match-Making
// run.
//
// In a print run (BatchPrint) every page drawn on a surface whose sheet has
// received a drawing (an earlier page of the run) begins with NewPage; the
// sheet itself starts at the page's first drawing, and the frame numbers it.
// A builder that fails abandons its page: the failure is reported through
// reporter(), the surface's position and font are put back as they were
// before the page, and the call returns false. A builder changes nothing:
// it is handed the run as constants.

#include "PageRegistry.h"
#include "calc/RunCopies.h"
#include "core/Settings.h"
#include "pages/PageContext.h"
#include "pages/Surface.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvik {

// What a caller may give a page beyond its key: the varshphal year of an
// annual-chart page (the preview's year list, a print run's year; else the
// run's first), and today's month (else the computer's clock's).
struct PageOptions {
    std::optional<int> varshphalYear = std::nullopt;
    std::optional<YearMonth> today = std::nullopt;
    // The sheet's number in the whole run, where only some of its sheets
    // are printed (a range, or the last first); else the surface's own.
    std::optional<int> sheetNumber = std::nullopt;
};

bool PrintPage(Surface& surface, const PreparedRun& run, const Settings& settings, const std::string& pageKey,
               bool toPrinter, const PageOptions& options = {});

// The same over another page table (tests).
bool PrintPageFrom(std::span<const PageRow> table, Surface& surface, const PreparedRun& run,
                   const Settings& settings, const std::string& pageKey, bool toPrinter,
                   const PageOptions& options = {});

// Draws the page of a key from a context, whatever the program's state:
// the builder of the key's row of the context's mode (a match page in a
// match run), a failure reported and the surface put back. True unless the
// builder failed.
bool DrawPage(Surface& surface, const std::string& pageKey, const PageContext& page,
              std::span<const PageRow> table = PageRegistry());

// The month the computer's clock shows.
YearMonth TodayByTheClock();

// Every key PrintPage draws in a horoscope run or in a Match-Making run.
std::vector<std::string> HoroscopePageKeys();
std::vector<std::string> MatchPageKeys();

} // namespace tarvik
