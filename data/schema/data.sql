-- Tarvik-Dat.MDB: the places and zones the entry form picks from; the only
-- database the program writes (through the places and time-zones editors).
-- Ids are AUTOINCREMENT so that an id, once used, is never given again: a
-- horoscope file stores them. Text compares without regard to letter case.
-- An index N of table T is named "T.N".

CREATE TABLE Countries (
    "Country ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Country"    TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    "Zone"       TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Countries.PrimaryKey" ON Countries ("Country ID");
CREATE INDEX "Countries.Country" ON Countries ("Country");

CREATE TABLE Places (
    "Place ID"   INTEGER PRIMARY KEY AUTOINCREMENT,
    "Country ID" INTEGER NOT NULL DEFAULT 0,
    "PlaceName"  TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    "Latitude"   TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    "Longitude"  TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Places.PrimaryKey" ON Places ("Place ID");
CREATE INDEX "Places.Place" ON Places ("Country ID", "PlaceName");

-- Other names of places: the names the gazetteer records for a place that
-- people type (former and official names, other spellings), and a few kept
-- by hand that it lacks, by which the place picker finds a place it lists
-- by PlaceName. PlaceName repeats the name the list shows, so that the
-- source reads as "Mumbai is also Bombay"; the program reads only the id
-- and OtherName, both of which the index holds, so that a zone's list reads
-- its places' names from the index alone.
CREATE TABLE PlaceNames (
    "Place ID"   INTEGER NOT NULL,
    "PlaceName"  TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    "OtherName"  TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX "PlaceNames.Place" ON PlaceNames ("Place ID", "OtherName");

-- The number of people of each place as the gazetteer gives it, by which
-- the place picker lists the places that share a name largest first. A
-- place without a figure has no row. A table of its own, so that Places
-- stays as horoscope files and users' copies know it.
CREATE TABLE PlacePopulations ("Place ID" INTEGER PRIMARY KEY, Population INTEGER NOT NULL);

-- Common names of countries ("USA", "England"), by which the zone picker
-- finds every zone of the country: Country is the name the zone list shows
-- before a bracketed zone, as "United States" of "United States (Chicago)".
CREATE TABLE CountryNames (
    "Country"    TEXT COLLATE NOCASE NOT NULL,
    "OtherName"  TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX "CountryNames.Country" ON CountryNames ("Country");

-- The first-level division (state, province, nation, emirate) each place
-- lies in, by its English name as the gazetteer gives it ("Rajasthan",
-- "New Jersey", "England"), by which the place picker narrows a name typed
-- with its state after it. A place the gazetteer puts in no division has no
-- row.
CREATE TABLE PlaceDivisions ("Place ID" INTEGER PRIMARY KEY, "Division" TEXT COLLATE NOCASE NOT NULL);

-- The other names and common abbreviations of divisions that people write
-- after a place's name ("UP", "NJ", "Orissa"), by the country as the zone
-- list names it before a bracketed zone (as CountryNames) and the division
-- as PlaceDivisions names it. A division's own name needs no row.
CREATE TABLE DivisionNames (
    "Country"    TEXT COLLATE NOCASE NOT NULL,
    "Division"   TEXT COLLATE NOCASE NOT NULL,
    "OtherName"  TEXT COLLATE NOCASE NOT NULL
);
CREATE INDEX "DivisionNames.Country" ON DivisionNames ("Country");
