// The lookups a page makes once per caption or table row: a keyed text (held
// in memory since the definitions database opened), a sub lord, a Hindi word; and the places of the zone with the most
// places, as the place picker reads them: the list at the zone change, the
// other names, populations and divisions with the first letter typed.

#include "BenchDatabases.h"
#include "core/State.h"
#include "refdata/Databases.h"
#include "refdata/Lookups.h"
#include "refdata/Places.h"
#include "refdata/TextLookup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace tarvik;

namespace {

struct OpenOnce {
    OpenOnce()
    {
        Program().ProgramFolder = bench::ProgramFolder();
        OpenReferenceDatabases();
    }
};

void Open()
{
    static OpenOnce once;
}

void BM_DictionaryText(benchmark::State& state)
{
    Open();
    const Texts hindi(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(hindi.Dict("_Vrischika"));
}
BENCHMARK(BM_DictionaryText);

void BM_GetSubLord(benchmark::State& state)
{
    Open();
    double arcSeconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetSubLord(arcSeconds));
        arcSeconds += 7919.5;
    }
}
BENCHMARK(BM_GetSubLord);

void BM_TranslateWord(benchmark::State& state)
{
    Open();
    OutputRun().LanguageHindi = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(TranslateWord("Jupiter", true));
}
BENCHMARK(BM_TranslateWord);

long long LargestZone()
{
    Recordset largest(DatDatabase(), "Select [Country ID], Count(*) As n From Places Group By [Country ID] "
                                     "Order By n Desc");
    return largest.Field("Country ID").Int();
}

// The place list of the zone with the most places as a zone change reads it
// (their names), and whole (with their other names, populations and
// divisions).
void BM_PlacesOfLargestZone(benchmark::State& state)
{
    Open();
    const long long zone = LargestZone();
    const PlaceDetails details = state.range(0) != 0 ? PlaceDetails::Read : PlaceDetails::Later;
    std::size_t places = 0;
    for (auto _ : state)
        places = PlaceList(DatDatabase(), zone, details).size();
    state.counters["places"] = static_cast<double>(places);
}
BENCHMARK(BM_PlacesOfLargestZone)->ArgName("details")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// That zone's other names, populations and divisions, as the place picker
// reads them with the first letter typed.
void BM_PlaceDetailsOfLargestZone(benchmark::State& state)
{
    Open();
    const long long zone = LargestZone();
    std::size_t read = 0;
    for (auto _ : state) {
        read = 0;
        PlaceOtherNames(DatDatabase(), zone, [&read](long long, std::string_view) { ++read; });
        PlaceFigures(DatDatabase(), zone, [&read](long long, long long, std::string_view) { ++read; });
    }
    state.counters["read"] = static_cast<double>(read);
}
BENCHMARK(BM_PlaceDetailsOfLargestZone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
