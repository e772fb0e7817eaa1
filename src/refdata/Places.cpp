#include "Places.h"

#include "CoordinateEntry.h"
#include "Databases.h"
#include "core/NameOrder.h"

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

std::vector<ZoneEntry> ZoneList(Database& data)
{
    std::vector<ZoneEntry> zones;
    std::vector<std::string> bases;   // the countries' names, without a bracketed zone
    Recordset rs(data, "Select [Country ID],[Country],[Country] || ' [' || [Zone] || ']' As CountryDesc "
                       "From Countries Order By [Country] COLLATE " + std::string(NameCollation));
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string country = rs.Field("Country").Text();
        const std::string base = country.substr(0, country.find(" ("));
        std::vector<std::string> names{country};
        if (base != country && !base.empty())
            names.push_back(base);
        zones.push_back({rs.Field("Country ID").Int(), rs.Field("CountryDesc").Text(), {}, std::move(names)});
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

std::vector<PlaceEntry> PlaceList(Database& data, long long countryId)
{
    // A zone may hold twenty thousand places: the index on zone and name
    // holds all that is read of them, the index on place finds each one's
    // other names (the table holds those of every zone, some 230,000), and
    // the population is one lookup by id, so that one pass reads the list.
    // A file made before other names or populations were kept has none.
    const bool named = data.HasTable("PlaceNames");
    const bool populations = data.HasTable("PlacePopulations");
    const std::string columns = std::string(named ? "n.\"OtherName\"" : "NULL") + ", "
                                + (populations ? "q.\"Population\"" : "NULL") + " ";
    const std::string joins =
        std::string(named ? "LEFT JOIN PlaceNames n ON n.\"Place ID\" = p.\"Place ID\" " : "")
        + (populations ? "LEFT JOIN PlacePopulations q ON q.\"Place ID\" = p.\"Place ID\" " : "");
    const std::string sql = "SELECT p.\"Place ID\", p.\"PlaceName\", " + columns + "FROM Places p " + joins
                            + "WHERE p.\"Country ID\" = ? ORDER BY p.\"PlaceName\" COLLATE " + NameCollation
                            + (named ? ", p.\"Place ID\", n.rowid" : ", p.\"Place ID\"");
    std::vector<PlaceEntry> places;
    Statement st(data, sql);
    st.Bind(1, Value(countryId));
    while (st.Step()) {
        const long long id = st.Column(0).Int();
        if (places.empty() || places.back().placeId != id) {
            PlaceEntry& p = places.emplace_back(PlaceEntry{id, st.Column(1).Text(), {}});
            p.population = st.Column(3).IsNull() ? 0 : st.Column(3).Int();
        }
        if (const Value other = st.Column(2); !other.IsNull())
            places.back().otherNames.push_back(other.Text());
    }
    return places;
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
