/*
 * Pads and cuts text to fixed widths, writes numbers, angles and clock times as two-digit fields,
 * puts words in proper case and parses the place tables' coordinate text. Every padded form goes
 * through pad, and the clock and angle forms reach it through twoDigits, which passes a whole
 * number to the integral ZeroPad. FormatDMS and FormatHMS round to whole seconds before splitting
 * them into fields, so carries happen in the total and never show as 60. DayClockOf rounds and
 * splits off the day first, then hands the rest to FormatHMS.
 */
#include "TextFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvik {

namespace {
std::string pad(std::string_view text, int width, char fill)
{
    // A width of zero or less gives an empty string, whatever the text.
    if (width <= 0)
        return {};
    const auto w = static_cast<std::size_t>(width);
    std::string out;
    if (text.size() < w)
        out.assign(w - text.size(), fill);
    out.append(text);
    // Text longer than the width loses its tail, so "123" at width 2 is "12", not "23".
    out.resize(std::min(out.size(), w));
    return out;
}

std::string twoDigits(double value) { return ZeroPad(static_cast<long long>(value), 2); }

std::string joinFields(double a, double b, double c, std::string_view colon)
{
    std::string out = twoDigits(a);
    out.append(colon);
    out += twoDigits(b);
    out.append(colon);
    out += twoDigits(c);
    return out;
}

double digitsValue(const std::string& digits)
{
    // No digits read as 0; strtod stops at the first byte it cannot take.
    return digits.empty() ? 0.0 : std::strtod(digits.c_str(), nullptr);
}
} // namespace

std::size_t Utf8Length(unsigned char lead)
{
    // Continuation bytes 0x80..0xBF fall through to 1, so a stray one is stepped over alone.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    char buf[32];
    // 3.0 prints as "3" and 0.1 as "0.1"; past 1e15, %.15g may turn to exponent form.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string ZeroPad(std::string_view text, int width) { return pad(text, width, '0'); }
std::string ZeroPad(double value, int width) { return pad(NumberText(value), width, '0'); }
std::string SpacePad(std::string_view text, int width) { return pad(text, width, ' '); }
std::string SpacePad(double value, int width) { return pad(NumberText(value), width, ' '); }

std::string FormatDMS(double longitude, std::string_view colon)
{
    if (!std::isfinite(longitude))
        return joinFields(0, 0, 0, colon);
    // A floor-based remainder keeps negatives in range: -10 gives 20 and 45.5 gives 15.5.
    const double inSign = longitude - 30 * std::floor(longitude / 30);
    double total = std::floor(3600 * inSign + 0.5);  // nearest whole second
    if (total < 0)
        total = 0;
    // 29.99999 degrees rounds to 108000 seconds, is held at 107999 and shows 29:59:59.
    if (total >= 30 * 3600)  // rounds up into the next sign, whose index the caller does not show
        total = 30 * 3600 - 1;
    return joinFields(std::floor(total / 3600), std::fmod(std::floor(total / 60), 60), std::fmod(total, 60), colon);
}

std::string FormatHMS(double hours, int modulus, std::string_view colon)
{
    // The sign is dropped, so -1.5 shows as 01:30:00, and a non-finite value shows as 00:00:00.
    const double t = std::isfinite(hours) ? std::fabs(hours) : 0.0;
    const double total = std::floor(3600 * t + 0.5);  // seconds carry into minutes and hours
    // A modulus of zero or less falls back to 24; 25.5 hours at 24 is 01:30:00.
    const double H = std::fmod(std::floor(total / 3600), modulus > 0 ? modulus : 24);
    return joinFields(H, std::fmod(std::floor(total / 60), 60), std::fmod(total, 60), colon);
}

DayClock DayClockOf(double hours, std::string_view colon)
{
    constexpr long long SecondsPerDay = 86400;
    // Whole seconds first, so that a moment rounding to midnight is the next
    // day's 00:00:00; no clock runs a million hours from its day.
    const double seconds = std::fabs(hours) < 1e6 ? std::round(hours * 3600) : 0.0;
    // floor keeps the remainder non-negative: -1 hour is -3600 s, day -1, shown as 23:00:00.
    const double days = std::floor(seconds / SecondsPerDay);
    return {FormatHMS((seconds - days * SecondsPerDay) / 3600, 24, colon), static_cast<int>(days)};
}

std::string ProperCase(std::string text)
{
    bool wordStart = true;
    for (char& c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
            wordStart = false;
        } else {
            // A byte at 0x80 or above keeps wordStart false, so an ASCII letter right after it is
            // put in lower case.
            wordStart = u < 0x80;   // inside a multi-byte letter the word goes on
        }
    }
    return text;
}

double RealMod(double x, double m) { return x - m * std::floor(x / m); }

void SplitDegDirMin(std::string_view text, double& degrees, double& minutes, std::string& direction)
{
    std::string digits;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9') {
            digits += static_cast<char>(c);
            ++i;
            continue;
        }
        // A multi-byte character cut off by the end of the text is taken only up to that end.
        const std::size_t n = std::min(Utf8Length(c), text.size() - i);
        direction.assign(text.substr(i, n));
        // The degree digits are the ones read since the previous non-digit, so "28N39" gives 28.
        degrees = digitsValue(digits);
        digits.clear();
        i += n;
    }
    // One '0' is appended: "3" becomes "30" and an empty field becomes "0", read as 0.
    if (digits.size() < 2)
        digits += '0';
    minutes = digitsValue(digits);
}

} // namespace tarvik
