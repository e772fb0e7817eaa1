#include "TextFit.h"

#include "TableRows.h"
#include "calc/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvik {

namespace {

// No typed text is set smaller than this, points.
constexpr double SmallestSize = 7;
constexpr double FloorShare = 0.7;
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";   // U+2026
// Two lines whose halves are this much wider than the room cannot be set in
// it, kerning or not.
constexpr double NoBreakFits = 1.05;

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string joined(const std::vector<std::string_view>& words, std::size_t from, std::size_t to)
{
    std::string s;
    for (std::size_t i = from; i < to; ++i)
        s.append(i > from ? " " : "").append(words[i]);
    return s;
}

// The words of a text with where each begins and ends in it.
struct Words {
    std::string_view text;                 // the words joined by single blanks
    std::vector<std::size_t> starts;       // where word i begins in text
    std::vector<std::size_t> ends;         // where it ends

    std::size_t Count() const { return starts.size(); }
    // Words from to to (not included), as the text holds them.
    std::string_view Run(std::size_t from, std::size_t to) const
    {
        return text.substr(starts[from], ends[to - 1] - starts[from]);
    }
};

Words wordsIn(std::string_view joinedText)
{
    Words w{joinedText, {}, {}};
    for (std::size_t i = 0; i < joinedText.size();) {
        const std::size_t blank = std::min(joinedText.find(' ', i), joinedText.size());
        w.starts.push_back(i);
        w.ends.push_back(blank);
        i = blank + 1;
    }
    return w;
}

// The text broken after word cut - 1: its two lines and the wider's width.
struct Break {
    std::size_t cut = 0;
    double first = 0, second = 0;

    double Wider() const { return std::max(first, second); }
};

// The break of the words into two lines whose wider line is the narrowest,
// at the surface's current font. The first line widens and the second
// narrows as the break moves on, so the best break is one of the two beside
// the word where the first line stops being the narrower. That word is
// searched for from the break nearest the middle of the letters, each next
// try where the lines' widths say the two would be even and never outside
// the bracket found so far, halving it where a guess would not narrow it:
// a few measures of the lines for a text of any number of words, each no
// longer than the text, where trying every break would measure the text
// once for each of its words.
Break bestBreak(Surface& surface, const Words& words)
{
    const std::size_t n = words.Count();
    const auto at = [&](std::size_t cut) {
        return Break{cut, surface.TextWidth(words.Run(0, cut)), surface.TextWidth(words.Run(cut, n))};
    };
    // Of the breaks from low + 1 to high, the one whose first line ends
    // nearest a position of the text (break c ends it at the end of word
    // c - 1).
    const auto nearest = [&](double position, std::size_t low, std::size_t high) {
        const auto ends = words.ends.begin();
        const auto past = std::lower_bound(ends + static_cast<std::ptrdiff_t>(low),
                                           ends + static_cast<std::ptrdiff_t>(high), position,
                                           [](std::size_t end, double p) { return static_cast<double>(end) < p; });
        std::size_t cut = static_cast<std::size_t>(past - ends) + 1;
        if (cut > low + 1 && (cut > high || position - static_cast<double>(words.ends[cut - 2]) <
                                                static_cast<double>(words.ends[cut - 1]) - position))
            --cut;
        return cut;
    };
    // Breaks from low + 1 to high - 1 are open; low's first line is known
    // narrower than its second (or low is 0), high's not (or high is n).
    std::size_t low = 0, high = n;
    std::optional<Break> below, above;   // the tries at low and at high
    Break tried = at(nearest(static_cast<double>(words.text.size()) / 2, 0, n - 1));
    for (int guesses = 0;; ++guesses) {
        if (tried.first < tried.second) {
            low = tried.cut;
            below = tried;
        } else {
            high = tried.cut;
            above = tried;
        }
        if (high - low <= 1)
            break;
        // Where the lines would be even, moving letters across the break
        // at the width a letter has on the side they leave.
        const Break& from = tried;
        const std::size_t breakAt = words.ends[from.cut - 1];
        double position = static_cast<double>(breakAt);
        if (from.first < from.second) {
            const double letters = static_cast<double>(words.text.size() - breakAt);
            position += (from.second - from.first) / 2 / (from.second / letters);
        } else {
            position -= (from.first - from.second) / 2 / (from.first / static_cast<double>(breakAt));
        }
        std::size_t next = nearest(position, low, high - 1);
        // A guess that would not narrow the bracket by half in a few tries
        // gives way to halving it.
        if (next <= low || next >= high || guesses >= 3)
            next = low + (high - low) / 2;
        tried = at(next);
    }
    if (!below)
        return *above;
    if (!above)
        return *below;
    return below->Wider() <= above->Wider() ? *below : *above;
}

// The text set at size s in width twips: on one line, else on two where
// height leaves room for them; none where neither fits.
std::optional<FittedText> setAt(Surface& surface, const Words& words, double width, double height, double s,
                                double* wider)
{
    surface.Font.Size = s;
    const std::string_view text = words.text;
    const double whole = surface.TextWidth(text);
    *wider = whole;
    if (whole <= width)
        return FittedText{{std::string(text)}, s, surface.LineHeight(), true};
    const double lineHeight = surface.LineHeight();
    if (words.Count() < 2 || 2 * lineHeight > height)
        return std::nullopt;
    // Two lines hold the text less the blank they break at, as wide as
    // it (a kerning across the break moves it by a trifle): where even two
    // even halves of that would be wider than the room, no break is tried.
    const double halves = (whole - surface.TextWidth(" ")) / 2;
    if (halves > width * NoBreakFits) {
        *wider = halves;
        return std::nullopt;
    }
    const Break best = bestBreak(surface, words);
    *wider = best.Wider();
    if (best.Wider() > width)
        return std::nullopt;
    return FittedText{{std::string(words.Run(0, best.cut)), std::string(words.Run(best.cut, words.Count()))},
                      s,
                      lineHeight,
                      true};
}

// The text at the largest of the sizes from size down to floor, a step
// apart, at which it fits its room on one line or, where height leaves room
// for them, on two broken between words as evenly as they allow: at each
// size one line, then two, before a smaller size. So a text wider than its
// room takes two lines at its size before it stands smaller, as every
// other text of its kind does, and a longer text never stands larger than
// a shorter one. Widths grow with the size, so the size tried after the
// first is the one the first's widths point to, and the sizes beside it
// settle it: a handful of sizes are tried, not every one.
std::optional<FittedText> fitWords(Surface& surface, const std::string& text, double width, double size,
                                   double floor, double height)
{
    const Words words = wordsIn(text);
    const int steps = static_cast<int>(std::floor((size - floor) / SizeStep + 1e-9));
    const auto sizeOf = [&](int k) { return size - k * SizeStep; };
    std::vector<std::optional<std::optional<FittedText>>> tried(static_cast<std::size_t>(steps) + 1);
    double wider = 0;
    const auto attempt = [&](int k) -> const std::optional<FittedText>& {
        auto& slot = tried[static_cast<std::size_t>(k)];
        if (!slot)
            slot = setAt(surface, words, width, height, sizeOf(k), &wider);
        return *slot;
    };
    if (attempt(0))
        return attempt(0);
    if (steps <= 0)
        return std::nullopt;
    // The size at which the narrowest setting tried would just fit.
    int k = std::clamp(static_cast<int>(std::ceil((size - size * width / wider) / SizeStep - 1e-9)), 1, steps);
    if (attempt(k)) {
        while (k > 1 && attempt(k - 1))
            --k;
        return attempt(k);
    }
    while (k < steps)
        if (attempt(++k))
            return attempt(k);
    return std::nullopt;
}

// The length of the code point that starts at text[i].
std::size_t codePointLength(std::string_view text, std::size_t i)
{
    return std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
}

} // namespace

double ShrunkSize(double size, double room, double wide)
{
    return std::max(std::floor(size * room / wide / SizeStep) * SizeStep, FloorShare * size);
}

double TypedTextFloor(double size)
{
    return std::min(size, std::max(SmallestSize, std::ceil(FloorShare * size / SizeStep) * SizeStep));
}

FittedText FitTypedText(Surface& surface, std::string_view text, double width, double size, double floor,
                        double height)
{
    const double kept = surface.Font.Size;
    FittedText fitted;
    const std::vector<std::string_view> words = wordsOf(text);
    const std::string whole = joined(words, 0, words.size());
    if (whole.empty()) {
        surface.Font.Size = kept;
        return {{}, size, 0, true};
    }
    if (auto f = fitWords(surface, whole, width, size, floor, height)) {
        fitted = *f;
    } else if (auto initials = fitWords(surface, InitialsOfLeadingWords(whole), width, size, floor, height)) {
        fitted = *initials;
        fitted.whole = false;
    } else {
        // Cut at the floor: as many code points as fit before the ellipsis.
        // A longer beginning is never narrower, so the longest that fits is
        // searched for over the number of code points kept, each try one
        // measure of the line: a name of thousands of letters is cut in a
        // few dozen measures, not one for each letter.
        surface.Font.Size = floor;
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < whole.size(); i += codePointLength(whole, i))
            starts.push_back(i);
        const auto cut = [&](std::size_t kept) { return whole.substr(0, starts[kept]) + std::string(Ellipsis); };
        // The whole text did not fit, so at most all but its last code
        // point are kept; with none of them kept the ellipsis stands alone.
        std::size_t fits = 0, fails = starts.size();
        while (fails - fits > 1) {
            const std::size_t kept = fits + (fails - fits) / 2;
            (surface.TextWidth(cut(kept)) <= width ? fits : fails) = kept;
        }
        const std::string line = cut(fits);
        fitted = {{line}, floor, surface.LineHeight(), false};
    }
    surface.Font.Size = kept;
    return fitted;
}

const FittedText& TypedTextFits::Fit(Surface& surface, std::string_view text, double width, double size,
                                     double floor, double height)
{
    const TextFont& f = surface.Font;
    Key key{std::string(text), f.Name, f.Bold, f.Italic, width, size, floor, height};
    if (const auto known = fits_.find(key); known != fits_.end())
        return known->second;
    FittedText fitted = FitTypedText(surface, text, width, size, floor, height);
    return fits_.emplace(std::move(key), std::move(fitted)).first->second;
}

void PrintFittedText(Surface& surface, const FittedText& text, double x, double y, TextAlign align)
{
    const double kept = surface.Font.Size;
    surface.Font.Size = text.size;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const double width = surface.TextWidth(text.lines[i]);
        // A centred line starts on a whole twip.
        surface.CurrentX = align == TextAlign::Centre ? std::round(x - width / 2) : x;
        surface.CurrentY = y + static_cast<double>(i) * text.lineHeight;
        surface.Print(text.lines[i]);
    }
    surface.Font.Size = kept;
}

} // namespace tarvik
