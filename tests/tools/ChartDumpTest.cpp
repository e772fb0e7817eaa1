/*
 * Checks chartdump at three levels: the option parser (ParseOptions), which turns arguments into a
 * DumpRequest or a named error; the JSON writer (JsonObject, ChartJson), compared with the
 * ChartState that ChartOf casts from the same input; and the built program, run through a shell or
 * by fork and exec, for its exit codes, output failures, batches and databases. A batch file is
 * read in two passes: CheckBatchFile checks every line, then CastCheckedBatch reads the file again
 * and casts it, stopping where the bytes differ from what was checked. Standard input is instead
 * checked and cast one line at a time. LineReader gives the lines under a length limit. Program
 * runs find the build through TARVIK_BIN_DIR, else the current folder.
 */
#include "Batch.h"
#include "ChartJson.h"
#include "DumpOptions.h"
#include "RunCommand.h"

#include "calc/Angles.h"
#include "calc/Chart.h"
#include "calc/EphemerisTable.h"
#include "core/RegularFile.h"
#include "core/State.h"
#include "core/Version.h"
#include "refdata/Database.h"
#include "refdata/DatabaseFiles.h"
#include "refdata/FileLock.h"
#include "shell/FailingWrites.h"
#include "OwnProgramFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace tarvik;
using namespace tarvik::chartdump;
using tarvik::testing::FailingWrites;
using tarvik::testing::ScratchFolder;
using tarvik::toolruns::OwnProgramFolder;
using tarvik::toolruns::ToolRun;

namespace {
// The birth most tests share, in the form ParseOptions takes. Each option is followed by its
// value, so options sit at even indexes and values at odd ones, which delhiWith relies on.
std::vector<std::string> delhiArgs()
{
    return {"--date", "15-08-1980", "--time", "10:30:00", "--lat", "28N39", "--lon", "77E13", "--zone", "82E30"};
}

// The Delhi arguments with one option's value replaced.
std::vector<std::string> delhiWith(const std::string& option, const std::string& value)
{
    // Steps over option and value pairs; the test i + 1 < size keeps the value index inside the
    // vector. An option that is not among the Delhi ones changes nothing, so the plain Delhi birth
    // comes back. For example, delhiWith("--date", "29-02-1900") replaces index 1 only.
    std::vector<std::string> args = delhiArgs();
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
        if (args[i] == option)
            args[i + 1] = value;
    return args;
}

// The vector is taken by value, so the caller's copy is untouched. The extra options go after the
// birth, so adding one that the birth already holds gives the "given twice" case.
std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more)
{
    args.insert(args.end(), more);
    return args;
}

// The numbers of one array key of a JSON line.
std::vector<double> arrayOf(const std::string& json, const std::string& key)
{
    // The offset skips the quote, key, quote, colon and bracket: key.size() + 4 characters. For
    // "HouseCusps" (10 characters) that is 14, which leaves p on the first number. An empty array
    // ends the loop at once with no numbers.
    const std::size_t at = json.find("\"" + key + "\":[");
    if (at == std::string::npos)
        return {};
    const char* p = json.c_str() + at + key.size() + 4;
    std::vector<double> out;
    while (*p && *p != ']') {
        char* end = nullptr;
        // strtod reads one number and reports where it stopped. A comma after it is stepped over;
        // otherwise p stays on the closing bracket, which ends the loop.
        out.push_back(std::strtod(p, &end));
        p = *end == ',' ? end + 1 : end;
    }
    return out;
}

// The value of a key that holds nested arrays, flattened in order: the numbers,
// or the quoted texts when `texts` is set (returned as they stand).
std::vector<std::string> flatValues(const std::string& json, const std::string& key, bool texts)
{
    std::vector<std::string> out;
    std::size_t at = json.find("\"" + key + "\":[");
    if (at == std::string::npos)
        return out;
    // Adding key.size() + 3 leaves `at` on the opening bracket, so the first character seen raises
    // the depth to 1. The loop breaks when the depth falls back to 0 at the matching bracket, so
    // keys after the array are never read.
    at += key.size() + 3;
    int depth = 0;
    for (std::size_t i = at; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '[') {
            ++depth;
        } else if (c == ']') {
            if (--depth == 0)
                break;
        } else if (texts && c == '"') {
            // A quoted text is taken up to the next quote, with its escapes kept as they stand,
            // and i jumps to that closing quote. Commas and brackets inside a text are therefore
            // not counted.
            const std::size_t end = json.find('"', i + 1);
            out.push_back(json.substr(i + 1, end - i - 1));
            i = end;
        } else if (!texts && c != ',') {
            // A number runs to the next comma or bracket. i is set to end - 1 so that the loop's
            // ++i lands on that delimiter and a closing bracket still lowers the depth. Opening
            // brackets and commas add nothing.
            const std::size_t end = json.find_first_of(",]", i);
            out.push_back(json.substr(i, end - i));
            i = end - 1;
        }
    }
    return out;
}

using ProgramRun = tarvik::testing::CommandRun;

// Standard error is discarded, so out holds standard output alone. The arguments are pasted into
// the command unquoted, so the shell splits them on spaces.
ProgramRun runChartdump(const std::string& arguments)
{
    const char* bin = std::getenv("TARVIK_BIN_DIR");
    return tarvik::testing::RunCommand(std::string(bin ? bin : ".") + "/chartdump " + arguments + " 2>/dev/null");
}

// The same location rule as runChartdump: TARVIK_BIN_DIR, or the current folder when that is
// unset.
std::string chartdumpPath()
{
    const char* bin = std::getenv("TARVIK_BIN_DIR");
    return std::string(bin ? bin : ".") + "/chartdump";
}

// Runs a bash script (where "chartdump" is the build's) and gives its exit
// code and standard output.
ProgramRun runBash(const std::string& script)
{
    // bash -c gets the whole script inside single quotes, so each single quote in it becomes '\''
    // (close, escaped quote, reopen). For example, echo 'a' is passed as echo '\''a'\''. The
    // function chartdump is defined ahead of the script, so every call of chartdump in the script
    // runs the build's binary with all its arguments.
    std::string quoted;
    for (const char c : "chartdump() { \"" + chartdumpPath() + "\" \"$@\"; }; " + script)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return tarvik::testing::RunCommand("bash -c '" + quoted + "'");
}

// The Delhi birth as one command line, for shell commands and batch files. It is 70 characters
// long, 71 with its line end, which the batch tests use to find line offsets.
const std::string DelhiLine = "--date 15-08-1980 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30";
} // namespace

TEST(ChartDumpOptionsTest, ReadsTheBirthLikeThePlaceTables)
{
    // --war-time +01:00 must come back as a TimeCorrection of -1 hour, and --node mean as trueNode
    // false.
    const ParsedOptions p = ParseOptions(with(delhiArgs(), {"--ayanamsa", "1", "--node", "mean", "--war-time", "+01:00"}));
    ASSERT_TRUE(p.error.empty()) << p.error;
    ASSERT_TRUE(p.request);
    const BirthRecord& b = p.request->birth;
    EXPECT_EQ(b.Day, 15);
    EXPECT_EQ(b.Month, 8);
    EXPECT_EQ(b.Year, 1980);
    EXPECT_EQ(b.Hour, 10);
    EXPECT_EQ(b.Minute, 30);
    EXPECT_EQ(b.LatDeg, 28);
    EXPECT_EQ(b.LatMin, 39);
    EXPECT_EQ(b.LatDir, "N");
    EXPECT_EQ(b.LongDeg, 77);
    EXPECT_EQ(b.LongMin, 13);
    // 82E30 reads as 82 + 30/60 = 82.5 degrees east. Dividing by 15 degrees an hour gives a zone
    // of 5.5 hours.
    EXPECT_EQ(b.ZoneMeridian, 82.5);
    EXPECT_EQ(b.ZoneHours, 5.5);
    EXPECT_EQ(b.TimeCorrection, -1.0);
    EXPECT_EQ(p.request->ayanamsaChoice, 1);
    EXPECT_FALSE(p.request->trueNode);

    // West zones are negative, a single minute digit counts as tens, and
    // letters are taken in either case.
    const ParsedOptions west = ParseOptions({"--date=4-7-1976", "--time=23:59:59", "--lat=40n4", "--lon=74w0",
                                             "--zone=75W00", "--war-time=-0:30"});
    // The values are joined to their options with '=' here. The minute digit of 40n4 gives 40
    // minutes, and 75W00 gives a meridian of -75 degrees and a zone of -5 hours.
    ASSERT_TRUE(west.request) << west.error;
    EXPECT_EQ(west.request->birth.LatMin, 40);
    EXPECT_EQ(west.request->birth.LatDir, "N");
    EXPECT_EQ(west.request->birth.LongDir, "W");
    EXPECT_EQ(west.request->birth.ZoneMeridian, -75.0);
    EXPECT_EQ(west.request->birth.ZoneHours, -5.0);
    // A war time of -0:30 becomes +0.5, the opposite sign, as with the +01:00 above.
    EXPECT_EQ(west.request->birth.TimeCorrection, 0.5);
    // With no --node and no --ayanamsa given, the request holds the true node and choice 0.
    EXPECT_TRUE(west.request->trueNode);
    EXPECT_EQ(west.request->ayanamsaChoice, 0);
}

TEST(ChartDumpOptionsTest, BadArgumentsAreNamed)
{
    struct Case { std::vector<std::string> args; const char* message; };
    // Each message is a part of the error, so the full error may say more. 29-02-1900 lies inside
    // the accepted years but is refused because 1900, a century year not divisible by 400, has no
    // 29 February. The --date repeated before --help must still be refused. The last case needs
    // the escape character quoted as \x1b rather than written raw.
    const std::vector<Case> cases = {
        {{}, "missing --date"},
        {{"--date", "15-08-1980"}, "missing --time"},
        {with(delhiArgs(), {"--colour", "red"}), "unknown option '--colour'"},
        {with(delhiArgs(), {"colour"}), "unexpected argument 'colour'"},
        {with(delhiArgs(), {"--node"}), "missing value after --node"},
        {with(delhiArgs(), {"--date", "16-08-1980"}), "--date given twice"},
        {delhiWith("--date", "29-02-1900"), "invalid --date '29-02-1900'"},
        {delhiWith("--date", "1980-08-15"), "expected DD-MM-YYYY"},
        {delhiWith("--time", "24:00:00"), "invalid --time '24:00:00'"},
        {delhiWith("--lat", "28E39"), "invalid --lat '28E39'"},
        {delhiWith("--lat", "91N00"), "at most 90 degrees"},
        {delhiWith("--lat", "28N75"), "minutes 0-59"},
        {delhiWith("--lon", "181E00"), "at most 180 degrees"},
        {delhiWith("--zone", "5.5"), "invalid --zone '5.5'"},
        {with(delhiArgs(), {"--ayanamsa", "3"}), "invalid --ayanamsa '3'"},
        {with(delhiArgs(), {"--node", "True"}), "invalid --node 'True'"},
        {with(delhiArgs(), {"--war-time", "1"}), "invalid --war-time '1'"},
        {with(delhiArgs(), {"--batch", "f.txt"}), "--batch takes no other options"},
        {{"--batch", "f.txt", "--panchang"}, "--batch takes no other options"},
        {with(delhiArgs(), {"--panchang=yes"}), "--panchang takes no value"},
        {with(delhiArgs(), {"--panchang", "--panchang"}), "--panchang given twice"},
        {with(delhiArgs(), {"--date", "16-08-1980", "--help"}), "--date given twice"},
        // What the input holds is quoted, its control characters escaped.
        {delhiWith("--date", "\x1b[31m15-08-1980"), "invalid --date '\\x1b[31m15-08-1980'"},
    };
    for (const Case& c : cases) {
        const ParsedOptions p = ParseOptions(c.args);
        // A refused line gives no request at all, so a caller cannot cast a half-read birth.
        EXPECT_FALSE(p.request);
        EXPECT_NE(p.error.find(c.message), std::string::npos) << "got: " << p.error;
    }
}

TEST(ChartJsonTest, ChartStateUnderItsOwnNamesReadingBackExactly)
{
    // The chart is cast after ResetProgramState, so ChartJson and the ChartOf call below start
    // from the same program state.
    ResetProgramState();
    const ParsedOptions p = ParseOptions(delhiArgs());
    ASSERT_TRUE(p.request);
    // The JSON must be one object on one line, the form that puts one chart per line in a batch.
    const std::string json = ChartJson(*p.request);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    EXPECT_EQ(json.find('\n'), std::string::npos);

    // The expected values come from casting the same input again. They are compared with
    // EXPECT_EQ, not a tolerance, because each number must read back to the exact double.
    const ChartState c = ChartOf(ChartInputOf(p.request->birth, p.request->ayanamsaChoice, p.request->trueNode));
    struct ArrayKey { const char* key; std::vector<double> expected; };
    const ArrayKey keys[] = {
        {"PlanetLongitudes", {c.PlanetLongitudes.begin(), c.PlanetLongitudes.end()}},
        {"HouseCusps", {c.HouseCusps.begin(), c.HouseCusps.end()}},
        {"BhavaSandhi", {c.BhavaSandhi.begin(), c.BhavaSandhi.end()}},
        {"CalcSunrise", {0, 0, 0, 0, 0}},
    };
    for (const ArrayKey& k : keys) {
        const std::vector<double> got = arrayOf(json, k.key);
        ASSERT_EQ(got.size(), k.expected.size()) << k.key;
        if (std::string(k.key) == "CalcSunrise")
            continue;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], k.expected[i]) << k.key << i;
    }
    // These keys are only checked to be present. The fixed values follow from the input: the
    // latitude 28N39 is 28 + 39/60 = 28.65, and the zone 82E30 is 82.5.
    for (const char* key : {"\"SiderealTime\":", "\"Obliquity\":", "\"JulianCenturies\":", "\"DayNumber\":723472",
                            "\"DayFraction\":", "\"AscAyanamsa\":", "\"PlaceLatitude\":28.65", "\"ZoneMeridianDeg\":82.5"})
        EXPECT_NE(json.find(key), std::string::npos) << key;
}

// A number is written in the shortest form that reads back to the same
// double; one that is not finite is null.
TEST(ChartJsonTest, NumbersReadBackToTheSameDouble)
{
    struct Case { double value; const char* text; };
    // 0.1 + 0.2 needs 17 digits to read back to the same double. 2451545.0 is written without a
    // fraction. 5e-324 is the smallest subnormal double. The largest double is written with an
    // exponent sign, "e+308". JSON has no NaN or infinity, so both become null.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {179.21, "179.21"},
        {359.99999999999994, "359.99999999999994"},
        {-0.5, "-0.5"},
        {2451545.0, "2451545"},
        {1e-300, "1e-300"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::nan(""), "null"},
        {INFINITY, "null"},
    };
    for (const Case& c : cases) {
        JsonObject o;
        o.number("x", c.value);
        EXPECT_EQ(o.str(), std::string("{\"x\":") + c.text + "}") << c.text;
        // Only finite values are read back with strtod; null has no double to compare with.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::strtod(c.text, nullptr), c.value) << c.text;
        }
    }
    JsonObject list;
    const double values[] = {1.0 / 3, 28.65};
    // numbers() writes an array. The value 1/3 needs 16 digits, 0.3333333333333333, to read back
    // the same.
    list.numbers("y", values);
    EXPECT_EQ(list.str(), "{\"y\":[0.3333333333333333,28.65]}");
}

TEST(ChartJsonTest, TextsAreQuotedWithTheEscapesJsonNeeds)
{
    struct Case { std::string_view value; const char* text; };
    const Case cases[] = {
        {"", R"("")"},
        {"Mesha", R"("Mesha")"},
        {"say \"yes\"", R"("say \"yes\"")"},
        {"a\\b", R"("a\\b")"},
        {"two\nlines\tand a tab", R"("two\nlines\tand a tab")"},
        {std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
        {"मेष", "\"मेष\""},
    };
    for (const Case& c : cases) {
        JsonObject o;
        o.text("k", c.value);
        EXPECT_EQ(o.str(), std::string(R"({"k":)") + c.text + "}") << c.text;
    }
    // Many pieces: the text grows past any first room it was given.
    JsonObject many;
    // reserve(4) gives the text little first room. Three hundred nested objects then make it grow
    // many times, and both ends are checked for order and commas.
    many.reserve(4);
    const std::string row[] = {"F", "E", "N", "-"};
    for (int r = 0; r < 300; ++r) {
        JsonObject inner;
        inner.texts("r", row);
        many.object(std::to_string(r), inner);
    }
    const std::string text = many.str();
    EXPECT_TRUE(text.starts_with(R"({"0":{"r":["F","E","N","-"]},"1":{)")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with(R"(,"299":{"r":["F","E","N","-"]}})")) << text.substr(text.size() - 40);
}

TEST(ChartJsonTest, DivisionsRelationshipsPanchangAndKPCuspsOfTheSameChart)
{
    ResetProgramState();
    const ParsedOptions p = ParseOptions(delhiArgs());
    ASSERT_TRUE(p.request);
    const std::string json = ChartJson(*p.request);
    const ChartState c = ChartOf(ChartInputOf(p.request->birth, p.request->ayanamsaChoice, p.request->trueNode));

    // Tables keep the chart state's index ranges, row by row.
    const std::vector<std::string> shodash = flatValues(json, "ShodashVargaSigns", false);
    ASSERT_EQ(shodash.size(), 17u * 11u);
    for (int v = 0; v <= 16; ++v)
        for (int b = 0; b <= 10; ++b)
            EXPECT_EQ(shodash[v * 11 + b], std::to_string(c.ShodashVargaSigns[v][b])) << v << " " << b;
    const std::vector<std::string> sapta = flatValues(json, "SaptavargaSigns", false);
    ASSERT_EQ(sapta.size(), 14u * 8u);
    for (int b = 0; b <= 13; ++b)
        for (int k = 0; k <= 7; ++k)
            EXPECT_EQ(sapta[b * 8 + k], std::to_string(c.SaptavargaSigns[b][k])) << b << " " << k;
    // Moon's entry in column 1 is checked to be nonzero, so an unfilled table of zeros would not
    // pass.
    EXPECT_NE(c.SaptavargaSigns[Moon][1], 0);

    // The 10 × 10 × 4 FriendshipTable gives 400 texts. Entry [i][j][layer] sits at (i * 10 + j) *
    // 4 + layer, so [1][1][0] is index 44. Its leading space shows why texts are returned as they
    // stand.
    const std::vector<std::string> friends = flatValues(json, "FriendshipTable", true);
    ASSERT_EQ(friends.size(), 400u);
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 9; ++j)
            for (int layer = 0; layer <= 3; ++layer)
                EXPECT_EQ(friends[(i * 10 + j) * 4 + layer], c.FriendshipTable[i][j][layer]) << i << j << layer;
    EXPECT_EQ(friends[(1 * 10 + 1) * 4 + 0], " 22120000");

    // The panchang array has seven elements. Element 1 must lie within 1-30 and element 3 must be
    // at least 1.
    const std::vector<double> panchang = arrayOf(json, "CalcPanchangElements");
    ASSERT_EQ(panchang.size(), 7u);
    EXPECT_GE(panchang[1], 1);
    EXPECT_LE(panchang[1], 30);
    EXPECT_GE(panchang[3], 1);

    // The KP cusps start from this chart's ascendant in the K.P. zodiac: the
    // ascendant of the same birth's K.P. chart.
    const std::vector<double> kp = arrayOf(json, "KPCusps");
    const std::vector<double> kpSigns = arrayOf(json, "KPHouseSigns");
    ASSERT_EQ(kp.size(), 14u);
    ASSERT_EQ(kpSigns.size(), 13u);
    ChartInput kpInput = ChartInputOf(p.request->birth, 1, true);
    EXPECT_NEAR(kp[0], ChartOf(kpInput).HouseCusps[1], 1e-9);
    EXPECT_EQ(kp[12], kp[0]);
    // A cusp's sign is floor(longitude / 30) + 1. For example, 241.58 gives floor(8.05) + 1 = 9.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(kpSigns[k], std::floor(kp[k] / 30) + 1) << k;
}

TEST(ChartJsonTest, KPCuspsAtHighLatitudes)
{
    // Reykjavik, 26-12-1990 14:00 (zone 0E00): Placidus puts cusp 8 at
    // 241.58 (an independent ephemeris); the tables' 60° poles gave 231.48.
    ResetProgramState();
    ParsedOptions p = ParseOptions({"--date", "26-12-1990", "--time", "14:00:00", "--lat", "64N08", "--lon", "21W56",
                                    "--zone", "0E00"});
    ASSERT_TRUE(p.request);
    std::vector<double> kp = arrayOf(ChartJson(*p.request), "KPCusps");
    ASSERT_EQ(kp.size(), 14u);
    // kp[7] is cusp 8, since the array counts from 0. The tolerance of 15 arcminutes is 0.25
    // degrees.
    EXPECT_NEAR(kp[7], 241.58, 15.0 / 60);

    // Tromso lies inside the polar circle: the cusps are null, not numbers.
    ResetProgramState();
    p = ParseOptions({"--date", "15-01-1990", "--time", "09:00:00", "--lat", "69N38", "--lon", "18E57", "--zone",
                      "15E00"});
    ASSERT_TRUE(p.request);
    const std::string json = ChartJson(*p.request);
    // At 69°38' north the first two cusps are written as null. Only the text is searched, because
    // arrayOf cannot read null.
    EXPECT_NE(json.find("\"KPCusps\":[null,null,"), std::string::npos) << json.substr(json.find("KPCusps"), 80);
    EXPECT_NE(json.find("\"KPHouseSigns\":[null,null,"), std::string::npos);
}

TEST(ChartDumpProgramTest, ExitCodesAndBatch)
{
    // Exit 0 with a chart, 2 for bad arguments or a batch file that cannot be read, and 0 for
    // help.
    const std::string delhi = "--date 15-08-1980 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30";
    const ProgramRun single = runChartdump(delhi);
    EXPECT_EQ(single.exitCode, 0);
    EXPECT_EQ(single.out.rfind("{\"PlanetLongitudes\":[", 0), 0u) << single.out;

    EXPECT_EQ(runChartdump("--date 15-08-1980").exitCode, 2);
    EXPECT_EQ(runChartdump("--batch /nonexistent/births.txt").exitCode, 2);
    EXPECT_EQ(runChartdump("--help").exitCode, 0);

    const std::string file = ::testing::TempDir() + "chartdump-batch.txt";
    {
        std::ofstream f(file);
        // The blank line and the comment line cast nothing, so two births give two output lines.
        // The first line must equal the single run's output byte for byte.
        f << delhi << "\n\n# a comment\n" << delhi << " --ayanamsa 2\n";
    }
    const ProgramRun batch = runChartdump("--batch " + file);
    EXPECT_EQ(batch.exitCode, 0);
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 2);
    EXPECT_EQ(batch.out.substr(0, batch.out.find('\n') + 1), single.out);

    {
        std::ofstream f(file, std::ios::app);
        // One bad line appended at the end leaves the whole batch with no output at all: the file
        // is checked whole before any chart is cast.
        f << "--date 32-01-2000 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30\n";
    }
    const ProgramRun bad = runChartdump("--batch " + file);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.empty()) << "a bad line prints no chart";

    // A folder is refused, not read as no lines; an endless device is
    // refused at the size limit, not read for ever.
    for (const std::string& none : {::testing::TempDir(), std::string("/dev/zero")}) {
        const ProgramRun refused = runChartdump("--batch " + none);
        EXPECT_EQ(refused.exitCode, 2) << none;
        EXPECT_TRUE(refused.out.empty()) << none;
    }
}

TEST(ChartDumpProgramTest, HelpVersionAndUnknownOptions)
{
    struct Case {
        const char* arguments;
        int exitCode;
        std::string out;   // how the output begins
        const char* err;   // a part of the message
    };
    const Case cases[] = {
        {"--version", 0, std::string("chartdump (Tarvik) ") + ProjectVersion + "\n", ""},
        {"--help", 0, "usage: chartdump ", ""},
        {"-h", 0, "usage: chartdump ", ""},
        {"--version --date 15-08-1980", 0, "chartdump (Tarvik) ", ""},
        {"--colour red", 2, "", "chartdump: unknown option '--colour'"},
        {"-V", 2, "", "chartdump: unknown option '-V'"},
        {"births.txt", 2, "", "chartdump: unexpected argument 'births.txt'"},
    };
    for (const Case& c : cases) {
        // Standard error is joined to the pipe, so out holds both streams. rfind(c.out, 0) == 0
        // tests that the output begins with c.out. An empty err is found in any output.
        const ProgramRun run = runBash(std::string("chartdump ") + c.arguments + " 2>&1");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << c.arguments << ": " << run.out;
        EXPECT_NE(run.out.find(c.err), std::string::npos) << c.arguments << ": " << run.out;
    }
}

// A chart that cannot be written (a full disk, a limit on file sizes) is
// told with the system's reason and exit 1, for one birth and in a batch, at
// once or at the last flush.
TEST(ChartDumpProgramTest, OutputThatCannotBeWrittenIsToldWithExitOne)
{
    ScratchFolder folder;
    std::string births;
    // A thousand lines give much output, and a single birth gives little, so writes fail both in
    // the course of a batch and at the last flush.
    for (int i = 0; i < 1000; ++i)
        births += DelhiLine + "\n";
    folder.Write("births.txt", births);
    const std::string batch = "chartdump --batch " + folder.File("births.txt");
    struct Case {
        std::string what;
        std::string command;
        const char* reason;
    };
    const Case toDevice[] = {
        {"one chart", "chartdump " + DelhiLine, "No space left on device"},
        {"a batch", batch, "No space left on device"},
        {"a batch of one line", "chartdump --batch <(echo " + DelhiLine + ")", "No space left on device"},
        {"the usage", "chartdump --help", "No space left on device"},
        {"the version", "chartdump --version", "No space left on device"},
    };
    for (const Case& c : toDevice) {
        // Standard error comes through the pipe, standard output goes to the full device.
        const ProgramRun run = runBash(c.command + " 2>&1 >/dev/full");
        EXPECT_EQ(run.exitCode, 1) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find(std::string("chartdump: cannot write the output: ") + c.reason), std::string::npos)
            << c.what << ": " << run.out;
    }
    for (FailingWrites::Way way : {FailingWrites::Way::FullDisk, FailingWrites::Way::SizeLimit}) {
        FailingWrites place(way);
        place.Start({});
        // FailingWrites::Start may not give a place. Then this way is skipped, and the /dev/full
        // cases above still run.
        if (!place.Ready())
            continue;   // no file system of our own to fill here
        for (const std::string& command : {batch, "chartdump " + DelhiLine}) {
            // Standard output goes to a file inside the failing place. Its reason (full disk or
            // size limit) must appear in the message.
            const ProgramRun run = runBash(command + " 2>&1 >" + place.File("charts.json"));
            EXPECT_EQ(run.exitCode, 1) << place.Reason() << ": " << command;
            EXPECT_NE(run.out.find(std::string("cannot write the output: ") + place.Reason()), std::string::npos)
                << run.out;
        }
    }
}

// The batch comes from standard input as well as from a file: "-",
// /dev/stdin, a pipe, a process substitution; under the same size limit.
TEST(ChartDumpProgramTest, TheBatchIsReadFromStandardInputAndPipes)
{
    ScratchFolder folder;
    folder.Write("births.txt", DelhiLine + "\n# a comment\n\n" + DelhiLine + " --ayanamsa 2\n");
    const std::string file = folder.File("births.txt");
    const ProgramRun fromFile = runChartdump("--batch " + file);
    ASSERT_EQ(fromFile.exitCode, 0);
    ASSERT_EQ(std::count(fromFile.out.begin(), fromFile.out.end(), '\n'), 2);

    // Five ways to give the same file: "-", /dev/stdin, a pipe, a process substitution, and
    // --batch=- with its value joined by '='. Each must match the file's output exactly.
    for (const std::string& command :
         {"chartdump --batch - < " + file, "chartdump --batch /dev/stdin < " + file, "cat " + file + " | chartdump --batch -",
          "chartdump --batch <(cat " + file + ")", "chartdump --batch=- < " + file}) {
        const ProgramRun run = runBash(command);
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_EQ(run.out, fromFile.out) << command;
    }

    struct Refused {
        std::string command;
        int exitCode;
        std::string message;
    };
    const Refused refused[] = {
        {"chartdump --batch - < /dev/null", 0, ""},
        {"printf \"%s\\n\" \"" + DelhiLine + "\" \"--date 32-01-2000\" | chartdump --batch -", 2,
         "chartdump: standard input:2: missing --time"},
        {"head -c 100000 /dev/zero | chartdump --batch -", 2,
         "chartdump: standard input:1: a line longer than 65536 bytes"},
        {"chartdump --batch " + folder.Path().string(), 2,
         "chartdump: cannot read the batch file '" + folder.Path().string() + "': Is a directory"},
        {"chartdump --batch " + folder.File("none.txt"), 2, "none.txt': No such file or directory"},
    };
    for (const Refused& r : refused) {
        const ProgramRun run = runBash(r.command + " 2>&1");
        EXPECT_EQ(run.exitCode, r.exitCode) << r.command;
        EXPECT_NE(run.out.find(r.message), std::string::npos) << r.command << ": " << run.out.substr(0, 200);
    }
}

// A batch of 100,000 births runs in a few tens of megabytes: each chart is
// written as soon as it is cast, and none is kept. (A chart kept takes some
// 8 KB: the batch would need close to a gigabyte.)
TEST(ChartDumpBatchTest, AHundredThousandBirthsInFlatMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    // An address-sanitized build cannot run under the 128 MB limit below, so the test is skipped
    // there.
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
    ScratchFolder folder;
    {
        std::ofstream f(folder.File("births.txt"));
        // Days run 1-28, so every month is valid, and years run 1800-2199, the accepted range. For
        // example, i = 0 writes "--date 1-1-1800 --time 0:10:00 --lat 0S15 --lon 0W30 --zone
        // 0W00". The minutes' tens digit, (i/7 % 60 + 10) % 60 / 10, stays within 0-5.
        for (int i = 0; i < 100000; ++i)
            f << "--date " << 1 + i % 28 << "-" << 1 + i / 28 % 12 << "-" << 1800 + i % 400 << " --time "
              << i % 24 << ":" << (i / 7 % 60 + 10) % 60 / 10 << i % 10 << ":00 --lat " << i % 60 << (i % 3 ? "N" : "S")
              << "15 --lon " << i % 180 << (i % 2 ? "E" : "W") << "30 --zone " << i % 180 / 15 * 15
              << (i % 2 ? "E" : "W") << "00\n";
    }
    // 128 MB of address space for the program and its libraries.
    const ProgramRun run = runBash("set -o pipefail; ulimit -v 131072; chartdump --batch " + folder.File("births.txt") +
                                   " | wc -l");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "100000\n");
}

// The lines of a batch, read a piece at a time: numbered from 1, the last
// one without its line end too, and a line past the limit refused once the
// limit is passed, not first read whole into memory.
TEST(ChartDumpBatchTest, LinesAreReadAPieceAtATimeUnderALimit)
{
    using Status = LineReader::Status;
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;   // given before the end or the refusal
        Status last;
        std::size_t lastNumber;
    };
    std::string shortLines;
    for (int i = 0; i < 100000; ++i)
        shortLines += "ab\n";
    const Case cases[] = {
        {"one long line", std::string(300000, 'x'), {}, Status::TooLong, 1},
        {"a long line after short ones", "a\nb\n" + std::string(1001, 'x') + "\nc\n", {"a", "b"}, Status::TooLong, 3},
        {"many short lines", shortLines, std::vector<std::string>(100000, "ab"), Status::End, 100000},
        {"lines within the limit", "a\nb\n\n c", {"a", "b", "", " c"}, Status::End, 4},
        {"a line of exactly the limit", std::string(1000, 'y') + "\n", {std::string(1000, 'y')}, Status::End, 1},
        {"a last line without its line end", std::string(1000, 'z'), {std::string(1000, 'z')}, Status::End, 1},
        {"nothing", "", {}, Status::End, 0},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        folder.Write("batch.txt", c.text);
        const int fd = ::open(folder.File("batch.txt").c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // The limit of 1000 bytes stands in place of the tool's 65536, so the cases stay small.
        LineReader reader(fd, {}, 1000);
        std::vector<std::string> lines;
        Status status;
        for (std::string line; (status = reader.Next(line)) == Status::Line;) {
            // Number() is the number of the line just given, counting from 1.
            EXPECT_EQ(reader.Number(), lines.size() + 1) << c.what;
            lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(status, c.last) << c.what;
        EXPECT_EQ(reader.Number(), c.lastNumber) << c.what;
        if (c.last == Status::TooLong) {
            // The file offset shows how far the reader read. At most 1000 + 2 × 65536 bytes may be
            // read, well short of the 300000-byte line, so the line was refused without being read
            // whole.
            EXPECT_LE(::lseek(fd, 0, SEEK_CUR), 1000 + 2 * 65536) << c.what << ": read on past the limit";
        }
        ::close(fd);
    }

    // A descriptor that cannot be read.
    const int folderFd = ::open(folder.Path().c_str(), O_RDONLY);
    ASSERT_GE(folderFd, 0);
    // Reading from a directory's descriptor fails. Next reports Unreadable, and Error() keeps the
    // errno, EISDIR.
    LineReader unreadable(folderFd);
    std::string line;
    EXPECT_EQ(unreadable.Next(line), Status::Unreadable);
    EXPECT_EQ(unreadable.Error(), EISDIR);
    ::close(folderFd);

    // The tool on a sparse file of one line of 64 MB: it takes no room.
    const std::string file = ::testing::TempDir() + "chartdump-one-line.txt";
    std::filesystem::remove(file);
    { std::ofstream create(file); }
    std::filesystem::resize_file(file, (std::uintmax_t(64) << 20) + 1);
    const ProgramRun refused = runBash("chartdump --batch " + file + " 2>&1");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "chartdump: " + file + ":1: a line longer than 65536 bytes\n");
    std::filesystem::remove(file);
}

// A batch file of any size: checked whole before the first chart, so that a
// bad line at its very end casts none; a file larger than any whole read
// would take is cast in full. A bad line is no wrong command line: no usage
// follows its message.
TEST(ChartDumpBatchTest, AFileOfAnySizeIsCheckedWholeThenCast)
{
    ScratchFolder folder;
    std::string comments;
    // Each comment line is 100 bytes ("# ", 97 dashes and a line end), so one block of a thousand
    // lines is 100000 bytes. Seven hundred blocks give 70000000 bytes, over the 67108864 of 64 MB.
    for (int i = 0; i < 1000; ++i)
        comments += "# " + std::string(97, '-') + "\n";
    {
        // Some 70 MB: two births among comment lines.
        std::ofstream f(folder.File("births.txt"));
        f << DelhiLine << "\n";
        for (int i = 0; i < 700; ++i)
            f << comments;
        f << DelhiLine << " --ayanamsa 2\n";
    }
    ASSERT_GT(std::filesystem::file_size(folder.File("births.txt")), std::uintmax_t(64) << 20);
    // Only the two births cast, so wc -l counts 2.
    const ProgramRun whole = runBash("chartdump --batch " + folder.File("births.txt") + " | wc -l");
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_EQ(whole.out, "2\n");

    {
        std::ofstream f(folder.File("births.txt"), std::ios::app);
        f << "--date 32-01-2000 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30\n";
    }
    const ProgramRun bad = runBash("chartdump --batch " + folder.File("births.txt") + " 2>&1");
    EXPECT_EQ(bad.exitCode, 2);
    // The bad line is number 700003: one birth, 700000 comment lines, the second birth at 700002,
    // then the appended line.
    EXPECT_EQ(bad.out, "chartdump: " + folder.File("births.txt") +
                           ":700003: invalid --date '32-01-2000': not a date of the calendar\n")
        << "a bad line casts nothing, and no usage follows";
}

// Standard input is read once: each line is checked and cast in turn, a bad
// line ends the batch there after the charts of the lines before it, and a
// chart goes out while the input waits for its writer.
TEST(ChartDumpBatchTest, StandardInputIsCheckedAndCastLineByLine)
{
    ScratchFolder folder;
    const ProgramRun single = runChartdump(DelhiLine);
    ASSERT_EQ(single.exitCode, 0);

    const ProgramRun bad = runBash("printf \"%s\\n\" \"" + DelhiLine + "\" \"# a comment\" \"--date 32-01-2000\" \"" +
                                   DelhiLine + "\" | chartdump --batch - 2>" + folder.File("err.txt"));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, single.out) << "the chart before the bad line stands, none after it";
    std::ifstream err(folder.File("err.txt"));
    const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_EQ(message, "chartdump: standard input:3: missing --time\n");

    // The writer sends its second birth only once the first chart has come
    // out (or after half a minute, when it did not).
    const std::string fifo = folder.File("births");
    const std::string out = folder.File("charts.json");
    // chartdump reads the fifo in the background. The shell opens it as writer on descriptor 3 and
    // sends one line. It then waits up to 300 × 0.1 s for the output to be non-empty, counts its
    // lines, sends the second line, closes the writer to end the input and waits for the tool.
    const ProgramRun flowing = runBash(
        "mkfifo " + fifo + "; chartdump --batch - < " + fifo + " > " + out + " & " +
        "exec 3> " + fifo + "; echo \"" + DelhiLine + "\" >&3; " +
        "for i in $(seq 300); do [ -s " + out + " ] && break; sleep 0.1; done; " +
        "lines=$(wc -l < " + out + "); echo \"" + DelhiLine + "\" >&3; exec 3>&-; wait $!; " +
        "echo \"$lines $(wc -l < " + out + ")\"");
    EXPECT_EQ(flowing.exitCode, 0);
    // "1 2" means the first chart was written while the input was still open.
    EXPECT_EQ(flowing.out, "1 2\n") << "the first chart waits for the writer's end";
}

// A batch file changed between its two passes: the second pass reads what
// the first checked or stops. A file cut, emptied or lengthened (its size
// changed), or changed in place at the same size and time (which only its
// bytes show), casts nothing from the piece where it differs on; what was
// cast before that piece stands.
TEST(ChartDumpBatchTest, AFileChangedBetweenThePassesStops)
{
    ScratchFolder folder;
    std::string lines;
    for (int i = 0; i < 2000; ++i)
        lines += DelhiLine + "\n";
    // The number of whole Delhi lines in the first 65536-byte piece: 65536 / 71 = 923.
    const std::size_t inFirstPiece = 65536 / (DelhiLine.size() + 1);
    // In place, keeping the size and the time of the last change.
    const auto inPlace = [](const std::string& path, std::size_t at, const std::string& bytes) {
        // Saves the times before writing and puts the access and modification times back with
        // utimensat, so only the bytes differ. Offset 7 is the day "15" just after "--date ".
        struct stat before {};
        ::stat(path.c_str(), &before);
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>(at));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    };
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
        std::size_t cast;
        std::string problem;
    } cases[] = {
        {"unchanged", [](const std::string&) {}, 2000, ""},
        {"cut to 500 lines", [&](const std::string& p) { std::filesystem::resize_file(p, 500 * (DelhiLine.size() + 1)); },
         0, "changed after its lines were checked"},
        {"emptied", [](const std::string& p) { std::ofstream(p, std::ios::trunc); }, 0,
         "changed after its lines were checked"},
        {"lines appended", [&](const std::string& p) { std::ofstream(p, std::ios::app) << DelhiLine << "\n"; }, 0,
         "changed after its lines were checked"},
        {"every date changed in place",
         [&](const std::string& p) {
             for (std::size_t line = 0; line < 2000; ++line)
                 inPlace(p, line * (DelhiLine.size() + 1) + 7, "16");
         },
         0, "from line 1 on it is not what was checked"},
        {"a line deep inside changed in place",
         [&](const std::string& p) { inPlace(p, 1500 * (DelhiLine.size() + 1) + 7, "16"); }, inFirstPiece,
         "from line " + std::to_string(inFirstPiece + 1) + " on it is not what was checked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("births.txt", lines);
        const std::string file = folder.File("births.txt");
        const int fd = ::open(file.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // The first pass must read and check the whole file before it is changed.
        CheckedBatch checked = CheckBatchFile(fd, file, "the batch file");
        ASSERT_TRUE(checked.read.complete) << checked.read.problem;
        c.change(file);
        std::size_t cast = 0;
        // The callback returns true to go on. Its check of the day catches any changed date that
        // was cast.
        const BatchRead read = CastCheckedBatch(fd, file, "the batch file", checked, [&](const DumpRequest& birth) {
            EXPECT_EQ(birth.birth.Day, 15) << "a changed date was cast";
            ++cast;
            return true;
        });
        ::close(fd);
        EXPECT_EQ(cast, c.cast);
        // A read is either complete or changed. For the unchanged case the problem is empty, and
        // an empty text is found in any problem.
        EXPECT_EQ(read.complete, c.problem.empty());
        EXPECT_EQ(read.changed, !c.problem.empty());
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
}

// The same, as the tool runs: the batch is changed while the tool waits,
// after its first pass, for the places file that another program holds
// locked; it stops with exit 1, naming the file and what was cast.
TEST(ChartDumpProgramTest, ABatchFileChangedBetweenThePassesExitsWithOne)
{
    const std::string line = DelhiLine + " --panchang\n";
    std::string lines;
    for (int i = 0; i < 1200; ++i)
        lines += i == 0 ? line : DelhiLine + "\n";
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
        std::size_t charts;
        std::string message;
    } cases[] = {
        {"lines appended", [](const std::string& p) { std::ofstream(p, std::ios::app) << DelhiLine << "\n"; }, 0,
         "' changed after its lines were checked (its size or time is not what it was); no chart was cast\n"},
        {"a line deep inside changed in place, at its size and time",
         [&](const std::string& p) {
             struct stat before {};
             ::stat(p.c_str(), &before);
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(static_cast<std::streamoff>(line.size() + 1000 * (DelhiLine.size() + 1) + 7));
             f.write("16", 2);
             f.close();
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, p.c_str(), times, 0);
         },
         1 + (65536 - line.size()) / (DelhiLine.size() + 1),
         "' changed while it was read: from line " + std::to_string(2 + (65536 - line.size()) / (DelhiLine.size() + 1)) +
             " on it is not what was checked; the charts of the lines before it were written\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnProgramFolder folder;
        const std::string batch = folder.Path().string() + "-births.txt";
        {
            std::ofstream(batch) << lines;
        }
        const std::string dataFile = folder.File(tarvik::DataDatabaseFile);
        // Holding the lock keeps the tool waiting after its first pass, which leaves time to
        // change the batch.
        tarvik::locktest::FileLock lock(dataFile);
        ASSERT_TRUE(lock.Held());
        const std::string out = folder.Path().string() + "-out.json", err = folder.Path().string() + "-err.txt";
        const pid_t tool = ::fork();
        ASSERT_GE(tool, 0);
        if (tool == 0) {
            // The child sends its output and errors to files and runs the program folder's own
            // chartdump. Exit 126 and 127 mark a failed redirect or exec.
            if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
                ::_exit(126);
            const std::string exe = folder.File("chartdump");
            ::execl(exe.c_str(), exe.c_str(), "--batch", batch.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The first pass is over once the tool waits on the places file (in
        // the tool itself: the fork holds this test's own connection to it
        // until the tool starts).
        bool waiting = false;
        const std::string proc = "/proc/" + std::to_string(tool);
        // Polls /proc up to 600 × 50 ms for the tool's descriptors. The exe link must already be
        // chartdump because, before exec, the child is a copy of this test and holds the test's
        // own descriptor on the data file.
        for (int tries = 0; tries < 600 && !waiting; ++tries) {
            std::error_code ec;
            if (std::filesystem::read_symlink(proc + "/exe", ec) == folder.File("chartdump"))
                for (const auto& fd : std::filesystem::directory_iterator(proc + "/fd", ec))
                    waiting = waiting || std::filesystem::read_symlink(fd.path(), ec) == dataFile;
            if (!waiting)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(waiting) << "the tool never opened the places file";
        // The batch changes only after the first pass, then the lock is released so the second
        // pass runs on the changed file.
        c.change(batch);
        lock.Release();
        int status = 0;
        ::waitpid(tool, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream charts(out), told(err);
        const std::string written((std::istreambuf_iterator<char>(charts)), {});
        const std::string message((std::istreambuf_iterator<char>(told)), {});
        EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')), c.charts);
        EXPECT_EQ(message, "chartdump: the batch file '" + batch + c.message);
        for (const std::string& f : {batch, out, err})
            std::filesystem::remove(f);
    }
}

TEST(ChartDumpProgramTest, DatesOutsideTheProgramsFourCenturiesAreRefused)
{
    struct Case { const char* date; int exitCode; };
    const Case cases[] = {
        {"01-01-1799", 2}, {"31-12-1799", 2}, {"01-01-1800", 0}, {"31-12-2199", 0},
        {"01-01-2200", 2}, {"31-12-2200", 2}, {"01-01-0001", 2}, {"15-08-9999", 2},
    };
    // Both the program (exit 2, no output) and the parser (the message "from 1800 to 2199") must
    // refuse dates outside 1800-2199, and accept both ends of that range.
    for (const Case& c : cases) {
        const ProgramRun run = runChartdump(std::string("--date ") + c.date +
                                            " --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.date;
        EXPECT_EQ(run.out.empty(), c.exitCode != 0) << c.date;
        const ParsedOptions p = ParseOptions(delhiWith("--date", c.date));
        EXPECT_EQ(bool(p.request), c.exitCode == 0) << c.date;
        if (c.exitCode != 0) {
            EXPECT_NE(p.error.find("from 1800 to 2199"), std::string::npos) << p.error;
        }
    }
}

TEST(ChartDumpProgramTest, PanchangOfTheBirthFromTheProgramsDatabases)
{
    const std::string delhi = "--date 15-08-1980 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30";
    // Without --panchang no panchang is written.
    EXPECT_EQ(runChartdump(delhi).out.find("\"Panchang\""), std::string::npos);

    // The flag goes anywhere, also on a batch line.
    const ProgramRun run = runChartdump("--panchang " + delhi);
    ASSERT_EQ(run.exitCode, 0);
    const std::size_t at = run.out.find(",\"Panchang\":{\"Tithi\":{\"number\":");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string panchang = run.out.substr(at);
    for (const char* part : {"\"key\":\"_Panchami\",\"text\":\"Panchami\",\"end\":\"",
                             "\"Nakshatra\":{\"number\":13,", "\"Yoga\":{", "\"Karana\":{\"number\":9,\"key\":\"BAVA\",\"text\":\"Bava\"",
                             "\"ShakaSamvat\":1902,\"VikramSamvat\":2037,", "\"Masa\":\"SRAVANA\",\"SakaMonth\":\"SRAVANA\"",
                             "\"Ishtkaal\":\"11:36:", "\"IshtkaalGhati\":11.60", "\"Velantar\":\"-00:04:31\"}}"})
        EXPECT_NE(panchang.find(part), std::string::npos) << part << " in " << panchang;
    // Four end times in the form HH:MM:SS must appear in the panchang part.
    const std::regex end("\"end\":\"[0-9]{2}:[0-5][0-9]:[0-5][0-9]\"");
    EXPECT_EQ(std::distance(std::sregex_iterator(panchang.begin(), panchang.end(), end), std::sregex_iterator()), 4);

    const std::string file = ::testing::TempDir() + "chartdump-panchang.txt";
    {
        std::ofstream f(file);
        f << delhi << "\n" << delhi << " --panchang\n";
    }
    const ProgramRun batch = runChartdump("--batch " + file);
    EXPECT_EQ(batch.exitCode, 0);
    // In a batch the flag applies to its own line only: the second line's chart must equal the
    // single run with --panchang.
    EXPECT_EQ(batch.out.substr(batch.out.find('\n') + 1), run.out);
}

TEST(ChartDumpProgramTest, WithoutItsFilesItPrintsNothing)
{
    // A program folder holding chartdump and the ephemeris table casts the
    // chart but not the panchang, which needs the databases; one holding
    // chartdump alone casts nothing and names the table it misses.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "chartdump-alone";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const char* bin = std::getenv("TARVIK_BIN_DIR");
    const std::filesystem::path from(bin ? bin : ".");
    // The folder holds a copy of chartdump and a symbolic link to the ephemeris table, and no
    // databases.
    std::filesystem::copy_file(from / "chartdump", folder / "chartdump");
    const std::string ephemeris(EphemerisFileName);
    std::filesystem::create_symlink(from / ephemeris, folder / ephemeris);
    const std::string args = " --date 15-08-1980 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30";
    const std::string errFile = (folder / "stderr.txt").string();
    auto run = [&](const std::string& more, std::string& err) {
        const ProgramRun r = tarvik::testing::RunCommand((folder / "chartdump").string() + args + more + " 2>" + errFile);
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    };
    std::string err;
    const ProgramRun chart = run("", err);
    EXPECT_EQ(chart.exitCode, 0) << err;
    const ProgramRun panchang = run(" --panchang", err);
    // The panchang needs the databases, so exit 1 leaves no chart half written.
    EXPECT_EQ(panchang.exitCode, 1);
    EXPECT_TRUE(panchang.out.empty()) << panchang.out;

    std::filesystem::remove(folder / ephemeris);
    const ProgramRun alone = run("", err);
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_TRUE(alone.out.empty()) << alone.out;
    // With the table removed as well, the error names the exact path the tool looked for.
    EXPECT_NE(err.find((folder / ephemeris).string()), std::string::npos) << err;
    std::filesystem::remove_all(folder);
}

namespace {

// --panchang makes each run read the reference and data databases.
const std::string Delhi = "--panchang --date 15-08-1980 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30";

TEST(ChartDumpProgramTest, ADamagedReferenceTableIsReportedWithExitOne)
{
    const struct {
        const char* what;
        const char* sql;
        const char* message;
    } cases[] = {
        {"no row for the birth day", "DELETE FROM velantar WHERE date = 15", "velantar"},
        {"an empty velantar table", "DELETE FROM velantar", "velantar"},
        {"no minutes for August", "UPDATE velantar SET AugMin = NULL WHERE date = 15", "velantar"},
        {"seconds that are no number", "UPDATE velantar SET AugSec = 'ab' WHERE date = 15", "velantar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnProgramFolder folder;
        // Each SQL change damages the velantar table of the folder's reference database. The tool
        // must exit 1, write nothing, and name both the table and the database file.
        folder.ChangeReference(c.sql);
        const ToolRun run = folder.Run("chartdump", Delhi);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(tarvik::ReferenceDatabaseFile), std::string::npos) << run.err;
    }
}

TEST(ChartDumpProgramTest, TheDatabasesAreReadWhereTheyAreAndNeverCopied)
{
    OwnProgramFolder folder;
    // A read-only folder cannot be made on every system, so the test is skipped where none can be
    // mounted.
    if (!folder.MakeReadOnly())
        GTEST_SKIP() << "no read-only file system can be mounted here";
    std::string pattern = (std::filesystem::temp_directory_path() / "chartdump-home-XXXXXX").string();
    const std::filesystem::path home = ::mkdtemp(pattern.data());
    // XDG_DATA_HOME points to a new empty folder and HOME to no folder, so any copy of a database
    // would have to land in that empty folder, which must stay empty.
    const ToolRun run = folder.Run("chartdump", Delhi, "XDG_DATA_HOME=" + home.string() + " HOME=/nonexistent");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"Velantar\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "a copy of the data database was made";
    std::filesystem::remove_all(home);
}

TEST(ChartDumpProgramTest, AShortLockOfTheDataFileIsWaitedFor)
{
    // Another program saving a place holds the file for a second.
    OwnProgramFolder folder;
    tarvik::locktest::FileLock lock((folder.Path() / std::string(tarvik::DataDatabaseFile)).string());
    ASSERT_TRUE(lock.Held());
    // The lock is released after one second, so a tool that waits for it must succeed with the
    // panchang and report no damaged file.
    lock.ReleaseAfter(std::chrono::seconds(1));
    const ToolRun run = folder.Run("chartdump", Delhi);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"Velantar\""), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("damaged"), std::string::npos) << run.err;
}

} // namespace
