/*
 * Exercises ZoneEditor against the fixture's Countries table: moving through zones in name order,
 * adding, refusing entries that cannot be stored, saving after a question, deleting a zone with
 * its places, finding by name, and guarding a correction against another connection's change. Each
 * test queues replies in messages.answers and reads back what was asked in messages.questions and
 * what was told in messages.messages. AllZones() lists the stored zones as "name|meridian" in name
 * order. Loops whose cases write to the file call SetUp() first, so every case starts from the
 * same data.
 */
#include "EditingFixture.h"

#include "refdata/Places.h"
#include "refdata/ZoneEditing.h"

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

using ZoneEditing = EditingTest;

// Builds the boxes a user types: a name, then the meridian's degree, minute and hemisphere boxes,
// which are stored together as, for example, "67E30".
ZoneBoxes Typed(const char* name, CoordinateBoxes meridian) { return {name, std::move(meridian)}; }

TEST_F(ZoneEditing, WalksTheZonesInNameOrderAndStopsAtTheEnds)
{
    // A new editor shows the first zone by name; the stored order is Afghanistan, Antarctica,
    // India, Nepal.
    ZoneEditor editor(Countries());
    EXPECT_EQ(Countries().Index(), "Country");
    EXPECT_EQ(editor.boxes, Typed("Afghanistan", {"67", "30", "E"}));
    // Previous at the top and Next at the bottom leave the editor where it is rather than
    // wrapping, so the first step stays on Afghanistan and the fourth on Nepal.
    struct Step {
        MoveTo move;
        const char* shown;
    } steps[] = {
        {MoveTo::Previous, "Afghanistan"}, {MoveTo::Next, "Antarctica"}, {MoveTo::Bottom, "Nepal"},
        {MoveTo::Next, "Nepal"},           {MoveTo::Previous, "India"},  {MoveTo::Top, "Afghanistan"},
    };
    for (const Step& s : steps) {
        editor.Move(s.move);
        EXPECT_EQ(editor.boxes.name, s.shown) << int(s.move);
        // The table's current row moves with the editor, so its Country field matches the boxes
        // after every step.
        EXPECT_EQ(Countries().Field("Country").Text(), s.shown);
    }
    // Nothing was typed, so no move asks to save or reports anything.
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ZoneEditing, TheFirstZoneOfAnEmptyTableCanBeAdded)
{
    // Only header lines are given, so both tables start empty.
    Build("Country ID,Country,Zone\n", "Place ID,Country ID,PlaceName,Latitude,Longitude\n");
    ZoneEditor editor(Countries());
    // With no zone to show, the editor starts out adding, with blank boxes.
    EXPECT_TRUE(editor.AddingNew());
    EXPECT_EQ(editor.boxes, ZoneBoxes{});
    messages.answers = {Answer::No};
    editor.Move(MoveTo::Next);   // nothing to move to: still adding
    EXPECT_TRUE(editor.AddingNew());

    editor.boxes = Typed("India", {"82", "30", "E"});
    messages.answers = {Answer::Yes};
    // The typed zone is stored as degrees, hemisphere letter and minutes ("82E30"), and the editor
    // then opens another blank entry.
    EXPECT_TRUE(editor.Add());
    EXPECT_EQ(AllZones(), std::vector<std::string>{"India|82E30"});
    EXPECT_TRUE(editor.AddingNew());
    EXPECT_EQ(editor.boxes, ZoneBoxes{});
}

TEST_F(ZoneEditing, AddWantsANameAndANewOne)
{
    const std::vector<std::string> before = AllZones();
    ZoneEditor editor(Countries());
    // A name of spaces only counts as no name, so Add is refused with one message and the editor
    // stays on the stored zone.
    editor.boxes.name = "  ";
    EXPECT_FALSE(editor.Add());
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Cant save"});
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_FALSE(editor.AddingNew());

    // A new entry under a stored name, in any letter case: the stored zone is
    // shown, nothing is asked or written, and the move goes on from it.
    editor.boxes.name = "Afghanistan";
    ASSERT_TRUE(editor.Add());
    // "iNDIA" differs from the stored India only in letter case, and Next from India is Nepal.
    editor.boxes = Typed("iNDIA", {"77", "00", "E"});
    messages.messages.clear();
    editor.Move(MoveTo::Next);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Time Zone already exists, so changes can't be saved!"});
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_EQ(editor.boxes, Typed("Nepal", {"86", "15", "E"}));
    EXPECT_FALSE(editor.AddingNew());
    EXPECT_EQ(AllZones(), before);
}

TEST_F(ZoneEditing, EntriesThatCannotBeStoredAreRefusedAndKept)
{
    // In each case, adding says whether a new entry is typed or the shown Afghanistan is
    // corrected, and message is the start of the one expected message; a degree of 360 or a minute
    // of 75 is refused as a meridian.
    struct Case {
        bool adding;
        ZoneBoxes typed;
        const char* message;
    } cases[] = {
        {true, Typed("", {"82", "30", "E"}), "Zone/Country not entered"},
        {true, Typed("Sri Lanka", {"360", "00", "E"}), "Invalid zone meridian"},
        {true, Typed("Sri Lanka", {"82", "75", "E"}), "Invalid zone meridian"},
        {false, Typed("", {"67", "30", "E"}), "Zone/Country not entered"},
        {false, Typed("nepal", {"67", "30", "E"}), "Time Zone already exists"},   // a rename onto another zone
    };
    const std::vector<std::string> before = AllZones();
    for (const Case& c : cases) {
        ZoneEditor editor(Countries());
        if (c.adding) {
            ASSERT_TRUE(editor.Add());
        }
        editor.boxes = c.typed;
        messages.messages.clear();
        messages.answers = {Answer::Yes};
        // Yes is queued in case a save is asked, yet a refused entry must keep the editor in
        // place, so Bottom does not move.
        editor.Move(MoveTo::Bottom);
        ASSERT_EQ(messages.messages.size(), 1u) << c.typed.name;
        // rfind at position 0 can only match at the start, so this checks that the message begins
        // with the expected text.
        EXPECT_EQ(messages.messages[0].rfind(c.message, 0), 0u) << messages.messages[0];
        EXPECT_EQ(editor.AddingNew(), c.adding);
        EXPECT_EQ(editor.boxes, c.typed);
    }
    EXPECT_EQ(AllZones(), before);
}

TEST_F(ZoneEditing, ChangesAreSavedAfterTheQuestion)
{
    struct Case {
        Answer answer;
        const char* storedAfghanistan;
        const char* shown;
    } cases[] = {
        {Answer::Yes, "Afghanistan|67E03", "Antarctica"},   // one typed minute digit is one minute
        {Answer::No, "Afghanistan|67E30", "Antarctica"},
        {Answer::Cancel, "Afghanistan|67E30", "Afghanistan"},
    };
    for (const Case& c : cases) {
        SetUp();
        ZoneEditor editor(Countries());
        editor.boxes.meridian.minutes = "3";
        messages.answers = {c.answer};
        editor.Move(MoveTo::Next);
        // Yes saves and moves, No drops the correction but still moves, and Cancel neither saves
        // nor moves.
        EXPECT_EQ(AllZones().front(), c.storedAfghanistan) << int(c.answer);
        EXPECT_EQ(editor.boxes.name, c.shown);
    }

    // A rename is saved, and the move starts from the zone under its new name.
    ZoneEditor editor(Countries());
    editor.boxes.name = "Kabul Time";
    messages.answers = {Answer::Yes};
    // After the rename the order is Antarctica, India, Kabul Time, Nepal, so Previous lands on
    // India and Kabul Time is third in AllZones.
    editor.Move(MoveTo::Previous);
    EXPECT_EQ(editor.boxes.name, "India");
    EXPECT_EQ(AllZones()[2], "Kabul Time|67E30");
    // A new zone 14 hours ahead of Greenwich.
    ASSERT_TRUE(editor.Add());
    // At 15 degrees an hour, 210 degrees east is 14 hours ahead; the single minute digit "0" comes
    // back as "00".
    editor.boxes = Typed("Kiribati (Kiritimati)", {"210", "0", "E"});
    messages.answers = {Answer::Yes};
    // Find first asks about the unsaved new entry; answered Yes, the entry is stored, and "Kir"
    // then finds it.
    editor.Find("Kir");
    EXPECT_EQ(editor.boxes, Typed("Kiribati (Kiritimati)", {"210", "00", "E"}));
}

// "... and its 3 places?" answered Yes takes the zone and its places, and
// their other names, together; the first zone is shown.
TEST_F(ZoneEditing, DeleteTakesTheZoneWithItsPlacesAndShowsTheFirstZone)
{
    // Gives Delhi and Kathmandu another name each, so the test can show that only the other names
    // of the deleted zone's places go.
    db.Execute("INSERT INTO PlaceNames VALUES (22, 'Delhi', 'Dilli'), (31, 'Kathmandu', 'Kantipur')");
    ZoneEditor editor(Countries());
    editor.Find("India");
    messages.answers = {Answer::No};
    // Answered No, the question is asked but nothing is deleted; PlacesOf(200) holds the three
    // places that go with India.
    editor.Delete();
    EXPECT_EQ(AllZones().size(), 4u);
    EXPECT_EQ(PlacesOf(200).size(), 3u);
    EXPECT_EQ(messages.questions.back(), "Are you sure to delete India [82E30] and its 3 places?");

    messages.answers = {Answer::Yes};
    // Yes removes India, its places and Delhi's other name, and the editor shows the first zone.
    editor.Delete();
    EXPECT_EQ(editor.boxes.name, "Afghanistan");
    EXPECT_EQ(AllZones(), (std::vector<std::string>{"Afghanistan|67E30", "Antarctica|0E00", "Nepal|86E15"}));
    EXPECT_TRUE(PlacesOf(200).empty());
    EXPECT_EQ(Rows("SELECT PlaceName FROM Places ORDER BY PlaceName"),
              (std::vector<std::string>{"Herat", "Kabul", "Kathmandu"}));
    EXPECT_EQ(Rows("SELECT OtherName FROM PlaceNames"), std::vector<std::string>{"Kantipur"});

    // While adding, only the new entry goes.
    ASSERT_TRUE(editor.Add());
    // Deleting while adding discards only the typed entry; no stored zone goes, and the editor
    // returns to the first zone.
    editor.boxes.name = "Bhutan";
    messages.answers = {Answer::Yes};
    editor.Delete();
    EXPECT_EQ(editor.boxes.name, "Afghanistan");
    EXPECT_FALSE(editor.AddingNew());
    EXPECT_EQ(AllZones().size(), 3u);

    // A zone of thousands of places, counted as a reader writes them.
    editor.Find("Nepal");
    // Nepal's id is read from the current row that Find moved to, so the inserted places belong to
    // Nepal.
    const std::string nepal = std::to_string(Countries().Field("Country ID").Int());
    // The recursive query counts k from 1 to 3575, adding that many places to Nepal's one place,
    // Kathmandu.
    Countries().Db().Execute("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 3575) "
                             "INSERT INTO Places ([Country ID], PlaceName) SELECT " + nepal + ", 'Place ' || k FROM n");
    messages.answers = {Answer::No};
    editor.Delete();
    // 3575 + 1 = 3576 places, written with a thousands separator as "3,576".
    EXPECT_EQ(messages.questions.back(), "Are you sure to delete Nepal [86E15] and its 3,576 places?");

    // The three deletes remove Nepal, Afghanistan and Antarctica, each time showing the first
    // remaining zone next.
    for (int k = 0; k < 3; ++k) {
        messages.answers = {Answer::Yes};
        editor.Delete();
    }
    EXPECT_TRUE(AllZones().empty());
    EXPECT_TRUE(Rows("SELECT PlaceName FROM Places").empty());
    // Once the table is empty, the editor falls back to adding a new entry, just as it starts on
    // an empty table.
    EXPECT_TRUE(editor.AddingNew());
    EXPECT_EQ(editor.boxes, ZoneBoxes{});
}

// The zone and its places go in one transaction: when its places cannot
// go, the zone stays too, shown and in edit as before, and the user is told
// so in words with the reason the file gave (never the statements).
TEST_F(ZoneEditing, AZoneWhosePlacesCannotGoStaysWithThem)
{
    // The trigger aborts every delete from Places with the reason 'refused', so deleting the zone
    // fails part way.
    db.Execute("CREATE TRIGGER refuse BEFORE DELETE ON Places BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<std::string> zones = AllZones();
    ZoneEditor editor(Countries());
    editor.Find("India");
    messages.answers = {Answer::Yes};
    // Delete throws DbError instead of reporting through messages; the text names the zone, the
    // file from db.Path() and the reason.
    try {
        editor.Delete();
        ADD_FAILURE() << "deleted";
    } catch (const DbError& e) {
        const std::string told = e.what();
        EXPECT_EQ(told, "The time zone \"India\" was not deleted: the database file \"" + db.Path() +
                            "\" refused the change (refused). Nothing was changed.");
    }
    // Zones and places are unchanged, and both the editor and the table's current row still show
    // India.
    EXPECT_EQ(AllZones(), zones);
    EXPECT_EQ(PlacesOf(200).size(), 3u);
    EXPECT_EQ(editor.boxes.name, "India");
    EXPECT_EQ(Countries().Field("Country").Text(), "India");

    // Once they can, the same Delete takes both.
    db.Execute("DROP TRIGGER refuse");
    messages.answers = {Answer::Yes};
    editor.Delete();
    EXPECT_EQ(AllZones().size(), 3u);
    EXPECT_TRUE(PlacesOf(200).empty());
}

TEST_F(ZoneEditing, FindLooksForTheStartOfAName)
{
    struct Case {
        const char* search;
        const char* shown;
        const char* message;
    } cases[] = {
        {"ind", "India", nullptr},
        {"ANT", "Antarctica", nullptr},
        {"j", "Nepal", nullptr},
        {"Zambia", "India", "Search failed!"},
        {"", "India", "Error:Nothing to search for!"},
    };
    // Each case first returns to India, so a failed search can be seen to leave the editor where
    // it was.
    ZoneEditor editor(Countries());
    for (const Case& c : cases) {
        editor.Find("India");
        messages.messages.clear();
        // Find goes to the first name sorting at or after the search text, ignoring case: "j"
        // sorts after India, so Nepal is shown, while "Zambia" sorts past every name and fails. An
        // empty search is refused.
        editor.Find(c.search);
        EXPECT_EQ(editor.boxes.name, c.shown) << c.search;
        EXPECT_EQ(Countries().Field("Country").Text(), c.shown);
        EXPECT_EQ(messages.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// Two copies of the program on one file: a zone is corrected only as it was
// shown here; one changed there is shown as it now stands, one deleted there
// ends its editing.
TEST_F(ZoneEditing, ACorrectionIsNotSavedOverTheOtherCopysChangeOrDeletion)
{
    struct Case {
        const char* sqlThere;
        const char* message;
        std::vector<std::string> stored;
        ZoneBoxes shown;
    } cases[] = {
        {"UPDATE Countries SET Zone = '82E31' WHERE Country = 'India'",
         "The time zone \"India\" was changed by another program since it was shown here, so your correction "
         "was not saved. It is shown as it now stands.",
         {"Afghanistan|67E30", "Antarctica|0E00", "India|82E31", "Nepal|86E15"}, Typed("India", {"82", "31", "E"})},
        // No other zone takes its boxes: none is in edit until the next move.
        {"DELETE FROM Countries WHERE Country = 'India'",
         "The time zone \"India\" was deleted by another program since it was shown here, so your correction "
         "was not saved.",
         {"Afghanistan|67E30", "Antarctica|0E00", "Nepal|86E15"}, ZoneBoxes{}},
    };
    for (const Case& c : cases) {
        SetUp();
        // Elsewhere() gives a second connection and Countries table on the same file, standing for
        // the other copy of the program.
        auto other = Elsewhere();
        ZoneEditor here(Countries());
        here.Find("India");
        ZoneEditor there(other->countries);
        there.Find("India");
        // The other copy changes or deletes India after both editors have shown it.
        other->db.Execute(c.sqlThere);

        here.boxes.name = "India (IST)";
        messages.messages.clear();
        messages.answers = {Answer::Yes};
        // The rename is checked against India as it was shown here; because the stored row no
        // longer matches, the correction is dropped, the reason is told, and the move does not
        // happen.
        here.Move(MoveTo::Next);
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(AllZones(), c.stored);
        EXPECT_EQ(here.boxes, c.shown);
        // After a deletion there, the boxes are blank and no row is shown; after a change there,
        // the current India is shown.
        EXPECT_EQ(here.ShowsNoRow(), c.shown == ZoneBoxes{});
        // The next move starts from India if it still stands, giving Nepal; with no row shown,
        // Next gives the first zone, Afghanistan.
        here.Move(MoveTo::Next);
        EXPECT_EQ(here.boxes.name, c.shown == ZoneBoxes{} ? "Afghanistan" : "Nepal");
        for (MoveTo m : {MoveTo::Next, MoveTo::Previous, MoveTo::Bottom, MoveTo::Top})
            here.Move(m);
        // Later moves carry no correction, so no further message is added.
        EXPECT_EQ(messages.messages.size(), 1u) << messages.messages.back();
    }
}

} // namespace

// Names with accents sort among their base letters, in the moves, in Find
// and in the pickers' lists alike: "Åland Islands" is an A, not after the Z's.
TEST_F(ZoneEditing, AccentedNamesStandAmongTheirBaseLetters)
{
    // Adds Åland Islands, Zimbabwe and Réunion to the usual rows, so accented names must sort as
    // Aland and Reunion.
    Build(std::string(EditingCountries) + "500,Åland Islands,30E00\n600,Zimbabwe,30E00\n700,Réunion,60E00\n",
          EditingPlaces);
    std::vector<std::string> listed;
    // ZoneList gives each zone as "name [meridian]", in the same accent-blind order the editor
    // moves in.
    for (const ZoneEntry& z : ZoneList(db))
        listed.push_back(z.description);
    EXPECT_EQ(listed, (std::vector<std::string>{"Afghanistan [67E30]", "Åland Islands [30E00]", "Antarctica [0E00]",
                                                "India [82E30]", "Nepal [86E15]", "Réunion [60E00]",
                                                "Zimbabwe [30E00]"}));

    // The editor starts on Afghanistan, so Next reaches Åland before Antarctica, and Previous from
    // Réunion reaches Nepal.
    ZoneEditor editor(Countries());
    const struct {
        MoveTo move;
        const char* shown;
    } steps[] = {
        {MoveTo::Next, "Åland Islands"}, {MoveTo::Next, "Antarctica"}, {MoveTo::Previous, "Åland Islands"},
        {MoveTo::Bottom, "Zimbabwe"},    {MoveTo::Previous, "Réunion"}, {MoveTo::Previous, "Nepal"},
    };
    for (const auto& s : steps) {
        editor.Move(s.move);
        EXPECT_EQ(editor.boxes.name, s.shown) << int(s.move);
    }
    const struct {
        const char* search;
        const char* shown;
        const char* message;
    } finds[] = {
        {"aland", "Åland Islands", nullptr},
        {"Al", "Åland Islands", nullptr},
        {"re", "Réunion", nullptr},
        {"Ré", "Réunion", nullptr},
        {"zzzz", "India", "Search failed!"},
    };
    // Searches ignore accents and case: "aland" and "Al" find Åland, "re" and "Ré" find Réunion,
    // and "zzzz" sorts past Zimbabwe, so it fails and leaves India.
    for (const auto& f : finds) {
        editor.Find("India");
        messages.messages.clear();
        editor.Find(f.search);
        EXPECT_EQ(editor.boxes.name, f.shown) << f.search;
        EXPECT_EQ(messages.messages, f.message ? std::vector<std::string>{f.message} : std::vector<std::string>{});
    }
}
