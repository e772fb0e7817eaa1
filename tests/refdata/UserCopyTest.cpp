// The user's copy of the data database and a newer atlas: the rows the user
// added, changed or deleted stay as the user left them, every other row
// takes the atlas's.

#include "DamagedDatabases.h"
#include "EditingFixture.h"
#include "RefdataFixture.h"

#include "DbBuilder.h"
#include "core/FileWrite.h"
#include "refdata/CopyDraft.h"
#include "refdata/Database.h"
#include "refdata/Databases.h"
#include "refdata/TableCursor.h"
#include "refdata/UserCopy.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <latch>
#include <thread>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

struct Atlas {
    const char* countries;
    const char* places;
    const char* placeNames;
    const char* populations;
    const char* divisions = "Place ID,Division\n";
    const char* divisionNames = "Country,Division,OtherName\n";
};

// The editors' zones and places, as an older package delivered them.
const Atlas OldAtlas{EditingCountries, EditingPlaces, "Place ID,PlaceName,OtherName\n",
                     "Place ID,Population\n21,9925891\n"};

// Kabul corrected, Herat renamed, Delhi moved, agra dropped, Nepal dropped
// with Kathmandu, Antarctica dropped, Pune added, Bhutan added with Thimphu,
// Mumbai's former name added, the figures of Mumbai renewed and of Pune
// and Thimphu added.
const Atlas NewAtlas{
    "Country ID,Country,Zone\n"
    "100,Afghanistan,67E30\n"
    "200,India,82E30\n"
    "500,Bhutan,90E00\n",
    "Place ID,Country ID,PlaceName,Latitude,Longitude\n"
    "11,100,Kabul,34N32,69E10\n"
    "12,100,Herat City,34N20,62E12\n"
    "21,200,Mumbai,18N58,72E50\n"
    "22,200,Delhi,28N40,77E13\n"
    "24,200,Pune,18N31,73E51\n"
    "51,500,Thimphu,27N28,89E38\n",
    "Place ID,PlaceName,OtherName\n"
    "21,Mumbai,Bombay\n",
    "Place ID,Population\n"
    "21,12691836\n"
    "24,3124458\n"
    "51,79185\n",
};

void BuildAtlas(const ScratchFolder& folder, const std::string& file, const Atlas& atlas)
{
    const std::pair<const char*, const char*> tables[] = {{"Countries", atlas.countries},
                                                          {"Places", atlas.places},
                                                          {"PlaceNames", atlas.placeNames},
                                                          {"CountryNames", "Country,OtherName\n"},
                                                          {"PlacePopulations", atlas.populations},
                                                          {"PlaceDivisions", atlas.divisions},
                                                          {"DivisionNames", atlas.divisionNames}};
    dbbuild::BuildPlan plan{file, SourceDir() + "/data/schema/data.sql", {}, {}};
    for (const auto& [table, csv] : tables) {
        const std::string source = std::string(table) + ".csv";
        folder.Write(source, csv);
        plan.tables.push_back({table, folder.File(source)});
    }
    dbbuild::BuildDatabase(plan);
}

// Every row of a query, its fields joined by commas; an id the user's rows
// are numbered from reads "user".
std::vector<std::string> Rows(Database& db, const std::string& sql)
{
    std::vector<std::string> rows;
    for (Recordset rs(db, sql); !rs.Eof(); rs.MoveNext()) {
        std::string row;
        for (int f = 0; f < rs.FieldCount(); ++f) {
            const Value v = rs.Field(f);
            const bool usersId = !v.IsText() && v.Int() >= FirstUserZoneId;
            row += (f ? "," : "") + (usersId ? std::string("user") : v.Text());
        }
        rows.push_back(row);
    }
    return rows;
}

const char* const AllPlaces =
    "SELECT \"Place ID\", \"Country ID\", PlaceName, Latitude, Longitude FROM Places ORDER BY \"Place ID\"";
const char* const Populations = "SELECT \"Place ID\", CAST(Population AS TEXT) FROM PlacePopulations ORDER BY \"Place ID\"";
const char* const AllZones = "SELECT \"Country ID\", Country, Zone FROM Countries ORDER BY \"Country ID\"";

class UserCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildAtlas(scratch, delivered, OldAtlas);
        ASSERT_EQ(DataDatabasePath(program.Path().string(), userFolder, false), copy);
    }

    std::vector<std::string> CopysPlaces() const
    {
        Database db(copy, OpenMode::ReadOnly);
        return Rows(db, AllPlaces);
    }

    // Why the copy could not be brought up to date with the delivered file.
    DbError RefusedUpgrade(Database& db) const
    {
        try {
            BringUpToDate(db, delivered);
        } catch (const DbError& e) {
            return e;
        }
        ADD_FAILURE() << "the atlas was taken";
        return DbError({}, "");
    }

    // The delivered file replaced by a newer package's.
    void InstallNewAtlas()
    {
        BuildAtlas(scratch, delivered + ".new", NewAtlas);
        fs::rename(delivered + ".new", delivered);
    }

    ScratchFolder program, user, scratch;
    const std::string delivered = program.File(std::string(DataDatabaseFile));
    const std::string userFolder = user.File("Tarvik");
    const std::string copy = userFolder + "/" + std::string(DataDatabaseFile);
};

TEST_F(UserCopy, ANewerAtlasKeepsTheUsersRowsAndTakesTheRest)
{
    {
        // The user's work, partly through the editors' cursor, partly as any
        // other program (an SQLite browser) would write it.
        Database db(copy, OpenMode::ReadWrite);
        EXPECT_TRUE(UpToDateWith(db, delivered));
        TableCursor places(db, "Places");
        places.SetIndex("PrimaryKey");
        places.Seek("=", {Value(12)});
        places.Edit();
        places.SetField("Latitude", Value("34N21"));
        places.Update();
        places.AddNew();
        places.SetField("Country ID", Value(200));
        places.SetField("PlaceName", Value("Lonavala"));
        places.SetField("Latitude", Value("18N45"));
        places.SetField("Longitude", Value("73E24"));
        places.Update();
        db.Execute("DELETE FROM Places WHERE \"Place ID\" = 22");
        db.Execute("INSERT INTO Places (\"Country ID\", PlaceName, Latitude, Longitude) "
                   "VALUES (400, 'McMurdo', '77S51', '166E40')");
        db.Execute("UPDATE Countries SET Zone = '67E00' WHERE \"Country ID\" = 100");
        // A copy of an earlier version, made before the atlas had figures.
        db.Execute("DROP TABLE PlacePopulations");
    }
    InstallNewAtlas();

    Database db(copy, OpenMode::ReadWrite);
    EXPECT_FALSE(UpToDateWith(db, delivered));
    BringUpToDate(db, delivered);
    EXPECT_TRUE(UpToDateWith(db, delivered));

    const std::vector<std::string> places{
        "11,100,Kabul,34N32,69E10",      // corrected by the atlas
        "12,100,Herat,34N21,62E12",      // the user's correction, not the atlas's new name
        "21,200,Mumbai,18N58,72E50",     // the same in both
        "24,200,Pune,18N31,73E51",       // new in the atlas
        "51,500,Thimphu,27N28,89E38",    // new, in a new zone
        "user,200,Lonavala,18N45,73E24", // added by the user
        "user,400,McMurdo,77S51,166E40", // added by the user, in a zone the atlas dropped
    };
    // Delhi stays deleted; agra and Kathmandu went with the atlas.
    EXPECT_EQ(Rows(db, AllPlaces), places);
    const std::vector<std::string> zones{
        "100,Afghanistan,67E00", // the user's meridian
        "200,India,82E30",
        "400,Antarctica,0E00",   // dropped by the atlas, but the user's place is in it
        "500,Bhutan,90E00",
    };
    EXPECT_EQ(Rows(db, AllZones), zones);
    EXPECT_EQ(Rows(db, "SELECT \"Place ID\", OtherName FROM PlaceNames"), std::vector<std::string>{"21,Bombay"});
    EXPECT_EQ(Rows(db, Populations), (std::vector<std::string>{"21,12691836", "24,3124458", "51,79185"}));

    // What the user does next is recorded as before, and the next newer
    // atlas leaves it too.
    db.Execute("UPDATE Places SET Latitude = '18N32' WHERE \"Place ID\" = 24");
    BuildAtlas(scratch, delivered + ".new", NewAtlas);
    fs::rename(delivered + ".new", delivered);
    BringUpToDate(db, delivered);
    EXPECT_EQ(Rows(db, "SELECT Latitude FROM Places WHERE \"Place ID\" = 24"), std::vector<std::string>{"18N32"});
}

// A copy made before copies recorded their user's rows: whatever differs
// from the new atlas, and whatever it lacks, may be the user's and stays so:
// a place the user deleted does not come back (nor, since the copy cannot
// tell them apart, do the atlas's new places and zones come in).
TEST_F(UserCopy, ACopyThatRecordedNothingKeepsEveryDifference)
{
    fs::remove(copy);
    fs::copy_file(delivered, copy);
    {
        Database db(copy, OpenMode::ReadWrite);
        EXPECT_FALSE(UpToDateWith(db, delivered));
        db.Execute("UPDATE Places SET Latitude = '28N38' WHERE \"Place ID\" = 22");
        db.Execute("DELETE FROM Places WHERE \"Place ID\" = 12");
        db.Execute("DROP TABLE PlaceNames");   // older than the table of other names
    }
    InstallNewAtlas();

    Database db(copy, OpenMode::ReadWrite);
    BringUpToDate(db, delivered);
    const std::vector<std::string> places{
        "11,100,Kabul,34N31,69E11",      // differs from the new atlas: may be the user's
        "21,200,Mumbai,18N58,72E50",
        "22,200,Delhi,28N38,77E13",
        "23,200,agra,27N11,78E01",
        "31,300,Kathmandu,27N42,85E19",
    };
    EXPECT_EQ(Rows(db, AllPlaces), places);
    const std::vector<std::string> zones{"100,Afghanistan,67E30", "200,India,82E30", "300,Nepal,86E15",
                                         "400,Antarctica,0E00"};
    EXPECT_EQ(Rows(db, AllZones), zones);
    EXPECT_EQ(Rows(db, "SELECT \"Place ID\", OtherName FROM PlaceNames"), std::vector<std::string>{"21,Bombay"});
    EXPECT_EQ(Rows(db, Populations), (std::vector<std::string>{"21,12691836", "24,3124458", "51,79185"}));
    // Herat stays deleted at the next newer atlas too.
    BuildAtlas(scratch, delivered + ".new", NewAtlas);
    fs::rename(delivered + ".new", delivered);
    BringUpToDate(db, delivered);
    EXPECT_EQ(Rows(db, AllPlaces), places);
    // From now on the copy records; a place the user adds is numbered apart.
    db.Execute("INSERT INTO Places (\"Country ID\", PlaceName) VALUES (200, 'Lonavala')");
    EXPECT_EQ(Rows(db, "SELECT \"Table\", \"Row ID\" FROM UserRows WHERE \"Row ID\" >= 1000000"),
              std::vector<std::string>{"Places,user"});
}

// An atlas that respells places and adds towns from another source,
// numbered from 900,000,001, over one that did not.
const Atlas SpelledAtlas{
    EditingCountries,
    "Place ID,Country ID,PlaceName,Latitude,Longitude\n"
    "21,200,Mumbai,18N58,72E50\n"
    "25,200,Ghandinagar,23N13,72E40\n"
    "26,200,Nasik,19N59,73E47\n",
    "Place ID,PlaceName,OtherName\n",
    "Place ID,Population\n",
};
const Atlas RespeltAtlas{
    EditingCountries,
    "Place ID,Country ID,PlaceName,Latitude,Longitude\n"
    "21,200,Mumbai,18N58,72E50\n"
    "25,200,Gandhinagar,23N13,72E40\n"
    "26,200,Nashik,19N59,73E47\n"
    "900000001,200,Etah,27N37,78E40\n"
    "900000002,200,Ballia,25N45,84E08\n",
    "Place ID,PlaceName,OtherName\n"
    "25,Gandhinagar,Ghandinagar\n"
    "26,Nashik,Nasik\n",
    "Place ID,Population\n",
    "Place ID,Division\n"
    "21,Maharashtra\n"
    "25,Gujarat\n"
    "26,Maharashtra\n"
    "900000001,Uttar Pradesh\n"
    "900000002,Uttar Pradesh\n",
    "Country,Division,OtherName\n"
    "India,Uttar Pradesh,UP\n",
};

// The newer spelling reaches every place the user never touched, keeping
// its id and coordinates; the towns the atlas adds come in beside the
// user's own places, which stay whatever their ids; the tables of
// divisions reach a copy made before them.
TEST_F(UserCopy, ANewerAtlasBringsItsSpellingsAndTownsBesideTheUsersRows)
{
    BuildAtlas(scratch, delivered, SpelledAtlas);
    fs::remove(copy);
    ASSERT_EQ(DataDatabasePath(program.Path().string(), userFolder, false), copy);
    {
        Database db(copy, OpenMode::ReadWrite);
        db.Execute("UPDATE Places SET PlaceName = 'Nasik Road' WHERE \"Place ID\" = 26");
        db.Execute("INSERT INTO Places (\"Country ID\", PlaceName, Latitude, Longitude) "
                   "VALUES (200, 'Lonavala', '18N45', '73E24')");
        // A row of the user's that another program numbered as the atlas's next town.
        db.Execute("INSERT INTO Places (\"Place ID\", \"Country ID\", PlaceName, Latitude, Longitude) "
                   "VALUES (900000002, 200, 'Khandala', '18N45', '73E22')");
        db.Execute("DROP TABLE PlaceDivisions; DROP TABLE DivisionNames");
    }
    BuildAtlas(scratch, delivered + ".new", RespeltAtlas);
    fs::rename(delivered + ".new", delivered);

    Database db(copy, OpenMode::ReadWrite);
    BringUpToDate(db, delivered);
    const std::vector<std::string> places{
        "21,200,Mumbai,18N58,72E50",
        "25,200,Gandhinagar,23N13,72E40",   // the newer spelling, the same place
        "26,200,Nasik Road,19N59,73E47",    // the user's name stays
        "user,200,Etah,27N37,78E40",        // a town of the other source
        "user,200,Khandala,18N45,73E22",    // the user's, under the atlas's id
        "user,200,Lonavala,18N45,73E24",    // the user's, numbered apart
    };
    EXPECT_EQ(Rows(db, AllPlaces), places);
    EXPECT_EQ(Rows(db, "SELECT \"Place ID\" FROM Places WHERE PlaceName IN ('Etah', 'Khandala')"),
              (std::vector<std::string>{"user", "user"}));
    Recordset ids(db, "SELECT \"Place ID\" FROM Places WHERE PlaceName = 'Etah' OR PlaceName = 'Khandala' "
                      "ORDER BY PlaceName");
    EXPECT_EQ(ids.Field(0).Int(), 900000001);
    EXPECT_EQ(Rows(db, "SELECT \"Place ID\", Division FROM PlaceDivisions WHERE \"Place ID\" < 100 "
                       "ORDER BY \"Place ID\""),
              (std::vector<std::string>{"21,Maharashtra", "25,Gujarat", "26,Maharashtra"}));
    EXPECT_EQ(Rows(db, "SELECT Country, Division, OtherName FROM DivisionNames"),
              std::vector<std::string>{"India,Uttar Pradesh,UP"});
    // The next place the user adds is numbered above the atlas's towns.
    db.Execute("INSERT INTO Places (\"Country ID\", PlaceName) VALUES (200, 'Matheran')");
    Recordset next(db, "SELECT \"Place ID\" FROM Places WHERE PlaceName = 'Matheran'");
    EXPECT_GT(next.Field(0).Int(), FirstUserPlaceId);
}

// A copy made before copies recorded their user's rows: a place that
// differs from the atlas in its name alone, where the atlas gives that name
// as the place's other name, holds the earlier spelling and takes the new
// one; a place that differs otherwise stays the user's, and so do the
// places the user added, numbered just above the atlas of their day.
TEST_F(UserCopy, ACopyThatRecordedNothingTakesTheNewerSpellings)
{
    BuildAtlas(scratch, delivered, SpelledAtlas);
    fs::remove(copy);
    fs::copy_file(delivered, copy);
    {
        Database db(copy, OpenMode::ReadWrite);
        db.Execute("UPDATE Places SET Latitude = '20N00' WHERE \"Place ID\" = 26");
        db.Execute("INSERT INTO Places (\"Country ID\", PlaceName, Latitude, Longitude) "
                   "VALUES (200, 'Lonavala', '18N45', '73E24')");
    }
    BuildAtlas(scratch, delivered + ".new", RespeltAtlas);
    fs::rename(delivered + ".new", delivered);

    Database db(copy, OpenMode::ReadWrite);
    BringUpToDate(db, delivered);
    const std::vector<std::string> places{
        "21,200,Mumbai,18N58,72E50",
        "25,200,Gandhinagar,23N13,72E40",
        "26,200,Nasik,20N00,73E47",
        "27,200,Lonavala,18N45,73E24",
    };
    EXPECT_EQ(Rows(db, AllPlaces), places);
}

// The copy made at the first start stands as a plain copy of the same atlas
// brought up to date: the same tables, triggers, records, numbering and rows.
TEST_F(UserCopy, TheFirstCopyStandsAsAPlainCopyBroughtUpToDate)
{
    const std::string plain = scratch.File("plain copy");
    fs::copy_file(delivered, plain);
    {
        Database db(plain, OpenMode::ReadWrite);
        BringUpToDate(db, delivered);
    }
    Database first(copy, OpenMode::ReadOnly), brought(plain, OpenMode::ReadOnly);
    for (const char* query : {"SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name",
                              "SELECT name, seq FROM sqlite_sequence ORDER BY name",
                              "SELECT * FROM UserRows", "SELECT * FROM DeliveredAtlas", AllPlaces, AllZones,
                              "SELECT * FROM PlaceNames", "SELECT * FROM CountryNames", Populations}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Rows(first, query), Rows(brought, query));
    }
}

// A delivered file that cannot be read changes nothing in the copy.
TEST_F(UserCopy, ADamagedAtlasLeavesTheCopyAsItWas)
{
    {
        Database db(copy, OpenMode::ReadWrite);
        db.Execute("UPDATE Places SET Latitude = '34N21' WHERE \"Place ID\" = 12");
    }
    const std::vector<std::string> before = CopysPlaces();
    program.Write(std::string(DataDatabaseFile), "not a database, only text that looks like one\n");
    Database db(copy, OpenMode::ReadWrite);
    EXPECT_FALSE(UpToDateWith(db, delivered));
    EXPECT_THROW(BringUpToDate(db, delivered), DbError);
    EXPECT_EQ(Rows(db, AllPlaces), before);
    EXPECT_EQ(Rows(db, "PRAGMA database_list").size(), 1u) << "the atlas is still attached";
    fs::remove(delivered);
    EXPECT_THROW(BringUpToDate(db, delivered), DbError);
    EXPECT_FALSE(fs::exists(delivered)) << "the missing atlas was created";
}

// The installed atlas, not the user's copy, is named when the atlas is
// damaged where only a read of its rows finds it (pages in the middle
// overwritten), and the copy stays as it was.
TEST_F(UserCopy, AnAtlasDamagedDeepInsideIsToldByItsOwnName)
{
    const std::vector<std::string> before = CopysPlaces();
    fs::copy_file(fs::path(BinDir()) / std::string(DataDatabaseFile), delivered + ".new");
    const long page = PageSize(delivered + ".new");
    const long pages = static_cast<long>(fs::file_size(delivered + ".new")) / page;
    ASSERT_GT(pages, 200);
    Overwrite(delivered + ".new", pages / 2 * page, Noise(static_cast<std::size_t>(50 * page)));
    fs::rename(delivered + ".new", delivered);

    Database db(copy, OpenMode::ReadWrite);
    const DbError e = RefusedUpgrade(db);
    SCOPED_TRACE(e.what());
    EXPECT_EQ(e.File(), delivered);
    EXPECT_EQ(e.Fault(), DbFault::Damaged);
    EXPECT_NE(std::string(e.what()).find("\"" + delivered + "\""), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find(copy), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find("***"), std::string::npos) << "the engine's report is no words";
    EXPECT_EQ(Rows(db, AllPlaces), before);
    EXPECT_FALSE(UpToDateWith(db, delivered));
}

// An atlas with no places, or far fewer than the copy took from the atlas
// before, is no newer package but a broken one: it is refused, saying so,
// and the places the user never touched stay.
TEST_F(UserCopy, AnAtlasEmptiedOrFarSmallerIsRefused)
{
    const struct {
        const char* what;
        const char* places;
        const char* zones;
    } atlases[] = {
        {"no places", "Place ID,Country ID,PlaceName,Latitude,Longitude\n", EditingCountries},
        {"one place of six", "Place ID,Country ID,PlaceName,Latitude,Longitude\n11,100,Kabul,34N31,69E11\n",
         EditingCountries},
        {"no zones", EditingPlaces, "Country ID,Country,Zone\n"},
    };
    {
        Database db(copy, OpenMode::ReadWrite);
        db.Execute("DELETE FROM Places WHERE \"Place ID\" = 22");
    }
    const std::vector<std::string> before = CopysPlaces();
    for (const auto& atlas : atlases) {
        SCOPED_TRACE(atlas.what);
        BuildAtlas(scratch, delivered + ".new",
                   {atlas.zones, atlas.places, "Place ID,PlaceName,OtherName\n", "Place ID,Population\n"});
        fs::rename(delivered + ".new", delivered);
        Database db(copy, OpenMode::ReadWrite);
        const DbError e = RefusedUpgrade(db);
        SCOPED_TRACE(e.what());
        EXPECT_EQ(e.File(), delivered);
        EXPECT_NE(std::string(e.what()).find("\"" + delivered + "\""), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("incomplete"), std::string::npos);
        EXPECT_EQ(Rows(db, AllPlaces), before);
        EXPECT_FALSE(UpToDateWith(db, delivered));
    }
}

// A copy that refuses the atlas's rows (a rule of the user's own, added with
// an SQLite browser) is told in words, naming the copy and the rule's
// reason, never as the statements of the upgrade; the copy stays as it was.
TEST_F(UserCopy, ACopyThatRefusesTheAtlasIsToldInWords)
{
    {
        Database db(copy, OpenMode::ReadWrite);
        db.Execute("CREATE TRIGGER \"only mine\" BEFORE INSERT ON Places BEGIN "
                   "SELECT RAISE(ABORT, 'only places of my own'); END;");
    }
    const std::vector<std::string> before = CopysPlaces();
    InstallNewAtlas();
    Database db(copy, OpenMode::ReadWrite);
    const DbError e = RefusedUpgrade(db);
    const std::string told = e.what();
    SCOPED_TRACE(told);
    EXPECT_EQ(e.File(), copy);
    EXPECT_EQ(told.rfind("The database file \"" + copy + "\" ", 0), 0u);
    EXPECT_NE(told.find("only places of my own"), std::string::npos);
    for (const char* sql : {"INSERT", "SELECT", "main.", "Cannot run"})
        EXPECT_EQ(told.find(sql), std::string::npos) << sql;
    EXPECT_EQ(Rows(db, AllPlaces), before);
    EXPECT_FALSE(UpToDateWith(db, delivered));
}

// A first start checks the installed atlas as a refresh does: one damaged
// (where only a read of its pages finds it, or through and through) or
// without places or zones is named as the installed file, in words that say
// what to do, and no copy is made of it (a damaged copy would be told as the
// user's own file, and made again from the same atlas once removed). The
// engine's report of the damage goes to the log.
TEST(FirstStarts, ADamagedOrIncompleteInstalledAtlasIsNamedAndNotCopied)
{
    const auto damagedDeepInside = [](const std::string& file) {
        fs::copy_file(fs::path(BinDir()) / std::string(DataDatabaseFile), file);
        const long page = PageSize(file);
        const long pages = static_cast<long>(fs::file_size(file)) / page;
        Overwrite(file, pages / 2 * page, Noise(static_cast<std::size_t>(50 * page)));
    };
    const struct {
        const char* what;
        std::function<void(const ScratchFolder&, const std::string&)> make;
        bool damaged;
    } atlases[] = {
        {"damaged deep inside", [&](const ScratchFolder&, const std::string& file) { damagedDeepInside(file); }, true},
        {"noise", [](const ScratchFolder&, const std::string& file) { std::ofstream(file) << Noise(8192); }, true},
        {"no places",
         [](const ScratchFolder& scratch, const std::string& file) {
             BuildAtlas(scratch, file, {EditingCountries, "Place ID,Country ID,PlaceName,Latitude,Longitude\n",
                                        "Place ID,PlaceName,OtherName\n", "Place ID,Population\n"});
         },
         false},
        {"no zones",
         [](const ScratchFolder& scratch, const std::string& file) {
             BuildAtlas(scratch, file, {"Country ID,Country,Zone\n", EditingPlaces, "Place ID,PlaceName,OtherName\n",
                                        "Place ID,Population\n"});
         },
         false},
    };
    for (const auto& atlas : atlases) {
        SCOPED_TRACE(atlas.what);
        ScratchFolder program, user, scratch;
        const std::string delivered = program.File(std::string(DataDatabaseFile));
        atlas.make(scratch, delivered);
        const std::string userFolder = user.File("Tarvik");
        ::testing::internal::CaptureStderr();
        std::optional<DbError> refused;
        try {
            DataDatabasePath(program.Path().string(), userFolder, false);
        } catch (const DbError& e) {
            refused = e;
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(refused) << "a copy was made";
        const std::string told = refused->what();
        SCOPED_TRACE(told);
        EXPECT_EQ(refused->File(), delivered);
        EXPECT_NE(told.find("The database file \"" + delivered + "\" installed with the program is " +
                            (atlas.damaged ? "damaged" : "incomplete")),
                  std::string::npos);
        EXPECT_NE(told.find("sudo apt install --reinstall tarvik-data"), std::string::npos);
        EXPECT_EQ(refused->Fault() == DbFault::Damaged, atlas.damaged);
        for (const char* engine : {"***", "btree", "error code", "malformed"})
            EXPECT_EQ(told.find(engine), std::string::npos) << engine;
        EXPECT_EQ(log.find(delivered) != std::string::npos, atlas.damaged) << log;
        EXPECT_FALSE(fs::exists(userFolder)) << "a copy or its folder was made";
    }
}

// Two first starts at once (a double click twice) with the program folder
// read-only: each makes its own draft, whoever puts it in place first wins
// and the other opens that copy. Every round ends with one sound copy,
// holding the atlas's places and its records, and both starts go on.
TEST(FirstStarts, TwoAtOnceLeaveOneSoundCopyAndBothGoOn)
{
    ScratchFolder program, user, scratch;
    const std::string delivered = program.File(std::string(DataDatabaseFile));
    BuildAtlas(scratch, delivered, OldAtlas);
    const std::vector<std::string> atlasPlaces = [&] {
        Database db(delivered, OpenMode::ReadOnly);
        return Rows(db, AllPlaces);
    }();
    const fs::perms installed = fs::status(program.Path()).permissions();
    fs::permissions(program.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string userFolder = user.File("Tarvik " + std::to_string(round));
        const std::string copy = userFolder + "/" + std::string(DataDatabaseFile);
        std::latch together(2);
        std::string used[2], problem[2];
        auto start = [&](int which) {
            together.arrive_and_wait();
            try {
                used[which] = DataDatabasePath(program.Path().string(), userFolder, false);
                Database db(used[which], OpenMode::ReadWrite);
                db.Execute("UPDATE Places SET Latitude = Latitude WHERE 0");
            } catch (const std::exception& e) {
                problem[which] = e.what();
            }
        };
        std::thread first(start, 0), second(start, 1);
        first.join();
        second.join();
        for (int which : {0, 1}) {
            EXPECT_EQ(problem[which], "");
            EXPECT_EQ(used[which], copy);
        }
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(userFolder))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{std::string(DataDatabaseFile)}) << "a draft was left";
        Database db(copy, OpenMode::ReadWrite);
        EXPECT_TRUE(UpToDateWith(db, delivered));
        EXPECT_EQ(Rows(db, AllPlaces), atlasPlaces);
        db.Execute("DELETE FROM Places WHERE \"Place ID\" = 22");
        EXPECT_EQ(Rows(db, "SELECT \"Table\", \"Row ID\" FROM UserRows"), std::vector<std::string>{"Places,22"});
    }
    fs::permissions(program.Path(), installed);
}

// A start making the copy in a process of its own, stopped while it holds
// its draft: the delivered file copied into it and the draft open as a
// database, in the middle of a transaction (so that SQLite's journal is
// beside it) or with the connection closed again, as just before the draft
// is put in place.
class StartMakingTheCopy {
public:
    enum Moment { InATransaction, ConnectionClosed };

    StartMakingTheCopy(const std::string& delivered, const std::string& copy, Moment moment)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            Hold(delivered, copy, moment, ready[1]);
            ::_exit(1);
        }
        ::close(ready[1]);
        char answer[4096] = {};
        const ssize_t n = ::read(ready[0], answer, sizeof answer - 1);
        ::close(ready[0]);
        draft_ = n > 0 ? std::string(answer, static_cast<std::size_t>(n)) : std::string();
    }
    ~StartMakingTheCopy() { Kill(); }
    StartMakingTheCopy(const StartMakingTheCopy&) = delete;
    StartMakingTheCopy& operator=(const StartMakingTheCopy&) = delete;

    // The draft it holds; empty when it could not make one.
    const std::string& Draft() const { return draft_; }

    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    // In the child: tells the draft's name once it stands at the moment
    // asked for, and waits to be killed.
    [[noreturn]] static void Hold(const std::string& delivered, const std::string& copy, Moment moment, int ready)
    {
        const CopyDraft draft(copy);
        std::ifstream in(delivered, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (draft.Descriptor() < 0 || WriteAll(draft.Descriptor(), bytes) != 0)
            ::_exit(1);
        std::optional<Database> made;
        try {
            made.emplace(draft.Path(), OpenMode::ReadWrite);
            made->Execute("BEGIN IMMEDIATE");
            made->Execute("DELETE FROM Places");
            if (moment == ConnectionClosed) {
                made->Execute("COMMIT");
                made.reset();
            }
        } catch (const DbError&) {
            ::_exit(1);
        }
        if (WriteAll(ready, draft.Path()) != 0)
            ::_exit(1);
        ::close(ready);
        for (;;)
            ::pause();
    }

    pid_t pid_ = -1;
    std::string draft_;
};

std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A start killed with its draft half made (kill -9, a lost session) leaves
// the draft and its journal, which nothing will ever finish: the next start
// removes them, and makes the copy.
TEST(FirstStarts, RemoveTheDraftOfAKilledStart)
{
    ScratchFolder program, user, scratch;
    const std::string delivered = program.File(std::string(DataDatabaseFile));
    BuildAtlas(scratch, delivered, OldAtlas);
    const std::string copy = user.File(std::string(DataDatabaseFile));
    StartMakingTheCopy killed(delivered, copy, StartMakingTheCopy::InATransaction);
    ASSERT_NE(killed.Draft(), "");
    killed.Kill();
    ASSERT_TRUE(fs::is_regular_file(killed.Draft()));
    ASSERT_TRUE(fs::is_regular_file(killed.Draft() + "-journal"));

    EXPECT_EQ(DataDatabasePath(program.Path().string(), user.Path().string(), false), copy);
    EXPECT_EQ(FolderNames(user.Path().string()), std::vector<std::string>{std::string(DataDatabaseFile)});
    Database db(copy, OpenMode::ReadOnly);
    EXPECT_TRUE(UpToDateWith(db, delivered));
}

// A draft another start is still writing is held by it, also once its
// connection to the draft is closed again: it is never taken for a killed
// start's, neither by a start that makes the copy nor by one that finds it.
TEST(FirstStarts, LeaveTheDraftOfAStartStillWritingIt)
{
    ScratchFolder program, user, scratch;
    const std::string delivered = program.File(std::string(DataDatabaseFile));
    BuildAtlas(scratch, delivered, OldAtlas);
    const std::string copy = user.File(std::string(DataDatabaseFile));
    for (const auto moment : {StartMakingTheCopy::InATransaction, StartMakingTheCopy::ConnectionClosed}) {
        SCOPED_TRACE(moment == StartMakingTheCopy::InATransaction ? "in a transaction" : "connection closed");
        StartMakingTheCopy writing(delivered, copy, moment);
        ASSERT_NE(writing.Draft(), "");
        const std::uintmax_t size = fs::file_size(writing.Draft());
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(DataDatabasePath(program.Path().string(), user.Path().string(), false), copy);
            EXPECT_TRUE(fs::is_regular_file(writing.Draft()));
            EXPECT_EQ(fs::file_size(writing.Draft()), size);
        }
        if (moment == StartMakingTheCopy::InATransaction) {
            EXPECT_TRUE(fs::is_regular_file(writing.Draft() + "-journal"));
        }
        writing.Kill();
    }
}

// What is named like a draft but is none (a link, a pipe, a folder, a name
// of other letters, one without a process number) stays as it is, and so
// does what a link names; a journal whose draft is gone goes. A user's own
// file beside the copy ("Tarvik-Dat.MDB.draft-backup", or any name of the
// drafts of earlier versions, which users may have chosen too) is never
// taken for a draft.
TEST(FirstStarts, RemoveOnlyRegularFilesNamedAsDrafts)
{
    enum Kind { File, LinkToFile, Pipe, Folder };
    struct Case {
        const char* name;
        Kind kind;
        bool removed;
    };
    const Case cases[] = {
        {".Tarvik-Dat.MDB.draft-4711-Qq7rRs", File, true},
        {".Tarvik-Dat.MDB.draft-4711-Ab3dEf-journal", File, true},
        {".Tarvik-Dat.MDB.draft-4711-Zz9yXw", LinkToFile, false},
        {".Tarvik-Dat.MDB.draft-4711-Yy8xWv-journal", LinkToFile, false},
        {".Tarvik-Dat.MDB.draft-4711-Pp1qQr", Pipe, false},
        {".Tarvik-Dat.MDB.draft-4711-Ff2gGh", Folder, false},
        {".Tarvik-Dat.MDB.draft-4711-abc", File, false},
        {".Tarvik-Dat.MDB.draft-4711-abcdefgh", File, false},
        {".Tarvik-Dat.MDB.draft-4711-ab.def", File, false},
        {".Tarvik-Dat.MDB.draft-Qq7rRs", File, false},
        {".Tarvik-Dat.MDB.draft-4711-Ab3dEf-journal.txt", File, false},
        {".Other.MDB.draft-4711-Mm4nNo", File, false},
        {"Tarvik-Dat.MDB.draft-backup", File, false},
        {"Tarvik-Dat.MDB.draft-Qq7rRs", File, false},
    };
    ScratchFolder program, user, elsewhere, scratch;
    const std::string delivered = program.File(std::string(DataDatabaseFile));
    BuildAtlas(scratch, delivered, OldAtlas);
    const std::string userFolder = user.Path().string();
    ASSERT_EQ(DataDatabasePath(program.Path().string(), userFolder, false), user.File(std::string(DataDatabaseFile)));
    for (const Case& c : cases) {
        const std::string path = user.File(c.name);
        const std::string target = elsewhere.File(c.name);
        switch (c.kind) {
        case File: user.Write(c.name, "draft"); break;
        case LinkToFile:
            elsewhere.Write(c.name, "not the user's copy");
            fs::create_symlink(target, path);
            break;
        case Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Folder: fs::create_directory(path); break;
        }
    }
    ASSERT_EQ(DataDatabasePath(program.Path().string(), userFolder, false), user.File(std::string(DataDatabaseFile)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(fs::symlink_status(user.File(c.name))), !c.removed);
        if (c.kind == LinkToFile) {
            EXPECT_TRUE(fs::is_symlink(user.File(c.name)));
            std::ifstream in(elsewhere.File(c.name));
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the user's copy");
        }
    }
}

} // namespace
