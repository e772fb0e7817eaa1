/*
 * Builds a run's charts and the copies its pages read from them. PrepareRun casts each person
 * through castPerson, which writes that person's record, war time and Birth* longitudes into the
 * shared BirthState as the native. In a match the girl is cast first, and keepGirlResults moves
 * her results into the Partner fields before the boy's cast overwrites the native fields.
 * NativeChartOf and PartnerChartOf then rebuild a PersonChart for each person: one from the live
 * chart, the other from the saved copies.
 */
#include "RunCopies.h"

#include "Chart.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tarvik {

namespace {

// The birth longitude copies in traditional order and the chart element each
// comes from (computation order).
constexpr std::pair<double BirthState::*, int> BirthBodies[] = {
    {&BirthState::BirthSun, Sun},         {&BirthState::BirthMoon, Moon},
    {&BirthState::BirthMars, Mars},       {&BirthState::BirthMercury, Mercury},
    {&BirthState::BirthJupiter, Jupiter}, {&BirthState::BirthVenus, Venus},
    {&BirthState::BirthSaturn, Saturn},   {&BirthState::BirthRahu, Rahu},
    {&BirthState::BirthKetu, Ketu},       {&BirthState::BirthUranus, Uranus},
    {&BirthState::BirthNeptune, Neptune}, {&BirthState::BirthPluto, Pluto},
};

// Copies the 14-by-8 block as one run of 112 ints, which works because a built-in two-dimensional
// array is contiguous.
void copySaptavarga(const ChartState& chart, int (&to)[14][8])
{
    std::copy(&chart.SaptavargaSigns[0][0], &chart.SaptavargaSigns[0][0] + 14 * 8, &to[0][0]);
}

// The Birth* longitudes of a chart, in traditional order.
void takeBirthLongitudes(const ChartState& chart, BirthState& b)
{
    b.BirthAyanamsa = chart.PlanetLongitudes[AyanamsaSlot];
    b.BirthLagna = chart.HouseCusps[1];
    for (const auto& [copy, body] : BirthBodies)
        b.*copy = chart.PlanetLongitudes[body];
}

// After the girl's chart in a match: her chart copies with her sunrise and
// panchang elements, her record and her war-time correction, taken from her
// NativeChartOf; PartnerChartOf reads them back.
void keepGirlResults(const ChartState& chart, BirthState& births, MatchCopies& m)
{
    // NativeChartOf reads births.Native, NativeWarTime, BirthMoon and BirthLagna. castPerson has
    // just set these to the girl's values, so this call must come before the boy is cast.
    const PersonChart girl = NativeChartOf(births, chart);
    copySaptavarga(chart, m.PartnerSaptavargaSigns);
    m.PartnerLongitudes = girl.longitudes;
    m.PartnerCusps = chart.HouseCusps;
    m.PartnerSandhis = chart.BhavaSandhi;
    m.PartnerSiderealTime = girl.siderealTime;
    m.PartnerSunTimes = girl.sunTimes;
    m.PartnerPanchang = girl.panchang;
    m.PartnerPlaceLongitude = girl.placeLongitude;
    m.PartnerZoneMeridian = girl.zoneMeridian;
    births.Partner = girl.birth;
    births.PartnerWarTime = girl.warTime;
}

// One person as the run's native: the record and war time, the chart cast
// under the run's ayanamsa and node, the birth longitudes taken.
ChartState castPerson(const PersonInput& person, const RunChoices& choices, BirthState& births)
{
    births.Native = person.birth;
    births.NativeWarTime = person.warTime;
    ChartState chart;
    try {
        // Any failure in casting is rethrown as a std::runtime_error that carries the person's
        // name and the original message.
        chart = ChartOf(ChartInputOf(person.birth, choices));
    } catch (const std::exception& e) {
        throw std::runtime_error("The chart of " + person.birth.Name + " could not be computed: " + e.what());
    }
    takeBirthLongitudes(chart, births);
    return chart;
}

} // namespace

int PersonChart::Nakshatra() const
{
    // The stored value is a double, truncated here. A missing element of 0 is raised to 1, and
    // anything above 27 is lowered to 27.
    return std::clamp(static_cast<int>(panchang[NakshatraElement]), 1, 27);
}

int PersonChart::Pada() const { return std::clamp(static_cast<int>(panchang[PadaElement]), 1, 4); }

PersonChart NativeChartOf(const BirthState& b, const ChartState& c)
{
    PersonChart p;
    p.birth = b.Native;
    p.longitudes = c.PlanetLongitudes;
    p.ascendant = c.HouseCusps[1];
    p.siderealTime = c.SiderealTime;
    p.placeLongitude = c.PlaceLongitude;
    p.zoneMeridian = c.ZoneMeridianDeg;
    p.sunTimes = SunriseOf(b.Native, c);
    p.panchang = PanchangElementsOf(c).elements;
    p.warTime = b.NativeWarTime;
    p.payaMoon = b.BirthMoon;
    p.payaLagna = b.BirthLagna;
    return p;
}

PersonChart PartnerChartOf(const BirthState& b, const MatchCopies& m)
{
    PersonChart p;
    p.birth = b.Partner;
    p.longitudes = m.PartnerLongitudes;
    p.ascendant = m.PartnerCusps[1];
    p.siderealTime = m.PartnerSiderealTime;
    p.placeLongitude = m.PartnerPlaceLongitude;
    p.zoneMeridian = m.PartnerZoneMeridian;
    p.sunTimes = m.PartnerSunTimes;
    p.panchang = m.PartnerPanchang;
    p.warTime = b.PartnerWarTime;
    // Index 8 is the Moon. The girl's paya is read from her saved longitudes because by now the
    // Birth* copies hold the boy's.
    p.payaMoon = m.PartnerLongitudes[8];
    p.payaLagna = m.PartnerCusps[1];
    return p;
}

PreparedRun PrepareRun(const RunInput& input)
{
    PreparedRun prepared;
    RunValues& run = prepared.values;
    run.BatchPrint = input.printing ? 1 : 0;
    run.AyanamsaChoice = input.ayanamsaChoice;
    run.TrueNode = input.trueNode;
    // The annual-chart year being drawn starts at the first requested year.
    run.VarshphalFrom = run.VarshphalYear = input.varshphalFrom;
    run.VarshphalYears = input.varshphalYears;
    run.YoginiFrom = input.yoginiFrom;
    run.MatchMode = input.girl.has_value();
    run.ChartStyle = input.chartStyle;

    RunChoices choices;
    choices.ayanamsaChoice = input.ayanamsaChoice;
    choices.trueNode = input.trueNode;
    BirthState& births = prepared.births;
    if (input.girl) {
        // The girl must be cast before the native. Casting the native last leaves the native
        // fields of births holding the boy's values.
        prepared.girlChart = castPerson(*input.girl, choices, births);
        keepGirlResults(*prepared.girlChart, births, prepared.match);
    }
    prepared.chart = castPerson(input.native, choices, births);
    if (input.girl)
        copySaptavarga(prepared.chart, prepared.match.NativeSaptavargaSigns);

    births.Father = input.family.father;
    births.Mother = input.family.mother;
    births.Grandfather = input.family.grandfather;
    births.Gotra = input.family.gotra;
    // The display conventions are applied last, to the values already set, and the result replaces
    // run.
    run = WithDisplayConventions(run, input.hindi);
    return prepared;
}

} // namespace tarvik
