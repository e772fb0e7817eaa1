// Horoscope files from the File menu: Save and Save As with their dialog,
// Open bringing every entry back in either mode, New, and files that cannot
// be written or read.

#include "OutputFixture.h"

#include "shell/EntryRules.h"
#include "shell/HoroscopeFile.h"
#include "shell/TextFile.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// Adds file helpers over OutputRunTest: paths inside the test's folder, a file's lines, two sets
// of typed entries, and Save As and Open driven through the scripted file dialog, whose requests
// land in fileRequests and whose answer comes from chooseFile.
class OpenAndSaveTest : public OutputRunTest {
protected:
    // Every file a case writes or reads lives in the fixture's own folder, so cases never share
    // files.
    QString File(const char* name) const { return QString::fromStdString(folder.File(name)); }

    QStringList LinesOf(const QString& path) const
    {
        std::string error;
        // A file that cannot be read gives an empty list and the error text is dropped, so a
        // missing file simply compares as having no lines.
        return ReadTextLines(path, error).value_or(QStringList{});
    }

    // Entries unlike the sample's in every field.
    static void EnterAHoroscope(frmMain& w)
    {
        w.txtName[0]->setText(QStringLiteral("Asha Rao"));
        if (!w.MatchMakingMode())   // in a match the first person is the boy
            w.cmbSex[0]->setCurrentIndex(1);
        w.txtDOB[0]->setDate(QDate(1975, 1, 26));
        w.txtTOB[0]->setText(QStringLiteral("11:45 PM"));
        // ASSERT_TRUE in a void helper returns only from this helper, so the calling test goes on
        // with whatever was entered so far.
        ASSERT_TRUE(w.cmbZones[0]->SelectText(QStringLiteral("Nepal [86E15]")));
        // The place is chosen after its zone because a place must lie in the selected zone, as the
        // zone-mismatch case in AZoneOrPlaceNoLongerStoredIsLeftForTheUserToChoose shows.
        ASSERT_TRUE(w.cmbPlaces[0]->SelectText(QStringLiteral("Pokhara")));
        // These three indexes, 1, 1 and 15, are written as " 1 ", " 1 " and " 15 ", the eighth to
        // tenth lines of the saved file.
        w.cmbWTC[0]->setCurrentIndex(1);
        w.cmbWTC[1]->setCurrentIndex(1);
        w.cmbWTC[2]->setCurrentIndex(15);
        w.cmbAyanamsa->setCurrentIndex(1);
        w.cmbCharting->setCurrentIndex(1);
        w.cmbLanguage->setCurrentIndex(0);
        // The year and the count are saved as the file's fourteenth and fifteenth lines, the ones
        // TheAnnualChartLinesOpenAsTheirBoxesTakeThem rewrites.
        w.txtVFrom->setText(QStringLiteral("2030"));
        w.txtVYears->setText(QStringLiteral("2"));
        w.txtFather->setText(QStringLiteral("Mohan Rao"));
        w.TXTMother->setText(QStringLiteral("Sita Rao"));
        w.txtGrandfather->setText(QStringLiteral("Gopal Rao"));
        w.txtGotra->setText(QStringLiteral("Bharadwaj"));
    }
    // Fills the second person's column, which only a match saves; its time carries seconds, unlike
    // the first person's.
    static void EnterAGirl(frmMain& w)
    {
        w.txtName[1]->setText(QStringLiteral("Meera"));
        w.txtDOB[1]->setDate(QDate(1983, 3, 2));
        w.txtTOB[1]->setText(QStringLiteral("07:05:09 AM"));
        ASSERT_TRUE(w.cmbZones[1]->SelectText(QStringLiteral("United States (New York) [75W0]")));
        w.cmbWTC[4]->setCurrentIndex(1);
    }

    // Saves through the dialog into path; the request the dialog got.
    FileRequest SaveAs(frmMain& w, const QString& path)
    {
        // Earlier requests are cleared so that the returned request is the one caused by this Save
        // As.
        fileRequests.clear();
        // The path is captured by value because the lambda outlives this call and is still in
        // chooseFile when later dialogs ask.
        chooseFile = [path](const FileRequest&) { return path; };
        w.mnuFileSaveAs->trigger();
        // An empty request means no dialog was asked, as happens when the entries are refused
        // before the dialog opens.
        return fileRequests.empty() ? FileRequest{} : fileRequests.front();
    }
    // Opens path; entries changed before are not saved.
    void Open(frmMain& w, const QString& path)
    {
        chooseFile = [path](const FileRequest&) { return path; };
        // A question about saving the changed entries is answered No. The answers are cleared
        // afterwards so that a leftover answer cannot reply to a later, unrelated question.
        messages.answers = {Answer::No};
        w.mnuFileOpen->trigger();
        messages.answers.clear();
    }
};

// Each mode is saved from one window and opened in a window started in the other mode, so Open
// must set the mode from the file instead of keeping the window's.
TEST_F(OpenAndSaveTest, OpenBringsBackEverySavedEntryInEitherMode)
{
    for (bool match : {false, true}) {
        SCOPED_TRACE(match ? "match" : "horoscope");
        frmMain& w = StartIn(match);
        EnterAHoroscope(w);
        if (match)
            EnterAGirl(w);
        // Each mode gets its own file, so the second pass cannot read the first pass's file.
        const QString path = File(match ? "match.TVK" : "asha.TVK");
        const FileRequest asked = SaveAs(w, path);
        EXPECT_EQ(asked.kind, FileRequest::Kind::Save);
        EXPECT_EQ(asked.title, QStringLiteral("Save"));
        EXPECT_EQ(asked.filter, QStringLiteral("Tarvik Files (*.TVK)"));
        // In a match the proposed name joins both names with ", ", giving "Asha Rao, Meera";
        // otherwise it is the first name alone.
        EXPECT_EQ(asked.proposedName, match ? QStringLiteral("Asha Rao, Meera") : QStringLiteral("Asha Rao"));
        EXPECT_EQ(w.CurrentFileName, path);
        EXPECT_EQ(w.windowTitle(), path);
        const QStringList lines = LinesOf(path);
        // The girl's column adds nine lines, so a match file has 28 lines where a horoscope file
        // has 19.
        ASSERT_EQ(lines.size(), match ? 28 : 19);
        // The date is written with the C locale's month name, and "11:45 PM" becomes "11:45:00
        // PM". The fifth line is the sex index: 1 as set in a horoscope, 0 in a match, where
        // EnterAHoroscope leaves the boy. The sixth and seventh lines carry the zone and place
        // IDs.
        EXPECT_EQ(lines.mid(0, 10), (QStringList{match ? "Match" : "Horo", "Asha Rao", "26-Jan-1975",
                                                 "11:45:00 PM", match ? " 0 " : " 1 ", " 1282988 ", " 1282898 ",
                                                 " 1 ", " 1 ", " 15 "}));
        // The entries are taken before Stop, because Stop destroys the window and closes the
        // reference databases.
        const HoroscopeEntries saved = w.Entries();
        Stop();

        // A window that starts on the sample person in the other mode.
        frmMain& again = StartIn(!match);
        Open(again, path);
        EXPECT_EQ(fileRequests.back().title, QStringLiteral("Open"));
        EXPECT_EQ(fileRequests.back().kind, FileRequest::Kind::Open);
        // The streamed front() runs only when the expectation fails, that is, when there is a
        // message, so it is never called on an empty vector.
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        HoroscopeEntries opened = again.Entries();
        // The window started in match mode keeps its own girl, so the saved girl is copied over
        // before the two sets of entries are compared as a whole.
        if (!match)   // the girl's column is not in a horoscope's file
            opened.persons[1] = saved.persons[1];
        EXPECT_EQ(opened, saved);
        EXPECT_EQ(again.MatchMakingMode(), match);
        // Tab 1 is match mode, as StartIn selects it; tab 0 is a horoscope.
        EXPECT_EQ(again.SSTab1->currentIndex(), match ? 1 : 0);
        EXPECT_EQ(again.frFemale->isHidden(), !match);
        EXPECT_EQ(again.cmbPlaces[0]->currentText(), QStringLiteral("Pokhara"));
        // Latitude and longitude come back from the place database, not from the file's lines.
        EXPECT_EQ(again.txtLatLong[0]->text(), QStringLiteral("28N14 83E59"));
        EXPECT_EQ(again.CurrentFileName, path);
        EXPECT_EQ(again.windowTitle(), path);
        Stop();
    }
}

TEST_F(OpenAndSaveTest, SaveWritesTheFileOnScreenAndSaveAsMovesToANewOne)
{
    frmMain& w = StartIn(false);
    const QString first = File("first.TVK"), second = File("second.TVK");
    SaveAs(w, first);
    ASSERT_EQ(w.CurrentFileName, first);

    // Save goes to the file on screen without asking.
    w.txtName[0]->setText(QStringLiteral("Ravi K."));
    fileRequests.clear();
    // With a current file, Save writes directly, so no request may reach the dialog.
    w.mnuFileSave->trigger();
    EXPECT_TRUE(fileRequests.empty());
    // value(1) gives an empty string for a short file instead of indexing past the end.
    EXPECT_EQ(LinesOf(first).value(1), QStringLiteral("Ravi K."));

    // Save As cancelled keeps the file and the caption.
    SaveAs(w, QString());
    EXPECT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(w.CurrentFileName, first);
    EXPECT_EQ(w.windowTitle(), first);

    SaveAs(w, second);
    EXPECT_EQ(w.CurrentFileName, second);
    EXPECT_EQ(w.windowTitle(), second);
    // Nothing changed after Save, so Save As to a second file must write the same lines.
    EXPECT_EQ(LinesOf(second), LinesOf(first));
    EXPECT_TRUE(messages.messages.empty());
}

// Starts in a match with both columns filled and saved, so New must clear both persons and the
// family names while keeping places, zones, sex, the WTC minutes, ayanamsa and the varshphal year.
TEST_F(OpenAndSaveTest, NewClearsThePersonsButNotTheirPlacesOrTheMode)
{
    frmMain& w = StartIn(true);
    EnterAHoroscope(w);
    EnterAGirl(w);
    SaveAs(w, File("match.TVK"));
    const HoroscopeEntries before = w.Entries();

    w.mnuFileNew->trigger();
    EXPECT_EQ(w.CurrentFileName, QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("...New"));
    const HoroscopeEntries now = w.Entries();
    EXPECT_TRUE(now.match);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const HoroscopePerson &p = now.persons[i], &b = before.persons[i];
        EXPECT_EQ(p.name, QString());
        // New resets the date to today, so this case could fail if it runs across midnight between
        // the trigger and the check.
        EXPECT_EQ(p.birthDate, QDate::currentDate());
        // The fresh time must be one that ReadTimeEntry accepts, so New never leaves an unreadable
        // time.
        EXPECT_TRUE(ReadTimeEntry(p.birthTime));
        EXPECT_EQ(p.zoneId, b.zoneId);
        EXPECT_EQ(p.placeId, b.placeId);
        EXPECT_EQ(p.sexIndex, b.sexIndex);
        EXPECT_EQ(p.warMinutes, b.warMinutes);
    }
    for (const QString& family : {now.father, now.mother, now.grandfather, now.gotra})
        EXPECT_EQ(family, QString());
    EXPECT_EQ(now.ayanamsa, before.ayanamsa);
    EXPECT_EQ(now.varshphalFrom, before.varshphalFrom);
}

TEST_F(OpenAndSaveTest, AFileThatCannotBeOpenedChangesNothing)
{
    frmMain& w = StartIn(false);
    const QString good = File("good.TVK");
    SaveAs(w, good);
    const QStringList lines = LinesOf(good);
    // Copies the good file and replaces one line, counted from 1, then returns the new file's
    // path; WriteTextLines gives nullopt on success.
    const auto damaged = [&](const char* name, int line, const char* text) {
        QStringList changed = lines;
        changed[line - 1] = QString::fromLatin1(text);
        EXPECT_EQ(WriteTextLines(File(name), changed), std::nullopt);
        return File(name);
    };
    // Keeping 13 lines cuts the file just before the fourteenth line, the first varshphal year,
    // which the expected message names.
    const auto cut = [&](const char* name, int count) {
        EXPECT_EQ(WriteTextLines(File(name), lines.mid(0, count)), std::nullopt);
        return File(name);
    };
    const struct {
        const char* what;
        QString path;
        const char* says;
    } cases[] = {
        {"a missing file", File("none.TVK"), "cannot be opened: "},
        {"cut short", cut("short.TVK", 13), "the file ends before the first varshphal year"},
        {"an hour the list lacks", damaged("hour.TVK", 9, " 24 "), "line 9: "},
        {"a match without its girl", damaged("girl.TVK", 1, "horo"), "line 12: "},
    };
    // Typing entries and then choosing New leaves a horoscope with no current file and the title
    // "...New". Every failed Open must leave exactly this state.
    EnterAHoroscope(w);
    w.mnuFileNew->trigger();
    const HoroscopeEntries before = w.Entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        Open(w, c.path);
        ASSERT_EQ(messages.messages.size(), 1u);
        const std::string& said = messages.messages[0];
        // rfind(x, 0) == 0 checks that the message starts with x and names the path as it was
        // given.
        EXPECT_EQ(said.rfind("The horoscope file " + c.path.toStdString(), 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find("Nothing was changed."), std::string::npos) << said;
        EXPECT_EQ(w.Entries(), before);
        EXPECT_FALSE(w.MatchMakingMode());
        EXPECT_EQ(w.CurrentFileName, QString());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("...New"));
    }
    // Cancelled: nothing at all.
    messages.messages.clear();
    // A cancelled dialog must neither show a message nor touch the entries.
    Open(w, QString());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(w.Entries(), before);
}

// A horoscope file the user made read-only is not replaced by Save (Ctrl+S)
// nor by Save As: the message names it and says why, the file keeps its
// lines and its mode, and the entries stay unsaved (File > Open asks).
TEST_F(OpenAndSaveTest, AReadOnlyHoroscopeIsNotReplaced)
{
    frmMain& w = StartIn(false);
    const QString file = File("ravi.TVK");
    SaveAs(w, file);
    ASSERT_EQ(w.CurrentFileName, file);
    const QStringList saved = LinesOf(file);
    ::chmod(file.toLocal8Bit().constData(), 0444);
    w.txtName[0]->setText(QStringLiteral("Ravi K."));
    const std::string told = "The horoscope could not be saved as " + file.toStdString() + ": it is read-only.";
    // Save writes straight to the current file, while Save As goes through the dialog answered
    // with that same path; both must refuse with the same message.
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        messages.messages.clear();
        if (saveAs)
            SaveAs(w, file);
        else
            w.mnuFileSave->trigger();
        EXPECT_EQ(messages.messages, std::vector<std::string>{told});
        EXPECT_EQ(LinesOf(file), saved);
        EXPECT_EQ(fs::status(file.toStdString()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(w.CurrentFileName, file);
    }
    // Still unsaved: leaving the entries asks.
    messages.messages.clear();
    // Cancel on New's save question keeps the typed name. That proves the entries are still
    // counted as unsaved after both refusals.
    messages.answers = {Answer::Cancel};
    w.mnuFileNew->trigger();
    EXPECT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(w.txtName[0]->text(), QStringLiteral("Ravi K."));
    messages.answers.clear();
}

// tarvik FILE.TVK: the file named on the command line, relative to the
// folder the program started in, opens as File > Open opens it; one that
// cannot be read is told as Open tells it, and the window keeps the entries
// it started with.
TEST_F(OpenAndSaveTest, AFileNamedOnTheCommandLineOpensAsOpenDoes)
{
    frmMain& first = StartIn(true);
    EnterAHoroscope(first);
    EnterAGirl(first);
    const QString path = File("asha.TVK");
    SaveAs(first, path);
    const HoroscopeEntries saved = first.Entries();
    Stop();
    // Thirteen lines stop before the first varshphal year, like the short case in
    // AFileThatCannotBeOpenedChangesNothing.
    ASSERT_EQ(WriteTextLines(File("short.TVK"), LinesOf(path).mid(0, 13)), std::nullopt);

    const QString startedIn = QDir::currentPath();
    // The working folder becomes the test's folder so that the bare arguments resolve there; it is
    // restored after the loop.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path().string())));
    const struct {
        const char* argument;
        const char* says;   // the message; none for a file that opens
    } cases[] = {
        {"asha.TVK", nullptr},
        {"none.TVK", "cannot be opened: "},
        {"short.TVK", "the file ends before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        frmMain& w = StartIn(false);
        const HoroscopeEntries atStart = w.Entries();
        const QString title = w.windowTitle();
        messages.messages.clear();
        // OpenFromCommandLine reports whether the file opened. The window is expected to show the
        // absolute path, never the argument as typed.
        const bool opened = w.OpenFromCommandLine(QString::fromLatin1(c.argument));
        const QString absolute = File(c.argument);
        if (!c.says) {
            EXPECT_TRUE(opened);
            EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
            EXPECT_EQ(w.Entries(), saved);
            EXPECT_TRUE(w.MatchMakingMode());
            EXPECT_EQ(w.CurrentFileName, absolute);
            EXPECT_EQ(w.windowTitle(), absolute);
        } else {
            EXPECT_FALSE(opened);
            ASSERT_EQ(messages.messages.size(), 1u);
            const std::string& said = messages.messages[0];
            EXPECT_EQ(said.rfind("The horoscope file " + absolute.toStdString(), 0), 0u) << said;
            EXPECT_NE(said.find(c.says), std::string::npos) << said;
            EXPECT_EQ(w.Entries(), atStart);
            EXPECT_EQ(w.CurrentFileName, QString());
            EXPECT_EQ(w.windowTitle(), title);
        }
        Stop();
    }
    QDir::setCurrent(startedIn);
}

// The first three cases are refused before any dialog, so fileRequests stays empty. In the last
// case the dialog answers a path in a folder that does not exist, so the write itself fails.
TEST_F(OpenAndSaveTest, EntriesThatCouldNotBeOpenedAgainAreNotSaved)
{
    const struct {
        const char* what;
        bool match;
        std::function<void(frmMain&)> enter;
        const char* message;
        bool asks;
    } cases[] = {
        {"no zone", false, [](frmMain& w) { w.cmbZones[0]->setCurrentIndex(-1); },
         "Please select the Time Zone again for Male", false},
        {"the girl's place missing", true,
         [](frmMain& w) { ASSERT_TRUE(w.cmbZones[1]->SelectText(QStringLiteral("Antarctica [0E00]"))); },
         "Please select the Place again for Female", false},
        {"an unreadable time", false, [](frmMain& w) { w.txtTOB[0]->setText(QStringLiteral("25:00")); },
         InvalidTimeMessage, false},
        // The dialog was answered, but the folder is not there.
        {"a folder that is not there", false, [](frmMain&) {}, "The horoscope could not be saved as ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain& w = StartIn(c.match);
        c.enter(w);
        messages.messages.clear();
        SaveAs(w, File("none/x.TVK"));
        EXPECT_EQ(fileRequests.size(), c.asks ? 1u : 0u);
        ASSERT_EQ(messages.messages.size(), 1u);
        // Only the message's start is compared, because the folder case's message goes on with the
        // path and the reason.
        EXPECT_EQ(messages.messages[0].rfind(c.message, 0), 0u) << messages.messages[0];
        EXPECT_EQ(w.CurrentFileName, QString());
        // The caption stays at the window's starting title, since no file was ever taken.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tarvik for Windows"));
        Stop();
    }
    // A failed save must not create the missing folder.
    EXPECT_FALSE(fs::exists(folder.Path() / "none"));
}

// The file's fourteenth and fifteenth lines are rewritten with years and counts, including empty
// ones. After Open the boxes must hold what CheckedVarshphalFrom and CheckedVarshphalYears make of
// them, and none of these may raise a message.
TEST_F(OpenAndSaveTest, TheAnnualChartLinesOpenAsTheirBoxesTakeThem)
{
    frmMain& w = StartIn(false);
    const QString good = File("good.TVK");
    SaveAs(w, good);
    const QStringList lines = LinesOf(good);
    // CheckedVarshphalFrom is given the current year, so the expected text depends on the date the
    // test runs.
    const int thisYear = QDate::currentDate().year();
    const struct {
        const char *year, *count;
    } cases[] = {{"", "1"}, {"1850", "2"}, {"2250", "2"}, {"2030", "0"}, {"2030", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.count);
        QStringList changed = lines;
        changed[13] = QString::fromLatin1(c.year);
        changed[14] = QString::fromLatin1(c.count);
        const QString path = File("years.TVK");
        ASSERT_EQ(WriteTextLines(path, changed), std::nullopt);
        messages.messages.clear();
        Open(w, path);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        EXPECT_EQ(w.CurrentFileName, path);
        EXPECT_EQ(w.txtVFrom->text(), CheckedVarshphalFrom(QString::fromLatin1(c.year), thisYear));
        EXPECT_EQ(w.txtVYears->text(), CheckedVarshphalYears(QString::fromLatin1(c.count)));
    }

    // Save writes the boxes as they stand, and they open so again.
    w.txtVFrom->setText(QStringLiteral("2250"));
    w.txtVYears->setText(QStringLiteral("3"));
    messages.messages.clear();
    SaveAs(w, File("ahead.TVK"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(LinesOf(File("ahead.TVK")).mid(13, 2), (QStringList{QStringLiteral("2250"), QStringLiteral("3")}));
    w.txtVFrom->setText(QStringLiteral("2030"));
    Open(w, File("ahead.TVK"));
    EXPECT_EQ(w.txtVFrom->text(), QStringLiteral("2250"));
}

TEST_F(OpenAndSaveTest, AZoneOrPlaceNoLongerStoredIsLeftForTheUserToChoose)
{
    const struct {
        const char* what;
        int line;
        const char* text;
        const char* zone;   // the zone picker after Open
        const char* says;
    } cases[] = {
        {"a zone the database lacks", 6, " 999 ", "", "the person's time zone (Country ID 999) is not in the database"},
        {"a place the database lacks", 7, " 999 ", "Nepal [86E15]",
         "the person's place of birth (Place ID 999) is not in the database"},
        {"a place of another zone", 7, " 1273294 ", "Nepal [86E15]",
         "the person's place of birth, Delhi, does not lie in the time zone (Country ID 1282988)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A shown window is needed so that focus can be checked after Open.
        frmMain& w = StartShown();
        EnterAHoroscope(w);
        const QString good = File("good.TVK");
        SaveAs(w, good);
        QStringList changed = LinesOf(good);
        changed[c.line - 1] = QString::fromLatin1(c.text);
        const QString path = File("missing.TVK");
        ASSERT_EQ(WriteTextLines(path, changed), std::nullopt);
        w.mnuFileNew->trigger();
        // Choosing India before Open means a zone that Open failed to clear would still show.
        ASSERT_TRUE(w.cmbZones[0]->SelectText(QStringLiteral("India [82E30]")));

        messages.messages.clear();
        Open(w, path);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_NE(messages.messages[0].find(std::string("was opened, but ") + c.says), std::string::npos)
            << messages.messages[0];
        // The rest is taken; the picker is left empty.
        EXPECT_EQ(w.CurrentFileName, path);
        EXPECT_EQ(w.txtName[0]->text(), QStringLiteral("Asha Rao"));
        EXPECT_EQ(w.txtGotra->text(), QStringLiteral("Bharadwaj"));
        // An unknown zone leaves the zone picker blank. When only the place is wrong, the zone
        // from the file, Nepal, stays.
        EXPECT_EQ(w.cmbZones[0]->currentText(), QString::fromLatin1(c.zone));
        EXPECT_EQ(w.cmbPlaces[0]->Key(), 0);
        EXPECT_EQ(w.txtLatLong[0]->text(), QString());
        // Focus goes to the first picker the user must fill: the zone when it is blank, otherwise
        // the place.
        EXPECT_EQ(FocusedControl(), QString::fromLatin1(*c.zone ? "cmbPlaces0" : "cmbZones0"));

        // A run asks for what is missing.
        messages.messages.clear();
        // Preview must stop at the missing choice with its message, without showing the preview.
        EXPECT_FALSE(PressPreview(w));
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_EQ(messages.messages[0], *c.zone ? "Please select the Place again for Male"
                                                : "Please select the Time Zone again for Male");
        Stop();
    }
}

TEST_F(OpenAndSaveTest, CloseNewAndOpenAskBeforeChangedEntriesGo)
{
    // The name is typed as keystrokes ending with Return, so the window counts it as a user's
    // edit; Settle lets the queued events run.
    const auto typeName = [](frmMain& w, const char* name) {
        w.txtName[0]->setFocus(Qt::OtherFocusReason);
        w.txtName[0]->selectAll();
        QTest::keyClicks(w.txtName[0], QString::fromLatin1(name));
        QTest::keyClick(w.txtName[0], Qt::Key_Return);
        Settle();
    };
    const QString other = File("other.TVK");
    {
        frmMain& w = StartShown();
        EnterAHoroscope(w);
        SaveAs(w, other);
        Stop();
    }
    const QString saved = File("typed.TVK");
    // Save dialogs answer with typed.TVK and Open dialogs with other.TVK. The capture is by
    // reference, which holds because both paths live to the end of the test.
    chooseFile = [&](const FileRequest& r) { return r.kind == FileRequest::Kind::Save ? saved : other; };

    frmMain& w = StartShown();
    // Nothing typed since the start: Close asks only about the settings.
    messages.answers = {Answer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(messages.questions, std::vector<std::string>{"Do you want to save settings ?"});

    typeName(w, "Kiran Shah");
    const HoroscopeEntries typed = w.Entries();
    // Cancel stops each command where it is; nothing is written.
    for (QAction* command : {w.mnuFileNew, w.mnuFileOpen, w.mnuFileExit}) {
        SCOPED_TRACE(command->text().toStdString());
        messages.questions.clear();
        fileRequests.clear();
        messages.answers = {Answer::Cancel};
        command->trigger();
        EXPECT_EQ(messages.questions, std::vector<std::string>{SaveEntriesQuestion});
        EXPECT_TRUE(fileRequests.empty());
        EXPECT_EQ(w.Entries(), typed);
        EXPECT_TRUE(w.isVisible());
    }
    // No: New goes on, and its fresh entries ask nothing.
    messages.answers = {Answer::No};
    // No lets New go ahead without saving. The fresh entries then count as unchanged, so a second
    // New asks nothing.
    w.mnuFileNew->trigger();
    EXPECT_EQ(w.txtName[0]->text(), QString());
    messages.questions.clear();
    w.mnuFileNew->trigger();
    EXPECT_TRUE(messages.questions.empty());

    // Yes: Open saves the typed entries first, then opens.
    typeName(w, "Kiran Shah");
    messages.questions.clear();
    // Yes saves to typed.TVK through the Save dialog before Open takes other.TVK, which has 19
    // lines because it is a horoscope.
    messages.answers = {Answer::Yes};
    w.mnuFileOpen->trigger();
    EXPECT_EQ(messages.questions, std::vector<std::string>{SaveEntriesQuestion});
    ASSERT_EQ(LinesOf(saved).size(), 19);
    EXPECT_EQ(LinesOf(saved)[1], QStringLiteral("Kiran Shah"));
    EXPECT_EQ(w.txtName[0]->text(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(w.CurrentFileName, other);

    // Entries as opened ask nothing; an edit asks at Close, then the settings.
    messages.questions.clear();
    messages.answers = {Answer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(messages.questions, std::vector<std::string>{"Do you want to save settings ?"});
    typeName(w, "Asha R.");
    messages.questions.clear();
    // Two answers are queued, one for the entries question and one for the settings question, in
    // that order. Because the entries were not saved, other.TVK still holds "Asha Rao".
    messages.answers = {Answer::No, Answer::No};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(messages.questions, (std::vector<std::string>{SaveEntriesQuestion, "Do you want to save settings ?"}));
    EXPECT_EQ(LinesOf(other)[1], QStringLiteral("Asha Rao"));
}

} // namespace
