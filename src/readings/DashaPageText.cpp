/*
 * Helpers for the dasha pages: the birth date with zero-padded fields, the row and rule spacing of
 * a table in the current font, text set flush right by its measured width, and UTF-8 text cut to
 * its first n code points.
 */
#include "DashaPageText.h"

#include "calc/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

std::string BirthDateText(double day, double month, double year, const RunChoices& choices)
{
    const std::string& dash = choices.dash;
    return ZeroPad(day, 2) + dash + ZeroPad(month, 2) + dash + ZeroPad(year, 4);
}

RuledRows RuledRowsOf(Surface& surface, double lineStep, double scale, bool devanagari)
{
    const double height = surface.LineHeight();
    if (!devanagari)
        return {lineStep, std::ceil(height) + 4, 0};
    const double drop = std::ceil(height + RuleClear * scale);
    // For example, height 240, scale 1 and step 270 give drop 265 and room 265 + 25 - 270 = 20.
    return {lineStep, drop, std::max(0.0, drop + RuleClear * scale - lineStep)};
}

void PrintRightAligned(Surface& surface, double right, double y, std::string_view text)
{
    surface.CurrentX = right - surface.TextWidth(text);
    surface.CurrentY = y;
    surface.Print(text);
}

std::string LeadingCharacters(std::string_view text, int n)
{
    std::size_t end = 0;
    // The loop stops at the first byte of character n+1, so end is where that character begins; a
    // text with fewer characters is kept whole.
    for (int count = 0; end < text.size(); ++end) {
        // A code point begins at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && count++ == n)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string ShortName(std::string_view text, int n, const RunChoices& choices)
{
    return choices.languageHindi ? std::string(text) : LeadingCharacters(text, n);
}

} // namespace tarvik
