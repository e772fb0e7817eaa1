#include "ShodashvargaTable.h"

#include "Frame.h"
#include "PositionTexts.h"
#include "TableRows.h"
#include "TablePages.h"
#include "TextFit.h"
#include "calc/NameTables.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

namespace tarvik {

namespace {

constexpr int VargaCount = 16;
constexpr int TableBodies = 10;   // Lagna .. Ketu
constexpr int Taras = 9;
constexpr double LabelGap = 120;   // twips between a varga's name and the first sign

void printTaraChakra(Surface& surface, int y, const PageContext& page)
{
    const PageLayout& layout = page.layout;
    const int left = layout.leftMargin;
    PrintHeading(page.Dict("TARACHAKRA"), surface, y, layout);
    surface.Font.Size = layout.bodyFontSize - 1;
    y += static_cast<int>(layout.lineStep);

    const int moon = PlaceOf(page.chart.PlanetLongitudes[Moon]).nakshatra;
    std::vector<std::string> captions;
    for (int c = 0; c < Taras; ++c)
        captions.push_back(page.Dict("TARA" + std::to_string(c + 1)));
    std::vector<std::string> cells;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < Taras; ++c)
            cells.push_back(EnglishCut(page.Dict(NakshatraKeys(TaraNakshatra(moon, r, c))), 10, page.choices));
    // The columns stand apart alike: each as wide as its widest caption or
    // name, with one blank between every two, the room of the nine 1000-twip
    // columns shared out; so a two-word nakshatra ("Uttara Phalguni") stands
    // as far from the next column as a short one, and reads as one cell.
    // Where the blanks would come under the least a column keeps, the whole
    // chakra is set smaller, its captions with it.
    const double room = 9000 * layout.scale;
    const auto widths = [&](double size) {
        std::array<double, Taras> widest{};
        const double kept = surface.Font.Size;
        surface.Font.Size = size;
        for (int c = 0; c < Taras; ++c) {
            surface.Font.Bold = true;
            widest[c] = surface.TextWidth(captions[static_cast<std::size_t>(c)]);
            surface.Font.Bold = false;
            for (int r = 0; r < 3; ++r)
                widest[c] = std::max(widest[c], surface.TextWidth(cells[static_cast<std::size_t>(Taras * r + c)]));
        }
        surface.Font.Size = kept;
        return widest;
    };
    const auto blankAt = [&](double size) {
        const std::array<double, Taras> widest = widths(size);
        double used = 0;
        for (int c = 0; c + 1 < Taras; ++c)
            used += widest[c];
        // The last column may run to the end of a 1000-twip column of its own.
        return (room - std::max(1000 * layout.scale, widest[Taras - 1]) - used) / (Taras - 1);
    };
    const auto leastBlank = [&](double size) {
        const double kept = surface.Font.Size;
        surface.Font.Size = size;
        const double blanks = page.choices.languageHindi ? HindiColumnGapBlanks : LatinColumnGapBlanks;
        const double least = std::max(ColumnGap * layout.scale, blanks * surface.TextWidth(" "));
        surface.Font.Size = kept;
        return least;
    };
    const double full = surface.Font.Size;
    const double size = FirstFittingSize(full, 0.7 * full, [&](double s) {
                            return blankAt(s) >= leastBlank(s);
                        }).value_or(0.7 * full);
    const std::array<double, Taras> widest = widths(size);
    const double blank = blankAt(size);
    std::array<int, Taras> x{};
    double at = left * layout.scale;
    for (int c = 0; c < Taras; ++c) {
        x[c] = static_cast<int>(std::lround(at));
        at += widest[c] + blank;
    }

    surface.Font.Bold = true;
    for (int c = 0; c < Taras; ++c)
        PrintInSize(surface, x[c], y, captions[static_cast<std::size_t>(c)], size);
    surface.Font.Bold = false;
    y += static_cast<int>(2 * layout.lineStep);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < Taras; ++c)
            PrintInSize(surface, x[c], y, cells[static_cast<std::size_t>(Taras * r + c)], size);
        y += static_cast<int>(layout.lineStep);
    }
    surface.Font.Size = layout.bodyFontSize * layout.scale;
}

} // namespace

int TaraNakshatra(int moonNakshatra, int row, int column)
{
    int n = moonNakshatra + Taras * row + column;
    while (n > 27)
        n -= 27;
    return n;
}

void PrintShodashvargaTable(Surface& surface, const PageContext& page)
{
    const PageLayout& layout = page.layout;
    const ChartState& chart = page.chart;
    const double scale = layout.scale;
    const int left = layout.leftMargin;
    int y = static_cast<int>(surface.CurrentY + (page.choices.languageHindi ? 1000 : 2500));
    PrintHeading(page.Dict("SHODASHVARGA"), surface, y, layout);
    y = static_cast<int>(surface.CurrentY);

    // The body columns stand 700 twips apart from 1400 twips on, or further
    // right when a varga's name needs the room.
    std::array<std::string, VargaCount + 1> labels;
    double widest = 0;
    for (int v = 1; v <= VargaCount; ++v) {
        labels[v] = page.Dict("DIV" + chart.ShodashVargaNames[v]);
        widest = std::max(widest, surface.TextWidth(labels[v]));
    }
    const double firstColumn = std::max(1400 * scale, widest + LabelGap * scale);
    const double columnWidth = 700 * scale;
    const auto columnX = [&](int k) {
        return static_cast<int>(left * scale + firstColumn + (k - 1) * columnWidth);
    };

    surface.Font.Bold = true;
    for (int k = 1; k <= TableBodies; ++k)
        PrintInColumn(surface, columnX(k), y,
                      EnglishCut(page.Dict(BodyKeys[BodyDisplayOrder[k]]), 4, page.choices), columnWidth,
                      page);
    y = static_cast<int>(surface.CurrentY + layout.lineStep);
    surface.Font.Bold = false;

    for (int v = 1; v <= VargaCount; ++v) {
        PrintAt(surface, static_cast<int>(left * scale), y, labels[v]);
        for (int k = 1; k <= TableBodies; ++k)
            PrintInColumn(surface, columnX(k), y,
                          EnglishCut(SignText(chart.ShodashVargaSigns[v][k], page.texts), 4, page.choices), columnWidth,
                          page);
        y += static_cast<int>(layout.lineStep);
    }

    printTaraChakra(surface, y + 1000, page);
}

} // namespace tarvik
