/*
 * Expands the chosen print-list keys into the ordered page steps of a run, and picks which sheets
 * of a run a print job prints.
 */
#include "PrintRun.h"

#include "registry/PageCatalogue.h"

#include <algorithm>

namespace tarvik {

std::vector<PrintStep> PrintRunPages(const std::vector<std::string>& chosenKeys, int firstYear, int years,
                                     int aspectPages)
{
    std::vector<PrintStep> steps;
    for (const std::string& key : chosenKeys) {
        const std::vector<std::string> pages = GroupPages(key, aspectPages);
        // Every group except the annual-chart group goes out once, with no year.
        if (key != VarshphalGroupKey) {
            for (const std::string& page : pages)
                steps.push_back({page, std::nullopt});
            continue;
        }
        // With pages P and Q, a first year of 2020 and 2 years, the steps are P 2020, Q 2020, P
        // 2021, Q 2021. A year count of 0 or less adds nothing.
        for (int n = 0; n < years; ++n)
            for (const std::string& page : pages)
                steps.push_back({page, firstYear + n});
    }
    return steps;
}

std::vector<int> SheetsToPrint(int count, std::optional<std::pair<int, int>> range, bool lastFirst)
{
    // The range is clamped to the run. With 5 sheets, a range of (0, 9) gives indexes 0 to 4, and
    // a range of (4, 2) gives none.
    const int first = range ? std::max(range->first, 1) : 1;
    const int last = range ? std::min(range->second, count) : count;
    std::vector<int> sheets;
    for (int n = first; n <= last; ++n)
        sheets.push_back(n - 1);
    if (lastFirst)
        std::reverse(sheets.begin(), sheets.end());
    return sheets;
}

} // namespace tarvik
