/*
 * Turns one chartdump command line, or one batch line, into a ParsedOptions. ReadCommandLine
 * splits the words into named options using OptionKindOf, and OptionValues looks them up by name
 * and finds repeats. Reader then checks each value's shape with Form and its range, and fills the
 * BirthRecord. Reader keeps only the first fault in the result's error, so a chain of && stops at
 * the first bad option and that message stands. --batch must stand alone, and all five required
 * options must be present before any value is read.
 */
#include "DumpOptions.h"

#include "calc/Ayanamsa.h"
#include "calc/TextFormat.h"
#include "calc/TimeScale.h"
#include "core/CivilTime.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace tarvik::chartdump {

// Printed after each refused command line by main's badArguments, and passed to
// AnswerHelpOrVersion for --help.
const char* const Usage =
    "usage: chartdump --date DD-MM-YYYY --time HH:MM:SS --lat 28N39 --lon 77E13 --zone 82E30\n"
    "                 [--ayanamsa 0|1|2] [--node true|mean] [--war-time +HH:MM] [--panchang]\n"
    "       chartdump --batch FILE   (one set of the options above per line; - standard input)\n"
    "       chartdump --help | --version\n"
    "Prints the chart as one JSON object per birth. Zone is the zone's standard meridian;\n"
    "ayanamsa 0 N.C. Lahiri, 1 K.P., 2 B.V. Raman; war time is how far the clocks ran ahead.\n"
    "Dates from 1800 to 2199, as the program takes them.\n"
    "--panchang adds the panchang of the birth (texts and velantar from the databases of the\n"
    "program folder).\n";

namespace {

// The choices of --ayanamsa as a refused one's message lists them:
// "0 (N.C. Lahiri), 1 (K.P.) or 2 (B.V. Raman)".
std::string ayanamsaChoices()
{
    std::string text;
    for (std::size_t i = 0; i < Ayanamsas.size(); ++i) {
        if (i > 0)
            text += i + 1 == Ayanamsas.size() ? " or " : ", ";
        text += std::to_string(Ayanamsas[i].number) + " (" + std::string(Ayanamsas[i].name) + ")";
    }
    return text;
}

// The fixed forms of the options, read by hand: each of these texts is read
// for every line of a batch, and a regular expression built each time cost
// more than the chart itself.
class Form {
public:
    // Reads its text left to right by dropping the matched prefix. A failed digits step may
    // already have consumed characters, so a Form serves one && chain and is then discarded.
    explicit Form(std::string_view text) : rest_(text) {}

    // From min to max decimal digits (ASCII only), as a number.
    bool digits(std::size_t min, std::size_t max, int& value)
    {
        std::size_t n = 0;
        value = 0;
        // Greedy up to max: with "12345" and max 4, value becomes 1234 and "5" is left for the
        // next step, which then fails. With min 0, no digits at all succeeds with value 0.
        while (n < max && n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9')
            value = value * 10 + (rest_[n++] - '0');
        rest_.remove_prefix(n);
        return n >= min;
    }
    bool literal(char c)
    {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }
    // One of the letters, in either case; the letter as written goes to found.
    bool oneOf(std::string_view letters, char& found)
    {
        if (rest_.empty())
            return false;
        // Only the upper-cased copy is looked up, so the letters passed in must be capitals; with
        // "NS", both "n" and "N" match.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(rest_.front())));
        if (letters.find(c) == std::string_view::npos)
            return false;
        found = rest_.front();
        rest_.remove_prefix(1);
        return true;
    }
    // Checked last in each chain, so trailing text such as "10:30:00x" is refused.
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

class Reader {
public:
    // Holds a reference to the caller's error string, which must outlive the Reader; every check
    // returns false on failure so checks chain with &&.
    explicit Reader(std::string& error) : error_(error) {}

    bool fail(const std::string& option, const std::string& value, const std::string& why)
    {
        // A later failure leaves the first message untouched. The value passes through Echoed so
        // control bytes in it appear as escapes.
        if (error_.empty())
            error_ = "invalid " + option + " '" + tools::Echoed(value) + "': " + why;
        return false;
    }

    // Three whole numbers with a separator, like 15-08-1980 or 10:30:00: the
    // least and most digits of each.
    bool three(const std::string& option, const std::string& v, char separator, const int (&widths)[3][2],
               const char* shape, int& a, int& b, int& c)
    {
        Form form(v);
        const bool ok = form.digits(widths[0][0], widths[0][1], a) && form.literal(separator) &&
                        form.digits(widths[1][0], widths[1][1], b) && form.literal(separator) &&
                        form.digits(widths[2][0], widths[2][1], c) && form.atEnd();
        // fail always returns false, so this yields true, or false with the fault recorded.
        return ok || fail(option, v, std::string("expected ") + shape);
    }

    bool date(const std::string& v, BirthRecord& b)
    {
        int d = 0, mo = 0, y = 0;
        // Day and month take one or two digits and the year exactly four: "5-8-1980" passes,
        // "05-08-80" fails the shape.
        if (!three("--date", v, '-', {{1, 2}, {1, 2}, {4, 4}}, "DD-MM-YYYY", d, mo, y))
            return false;
        const CivilDate civil{d, mo, y};
        // Four digits can still read "0000", which gives y = 0 and is refused here, before the
        // century range is checked.
        if (y < 1 || !civil.IsValid())
            return fail("--date", v, "not a date of the calendar");
        // The program computes births of these four centuries only.
        if (y < 1800 || y > 2199)
            return fail("--date", v, "the year must be from 1800 to 2199");
        b.SetDate(civil);
        return true;
    }

    bool time(const std::string& v, BirthRecord& b)
    {
        int h = 0, mi = 0, s = 0;
        // Hours take one or two digits, minutes and seconds exactly two: "9:05:00" passes,
        // "9:5:00" does not.
        if (!three("--time", v, ':', {{1, 2}, {2, 2}, {2, 2}}, "HH:MM:SS", h, mi, s))
            return false;
        if (h > 23 || mi > 59 || s > 59)
            return fail("--time", v, "hours 0-23, minutes and seconds 0-59");
        b.SetClock({h, mi, s});
        return true;
    }

    // A coordinate text: degree digits, one direction letter, up to two
    // minute digits (a single digit counts as tens, as the place tables store it).
    bool coordinate(const std::string& option, const std::string& v, std::string_view letters, int maxDegrees,
                    int& deg, int& min, std::string& dir)
    {
        Form form(v);
        int degrees = 0, minutes = 0;
        char letter = 0;
        // degrees and minutes serve only this shape check. The values kept come from
        // SplitDegDirMin below, which reads the same text.
        if (!(form.digits(1, 3, degrees) && form.oneOf(letters, letter) && form.digits(0, 2, minutes) &&
              form.atEnd()))
            return fail(option, v, "expected degrees, " + std::string(1, letters[0]) + " or " +
                                       std::string(1, letters[1]) + ", minutes (like 28N39)");
        double d = 0, m = 0;
        std::string written;
        SplitDegDirMin(v, d, m, written);
        if (m > 59)
            return fail(option, v, "minutes 0-59");
        // The limit covers degrees plus minutes as a fraction: with maxDegrees 90, d 90 and m 0
        // pass, while d 90 and m 30 give 90.5 and are refused.
        if (d + m / 60 > maxDegrees)
            return fail(option, v, "at most " + std::to_string(maxDegrees) + " degrees");
        deg = static_cast<int>(d);
        min = static_cast<int>(m);
        // The direction is stored upper-cased whatever case was typed: "77e13" gives "E".
        dir = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
        return true;
    }

    bool warTime(const std::string& v, BirthRecord& b)
    {
        Form form(v);
        // A leading minus marks clocks that were behind. A plus or no sign means ahead, so "1:00"
        // and "+1:00" read alike.
        const bool behind = form.literal('-');
        if (!behind)
            form.literal('+');
        int h = 0, mi = 0;
        if (!(form.digits(1, 2, h) && form.literal(':') && form.digits(2, 2, mi) && form.atEnd()))
            return fail("--war-time", v, "expected +HH:MM or -HH:MM");
        if (h > 12 || mi > 59)
            return fail("--war-time", v, "at most 12 hours, minutes 0-59");
        // The sign goes separately; h and mi are non-negative here, so "-01:30" gives -1, 1, 30.
        b.TimeCorrection = WarTimeCorrection(behind ? -1 : +1, h, mi);
        return true;
    }

private:
    std::string& error_;
};

// The three lists make up the names OptionKindOf knows. ParseOptions also walks Required in this
// order to name the first missing one.
const char* const Required[] = {"--date", "--time", "--lat", "--lon", "--zone"};
const char* const Optional[] = {"--ayanamsa", "--node", "--war-time", "--batch"};
const char* const Flags[] = {"--panchang"};

// The options of one line by name: a handful, kept in the order given.
class OptionValues {
public:
    // Lookups scan the vector linearly, which keeps the options in the order given and keeps
    // repeats visible.
    explicit OptionValues(std::vector<tools::GivenOption> options) : options_(std::move(options)) {}

    bool has(std::string_view name) const { return find(name, options_.size()) != nullptr; }
    // The value of an option that was given with one.
    const std::string& operator[](std::string_view name) const { return *find(name, options_.size())->value; }
    std::size_t size() const { return options_.size(); }
    // The first option that was given again, or none.
    const std::string* repeated() const
    {
        // Each option is searched for only among those before it. For "--date a --time b --date
        // c", the --date at index 2 is reported.
        for (std::size_t k = 1; k < options_.size(); ++k)
            if (find(options_[k].name, k))
                return &options_[k].name;
        return nullptr;
    }

private:
    // The option of that name among the first `count`.
    const tools::GivenOption* find(std::string_view name, std::size_t count) const
    {
        for (std::size_t k = 0; k < count; ++k)
            if (options_[k].name == name)
                return &options_[k];
        return nullptr;
    }
    std::vector<tools::GivenOption> options_;
};

} // namespace

// Flags are tested first. A name in none of the lists is Unknown, which makes ReadCommandLine stop
// with an error.
tools::OptionKind OptionKindOf(std::string_view name)
{
    for (const char* f : Flags)
        if (name == f) return tools::OptionKind::Flag;
    for (const char* o : Required)
        if (name == o) return tools::OptionKind::Valued;
    for (const char* o : Optional)
        if (name == o) return tools::OptionKind::Valued;
    return tools::OptionKind::Unknown;
}

std::vector<std::string> SplitLine(std::string_view line)
{
    // The blanks of the classic locale, as a shell's words and a stream's >> take them.
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // Editors that save UTF-8 may put a byte-order mark first; it is no
    // part of the options.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(ByteOrderMark))
        line.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> out;
    // Each pass takes the text from at up to the next blank. "  a\tb " gives "a" and "b", and an
    // all-blank line gives no words. No quoting is read, so a value cannot hold a blank.
    for (std::size_t at = line.find_first_not_of(blanks); at != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(blanks, at);
        out.emplace_back(line.substr(at, end - at));
        // When the last word runs to the end, end is npos, which ends the loop; the substr above
        // then took the rest of the line.
        at = end == std::string_view::npos ? end : line.find_first_not_of(blanks, end);
    }
    return out;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args)
{
    ParsedOptions result;
    tools::CommandLine line = tools::ReadCommandLine(args, OptionKindOf);
    const OptionValues values(std::move(line.options));
    if (const std::string* twice = values.repeated()) {
        result.error = *twice + " given twice";
        return result;
    }
    if (line.Stopped()) {
        result.help = line.help;
        result.version = line.version;
        result.error = std::move(line.error);
        return result;
    }

    if (values.has("--batch")) {
        // size counts --batch itself, so any other option, flag or valued, makes this fail.
        if (values.size() > 1) {
            result.error = "--batch takes no other options (they go on the lines of the file)";
            return result;
        }
        // The name is kept unopened; "-" passes through unchanged.
        result.batchFile = values["--batch"];
        return result;
    }
    // With several options missing, the message names the first in list order, e.g. --date before
    // --lat.
    for (const char* o : Required)
        if (!values.has(o)) {
            result.error = std::string("missing ") + o;
            return result;
        }

    DumpRequest req;
    BirthRecord& b = req.birth;
    Reader read(result.error);
    int zoneDeg = 0, zoneMin = 0;
    std::string zoneDir;
    // The zone is read into locals with the east/west letters and a limit of 210 degrees.
    // --war-time is read only when it was given.
    const bool ok = read.date(values["--date"], b) && read.time(values["--time"], b)
                    && read.coordinate("--lat", values["--lat"], "NS", 90, b.LatDeg, b.LatMin, b.LatDir)
                    && read.coordinate("--lon", values["--lon"], "EW", 180, b.LongDeg, b.LongMin, b.LongDir)
                    && read.coordinate("--zone", values["--zone"], "EW", 210, zoneDeg, zoneMin, zoneDir)
                    && (!values.has("--war-time") || read.warTime(values["--war-time"], b));
    if (!ok)
        return result;

    // The zone fields are written only after every read above succeeded.
    b.ZoneDeg = zoneDeg;
    b.ZoneMin = zoneMin;
    b.ZoneDir = zoneDir;
    // Signed degrees, east positive: for "82E30", IsEast on "E" gives +82.5, and at 15 degrees an
    // hour ZoneHours is 5.5.
    b.ZoneMeridian = (IsEast(zoneDir) ? 1.0 : -1.0) * (zoneDeg + zoneMin / 60.0);
    b.ZoneHours = b.ZoneMeridian / 15;

    if (values.has("--ayanamsa")) {
        const std::string& a = values["--ayanamsa"];
        const AyanamsaRow* chosen = nullptr;
        // The value's exact text is compared with each row's number, so "1" matches while "01" and
        // "+1" do not.
        for (const AyanamsaRow& row : Ayanamsas)
            if (a == std::to_string(row.number))
                chosen = &row;
        if (!chosen) {
            read.fail("--ayanamsa", a, ayanamsaChoices());
            return result;
        }
        req.ayanamsaChoice = chosen->number;
    }
    if (values.has("--node")) {
        const std::string& n = values["--node"];
        // Only these lower-case words are accepted; without --node the request keeps its default
        // of trueNode.
        if (n != "true" && n != "mean") {
            read.fail("--node", n, "true or mean");
            return result;
        }
        req.trueNode = n == "true";
    }
    req.panchang = values.has("--panchang");
    result.request = req;
    return result;
}

} // namespace tarvik::chartdump
