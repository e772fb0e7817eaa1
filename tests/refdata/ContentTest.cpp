#include "RefdataFixture.h"

#include "refdata/Places.h"
#include "refdata/UserCopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <regex>
#include <set>
#include <span>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

using Content = OpenDeliveredDatabases;

// A place of the atlas by its zone and the name the lists show, with the
// gazetteer's coordinates (truncated to the minute).
struct AtlasPlace {
    const char* zone;
    const char* place;
    const char* latitude;
    const char* longitude;
};

void expectPlaces(std::span<const AtlasPlace> places)
{
    for (const AtlasPlace& c : places) {
        SCOPED_TRACE(c.place);
        const auto zone = FindCountryByName(c.zone);
        ASSERT_TRUE(zone) << c.zone;
        const auto place = FindPlaceByName(zone->countryId, c.place);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->latitude, c.latitude);
        EXPECT_EQ(place->longitude, c.longitude);
    }
}

// Degrees, direction, two-digit minutes: the stored coordinate text.
double Degrees(const std::string& text, char positive, char negative, int maxDegrees)
{
    static const std::regex form("([0-9]{1,3})([A-Z])([0-5][0-9])");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        throw std::invalid_argument("\"" + text + "\" is not coordinate text");
    const char dir = m[2].str()[0];
    if (dir != positive && dir != negative)
        throw std::invalid_argument("\"" + text + "\" has a wrong direction");
    const double value = std::stoi(m[1]) + std::stoi(m[3]) / 60.0;
    if (value > maxDegrees)
        throw std::invalid_argument("\"" + text + "\" is out of range");
    return dir == negative ? -value : value;
}

TEST_F(Content, ZonesOfTheWorldWithTheirMeridians)
{
    const auto zones = ZoneList(DatDatabase());
    bool india = false;
    std::set<long long> ids;
    for (const ZoneEntry& z : zones) {
        india |= z.description == "India [82E30]";
        EXPECT_TRUE(ids.insert(z.countryId).second) << z.description;
    }
    EXPECT_TRUE(india);

    std::set<std::string> names;
    Recordset rs(DatDatabase(), "select * from Countries");
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string name = rs.Field("Country").Text();
        const std::string zone = rs.Field("Zone").Text();
        EXPECT_LE(name.size(), 30u) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        // Standard meridians lie on quarter hours: 3°45' steps.
        const double meridian = Degrees(zone, 'E', 'W', 225);
        EXPECT_NEAR(std::fmod(std::fabs(meridian) * 4, 15), 0, 1e-9) << name << " " << zone;
    }
    for (const char* country : {"United States (New York)", "United Kingdom", "Nepal", "Australia (Sydney)"})
        EXPECT_TRUE(names.count(country)) << country;

    const auto nepal = FindCountryByName("nepal");
    ASSERT_TRUE(nepal);
    EXPECT_EQ(nepal->zone, "86E15");
}

TEST_F(Content, DefaultCountryAndPlace)
{
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    EXPECT_EQ(india->zone, "82E30");
    EXPECT_EQ(CountriesTable().Field("Country").Text(), "India");   // left standing on the row

    const auto delhi = FindPlaceByName(india->countryId, "Delhi");
    ASSERT_TRUE(delhi);
    EXPECT_EQ(delhi->latitude, "28N39");
    EXPECT_EQ(delhi->longitude, "77E13");
    const auto again = FindPlace(delhi->placeId);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "Delhi");
    EXPECT_EQ(FindCountry(india->countryId)->name, "India");
    EXPECT_FALSE(FindPlace(-5));
    EXPECT_FALSE(FindCountryByName("Atlantis"));

    const auto places = PlaceList(DatDatabase(), india->countryId);
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_LE(strcasecmp(places[i - 1].name.c_str(), places[i].name.c_str()), 0);
}

// A sample of places against the gazetteer's coordinates (truncated to the minute).
TEST_F(Content, SampleOfPlaces)
{
    const AtlasPlace cases[] = {
        {"India", "Mumbai", "19N04", "72E52"},
        {"India", "Varanasi", "25N19", "83E00"},
        {"India", "Ujjain", "23N10", "75E46"},
        {"United Kingdom", "London", "51N30", "0W07"},
        {"Australia (Sydney)", "Sydney", "33S52", "151E12"},
        {"United States (New York)", "New York City", "40N42", "74W00"},
        {"Nepal", "Kathmandu", "27N42", "85E19"},
    };
    expectPlaces(cases);
}

// Small towns of the atlas, by the names the lists show, with the
// gazetteer's coordinates (truncated to the minute). Where a zone has two
// places of one name, the list shows each with its state.
TEST_F(Content, SmallTownsFoundByName)
{
    const AtlasPlace cases[] = {
        {"United Kingdom", "Chipping Campden", "52N02", "1W46"},    // England, some 2,000 people
        {"United Kingdom", "Yalding", "51N13", "0E25"},
        {"United Kingdom", "Tenbury Wells", "52N18", "2W34"},
        {"United Kingdom", "Youlgreave", "53N10", "1W41"},
        {"United States (New York)", "Yellow Springs", "39N48", "83W53"},   // Ohio
        {"United States (New York)", "Gallipolis", "38N48", "82W12"},
        {"United States (New York)", "Hanover (Ohio)", "40N04", "82W15"},
        {"United States (New York)", "Springfield (Ohio)", "39N55", "83W48"},
        {"United States (New York)", "Springfield (Massachusetts)", "42N06", "72W35"},
        {"United States (Chicago)", "Springfield (Illinois)", "39N48", "89W38"},
        {"Nepal", "Dhulikhel", "27N37", "85E32"},
        {"Nepal", "Besisahar", "28N13", "84E22"},
        {"Nepal", "Panauti", "27N35", "85E31"},
        {"Nepal", "Inaruwa", "26N36", "87E08"},
        {"India", "Cherthala", "9N41", "76E20"},     // Kerala
        {"India", "Marayur", "10N16", "77E09"},
        {"India", "Kalamassery", "10N03", "76E19"},
        {"India", "Aroor", "9N52", "76E18"},
    };
    expectPlaces(cases);
}

// Each zone holds at least the gazetteer's places of 1,000 people or more
// (500 in India) and no more than all the places the gazetteer lists in it,
// as the gazetteer tool counted them (data/places/gazetteer-counts.csv).
TEST_F(Content, PlacesOfEachZoneWithinTheGazetteersCounts)
{
    struct Bounds {
        long long least = 0, most = 0;
    };
    std::map<long long, Bounds> gazetteer;
    std::ifstream counts(SourceDir() + "/data/places/gazetteer-counts.csv");
    ASSERT_TRUE(counts) << "gazetteer-counts.csv";
    std::string line;
    std::getline(counts, line);   // the header
    while (std::getline(counts, line)) {
        // Country ID, the zone's name (which may hold commas), Populous, Listed.
        const std::size_t last = line.rfind(','), before = line.rfind(',', last - 1);
        gazetteer[std::stoll(line.substr(0, line.find(',')))] = {std::stoll(line.substr(before + 1, last - before - 1)),
                                                                 std::stoll(line.substr(last + 1))};
    }
    ASSERT_GT(gazetteer.size(), 250u);

    long long total = 0, least = 0;
    for (const auto& [zone, bounds] : gazetteer)
        least += bounds.least;
    Recordset rs(DatDatabase(), "select [Country ID], count(*) as n from Places group by [Country ID]");
    for (; !rs.Eof(); rs.MoveNext()) {
        const long long zone = rs.Field("Country ID").Int(), n = rs.Field("n").Int();
        SCOPED_TRACE(zone);
        total += n;
        const auto at = gazetteer.find(zone);
        ASSERT_NE(at, gazetteer.end());
        EXPECT_GE(n, at->second.least);
        EXPECT_LE(n, at->second.most);
    }
    EXPECT_GE(total, least);
    EXPECT_GT(least, 100000);
}

TEST_F(Content, NoNameTwiceInAZone)
{
    // Names compare without regard to letter case, as the lists find them.
    Recordset rs(DatDatabase(), "select [Country ID], [PlaceName], count(*) as n from Places "
                                "group by [Country ID], upper([PlaceName]) having count(*) > 1");
    for (int shown = 0; !rs.Eof() && shown < 10; rs.MoveNext(), ++shown)
        ADD_FAILURE() << rs.Field("PlaceName").Text() << " " << rs.Field("n").Int() << " times in zone "
                      << rs.Field("Country ID").Int();
}

TEST_F(Content, EveryPlaceHasItsZoneAndReadableCoordinates)
{
    std::set<long long> zones;
    for (const ZoneEntry& z : ZoneList(DatDatabase()))
        zones.insert(z.countryId);
    Recordset rs(DatDatabase(), "select * from Places");
    std::size_t bad = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string name = rs.Field("PlaceName").Text();
        bool ok = zones.count(rs.Field("Country ID").Int()) && !name.empty() && name.size() <= 30;
        try {
            Degrees(rs.Field("Latitude").Text(), 'N', 'S', 90);
            Degrees(rs.Field("Longitude").Text(), 'E', 'W', 180);
        } catch (const std::invalid_argument& e) {
            ok = false;
            ADD_FAILURE() << name << ": " << e.what();
        }
        if (!ok && ++bad < 10)
            ADD_FAILURE() << "place " << rs.Field("Place ID").Int() << " " << name;
    }
    EXPECT_EQ(bad, 0u);
}

// Every other name belongs to a place or a country the lists show, as its
// source says, and the names people use find their place or zones.
TEST_F(Content, OtherNamesOfPlacesAndCountries)
{
    Recordset names(DatDatabase(), "select n.[Place ID], n.[PlaceName], n.[OtherName], p.[PlaceName] as Shown "
                                   "from PlaceNames n left join Places p on p.[Place ID] = n.[Place ID]");
    std::size_t rows = 0;
    for (; !names.Eof(); names.MoveNext(), ++rows) {
        EXPECT_EQ(names.Field("Shown").Text(), names.Field("PlaceName").Text())
            << "place " << names.Field("Place ID").Int() << " " << names.Field("OtherName").Text();
        EXPECT_NE(names.Field("OtherName").Text(), names.Field("PlaceName").Text());
        // Typed in plain letters: no code, no link, no other script.
        static const std::regex typed("[A-Z][A-Za-z .'-]*[a-z][A-Za-z .'-]*");
        const std::string other = names.Field("OtherName").Text();
        if (!std::regex_match(other, typed) || other.size() > 40)
            ADD_FAILURE() << "place " << names.Field("Place ID").Int() << " is also \"" << other << "\"";
    }
    EXPECT_GE(rows, 100000u);
    std::set<std::string> countries;
    for (const ZoneEntry& z : ZoneList(DatDatabase()))
        countries.insert(z.description.substr(0, z.description.find(" [")).substr(0, z.description.find(" (")));
    Recordset common(DatDatabase(), "select [Country], [OtherName] from CountryNames");
    for (; !common.Eof(); common.MoveNext())
        EXPECT_TRUE(countries.count(common.Field("Country").Text())) << common.Field("Country").Text();

    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    std::map<std::string, std::string> shownFor;   // other name -> the place listed
    for (const PlaceEntry& p : PlaceList(DatDatabase(), india->countryId))
        for (const std::string& other : p.otherNames)
            shownFor[other] = p.name;
    const std::pair<const char*, const char*> places[] = {
        {"Bengaluru", "Bangalore"}, {"Prayagraj", "Allahabad"}, {"Gurugram", "Gurgaon"}, {"Bombay", "Mumbai"},
        {"Calcutta", "Kolkata"},    {"Madras", "Chennai"},      {"Mysuru", "Mysore"},    {"Trivandrum", "Thiruvananthapuram"},
        {"Kochi", "Cochin"},        {"Poona", "Pune"},          {"Baroda", "Vadodara"},  {"Chhatrapati Sambhajinagar", "Aurangabad (Maharashtra)"},
    };
    for (const auto& [other, shown] : places)
        EXPECT_EQ(shownFor[other], shown) << other;

    std::map<std::string, std::set<std::string>> zonesFor;   // common name -> the zones listed
    for (const ZoneEntry& z : ZoneList(DatDatabase()))
        for (const std::string& other : z.otherNames)
            zonesFor[other].insert(z.description);
    EXPECT_EQ(zonesFor["England"], std::set<std::string>{"United Kingdom [0E00]"});
    EXPECT_EQ(zonesFor["Britain"], std::set<std::string>{"United Kingdom [0E00]"});
    EXPECT_EQ(zonesFor["USA"].size(), 6u);
    EXPECT_TRUE(zonesFor["USA"].count("United States (New York) [75W00]"));
    EXPECT_EQ(zonesFor["Burma"], std::set<std::string>{"Myanmar [97E30]"});
}

// The places of a zone that bear a name typed whole, letter case aside (the
// name the list shows, that name before its brackets, or an other name),
// largest first by the gazetteer's figures.
class Bearers {
public:
    explicit Bearers(long long zone)
    {
        Recordset figures(DatDatabase(), "select n.[Place ID], n.Population from PlacePopulations n "
                                         "join Places p on p.[Place ID] = n.[Place ID] where p.[Country ID] = ?",
                          {zone});
        for (; !figures.Eof(); figures.MoveNext())
            population_[figures.Field(0).Int()] = figures.Field(1).Int();
        for (const PlaceEntry& p : PlaceList(DatDatabase(), zone)) {
            places_[p.placeId] = p.name;
            for (const std::string& name : p.otherNames)
                bearers_[Upper(name)].insert(p.placeId);
            bearers_[Upper(p.name)].insert(p.placeId);
            bearers_[Upper(p.name.substr(0, p.name.find(" (")))].insert(p.placeId);
        }
    }

    // The names the lists show, largest first.
    std::vector<std::string> Of(const std::string& typed) const
    {
        const auto found = bearers_.find(Upper(typed));
        if (found == bearers_.end())
            return {};
        std::vector<long long> ids(found->second.begin(), found->second.end());
        std::stable_sort(ids.begin(), ids.end(), [&](long long a, long long b) { return Figure(a) > Figure(b); });
        std::vector<std::string> names;
        for (long long id : ids)
            names.push_back(places_.at(id));
        return names;
    }

private:
    static std::string Upper(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    long long Figure(long long id) const
    {
        const auto found = population_.find(id);
        return found == population_.end() ? 0 : found->second;
    }

    std::map<long long, std::string> places_;
    std::map<long long, long long> population_;
    std::map<std::string, std::set<long long>> bearers_;
};

// Indian towns by the names clients write (old names, other spellings, the
// names several towns bear): the town meant bears the name typed and is the
// largest that bears it, so a list of the bearers names it first.
TEST_F(Content, TheNamesPeopleWriteFindTheTownMeantFirst)
{
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    const Bearers bearers(india->countryId);
    const std::pair<const char*, const char*> cases[] = {
        {"Siliguri", "Siliguri"},       {"Darjeeling", "Darjiling"},    {"Hazaribagh", "Hazaribagh"},
        {"Ferozepur", "Firozpur"},       {"Purnea", "Purnia"},           {"Margao", "Madgaon"},
        {"Madgaon", "Madgaon"},          {"Calcutta", "Kolkata"},        {"Madras", "Chennai"},
        {"Poona", "Pune"},               {"Baroda", "Vadodara"},         {"Trivandrum", "Thiruvananthapuram"},
        {"Banaras", "Varanasi"},         {"Benares", "Varanasi"},        {"Benaras", "Varanasi"},
        {"Kashi", "Varanasi"},           {"Cochin", "Cochin"},           {"Kochi", "Cochin"},
        {"Calicut", "Kozhikode"},        {"Simla", "Shimla"},            {"Gurgaon", "Gurgaon"},
        {"Gurugram", "Gurgaon"},         {"Allahabad", "Allahabad"},     {"Prayagraj", "Allahabad"},
        {"Mysuru", "Mysore"},            {"Mangaluru", "Mangalore"},     {"Belagavi", "Belgaum"},
        {"Pondicherry", "Puducherry"},   {"Pondy", "Puducherry"},        {"Vizag", "Visakhapatnam"},
        {"Visakhapatnam", "Visakhapatnam"}, {"Gandhinagar", "Gandhinagar"}, {"Bombay", "Mumbai"},
        {"Bengaluru", "Bangalore"},      {"Trichy", "Tiruchirappalli"},  {"Tanjore", "Thanjavur"},
        {"Gauhati", "Guwahati"},         {"Bhubaneswar", "Bhubaneshwar"}, {"Cawnpore", "Kanpur"},
        {"Nashik", "Nashik"},             {"Tuticorin", "Thoothukudi"},   {"Quilon", "Kollam"},
        {"Alappuzha", "Alleppey"},       {"Thrissur", "Trichur"},        {"Chhatrapati Sambhajinagar", "Aurangabad (Maharashtra)"},
        // Names several towns bear: the large town first.
        {"Kota", "Kota (Rajasthan)"},    {"Aurangabad", "Aurangabad (Maharashtra)"},
        {"Jodhpur", "Jodhpur (Rajasthan)"}, {"Udaipur", "Udaipur (Udaipur, Rajasthan)"},
        {"Gorakhpur", "Gorakhpur (Uttar Pradesh)"}, {"Durgapur", "Durgapur (West Bengal)"},
        {"Rampur", "Rampur (District Rampur)"}, {"Pali", "Pali (Rajasthan)"},
        {"Bilaspur", "Bilaspur (Chhattisgarh)"}, {"Srinagar", "Srinagar (Jammu and Kashmir)"},
    };
    for (const auto& [typed, meant] : cases) {
        const std::vector<std::string> found = bearers.Of(typed);
        ASSERT_FALSE(found.empty()) << typed << " finds nothing";
        EXPECT_EQ(found.front(), meant) << typed;
    }
    // An other name that a place within a few kilometres bears as its own
    // names that place, a part of the city: New Delhi stays New Delhi's
    // alone. Farther away it is shared, the largest first.
    EXPECT_EQ(bearers.Of("New Delhi"), std::vector<std::string>{"New Delhi"});
    EXPECT_EQ(bearers.Of("Surat"), (std::vector<std::string>{"Surat", "Jalalpur (Gujarat)"}));
    // The 2013 spelling of a place the newer set respells stays an other name.
    for (const char* older : {"Ghandinagar", "Nasik", "Vishakhapatnam", "Shiliguri"})
        EXPECT_EQ(bearers.Of(older).size(), 1u) << older;
}

// Every capital of an Indian state or union territory, by the name people
// write, is the first place that bears it.
TEST_F(Content, CapitalsOfIndianStatesAndTerritories)
{
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    const Bearers bearers(india->countryId);
    // The name typed, then the place as the lists show it.
    const AtlasPlace capitals[] = {
        {"Itanagar", "Itanagar", "27N05", "93E36"},
        {"Dispur", "Dispur", "26N08", "91E48"},              {"Patna", "Patna", "25N36", "85E07"},
        {"Raipur", "Raipur (Chhattisgarh)", "21N13", "81E37"}, {"Panaji", "Panaji", "15N29", "73E49"},
        {"Gandhinagar", "Gandhinagar", "23N13", "72E40"},    {"Chandigarh", "Chandigarh", "30N44", "76E47"},
        {"Shimla", "Shimla", "31N06", "77E09"},              {"Ranchi", "Ranchi", "23N20", "85E20"},
        {"Bengaluru", "Bangalore", "12N58", "77E35"},        {"Thiruvananthapuram", "Thiruvananthapuram", "8N29", "76E56"},
        {"Bhopal", "Bhopal", "23N15", "77E24"},              {"Mumbai", "Mumbai", "19N04", "72E52"},
        {"Imphal", "Imphal", "24N48", "93E56"},              {"Shillong", "Shillong", "25N34", "91E52"},
        {"Aizawl", "Aizawl", "23N43", "92E43"},              {"Kohima", "Kohima", "25N40", "94E06"},
        {"Bhubaneswar", "Bhubaneshwar", "20N16", "85E50"},   {"Jaipur", "Jaipur", "26N55", "75E47"},
        {"Gangtok", "Gangtok", "27N19", "88E36"},            {"Chennai", "Chennai", "13N05", "80E16"},
        {"Hyderabad", "Hyderabad", "17N23", "78E27"},        {"Agartala", "Agartala", "23N50", "91E16"},
        {"Lucknow", "Lucknow", "26N50", "80E55"},            {"Dehradun", "Dehradun", "30N19", "78E02"},
        {"Kolkata", "Kolkata", "22N33", "88E21"},            {"Port Blair", "Port Blair", "11N40", "92E45"},
        {"Daman", "Daman", "20N24", "72E49"},                {"New Delhi", "New Delhi", "28N38", "77E13"},
        {"Srinagar", "Srinagar (Jammu and Kashmir)", "34N05", "74E48"}, {"Jammu", "Jammu", "32N44", "74E52"},
        {"Leh", "Leh", "34N09", "77E35"},                    {"Kavaratti", "Kavaratti", "10N34", "72E38"},
        {"Puducherry", "Puducherry", "11N56", "79E49"},
    };
    std::vector<AtlasPlace> inIndia;
    for (const AtlasPlace& c : capitals) {
        const std::vector<std::string> found = bearers.Of(c.zone);
        ASSERT_FALSE(found.empty()) << c.zone << " finds nothing";
        EXPECT_EQ(found.front(), c.place) << c.zone;
        inIndia.push_back({"India", c.place, c.latitude, c.longitude});
    }
    expectPlaces(inIndia);
    // Amravati, Maharashtra, a city of 650,000, is also written Amaravati:
    // the name is shared, and the new capital of Andhra Pradesh follows it.
    EXPECT_EQ(bearers.Of("Amaravati"), (std::vector<std::string>{"Amravati", "Amaravati"}));
    expectPlaces(std::vector<AtlasPlace>{{"India", "Amaravati", "16N30", "80E30"}});
}

// Every place of 15,000 or more people that the gazetteer lists is in the
// atlas, itself or as the place it repeats (data/places/gazetteer-towns.csv,
// as the gazetteer tool found them).
TEST_F(Content, EveryTownOfTheGazetteerIsInTheAtlas)
{
    std::ifstream towns(SourceDir() + "/data/places/gazetteer-towns.csv");
    ASSERT_TRUE(towns) << "gazetteer-towns.csv";
    std::string line;
    std::getline(towns, line);   // the header
    std::size_t rows = 0, missing = 0;
    Statement place(DatDatabase(), "select 1 from Places where [Place ID] = ?");
    while (std::getline(towns, line)) {
        ++rows;
        // Gazetteer ID, Place ID, Population, the name (which may hold commas).
        const std::size_t first = line.find(','), second = line.find(',', first + 1);
        const std::string holder = line.substr(first + 1, second - first - 1);
        place.Reset();
        if (!holder.empty()) {
            place.Bind(1, Value(std::stoll(holder)));
            if (place.Step())
                continue;
        }
        if (++missing <= 10)
            ADD_FAILURE() << "not in the atlas: " << line;
    }
    EXPECT_EQ(missing, 0u);
    EXPECT_GT(rows, 25000u);
}

// The fields of a line of a CSV file of the atlas's sources.
std::vector<std::string> CsvFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& file)
{
    std::ifstream in(SourceDir() + "/data/places/" + file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);   // the header
    while (std::getline(in, line))
        rows.push_back(CsvFields(line));
    return rows;
}

// A name as the lists compare it: its letters alone, in small letters.
std::string Letters(const std::string& name)
{
    std::string letters;
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c)))
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return letters;
}

// Kilometres between a place's stored coordinates and a point in degrees.
double KilometresFrom(long long placeId, double latitude, double longitude)
{
    Recordset place(DatDatabase(), "select Latitude, Longitude from Places where [Place ID] = ?", {placeId});
    const double lat = Degrees(place.Field(0).Text(), 'N', 'S', 90);
    const double lon = Degrees(place.Field(1).Text(), 'E', 'W', 180);
    const double east = (lon - longitude) * std::cos((lat + latitude) / 2 * M_PI / 180);
    return 111.2 * std::hypot(lat - latitude, east);
}

// A city's everyday name, that the gazetteer records as one of its names,
// is the city's even where a small place bears it as its own: the name is
// shared, the city first.
TEST_F(Content, ACitysEverydayNameIsTheCitysFirst)
{
    const struct {
        const char* zone;
        const char* typed;
        const char* city;
        const char* smaller;   // a smaller place that bears it as its own
    } cases[] = {
        {"Germany", "Frankfurt", "Frankfurt am Main", "Frankfurt (Oder)"},
        {"United Kingdom", "Newcastle", "Newcastle upon Tyne", "Newcastle"},
        {"Japan", "Yokohama", "Yokohama (Kanagawa)", "Yokohama (Aomori)"},
        {"Mexico (Mexico City)", "Puebla", "Puebla de Zaragoza", "Puebla"},
        {"Russia (Moscow)", "Rostov", "Rostov-na-Donu", "Rostov"},
        {"United States (New York)", "Washington", "Washington, D. C.", "Washington (Pennsylvania)"},
        {"United States (New York)", "Flushing", "Queens", "Flushing"},
        {"India", "Gandhinagar", "Gandhinagar", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto zone = FindCountryByName(c.zone);
        ASSERT_TRUE(zone) << c.zone;
        const std::vector<std::string> found = Bearers(zone->countryId).Of(c.typed);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), c.city);
        if (c.smaller) {
            EXPECT_NE(std::find(found.begin(), found.end(), c.smaller), found.end());
        }
    }
}

// Other names that describe a place rather than name it are none of its
// names: "India" and "Kerala" typed as places find no place of India.
TEST_F(Content, DescriptionsAreNoOtherNames)
{
    Recordset names(DatDatabase(), "select [OtherName] from PlaceNames");
    std::size_t descriptions = 0;
    for (; !names.Eof(); names.MoveNext()) {
        std::istringstream words(names.Field(0).Text());
        std::vector<std::string> list{std::istream_iterator<std::string>(words), {}};
        const bool ofOrThe = std::any_of(list.begin(), list.end(), [](const std::string& w) {
            return Letters(w) == "of" || Letters(w) == "the";
        });
        if (list.size() >= 3 && ofOrThe && ++descriptions <= 10)
            ADD_FAILURE() << names.Field(0).Text();
    }
    EXPECT_EQ(descriptions, 0u);
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    for (const char* typed : {"India", "Kerala"})
        EXPECT_EQ(Bearers(india->countryId).Of(typed), std::vector<std::string>{}) << typed;
}

// Where the newer gazetteer respells a place, the lists show the newer
// spelling; the place keeps its id and coordinates, and the older spelling
// stays an other name.
TEST_F(Content, TheNewerSpellingIsShownAndTheOlderKept)
{
    const struct {
        long long id;
        const char* shown;
        const char* older;
        const char* latitude;
        const char* longitude;
    } cases[] = {
        {1271715, "Gandhinagar", "Ghandinagar", "23N13", "72E40"},
        {1253102, "Visakhapatnam", "Vishakhapatnam", "17N41", "83E12"},
        {1848354, "Yokohama (Kanagawa)", "Yokohama-shi", "35N26", "139E38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Recordset place(DatDatabase(), "select PlaceName, Latitude, Longitude from Places where [Place ID] = ?",
                        {c.id});
        ASSERT_FALSE(place.Eof());
        EXPECT_EQ(place.Field(0).Text(), c.shown);
        EXPECT_EQ(place.Field(1).Text(), c.latitude);
        EXPECT_EQ(place.Field(2).Text(), c.longitude);
        Recordset older(DatDatabase(), "select 1 from PlaceNames where [Place ID] = ? and OtherName = ?",
                        {c.id, std::string(c.older)});
        EXPECT_FALSE(older.Eof());
    }
}

// Every seat of an Indian district (data/places/district-seats.csv: the
// state, the district, the seat by its common name and the place of the
// atlas that holds it) is that place: it bears the seat's name, as the lists
// compare names, and lies in the seat's state.
TEST_F(Content, EveryDistrictSeatOfIndiaIsInTheAtlas)
{
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    std::map<long long, PlaceEntry> places;
    for (const PlaceEntry& p : PlaceList(DatDatabase(), india->countryId))
        places.emplace(p.placeId, p);
    std::set<std::string> states;
    const auto rows = CsvRows("district-seats.csv");
    Statement division(DatDatabase(), "select Division from PlaceDivisions where [Place ID] = ?");
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        SCOPED_TRACE(row[2] + ", the seat of " + row[1] + ", " + row[0]);
        states.insert(row[0]);
        const auto at = places.find(std::stoll(row[3]));
        ASSERT_NE(at, places.end());
        const PlaceEntry& p = at->second;
        EXPECT_EQ(p.name, row[4]);
        bool bears = Letters(p.name.substr(0, p.name.find(" ("))) == Letters(row[2]);
        for (const std::string& other : p.otherNames)
            bears = bears || Letters(other) == Letters(row[2]);
        EXPECT_TRUE(bears) << p.name;
        division.Reset();
        division.Bind(1, Value(p.placeId));
        ASSERT_TRUE(division.Step());
        EXPECT_EQ(division.Column(0).Text(), row[0]);
    }
    EXPECT_GE(rows.size(), 750u);
    EXPECT_EQ(states.size(), 36u);
}

// The towns that neither GeoNames set holds, found by their common names
// within 5 km of where they lie.
TEST_F(Content, IndianTownsTheGazetteerLacksAreFound)
{
    const struct {
        const char* typed;
        double latitude, longitude;
    } towns[] = {
        {"Etah", 27.63, 78.67},       {"Ballia", 25.76, 84.15},        {"Sasaram", 24.95, 84.03},
        {"Dharwad", 15.46, 75.01},    {"Mehsana", 23.60, 72.40},       {"Tenali", 16.24, 80.64},
        {"Keonjhar", 21.63, 85.58},   {"Baripada", 21.93, 86.72},      {"Mhow", 22.55, 75.76},
        {"Thodupuzha", 9.90, 76.72},  {"Paramakudi", 9.54, 78.59},     {"Chamarajanagar", 11.92, 76.94},
    };
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    const std::vector<PlaceEntry> places = PlaceList(DatDatabase(), india->countryId);
    for (const auto& t : towns) {
        SCOPED_TRACE(t.typed);
        bool found = false;
        for (const PlaceEntry& p : places) {
            bool bears = Letters(p.name.substr(0, p.name.find(" ("))) == Letters(t.typed);
            for (const std::string& other : p.otherNames)
                bears = bears || Letters(other) == Letters(t.typed);
            found = found || (bears && KilometresFrom(p.placeId, t.latitude, t.longitude) <= 5);
        }
        EXPECT_TRUE(found);
    }
}

// The towns taken from the second source are numbered apart: above every
// GeoNames id, below the ids of the users' own places; each is in India's
// zone as its source file lists it.
TEST_F(Content, TownsOfTheSecondSourceAreNumberedApart)
{
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    const auto rows = CsvRows("added-places.csv");
    ASSERT_GT(rows.size(), 500u);
    Statement place(DatDatabase(), "select [Country ID], PlaceName, Latitude, Longitude from Places "
                                   "where [Place ID] = ?");
    for (const auto& row : rows) {
        SCOPED_TRACE(row[3]);
        const long long id = std::stoll(row[0]);
        EXPECT_GT(id, FirstAddedPlaceId);
        EXPECT_LT(id, FirstUserPlaceId);
        place.Reset();
        place.Bind(1, Value(id));
        ASSERT_TRUE(place.Step());
        EXPECT_EQ(place.Column(0).Int(), india->countryId);
        EXPECT_EQ(place.Column(2).Text(), row[4]);
        EXPECT_EQ(place.Column(3).Text(), row[5]);
    }
    Recordset others(DatDatabase(), "select count(*) from Places where [Place ID] > ?", {FirstAddedPlaceId});
    EXPECT_EQ(static_cast<std::size_t>(others.Field(0).Int()), rows.size());
}

// Each place's first-level division, and the names people write for the
// divisions after a place's name.
TEST_F(Content, DivisionsOfPlacesAndTheirOtherNames)
{
    const struct {
        const char* zone;
        const char* place;
        const char* division;
    } places[] = {
        {"India", "Kota (Rajasthan)", "Rajasthan"},
        {"India", "Gorakhpur (Uttar Pradesh)", "Uttar Pradesh"},
        {"India", "Aurangabad (Maharashtra)", "Maharashtra"},
        {"United States (New York)", "Edison (New Jersey)", "New Jersey"},
        {"United Kingdom", "Leicester", "England"},
        {"United Arab Emirates", "Dubai", "Dubai"},
        {"Canada (Toronto)", "Toronto", "Ontario"},
    };
    for (const auto& c : places) {
        SCOPED_TRACE(c.place);
        const auto zone = FindCountryByName(c.zone);
        ASSERT_TRUE(zone) << c.zone;
        const auto place = FindPlaceByName(zone->countryId, c.place);
        ASSERT_TRUE(place);
        Recordset division(DatDatabase(), "select Division from PlaceDivisions where [Place ID] = ?",
                           {place->placeId});
        ASSERT_FALSE(division.Eof());
        EXPECT_EQ(division.Field(0).Text(), c.division);
    }
    Recordset counted(DatDatabase(), "select count(*) from PlaceDivisions d join Places p "
                                     "on p.[Place ID] = d.[Place ID]");
    EXPECT_GT(counted.Field(0).Int(), 150000);

    const struct {
        const char* country;
        const char* other;
        const char* division;
    } names[] = {
        {"India", "UP", "Uttar Pradesh"},       {"India", "MP", "Madhya Pradesh"},
        {"India", "TN", "Tamil Nadu"},          {"India", "AP", "Andhra Pradesh"},
        {"India", "J&K", "Jammu and Kashmir"},  {"India", "Orissa", "Odisha"},
        {"India", "Uttaranchal", "Uttarakhand"}, {"United States", "NJ", "New Jersey"},
        {"United States", "CA", "California"},  {"Canada", "ON", "Ontario"},
        {"Canada", "BC", "British Columbia"},   {"Australia", "NSW", "New South Wales"},
        {"United Kingdom", "NI", "Northern Ireland"},
    };
    for (const auto& n : names) {
        Recordset found(DatDatabase(), "select Division from DivisionNames where Country = ? and OtherName = ?",
                        {std::string(n.country), std::string(n.other)});
        ASSERT_FALSE(found.Eof()) << n.other;
        EXPECT_EQ(found.Field(0).Text(), n.division) << n.other;
    }
    // Every division named is a division of a place of that country's zones.
    Recordset unknown(DatDatabase(),
                      "select n.Country, n.Division from DivisionNames n where not exists ("
                      "select 1 from PlaceDivisions d join Places p on p.[Place ID] = d.[Place ID] "
                      "join Countries c on c.[Country ID] = p.[Country ID] where d.Division = n.Division "
                      "and (c.Country = n.Country or c.Country like n.Country || ' (%'))");
    for (; !unknown.Eof(); unknown.MoveNext())
        ADD_FAILURE() << unknown.Field(0).Text() << ": " << unknown.Field(1).Text();
}

// Each figure belongs to a place of the atlas; most places have one.
TEST_F(Content, PopulationsOfPlaces)
{
    Recordset rs(DatDatabase(), "select count(*), sum(p.[Place ID] is null), min(n.Population) "
                                "from PlacePopulations n left join Places p on p.[Place ID] = n.[Place ID]");
    EXPECT_GT(rs.Field(0).Int(), 100000);
    EXPECT_EQ(rs.Field(1).Int(), 0) << "figures of no place";
    EXPECT_GT(rs.Field(2).Int(), 0);
    const auto india = FindCountryByName("India");
    ASSERT_TRUE(india);
    const auto mumbai = FindPlaceByName(india->countryId, "Mumbai");
    ASSERT_TRUE(mumbai);
    Recordset figure(DatDatabase(), "select Population from PlacePopulations where [Place ID] = ?",
                     {mumbai->placeId});
    ASSERT_FALSE(figure.Eof());
    EXPECT_GT(figure.Field(0).Int(), 10000000);
}

// Velantar carries its sign with the value; the months where a fixed sign
// per month goes wrong (late April, late June, late December) show it.
TEST_F(Content, VelantarCarriesTheSignOfTheEquationOfTime)
{
    auto seconds = [](int month, int day) {
        Recordset rs(DataConnection(), "select * from velantar where date=?", {std::to_string(day)});
        const std::string min = rs.Field(2 * month).Text(), sec = rs.Field(2 * month + 1).Text();
        const bool negative = min.rfind('-', 0) == 0;
        EXPECT_EQ(sec.rfind('-', 0) == 0, negative) << "minutes and seconds disagree on " << month
                                                    << "/" << day;
        return (negative ? -1 : 1) * (std::abs(std::stoi(min)) * 60 + std::abs(std::stoi(sec)));
    };
    struct Case {
        int month, day;
        int seconds;   // almanac value of apparent minus mean time
    } cases[] = {
        {2, 11, -(14 * 60 + 14)}, {4, 25, 2 * 60 + 5},  {5, 14, 3 * 60 + 39}, {6, 25, -(2 * 60 + 36)},
        {7, 26, -(6 * 60 + 32)},  {9, 1, -(5)},          {11, 3, 16 * 60 + 29}, {12, 28, -(1 * 60 + 29)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(seconds(c.month, c.day), c.seconds, 30) << c.month << "/" << c.day;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 28; ++day)
            EXPECT_LE(std::abs(seconds(month, day)), 17 * 60) << month << "/" << day;
}

TEST_F(Content, GhatChakraForEveryMoonSign)
{
    for (const char* table : {"ghat", "ghateng"}) {
        for (int sign = 1; sign <= 12; ++sign) {
            Recordset rs(DataConnection(), std::string("select * from ") + table + " where id=?", {sign});
            ASSERT_FALSE(rs.Eof()) << table << " " << sign;
            ASSERT_EQ(rs.FieldCount(), 18);
            for (int i = 1; i <= 17; ++i)
                EXPECT_FALSE(rs.Field(i).Text().empty()) << table << " " << sign << " " << i;
        }
    }
}

TEST_F(Content, SaturnPeriodsInDateOrder)
{
    static const std::regex date("[0-9]{4}-[0-9]{2}-[0-9]{2}");
    const std::set<std::string> signs = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                         "Libra", "Scorpio", "Sagittarius", "Capricorn",
                                         "Aquarius", "Pisces"};
    std::string previous;
    for (Recordset rs(DataConnection(), "select * from period"); !rs.Eof(); rs.MoveNext()) {
        const std::string d = rs.Field("Date").Text();
        EXPECT_TRUE(std::regex_match(d, date)) << d;
        EXPECT_LT(previous, d);
        EXPECT_TRUE(signs.count(rs.Field("lvm").Text())) << rs.Field("lvm").Text();
        previous = d;
    }
}

} // namespace
