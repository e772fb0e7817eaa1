/*
 * Reads, checks, writes and evaluates the program's ephemeris table, one series per quantity, each
 * a run of Chebyshev polynomials over equal intervals of days, every interval split into pieces.
 * ReadEphemerisFile checks the header, the body's length and checksum and every series before
 * Prepare readies it. placeOf maps a Julian day to an interval, a piece and x in [-1, 1), which
 * both Value overloads and ValueWithRate sum. WriteEphemerisFile writes through Writer the same
 * little-endian, 8-byte-aligned layout that Reader reads. One table is held for the whole process:
 * LoadEphemeris replaces it, and TheEphemeris hands it out or throws until one has been read.
 */
#include "EphemerisTable.h"

#include "Angles.h"
#include "core/FileWrite.h"
#include "core/RegularFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

namespace tarvik {

namespace {

constexpr char Magic[8] = {'T', 'V', 'K', 'E', 'P', 'H', '1', '\n'};
constexpr std::uint32_t LayoutVersion = 1;
// Eight bytes of magic, a 32-bit version and series count, then a 64-bit body length and checksum;
// 32 is a multiple of 8, so the body starts aligned.
constexpr std::size_t HeaderBytes = 32;       // magic, version, series, body length, checksum
// Far above any table ephbuild writes (some 6 MB): a larger file is no table.
constexpr std::size_t LargestTableBytes = std::size_t(256) << 20;
// A series with more coefficients per piece than ChebyshevPoints allows is refused as impossible.
constexpr int MostCoefficients = ChebyshevPoints::MostCoefficients;

// Indexed by EphemerisQuantity's value, so the order must follow the enum; the names go into
// messages and into the check that series come in this order.
constexpr std::array<std::string_view, EphemerisQuantityCount> QuantityNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
    "mean node", "true node", "nutation in longitude", "true obliquity", "mean sidereal time less rotation",
};

// The file's numbers are little-endian on every host: a big-endian host
// turns each number's bytes round as it writes and reads it.
template <class T>
T littleEndian(T v)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // On a little-endian host this branch is compiled out and the value passes unchanged.
    if constexpr (std::endian::native == std::endian::big) {
        std::array<unsigned char, sizeof(T)> b;
        std::memcpy(b.data(), &v, sizeof v);
        std::reverse(b.begin(), b.end());
        std::memcpy(&v, b.data(), sizeof v);
    }
    return v;
}

// FNV-1a (64 bits) over the little-endian 64-bit words of the bytes, the
// last few bytes one by one: a checksum a damaged file fails, taken at the
// speed the file is read.
std::uint64_t checksumOf(const unsigned char* data, std::size_t n)
{
    // FNV-1a's 64-bit offset basis and prime; since whole words are folded in, the result differs
    // from byte-wise FNV-1a, and writer and reader must both use this function.
    std::uint64_t h = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        // The word is taken in file order, so every host computes the same checksum over the same
        // bytes.
        h ^= littleEndian(word);
        h *= 1099511628211ull;
    }
    // The 0 to 7 bytes past the last whole word.
    for (; i < n; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Little-endian writing and reading of the plain numbers of the file.
class Writer {
public:
    template <class T>
    void put(const T& v)
    {
        const T little = littleEndian(v);
        const auto* p = reinterpret_cast<const char*>(&little);
        bytes.append(p, sizeof little);
    }
    template <class T>
    void putAll(const std::vector<T>& v)
    {
        // Memory already holds the file's byte order here, so the vector goes in one append.
        if constexpr (std::endian::native == std::endian::little) {
            if (!v.empty())
                bytes.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
        } else {
            for (const T& x : v)
                put(x);
        }
    }
    void align()
    {
        // Pads with zero bytes to a multiple of 8 of everything written so far; Reader::align
        // skips the same count.
        while (bytes.size() % 8 != 0)
            bytes.push_back('\0');
    }
    std::string bytes;
};

class Reader {
public:
    // file_ is only a reference, used in messages, so the path string must outlive the Reader.
    Reader(const unsigned char* p, std::size_t n, const std::string& file) : p_(p), n_(n), file_(file) {}

    template <class T>
    T get()
    {
        T v;
        need(sizeof v);
        // memcpy reads from any position, aligned or not.
        std::memcpy(&v, p_ + at_, sizeof v);
        at_ += sizeof v;
        return littleEndian(v);
    }
    template <class T>
    void getAll(std::vector<T>& v, std::size_t count)
    {
        // Comparing by division keeps count * sizeof(T) from overflowing on a damaged count;
        // asking need for n_ + 1 bytes always exceeds what is left, so it throws the too-short
        // error.
        if (count > (n_ - at_) / sizeof(T))
            need(n_ + 1);
        v.resize(count);
        if (count)
            std::memcpy(v.data(), p_ + at_, count * sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            for (T& x : v)
                x = littleEndian(x);
        at_ += count * sizeof(T);
    }
    std::string text(std::size_t length)
    {
        need(length);
        std::string s(reinterpret_cast<const char*>(p_ + at_), length);
        at_ += length;
        return s;
    }
    void align()
    {
        // From at_ = 13 the pad is 3; from at_ = 16 it is 0.
        const std::size_t pad = (8 - at_ % 8) % 8;
        need(pad);
        at_ += pad;
    }
    std::size_t left() const { return n_ - at_; }

private:
    void need(std::size_t k) const
    {
        // at_ only advances after a need check, so n_ - at_ never wraps.
        if (k > n_ - at_)
            throw EphemerisFileError("The ephemeris file " + file_ + " is too short: it ends inside its tables.");
    }
    const unsigned char* p_;
    std::size_t n_;
    std::size_t at_ = 0;
    const std::string& file_;
};

// Being noreturn, a call here ends a switch case or check without falling through.
[[noreturn]] void damaged(const std::string& file, const std::string& what)
{
    throw EphemerisFileError("The ephemeris file " + file + " is damaged: " + what + ".");
}

// Every number of a series checked: a table that passes can be evaluated
// anywhere inside its span without reading past an array.
void checkSeries(const EphemerisSeries& s, const std::string& file)
{
    const std::string name(QuantityName(s.quantity));
    // A positive, finite interval length makes Prepare's perDay_ finite and positive.
    if (!std::isfinite(s.firstDay) || !std::isfinite(s.intervalDays) || s.intervalDays <= 0)
        damaged(file, "the span of the " + name + " is not a span of days");
    const std::size_t pieces = s.pieceBegin.size();
    // firstPiece holds one entry more than there are intervals: interval k owns pieces
    // firstPiece[k] up to, not including, firstPiece[k + 1].
    if (s.firstPiece.front() != 0 || s.firstPiece.back() != pieces)
        damaged(file, "the pieces of the " + name + " do not add up");
    for (int k = 0; k < s.Intervals(); ++k) {
        const std::uint32_t from = s.firstPiece[k], to = s.firstPiece[k + 1];
        if (to <= from || to > pieces)
            damaged(file, "an interval of the " + name + " has no pieces");
        // Within an interval the piece begins are fractions of it: the first is 0, the rest
        // strictly rising and below 1, which the upper_bound in placeOf relies on.
        if (s.pieceBegin[from] != 0)
            damaged(file, "a piece of the " + name + " begins before its interval");
        for (std::uint32_t j = from + 1; j < to; ++j)
            if (!(s.pieceBegin[j] > s.pieceBegin[j - 1] && s.pieceBegin[j] < 1))
                damaged(file, "the pieces of the " + name + " are out of order");
    }
    // The coefficient array's length was fixed when it was read; only its values remain to check.
    if (!std::all_of(s.coefficient.begin(), s.coefficient.end(), [](double c) { return std::isfinite(c); }))
        damaged(file, "a coefficient of the " + name + " is not a number");
}

struct Loaded {
    std::optional<EphemerisTable> table;
};

Loaded& loaded()
{
    // Empty until LoadEphemeris succeeds; every caller shares this one table.
    static Loaded l;
    return l;
}

// Its derivative with respect to x: the sum of k ck U(k-1)(x), by the same
// recurrence on the second kind.
inline double chebyshevDerivative(const double* c, int n, double x)
{
    double b1 = 0, b2 = 0;
    const double x2 = 2 * x;
    // Clenshaw's backward recurrence on the coefficients k·c[k]; after the step k = 1, b1 holds
    // the sum. With one coefficient the loop never runs and the derivative is 0.
    for (int k = n - 1; k >= 1; --k) {
        const double b = x2 * b1 - b2 + k * c[k];
        b2 = b1;
        b1 = b;
    }
    return b1;
}

// The calendar date and UT hour of a Julian day, as text (Gregorian
// calendar), for messages; the date alone without the hour. A day too far
// from any calendar for its year to be counted (a damaged table's span) is
// told as the number it is.
std::string dateText(double jd, bool withHour = true)
{
    char text[48];
    // Also true of NaN; keeps the int casts below in range.
    if (!(std::fabs(jd) < 1e9)) {
        std::snprintf(text, sizeof text, "Julian day %g", jd);
        return text;
    }
    // For jd 2451545.0: z = 2451545, alpha = 15, b = 2453082, c = 6715, e = 14, giving day 1,
    // month 1, year 2000, and minutes = 720, so "2000-01-01 12:00 UT".
    const double z = std::floor(jd + 0.5);
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double a = z + 1 + alpha - std::floor(alpha / 4);
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    const int day = static_cast<int>(b - d - std::floor(30.6001 * e));
    const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    const int year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
    const int minutes = static_cast<int>(std::floor((jd + 0.5 - z) * 1440));
    if (withHour)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UT", year, month, day, minutes / 60,
                      minutes % 60);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

} // namespace

std::string_view QuantityName(EphemerisQuantity q)
{
    const auto i = static_cast<std::size_t>(q);
    // An index past the names gives a fixed text instead of reading past the array.
    return i < QuantityNames.size() ? QuantityNames[i] : std::string_view("unknown quantity");
}

// Must run before any Value: placeOf multiplies by perDay_. ReadEphemerisFile calls it, and a
// series built any other way needs it too.
void EphemerisSeries::Prepare() { perDay_ = 1.0 / intervalDays; }

EphemerisSeries::Place EphemerisSeries::placeOf(double jd) const
{
    // u counts intervals from firstDay; its whole part picks the interval, its fraction the place
    // within it.
    const double u = (jd - firstDay) * perDay_;
    const int intervals = Intervals();
    // The negated test also rejects a NaN moment, whose date the message does not try to print.
    if (!(u >= 0 && u < intervals))
        throw std::out_of_range("the moment " + (std::isfinite(jd) ? dateText(jd) : std::string("given")) +
                                " lies outside the ephemeris of the " + std::string(QuantityName(quantity)) +
                                ", " + dateText(firstDay, false) + " to " + dateText(LastDay(), false));
    const auto k = static_cast<std::size_t>(u);
    const double f = u - static_cast<double>(k);
    std::uint32_t j = firstPiece[k];
    const std::uint32_t last = firstPiece[k + 1] - 1;
    double begin = 0, end = 1;
    // An interval of one piece keeps begin 0 and end 1.
    if (j != last) {
        // The piece holding f: the last one that begins at or before it.
        const auto first = pieceBegin.begin() + j;
        // With begins {0, 0.5} and f = 0.25, upper_bound stops at 0.5, so j is the piece from 0 to
        // 0.5.
        const auto after = std::upper_bound(first, pieceBegin.begin() + last + 1, f);
        j = static_cast<std::uint32_t>(after - pieceBegin.begin()) - 1;
        begin = pieceBegin[j];
        end = j == last ? 1.0 : pieceBegin[j + 1];
    }
    // Maps [begin, end) onto [-1, 1): with begin 0, end 0.5 and f = 0.25, scale is 4 and x = 0.
    const double scale = 2 / (end - begin);
    const double intervalBegin = firstDay + static_cast<double>(k) * intervalDays;
    // The piece's coefficients, x, dx per day (scale times perDay_), and the piece's start day and
    // length in days, which key the ChebyshevPoints cache.
    return {coefficient.data() + static_cast<std::size_t>(j) * coefficients, (f - begin) * scale - 1,
            scale * perDay_, intervalBegin + begin * intervalDays, (end - begin) * intervalDays};
}

double EphemerisSeries::Value(double jd) const
{
    const Place p = placeOf(jd);
    return ChebyshevSum(p.c, coefficients, p.x);
}

double EphemerisSeries::Value(double jd, ChebyshevPoints& points) const
{
    const Place p = placeOf(jd);
    // Series sharing a piece layout reach the same begin, length and x at one moment, as
    // castBodies' bodies do, and reuse one set of T values.
    const double* T = points.At(p.begin, p.length, p.x, coefficients);
    // Four sums, so that the products do not wait on one another.
    double s[4] = {0, 0, 0, 0};
    int k = 0;
    for (; k + 4 <= coefficients; k += 4)
        for (int i = 0; i < 4; ++i)
            s[i] += p.c[k + i] * T[k + i];
    for (; k < coefficients; ++k)
        s[0] += p.c[k] * T[k];
    return (s[0] + s[1]) + (s[2] + s[3]);
}

const double* ChebyshevPoints::At(double begin, double length, double x, int n)
{
    Entry* e = nullptr;
    // Only an exact match of begin, length and x reuses an entry.
    for (int i = 0; i < used_; ++i)
        if (entries_[i].begin == begin && entries_[i].length == length && entries_[i].x == x) {
            e = &entries_[i];
            break;
        }
    if (!e) {
        // A miss overwrites the oldest entry, the slots being used round in turn.
        e = &entries_[next_];
        next_ = (next_ + 1) % Pieces;
        used_ = std::min(used_ + 1, Pieces);
        e->begin = begin;
        e->length = length;
        e->x = x;
        // T0 and T1 are set even when fewer are asked for.
        e->T[0] = 1;
        e->T[1] = x;
        e->count = 2;
    }
    // Tk = 2x·Tk-1 − Tk-2, extended only as far as the largest n asked of this entry.
    for (; e->count < n; ++e->count)
        e->T[e->count] = 2 * x * e->T[e->count - 1] - e->T[e->count - 2];
    return e->T;
}

ValueAndRate EphemerisSeries::ValueWithRate(double jd) const
{
    const Place p = placeOf(jd);
    // Chain rule: d/dx times dx per day gives the rate per day.
    return {ChebyshevSum(p.c, coefficients, p.x), chebyshevDerivative(p.c, coefficients, p.x) * p.xPerDay};
}

double EphemerisTable::FirstDay() const
{
    // The latest first day, so every series covers the table's span from it; a table with no
    // series gives −HUGE_VAL here and HUGE_VAL from LastDay.
    double d = -HUGE_VAL;
    for (const EphemerisSeries& s : series)
        d = std::max(d, s.firstDay);
    return d;
}

double EphemerisTable::LastDay() const
{
    double d = HUGE_VAL;
    for (const EphemerisSeries& s : series)
        d = std::min(d, s.LastDay());
    return d;
}

EphemerisTable ReadEphemerisFile(const std::string& path)
{
    FileProblem problem;
    const std::optional<std::string> file = ReadRegularFile(path, LargestTableBytes, problem, "an ephemeris table");
    if (!file) {
        switch (problem.fault) {
        case FileFault::Missing: throw EphemerisFileError("The ephemeris file " + path + " is missing.");
        case FileFault::CannotOpen:
        case FileFault::CannotRead: throw EphemerisFileError("The ephemeris file " + path + " " + problem.words + ".");
        // damaged throws, so this case never reaches NotRegular.
        case FileFault::TooLarge: damaged(path, "it is larger than any table of this program");
        case FileFault::NotRegular:
        case FileFault::None: break;
        }
        // Reached by NotRegular, and by None should the read fail without a fault.
        throw EphemerisFileError("The ephemeris file " + path + " is no regular file.");
    }
    const std::string_view bytes(*file);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

    if (bytes.size() < HeaderBytes)
        throw EphemerisFileError("The ephemeris file " + path + " is too short: it holds no header.");
    if (std::memcmp(data, Magic, sizeof Magic) != 0)
        throw EphemerisFileError("The file " + path + " is not an ephemeris table of this program.");
    // Reads the 24 header bytes after the magic.
    Reader header(data + sizeof Magic, HeaderBytes - sizeof Magic, path);
    const auto version = header.get<std::uint32_t>();
    const auto seriesCount = header.get<std::uint32_t>();
    const auto bodyBytes = header.get<std::uint64_t>();
    const auto checksum = header.get<std::uint64_t>();
    if (version != LayoutVersion)
        throw EphemerisFileError("The ephemeris file " + path + " has layout " + std::to_string(version) +
                                 "; this program reads layout " + std::to_string(LayoutVersion) + ".");
    const std::size_t body = bytes.size() - HeaderBytes;
    if (body < bodyBytes)
        throw EphemerisFileError("The ephemeris file " + path + " is too short: " + std::to_string(body) +
                                 " bytes of " + std::to_string(bodyBytes) + " follow its header.");
    if (body > bodyBytes)
        damaged(path, "it is longer than its header says");
    // The checksum covers only the body and is tested before any series is parsed; the layout
    // checks below still run, since a matching checksum says nothing of a table's sense.
    if (checksumOf(data + HeaderBytes, body) != checksum)
        damaged(path, "its checksum does not match its contents");
    if (seriesCount != EphemerisQuantityCount)
        damaged(path, "it holds " + std::to_string(seriesCount) + " series, not " +
                          std::to_string(EphemerisQuantityCount));

    Reader r(data + HeaderBytes, body, path);
    EphemerisTable table;
    // A 32-bit length, the text, then padding to 8.
    table.description = r.text(r.get<std::uint32_t>());
    r.align();
    for (int i = 0; i < EphemerisQuantityCount; ++i) {
        EphemerisSeries s;
        const auto quantity = r.get<std::uint32_t>();
        // Series must come in quantity order, so series[i] is quantity i.
        if (quantity != static_cast<std::uint32_t>(i))
            damaged(path, "series " + std::to_string(i + 1) + " is not the " +
                              std::string(QuantityName(static_cast<EphemerisQuantity>(i))));
        s.quantity = static_cast<EphemerisQuantity>(quantity);
        const auto coefficients = r.get<std::uint32_t>();
        const auto intervals = r.get<std::uint32_t>();
        const auto pieces = r.get<std::uint32_t>();
        s.firstDay = r.get<double>();
        s.intervalDays = r.get<double>();
        // Each interval needs at least one piece, so fewer pieces than intervals cannot be.
        if (coefficients < 1 || coefficients > MostCoefficients || intervals < 1 || pieces < intervals)
            damaged(path, "the layout of the " + std::string(QuantityName(s.quantity)) + " is impossible");
        s.coefficients = static_cast<int>(coefficients);
        r.getAll(s.firstPiece, std::size_t(intervals) + 1);
        // The u32 offsets may end off an 8-byte boundary; the doubles after them start on one.
        r.align();
        r.getAll(s.pieceBegin, pieces);
        r.getAll(s.coefficient, std::size_t(pieces) * coefficients);
        // Checked before Prepare, so a damaged series never reaches placeOf.
        checkSeries(s, path);
        s.Prepare();
        table.series.push_back(std::move(s));
    }
    // Bytes left after the last series mean a body this layout does not describe.
    if (r.left() != 0)
        damaged(path, "it holds more than its series");
    return table;
}

void WriteEphemerisFile(const EphemerisTable& table, const std::string& path)
{
    Writer w;
    w.put(static_cast<std::uint32_t>(table.description.size()));
    w.bytes += table.description;
    w.align();
    for (const EphemerisSeries& s : table.series) {
        w.put(static_cast<std::uint32_t>(s.quantity));
        w.put(static_cast<std::uint32_t>(s.coefficients));
        w.put(static_cast<std::uint32_t>(s.Intervals()));
        w.put(static_cast<std::uint32_t>(s.pieceBegin.size()));
        w.put(s.firstDay);
        w.put(s.intervalDays);
        w.putAll(s.firstPiece);
        w.align();
        w.putAll(s.pieceBegin);
        w.putAll(s.coefficient);
    }

    // Built after the body, since it carries the body's length and checksum.
    Writer header;
    header.bytes.assign(Magic, sizeof Magic);
    header.put(LayoutVersion);
    header.put(static_cast<std::uint32_t>(table.series.size()));
    header.put(static_cast<std::uint64_t>(w.bytes.size()));
    header.put(checksumOf(reinterpret_cast<const unsigned char*>(w.bytes.data()), w.bytes.size()));

    // Written beside the target and renamed over it, so that a failure never
    // leaves a half-written table where the program looks for one.
    const std::string problem = WriteFileWhole(path, header.bytes + w.bytes);
    if (!problem.empty())
        throw EphemerisFileError("The ephemeris file " + path + " cannot be written: " + problem + ".");
}

double EarthRotationAngle(double jd)
{
    // 0.7790572732640 + 1.00273781191135448 turns a day from J2000; the whole
    // days are taken apart, as they add whole turns.
    const double days = jd - 2451545.0;
    // At jd 2451545.0, days is 0 and the angle is 360 × 0.7790572732640, about 280.46 degrees.
    // Keeping only Frac(days) keeps the argument small, so its fractional digits survive.
    return 360.0 * Frac(0.7790572732640 + 0.00273781191135448 * days + Frac(days));
}

// The assignment happens only once the read returns, so a failed read leaves any earlier table in
// place.
void LoadEphemeris(const std::string& path) { loaded().table = ReadEphemerisFile(path); }

const EphemerisTable& TheEphemeris()
{
    // Throws until LoadEphemeris has succeeded once.
    if (!loaded().table)
        throw EphemerisFileError("The ephemeris has not been read.");
    return *loaded().table;
}

} // namespace tarvik
