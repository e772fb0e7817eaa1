#pragma once

// Zones and places as the entry form picks them: a zone is a Countries row
// (a country, or one standard zone of a country) shown with its standard
// meridian, a place a Places row of that zone. The pickers and horoscope
// files hold the rows' ids; these lookups read the data database.

#include "Database.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

struct ZoneEntry {
    long long countryId = 0;
    std::string description;   // the name, a blank and the meridian in brackets: "India [82E30]"
    std::vector<std::string> otherNames;   // the country's common names ("USA"), table CountryNames
    // The zone's own names: its name, and the country's when the zone is one
    // of several ("Canada (Toronto)" and "Canada").
    std::vector<std::string> names;
    long long places = 0;   // how many places the zone holds
};

struct PlaceEntry {
    long long placeId = 0;
    std::string name;
    std::vector<std::string> otherNames;   // official and former names ("Bombay"), table PlaceNames
    long long population = 0;   // table PlacePopulations; 0 when the atlas gives no figure
    std::string division = {};   // its first-level division ("Rajasthan"), table PlaceDivisions; empty when none
};

struct CountryRow {
    long long countryId = 0;
    std::string name;
    std::string zone;          // standard meridian as coordinate text, as 82E30
};

struct PlaceRow {
    long long placeId = 0;
    long long countryId = 0;
    std::string name;
    std::string latitude;      // coordinate text, as 28N39
    std::string longitude;     // coordinate text, as 77E13
};

// The zone list of the pickers, in name order (CompareNames), each zone with the other
// names of its country (the name before a bracketed zone: "United States"
// of "United States (Chicago)").
std::vector<ZoneEntry> ZoneList(Database& data);
// The place list of the pickers for one zone, in name order (CompareNames),
// each place with its population, its division and its other names, unless
// these are left for later (the place picker reads them when the first
// letter is typed). A data database without the tables of other names,
// populations or divisions (one made before them) gives the names alone.
enum class PlaceDetails { Read, Later };
std::vector<PlaceEntry> PlaceList(Database& data, long long countryId, PlaceDetails details = PlaceDetails::Read);
// The other names of a zone's places, each handed with its place's id as the
// engine holds it (valid during the call), a place's names one after another.
void PlaceOtherNames(Database& data, long long countryId,
                     const std::function<void(long long placeId, std::string_view name)>& each);
// The population and the division of each place of a zone that the file
// gives either (0 and empty when it gives none).
void PlaceFigures(Database& data, long long countryId,
                  const std::function<void(long long placeId, long long population, std::string_view division)>& each);

// The other names and abbreviations of a country's first-level divisions
// ("UP" and "U.P." of "Uttar Pradesh"), by division, as table DivisionNames
// keeps them for the country as the zone list names it before a bracket
// ("United States" of "United States (Chicago)"). None in a file without
// the table.
std::map<std::string, std::vector<std::string>> DivisionNames(Database& data, const std::string& country);
// The name of a zone's country: its name before a bracketed zone.
std::string CountryOfZone(const std::string& zone);

// Why a zone's meridian or a place's latitude and longitude, as stored, can
// cast no chart (a text the editors would refuse): the row's name, the field
// and what is wrong. Empty when the stored texts are sound.
std::string DamagedCoordinates(const CountryRow& zone);
std::string DamagedCoordinates(const PlaceRow& place);

// A zone by id read straight from the data database, leaving the shared
// cursors where they are.
std::optional<CountryRow> ReadCountry(Database& data, long long countryId);

// Lookups by id or name through the shared cursors of the open data database
// (they leave the cursor on the row found, with the index they need).
std::optional<CountryRow> FindCountry(long long countryId);
std::optional<CountryRow> FindCountryByName(const std::string& name);
std::optional<PlaceRow> FindPlace(long long placeId);
std::optional<PlaceRow> FindPlaceByName(long long countryId, const std::string& name);

} // namespace tarvik
