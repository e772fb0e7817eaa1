#include "Places.h"

#include "CoordinateEntry.h"
#include "Databases.h"
#include "core/NameOrder.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>
#include <unordered_map>

namespace tarvik {

namespace {

CountryRow CountryOf(const TableCursor& c)
{
    return {c.Field("Country ID").Int(), c.Field("Country").Text(), c.Field("Zone").Text()};
}

PlaceRow PlaceOf(const TableCursor& p)
{
    return {p.Field("Place ID").Int(), p.Field("Country ID").Int(), p.Field("PlaceName").Text(),
            p.Field("Latitude").Text(), p.Field("Longitude").Text()};
}

template <class Row, class Read>
std::optional<Row> SeekRow(TableCursor& cursor, const char* index, const std::vector<Value>& key,
                           Read read)
{
    cursor.SetIndex(index);
    cursor.Seek("=", key);
    if (cursor.NoMatch())
        return std::nullopt;
    return read(cursor);
}

std::string Damaged(const std::string& what, const std::string& name, const char* field,
                    const std::string& problem, const char* editor)
{
    return "The " + what + " \"" + name + "\" has a " + field + " in the places file that cannot be read. " +
           problem + "\nNo chart is cast from it; correct it in " + editor + ".";
}

} // namespace

std::string DamagedCoordinates(const CountryRow& zone)
{
    const std::string problem = StoredCoordinateProblem(zone.zone, CoordinateKind::ZoneMeridian);
    return problem.empty() ? problem : Damaged("time zone", zone.name, "Zone", problem, "the Time Zones window");
}

std::string DamagedCoordinates(const PlaceRow& place)
{
    for (const auto& [text, field, kind] :
         {std::tuple{&place.latitude, "Latitude", CoordinateKind::Latitude},
          std::tuple{&place.longitude, "Longitude", CoordinateKind::Longitude}})
        if (const std::string problem = StoredCoordinateProblem(*text, kind); !problem.empty())
            return Damaged("place", place.name, field, problem, "the places window (the \"*\" button)");
    return {};
}

std::string CountryOfZone(const std::string& zone) { return zone.substr(0, zone.find(" (")); }

std::vector<ZoneEntry> ZoneList(Database& data)
{
    std::vector<ZoneEntry> zones;
    std::vector<std::string> bases;   // the countries' names, without a bracketed zone
    // A zone's size is the number of its places: read through the index on
    // zone and name alone.
    Recordset rs(data, "Select c.[Country ID],[Country],[Country] || ' [' || [Zone] || ']' As CountryDesc, "
                       "n.Places From Countries c Left Join (Select [Country ID], Count(*) As Places From Places "
                       "Group By [Country ID]) n On n.[Country ID] = c.[Country ID] "
                       "Order By [Country] COLLATE " + std::string(NameCollation));
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string country = rs.Field("Country").Text();
        const std::string base = CountryOfZone(country);
        std::vector<std::string> names{country};
        if (base != country && !base.empty())
            names.push_back(base);
        const Value places = rs.Field("Places");
        zones.push_back({rs.Field("Country ID").Int(), rs.Field("CountryDesc").Text(), {}, std::move(names),
                         places.IsNull() ? 0 : places.Int()});
        bases.push_back(base);
    }
    if (!data.HasTable("CountryNames"))
        return zones;
    // The names by country, letter case aside, as the table compares them.
    std::map<std::string, std::vector<std::string>> names;
    Statement st(data, "SELECT lower(\"Country\"), \"OtherName\" FROM CountryNames ORDER BY rowid");
    while (st.Step())
        names[st.Column(0).Text()].push_back(st.Column(1).Text());
    for (std::size_t k = 0; k < zones.size(); ++k) {
        std::string key;
        for (char c : bases[k])
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (const auto found = names.find(key); found != names.end())
            zones[k].otherNames = found->second;
    }
    return zones;
}

std::vector<PlaceEntry> PlaceList(Database& data, long long countryId, PlaceDetails details)
{
    // A zone may hold twenty thousand places: the index on zone and name
    // holds all that is read of them, the population and the division are
    // one lookup by id each, and the index on place and other name holds
    // each one's other names (the table holds those of every zone, some
    // 230,000), so that one pass reads the list, a place's names one after
    // another. The order of names (accents aside) is made here, where each
    // name is folded once: the engine cannot use the index for it, and would
    // sort the rows with both names folded at each of its comparisons. A
    // file made before other names, populations or divisions were kept has
    // none.
    const bool now = details == PlaceDetails::Read;
    const bool named = now && data.HasTable("PlaceNames");
    const bool populations = now && data.HasTable("PlacePopulations");
    const bool divisions = now && data.HasTable("PlaceDivisions");
    const std::string columns = std::string(named ? "n.\"OtherName\"" : "NULL") + ", "
                                + (populations ? "q.\"Population\"" : "NULL") + ", "
                                + (divisions ? "d.\"Division\"" : "NULL") + " ";
    // The lookups of one row per place come before the names, of which a
    // place has several.
    const std::string joins =
        std::string(populations ? "LEFT JOIN PlacePopulations q ON q.\"Place ID\" = p.\"Place ID\" " : "")
        + (divisions ? "LEFT JOIN PlaceDivisions d ON d.\"Place ID\" = p.\"Place ID\" " : "")
        + (named ? "LEFT JOIN PlaceNames n ON n.\"Place ID\" = p.\"Place ID\" " : "");
    const std::string sql = "SELECT p.\"Place ID\", p.\"PlaceName\", " + columns + "FROM Places p " + joins
                            + "WHERE p.\"Country ID\" = ?";
    std::vector<PlaceEntry> places;
    Statement st(data, sql);
    st.Bind(1, Value(countryId));
    while (st.Step()) {
        const long long id = st.Int(0);
        if (places.empty() || places.back().placeId != id) {
            PlaceEntry& p = places.emplace_back(PlaceEntry{id, std::string(st.Text(1)), {}, 0, {}});
            p.population = st.Int(3);
            p.division = st.Text(4);
        }
        if (!st.IsNull(2))
            places.back().otherNames.emplace_back(st.Text(2));
    }
    // The order of names, the names read in their index's order (letter case
    // aside) to begin with: a name of plain letters is its own folded form
    // but for letter case, and only the others are folded.
    std::vector<std::string> folded(places.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        if (std::any_of(places[k].name.begin(), places[k].name.end(), [](char c) { return (c & 0x80) != 0; }))
            folded[k] = FoldedName(places[k].name);
    const auto key = [&](std::size_t k) -> std::string_view { return folded[k].empty() ? places[k].name : folded[k]; };
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto before = [&](std::size_t a, std::size_t b) {
        const std::string_view x = key(a);
        const std::string_view y = key(b);
        if (const auto at = std::mismatch(x.begin(), x.end(), y.begin(), y.end(),
                                          [&](char p, char q) { return lower(p) == lower(q); });
            at.first != x.end() || at.second != y.end())
            return at.first == x.end() ||
                   (at.second != y.end() && static_cast<unsigned char>(lower(*at.first)) <
                                                static_cast<unsigned char>(lower(*at.second)));
        if (const int c = CompareNames(places[a].name, places[b].name))
            return c < 0;
        return places[a].placeId < places[b].placeId;
    };
    std::vector<std::size_t> order(places.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    if (!std::is_sorted(order.begin(), order.end(), before)) {
        std::sort(order.begin(), order.end(), before);
        std::vector<PlaceEntry> sorted;
        sorted.reserve(places.size());
        for (std::size_t k : order)
            sorted.push_back(std::move(places[k]));
        places = std::move(sorted);
    }
    return places;
}

void PlaceOtherNames(Database& data, long long countryId,
                     const std::function<void(long long placeId, std::string_view name)>& each)
{
    if (!data.HasTable("PlaceNames"))
        return;
    Statement st(data, "SELECT n.\"Place ID\", n.\"OtherName\" FROM Places p JOIN PlaceNames n "
                       "ON n.\"Place ID\" = p.\"Place ID\" WHERE p.\"Country ID\" = ?");
    st.Bind(1, Value(countryId));
    while (st.Step())
        each(st.Int(0), st.Text(1));
}

void PlaceFigures(Database& data, long long countryId,
                  const std::function<void(long long placeId, long long population, std::string_view division)>& each)
{
    const bool populations = data.HasTable("PlacePopulations");
    const bool divisions = data.HasTable("PlaceDivisions");
    if (!populations && !divisions)
        return;
    Statement st(data, std::string("SELECT p.\"Place ID\", ") + (populations ? "q.\"Population\"" : "NULL") + ", " +
                           (divisions ? "d.\"Division\"" : "NULL") + " FROM Places p " +
                           (populations ? "LEFT JOIN PlacePopulations q ON q.\"Place ID\" = p.\"Place ID\" " : "") +
                           (divisions ? "LEFT JOIN PlaceDivisions d ON d.\"Place ID\" = p.\"Place ID\" " : "") +
                           "WHERE p.\"Country ID\" = ?");
    st.Bind(1, Value(countryId));
    while (st.Step())
        if (!st.IsNull(1) || !st.IsNull(2))
            each(st.Int(0), st.Int(1), st.Text(2));
}

std::map<std::string, std::vector<std::string>> DivisionNames(Database& data, const std::string& country)
{
    std::map<std::string, std::vector<std::string>> names;
    if (!data.HasTable("DivisionNames"))
        return names;
    Statement st(data, "SELECT \"Division\", \"OtherName\" FROM DivisionNames WHERE \"Country\" = ? COLLATE NOCASE "
                       "ORDER BY rowid");
    st.Bind(1, Value(country));
    while (st.Step())
        names[st.Column(0).Text()].push_back(st.Column(1).Text());
    return names;
}

std::optional<CountryRow> ReadCountry(Database& data, long long countryId)
{
    Statement st(data, "SELECT \"Country ID\", \"Country\", \"Zone\" FROM Countries WHERE \"Country ID\" = ?");
    st.Bind(1, Value(countryId));
    if (!st.Step())
        return std::nullopt;
    return CountryRow{st.Column(0).Int(), st.Column(1).Text(), st.Column(2).Text()};
}

std::optional<CountryRow> FindCountry(long long countryId)
{
    return SeekRow<CountryRow>(CountriesTable(), "PrimaryKey", {Value(countryId)}, CountryOf);
}

std::optional<CountryRow> FindCountryByName(const std::string& name)
{
    return SeekRow<CountryRow>(CountriesTable(), "Country", {Value(name)}, CountryOf);
}

std::optional<PlaceRow> FindPlace(long long placeId)
{
    return SeekRow<PlaceRow>(PlacesTable(), "PrimaryKey", {Value(placeId)}, PlaceOf);
}

std::optional<PlaceRow> FindPlaceByName(long long countryId, const std::string& name)
{
    return SeekRow<PlaceRow>(PlacesTable(), "Place", {Value(countryId), Value(name)}, PlaceOf);
}

} // namespace tarvik
