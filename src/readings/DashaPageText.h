#pragma once

// What the dasha pages share: the birth date as they write it, the names
// of lords and signs looked up once a page, texts set flush right against a column's edge and the short forms
// of names that narrow columns print.

#include "core/RunChoices.h"
#include "pages/Surface.h"
#include "refdata/TextLookup.h"

#include <array>

#include <string>
#include <string_view>

namespace tarvik {

// "DD-MM-YYYY" of the birth, with the language's dash.
std::string BirthDateText(double day, double month, double year, const RunChoices& choices);

// The display texts of a table of keys, each looked up once for a page.
template <std::size_t N>
std::array<std::string, N> DisplayTexts(const std::array<std::string_view, N>& keys, const Texts& texts)
{
    std::array<std::string, N> shown;
    for (std::size_t i = 0; i < N; ++i)
        shown[i] = texts.Dict(keys[i]);
    return shown;
}

// Prints text so that it ends at right, its top at y; the line ends.
void PrintRightAligned(Surface& surface, double right, double y, std::string_view text);

// The first n characters (code points) of a text.
std::string LeadingCharacters(std::string_view text, int n);

// The rows of a dasha table with rules under some of them: every row one
// step below the one before, and a rule below a row where the row's letters
// end, with room of its own where the letters would come near it. Latin
// letters stand well inside their line, clear of a rule one line height
// down and of the next row's top; Devanagari's vowel signs reach the top
// and the foot of the line, so there a rule keeps RuleClear twips (scaled)
// from the row above and from the row below, and the rows below a rule
// move down by what that takes beyond the step.
struct RuledRows {
    double step = 0;    // from one row's top to the next
    double drop = 0;    // from a row's top to the rule under it
    double room = 0;    // what a rule adds between its two rows

    // The top of row n below the first row's top y0, with `rules` rules
    // above it.
    double Top(double y0, int n, int rules) const { return y0 + n * step + rules * room; }
};
inline constexpr double RuleClear = 25;

// The rows in the surface's current font.
RuledRows RuledRowsOf(Surface& surface, double lineStep, double scale, bool devanagari);

// A name shortened to its first n characters in English; Hindi names are
// short enough to stand whole.
std::string ShortName(std::string_view text, int n, const RunChoices& choices);

} // namespace tarvik
