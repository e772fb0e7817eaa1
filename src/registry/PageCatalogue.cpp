/*
 * Builds the page lists of a run from the page table, in table order. PageCatalogue keeps the rows
 * of the run's mode that have a title: a preview skips group rows, and a print run skips the rows
 * that belong to a group. listedPages expands each kept row into its pages. GroupPages expands a
 * horoscope group key into its members' pages, and IsVarshphalPage tests membership of the "VP"
 * group.
 */
#include "PageCatalogue.h"

#include "PageRegistry.h"

#include <algorithm>

namespace tarvik {

namespace {

PageMode modeOf(bool matchMode) { return matchMode ? PageMode::Match : PageMode::Horoscope; }

// The pages of a row as a run lists them: the aspect pages as many as the
// chart needs, any other row all its pages.
std::vector<PageRef> listedPages(const PageRow& row, int aspectPages)
{
    std::vector<PageRef> pages = PagesOfRow(row);
    // The count is clamped to 0..MostAspectPages and then capped at the row's own page count, so
    // resize only shrinks. A negative count lists no aspect pages, and a count above what the row
    // has keeps them all.
    if (row.key == "AspPage" && !row.IsGroup())
        pages.resize(std::min(pages.size(), static_cast<std::size_t>(std::clamp(
                                                 aspectPages, 0, MostAspectPages))));
    return pages;
}

void add(std::vector<CatalogueRow>& rows, const PageRow& row, int aspectPages)
{
    for (const PageRef& page : listedPages(row, aspectPages))
        rows.push_back({page.title, page.key});
}

const PageRow* groupRow(std::string_view key)
{
    for (const PageRow& row : PageRegistry())
        if (row.mode == PageMode::Horoscope && row.IsGroup() && row.key == key)
            return &row;
    return nullptr;
}

} // namespace

std::vector<CatalogueRow> PageCatalogue(bool matchMode, OutputKind kind, int aspectPages)
{
    std::vector<CatalogueRow> rows;
    for (const PageRow& row : PageRegistry()) {
        // Untitled rows are never offered.
        if (row.mode != modeOf(matchMode) || row.title.empty())
            continue;
        // A preview lists a group's pages, a print run its group row.
        if (kind == OutputKind::Preview ? row.IsGroup() : !row.group.empty())
            continue;
        add(rows, row, aspectPages);
    }
    return rows;
}

std::vector<std::string> PageGroupKeys()
{
    std::vector<std::string> keys;
    for (const PageRow& row : PageRegistry())
        if (row.mode == PageMode::Horoscope && row.IsGroup())
            keys.emplace_back(row.key);
    return keys;
}

std::vector<std::string> GroupPages(std::string_view key, int aspectPages)
{
    // Only a horoscope group row expands. Any other key, match keys included, comes back alone,
    // e.g. "Basic" gives {"Basic"}.
    if (!groupRow(key))
        return {std::string(key)};
    std::vector<std::string> keys;
    for (const PageRow& row : PageRegistry())
        if (row.mode == PageMode::Horoscope && row.group == key)
            for (const PageRef& page : listedPages(row, aspectPages))
                keys.push_back(page.key);
    return keys;
}

bool IsVarshphalPage(std::string_view key)
{
    const std::vector<std::string> pages = GroupPages(VarshphalGroupKey);
    return std::find(pages.begin(), pages.end(), key) != pages.end();
}

std::optional<std::string> VarshphalBeforeBirth(int year, int birthYear)
{
    // The birth year itself has a chart, so it returns nothing.
    if (year >= birthYear)
        return std::nullopt;
    return "No varshphal page is printed for " + std::to_string(year) + ": it is before the birth year " +
           std::to_string(birthYear) + ".";
}

} // namespace tarvik
