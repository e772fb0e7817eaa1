// Drawing a chart page: the four divisional charts of a Shodash page onto the
// preview image, and the same page onto the recording surface (the page
// engine's own work without the painting); the Basic page of one person (with
// its sunrise chart and the end-time searches) and of a match, and with
// typed texts of thousands of letters (one word, or two-letter words in the
// name, father, place and gotra); the year start
// of an annual chart (the Sun's return, a search over trial charts) and its
// year chart and period pages; a name in letters of no font in a new size;
// a whole print run of a horoscope (every entry
// of the print list, the annual chart for one year) written to a PDF file.

#include "BenchDatabases.h"
#include "DumpOptions.h"
#include "calc/RunCopies.h"
#include "core/State.h"
#include "registry/PageCatalogue.h"
#include "registry/PageDispatcher.h"
#include "pages/PainterSurface.h"
#include "pages/RecordingSurface.h"
#include "readings/YearStart.h"
#include "refdata/Databases.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <sys/resource.h>

using namespace tarvik;

namespace {

// A run of a chart spread over the signs.
PreparedRun prepareChart(bool hindi)
{
    ResetProgramState();
    Program().ProgramFolder = bench::ProgramFolder();
    PreparedRun run;
    run.values = WithDisplayConventions(run.values, hindi);
    run.births.Native.Name = "Asha Sharma";
    Config().BorderFile = Program().ProgramFolder + "/swastik.wmf";
    Config().OwnerLines = {"", "Velmora", "12 Temple Road, Delhi", "+91 11 2345 6789"};
    static const char* names[17] = {"", "Rashi", "Hora", "Drekkana", "Chaturthamsa", "Saptamsa",
                                    "Navamsa", "Dasamsa", "Dwadasamsa", "Shodasamsa", "Vimsamsa",
                                    "Chaturvimsamsa", "Bhamsa", "Thrisamsa", "Khavedamsa",
                                    "Akshavedamsa", "Shatyamsa"};
    ChartState& c = run.chart;
    for (int v = 1; v <= 16; ++v) {
        c.ShodashVargaNames[v] = names[v];
        for (int t = 1; t <= 10; ++t)
            c.ShodashVargaSigns[v][t] = (v * 5 + t * 3) % 12 + 1;
    }
    return run;
}

void openDatabases() { bench::OpenDeliveredDatabases(); }

void BM_ChartPageOnImage(benchmark::State& state)
{
    openDatabases();
    PreparedRun run = prepareChart(state.range(0) != 0);
    run.values.ChartStyle = static_cast<int>(state.range(1));
    ImageSurface surface(150);
    for (auto _ : state) {
        surface.Clear();
        PrintPage(surface, run, Config(), "Shodash1", false);
    }
}
BENCHMARK(BM_ChartPageOnImage)
    ->ArgNames({"hindi", "south"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ChartPageRecorded(benchmark::State& state)
{
    openDatabases();
    const PreparedRun run = prepareChart(false);
    for (auto _ : state) {
        RecordingSurface surface;
        PrintPage(surface, run, Config(), "Shodash1", false);
        benchmark::DoNotOptimize(surface.Texts().size());
    }
}
BENCHMARK(BM_ChartPageRecorded)->Unit(benchmark::kMicrosecond);

BirthRecord birthOf(std::vector<std::string> options)
{
    return chartdump::ParseOptions(options).request->birth;
}

// A birth at Delhi, 15 August 1980 at 10:30, and for a match a girl born
// before sunrise at Mumbai, as an output run prepares them.
PreparedRun standBasicBirths(bool match, const std::string& name = "Asha Sharma")
{
    ResetProgramState();
    Program().ProgramFolder = bench::ProgramFolder();
    RunInput input{.hindi = false};
    if (match)
        input.girl = PersonInput{birthOf({"--date", "03-04-1984", "--time", "05:15:00", "--lat", "19N04", "--lon",
                                          "72E53", "--zone", "82E30"})};
    input.native.birth = birthOf({"--date", "15-08-1980", "--time", "10:30:00", "--lat", "28N39", "--lon",
                                  "77E13", "--zone", "82E30"});
    input.native.birth.Name = name;
    return PrepareRun(input);
}

void BM_BasicPageRecorded(benchmark::State& state)
{
    openDatabases();
    const PreparedRun run = standBasicBirths(state.range(0) != 0);
    for (auto _ : state) {
        RecordingSurface surface;
        PrintPage(surface, run, Config(), "Basic", false);
        benchmark::DoNotOptimize(surface.Texts().size());
    }
}
BENCHMARK(BM_BasicPageRecorded)->ArgName("match")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The Basic page on the preview picture for a native with a name of
// thousands of letters in one word (the name box takes up to 32,767), set
// in its room and cut short with an ellipsis.
void BM_BasicPageLongName(benchmark::State& state)
{
    openDatabases();
    const PreparedRun run = standBasicBirths(false, std::string(static_cast<std::size_t>(state.range(0)), 'a'));
    ImageSurface surface(150);
    for (auto _ : state) {
        surface.Clear();
        PrintPage(surface, run, Config(), "Basic", false);
    }
}
BENCHMARK(BM_BasicPageLongName)->ArgName("letters")->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The peak of the process's resident memory so far, megabytes.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The same with a name of that many letters in two-letter words ("ab cd
// ef ..."), which may be broken between any two of its thousands of words:
// a name, the father's, the place and the gotra alike, on a page shaped
// afresh each time (a new preview). Its time grows as the name's length;
// the counters give the surface's shaping store (kept_MB, which a page
// drawn never takes past its bound) and the process's peak memory.
void BM_BasicPageLongNameOfShortWords(benchmark::State& state)
{
    openDatabases();
    std::string name;
    for (std::int64_t i = 0; i < state.range(0) / 2; ++i)
        name.append(i > 0 ? " " : "").append({static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26 % 26)});
    PreparedRun run = standBasicBirths(false, name);
    run.births.Father = run.births.Gotra = run.births.Native.Place = name;
    double kept = 0;
    for (auto _ : state) {
        ImageSurface surface(150);
        PrintPage(surface, run, Config(), "Basic", false);
        kept = std::max(kept, static_cast<double>(surface.BytesKept()) / (1 << 20));
    }
    state.counters["kept_MB"] = kept;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_BasicPageLongNameOfShortWords)
    ->ArgName("letters")
    ->Arg(2000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

// A Maldivian name (Thaana, whose letters Qt lays out in no font) set in a
// size the surface has not set it in before, as each new size of a print
// run sets it: its letters' place and width, and their glyphs drawn from the
// font that has them.
void BM_NoFontNameInANewSize(benchmark::State& state)
{
    const std::string name = "\u078a\u07a6\u078d\u07a6 \u0789\u07a6\u078d\u07a6";
    ImageSurface surface(150);
    double size = 6;
    for (auto _ : state) {
        surface.Font = TextFont{"Tarvik English", size += 0.05};
        surface.CurrentX = surface.CurrentY = 1000;
        surface.Print(name);
    }
}
BENCHMARK(BM_NoFontNameInANewSize)->Unit(benchmark::kMillisecond);

void BM_FindYearStart(benchmark::State& state)
{
    const BirthRecord birth = standBasicBirths(false).births.Native;
    const int year = birth.Year + static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindYearStart(birth, year, 0, true));
}
BENCHMARK(BM_FindYearStart)->ArgName("years")->Arg(1)->Arg(45)->Unit(benchmark::kMicrosecond);

void BM_VarshphalPageRecorded(benchmark::State& state)
{
    openDatabases();
    const PreparedRun run = standBasicBirths(false);
    const std::string key = "VP" + std::to_string(state.range(0));
    for (auto _ : state) {
        RecordingSurface surface;
        PrintPage(surface, run, Config(), key, false, {.varshphalYear = 2025});
        benchmark::DoNotOptimize(surface.Texts().size());
    }
}
BENCHMARK(BM_VarshphalPageRecorded)->ArgName("page")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PrintRunToPdf(benchmark::State& state)
{
    openDatabases();
    PreparedRun run = standBasicBirths(false);
    run.values = WithDisplayConventions(run.values, state.range(0) != 0);
    Config().PrintBorder = true;
    Config().BorderFile = Program().ProgramFolder + "/swastik.wmf";
    Config().OwnerLines = {"", "Velmora", "12 Temple Road, Delhi", "+91 11 2345 6789"};
    run.values.YoginiFrom = 1990;
    run.values.VarshphalYear = 2025;
    run.values.BatchPrint = 1;
    std::vector<std::string> steps;
    for (const CatalogueRow& row : PageCatalogue(false, OutputKind::Print))
        for (const std::string& key : GroupPages(row.key))
            steps.push_back(key);
    QTemporaryDir dir;
    const std::string file = dir.filePath("run.pdf").toStdString();
    for (auto _ : state) {
        PdfSurface pdf(file);
        for (const std::string& key : steps)
            PrintPage(pdf, run, Config(), key, true);
        pdf.Finish();
    }
    state.counters["pages"] = static_cast<double>(steps.size());
}
BENCHMARK(BM_PrintRunToPdf)->ArgName("hindi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
