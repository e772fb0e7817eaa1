#include "TableRows.h"

#include "Frame.h"
#include "TextFit.h"
#include "calc/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvik {

namespace {

bool isDigits(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
}

// The nine scripts of India share one plan in their blocks of 128 code
// points, U+0900 Devanagari to U+0D7F Malayalam: the offset of a code point
// in its block tells its kind.
constexpr char32_t IndicFirst = 0x0900;
constexpr char32_t IndicLast = 0x0D7F;
constexpr char32_t ZeroWidthNonJoiner = 0x200C;

// A vowel sign, virama, nukta, anusvara, visarga or other mark written on
// the letter before it, in a script of India.
bool isIndicMark(char32_t c)
{
    const char32_t offset = (c - IndicFirst) % 0x80;
    const char32_t block = (c - IndicFirst) / 0x80;
    if (block == 2 && (c == 0x0A70 || c == 0x0A71 || c == 0x0A75))
        return true;   // Gurmukhi's tippi, addak and yakash
    return offset <= 0x03 || (offset >= 0x3A && offset <= 0x3C) || (offset >= 0x3E && offset <= 0x4F) ||
           (offset >= 0x51 && offset <= 0x57) || offset == 0x62 || offset == 0x63;
}

// A consonant of a script of India (the nukta forms U+0958-U+095F and their
// like included).
bool isIndicConsonant(char32_t c)
{
    const char32_t offset = (c - IndicFirst) % 0x80;
    const char32_t block = (c - IndicFirst) / 0x80;
    return (offset >= 0x15 && offset <= 0x39) || (offset >= 0x58 && offset <= 0x5F) ||
           (block == 1 && (c == 0x09F0 || c == 0x09F1));
}

// The virama of a script that joins the consonants about it into one
// written conjunct. Tamil's pulli is not among them: it ends its letter,
// a pure consonant written and read alone.
bool isJoiningVirama(char32_t c)
{
    return c >= IndicFirst && c <= IndicLast && (c - IndicFirst) % 0x80 == 0x4D && c != 0x0BCD;
}

// A code point that belongs to the letter before it: a mark of an Indian
// script, a combining accent, an Arabic, Hebrew, Thaana, Sinhala or Thai
// vowel sign, a variation selector or a zero-width joiner.
bool isCombiningMark(char32_t c)
{
    if (c >= IndicFirst && c <= IndicLast)
        return isIndicMark(c);
    struct Range { char32_t first, last; };
    static constexpr Range marks[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
        {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
        {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x07A6, 0x07B0},
        {0x0D81, 0x0D83}, {0x0DCA, 0x0DCA}, {0x0DCF, 0x0DDF}, {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31},
        {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D},
        {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    };
    return std::any_of(std::begin(marks), std::end(marks),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// The code point starting at text[i] and the length of its encoding.
char32_t decode(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    length = Utf8Length(lead);
    if (i + length > text.size()) {
        length = 1;
        return lead;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

// The first written syllable of a word: its first letter with the marks
// written on it, and where a joining virama follows, the consonants it joins
// to it with their marks ("क्षि", "श्री", "త్ర్యం"), so that an initial never
// ends in a virama its writer would not show.
std::string_view initialOf(std::string_view word)
{
    std::size_t length = 0;
    const char32_t first = decode(word, 0, length);
    std::size_t end = length;
    // Tamil's pulli ends its letter but in the two conjuncts Tamil writes
    // as one letter, kssa and shri, whose initial is the conjunct whole
    // with the vowel sign written on it.
    for (std::string_view conjunct : {std::string_view("\u0B95\u0BCD\u0BB7"), std::string_view("\u0BB8\u0BCD\u0BB0\u0BC0")})
        if (word.starts_with(conjunct))
            end = conjunct.size();
    bool joining = false;   // a joining virama since the last consonant
    const bool conjunct = isIndicConsonant(first);
    while (end < word.size()) {
        const char32_t c = decode(word, end, length);
        if (isCombiningMark(c))   // a zero-width non-joiner shows the virama: the conjunct ends
            joining = (joining && c != ZeroWidthNonJoiner) || (conjunct && isJoiningVirama(c));
        else if (joining && isIndicConsonant(c))
            joining = false;
        else
            break;
        end += length;
    }
    return word.substr(0, end);
}

} // namespace

int TableLeft(const PageLayout& layout)
{
    return static_cast<int>(std::lround(layout.leftMargin * layout.scale));
}

void PrintCells(Surface& surface, std::span<const std::string> cells,
                std::span<const double> offsets, double y, const PageLayout& layout)
{
    const double scale = layout.scale;
    const int left = TableLeft(layout);
    for (std::size_t c = 0; c < cells.size() && c < offsets.size(); ++c)
        PrintAt(surface, static_cast<int>(left + offsets[c] * scale), static_cast<int>(y), cells[c]);
}

std::string InitialsOfLeadingWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    std::string shortened;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            shortened += ' ';
        const std::string_view word = words[i];
        if (i + 1 == words.size() || word.empty() || isDigits(word))
            shortened += word;
        else
            shortened.append(initialOf(word)).append(".");
    }
    return shortened;
}

namespace {

// The size of the current font at which text keeps clear of the next
// column, width twips (scaled) from its start.
double fittedSize(Surface& surface, std::string_view text, double width, const PageContext& page)
{
    // A column keeps more than the blank between the words of a name from
    // the next, so that "Uttara Phalguni" and "Hasta" read as two cells; the
    // more in Hindi, whose headline runs to the edges of its letters.
    const double blanks = page.choices.languageHindi ? HindiColumnGapBlanks : LatinColumnGapBlanks;
    const double gap = std::max(ColumnGap * page.layout.scale, blanks * surface.TextWidth(" "));
    const double room = width - gap;
    const double size = surface.Font.Size;
    const double wide = surface.TextWidth(text);
    if (wide <= room || room <= 0)
        return size;
    return ShrunkSize(size, room, wide);
}

} // namespace

void PrintInColumn(Surface& surface, int x, int y, std::string_view text, double width,
                   const PageContext& page)
{
    PrintInSize(surface, x, y, text, fittedSize(surface, text, width, page));
}

double ColumnSize(Surface& surface, std::span<const std::string> texts, double width,
                  const PageContext& page)
{
    double size = surface.Font.Size;
    for (const std::string& text : texts)
        size = std::min(size, fittedSize(surface, text, width, page));
    return size;
}

void PrintInSize(Surface& surface, int x, int y, std::string_view text, double size)
{
    const double kept = surface.Font.Size;
    surface.Font.Size = size;
    surface.CurrentX = x;
    surface.CurrentY = y;
    surface.Print(text);
    surface.Font.Size = kept;
    surface.CurrentY = y + surface.LineHeight();
}

void PrintCaptions(Surface& surface, std::span<const std::string> captions,
                   std::span<const double> offsets, double y, const PageLayout& layout)
{
    surface.Font.Bold = true;
    surface.Font.Underline = true;
    PrintCells(surface, captions, offsets, y, layout);
    surface.Font.Bold = false;
    surface.Font.Underline = false;
}

} // namespace tarvik
