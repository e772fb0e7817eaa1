// The entry form driven as a user drives it: keys typed into the boxes,
// Tab to leave them, clicks on the buttons.

#include "OutputFixture.h"

#include "shell/EntryRules.h"
#include "shell/frmPlaces.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <vector>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// A key with its modifiers, by the name a user knows it by.
struct KeyPress {
    // Shown in SCOPED_TRACE so that a failure names the key that was pressed.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Fixture that drives the main form through real key and mouse events. Its helpers move the focus
// the way a user does, so each box runs its own checks on leaving, and the tests read the outcome
// from the messages shown, the focused control and the run's input.
class EntryByKeysTest : public OutputRunTest {
protected:
    // Into a box as a user does: the focus comes from another box by Tab
    // (which selects the text), the keys replace it.
    void TypeInto(QLineEdit* box, const QString& text)
    {
        // The focus passes through another box first because setFocus on a box that already has
        // the focus sends no focus-in event, and then the Tab-reason selection of the text would
        // not happen and the keys would be added to the old text.
        window->txtName[0]->setFocus(Qt::TabFocusReason);
        Settle();
        box->setFocus(Qt::TabFocusReason);
        Settle();
        // keyClicks sends each character as its own press and release. With the whole text
        // selected, the first character replaces it.
        QTest::keyClicks(box, text);
    }
    // Tab moves the focus out of the box, and that focus change is what makes the box check its
    // text.
    static void Leave(QWidget* box)
    {
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
    }
};

// Each row puts a known text in the box, types over it and leaves by Tab. Either the text is read
// as a whole and rewritten in day-month-year form, or it is refused with exactly one message, kept
// as typed and keeps the focus.
TEST_F(EntryByKeysTest, TheDateBoxReadsTheWholeTextTyped)
{
    // The "before" texts differ from each accepted result in day, month or year. For example,
    // "05-Feb-2001" typed over "20-Aug-1995" can only pass if all three parts come from the typed
    // text.
    const struct {
        const char* before;
        const char* typed;
        const char* shown;   // nullptr: refused, the text stays as typed
        // Left empty in the refused rows, where the date is never compared.
        QDate date;
    } cases[] = {
        {"15-Feb-2001", "05-08-2001", "05-Aug-2001", QDate(2001, 8, 5)},
        {"15-Feb-2001", "20-Aug-1995", "20-Aug-1995", QDate(1995, 8, 20)},
        {"20-Aug-1995", "05-Feb-2001", "05-Feb-2001", QDate(2001, 2, 5)},
        {"20-Aug-1995", "5/8/2001", "05-Aug-2001", QDate(2001, 8, 5)},
        {"20-Aug-1995", "5.8.2001", "05-Aug-2001", QDate(2001, 8, 5)},
        {"20-Aug-1995", "5 8 2001", "05-Aug-2001", QDate(2001, 8, 5)},
        {"15-Feb-2001", "20/aug/1995", "20-Aug-1995", QDate(1995, 8, 20)},
        {"01-Jan-1990", "31-12-1989", "31-Dec-1989", QDate(1989, 12, 31)},
        {"20-Aug-1995", "31/02/2001", nullptr, {}},
        {"15-Feb-2001", "hello", nullptr, {}},
        {"15-Feb-2001", "15-02", nullptr, {}},
        {"15-Feb-2001", "01-01-1700", nullptr, {}},   // before the first year a chart is made for
    };
    // Started once for the whole table, so each row begins with whatever text the previous row
    // left in the box, and setText below overwrites it.
    frmMain& w = StartShown();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " over " + c.before);
        // Set without key events, so this text does not go through the typing path under test.
        w.txtDOB[0]->setText(QString::fromLatin1(c.before));
        // Cleared after setText, so only messages caused by the typing and the Tab are counted.
        messages.messages.clear();
        TypeInto(w.txtDOB[0], QString::fromLatin1(c.typed));
        Leave(w.txtDOB[0]);
        // Refused row, for example "31/02/2001" (February has no 31st) or "15-02" (no year).
        if (!c.shown) {
            EXPECT_EQ(messages.messages, std::vector<std::string>{InvalidDateMessage});
            EXPECT_EQ(w.txtDOB[0]->text(), QString::fromLatin1(c.typed));
            // A refusal keeps the user in the box to correct it, rather than letting Tab move on.
            EXPECT_EQ(FocusedControl(), QStringLiteral("txtDOB0"));
            // Nor does a run compute a chart for any date.
            messages.messages.clear();
            // PressPreview returns false when no chart is made. The run shows the same date
            // message once more, one per attempt.
            EXPECT_FALSE(PressPreview(w));
            EXPECT_EQ(messages.messages, std::vector<std::string>{InvalidDateMessage});
            // The accepted-row checks below would fail on an empty date, so they are skipped.
            continue;
        }
        // gtest evaluates the streamed operand only when the expectation fails, so front() is
        // reached only when the vector is not empty.
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        EXPECT_EQ(w.txtDOB[0]->text(), QString::fromLatin1(c.shown));
        // The form's parsed date must agree with the text shown, for example 05-08-2001 gives 5
        // August and not 8 May.
        EXPECT_EQ(w.txtDOB[0]->date(), c.date);
        ASSERT_TRUE(PressPreview(w));
        // The date handed to the run is rebuilt from Native()'s Year, Month and Day and compared
        // with the date the box parsed.
        EXPECT_EQ(QDate(Native().Year, Native().Month, Native().Day), c.date);
    }
}

// No Tab before the click: the run itself must read the text still being typed, and rewrite it in
// the box as leaving would.
TEST_F(EntryByKeysTest, ARunStraightFromTheDateBoxTakesWhatWasTyped)
{
    frmMain& w = StartShown();
    // The starting date differs in day and month from the typed text, so a run that used the old
    // date would fail the checks below.
    w.txtDOB[0]->setDate(QDate(2001, 2, 15));
    TypeInto(w.txtDOB[0], QStringLiteral("05-08-2001"));
    // The click is the first thing to take the focus away from the date box.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    Settle();
    // Exactly one chart is counted in shown, so the typed text did not block or repeat the run.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QDate(Native().Year, Native().Month, Native().Day), QDate(2001, 8, 5));
    EXPECT_EQ(w.txtDOB[0]->text(), QStringLiteral("05-Aug-2001"));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
}

// The calendar action is found as a child of the date box by its object name. The calendar opens
// on the box's current date, and Return in its grid writes the selected date back in the box's
// format and closes it.
TEST_F(EntryByKeysTest, TheCalendarBesideTheDatePicksADate)
{
    frmMain& w = StartShown();
    auto* open = w.txtDOB[0]->findChild<QAction*>(QStringLiteral("actCalendar"));
    ASSERT_NE(open, nullptr);
    // trigger() fires the action directly, the same as clicking its icon.
    open->trigger();
    QCalendarWidget* calendar = w.txtDOB[0]->Calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    // 15 August 1980 is the date the box starts with, the same text the next test checks after
    // Escape.
    EXPECT_EQ(calendar->selectedDate(), QDate(1980, 8, 15));
    calendar->setSelectedDate(QDate(1991, 3, 7));
    // The key goes to the QTableView inside QCalendarWidget, which is the grid that handles Return
    // and Escape.
    QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(w.txtDOB[0]->text(), QStringLiteral("07-Mar-1991"));
    // Calendar() is null again once the pick is taken, so a second open starts a new calendar.
    EXPECT_EQ(w.txtDOB[0]->Calendar(), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

// The calendar opens from the keys too, as the platform's date boxes open
// theirs, and closes on Escape with the date as it was.
TEST_F(EntryByKeysTest, TheCalendarOpensWithAltDownAndF4)
{
    // Each key is tried in turn on the same form. The Escape at the end of each turn must close
    // the calendar, or the next turn would find one already open.
    frmMain& w = StartShown();
    const KeyPress cases[] = {
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
        {"F4", Qt::Key_F4, Qt::NoModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.txtDOB[0]->setFocus();
        Settle();
        // The modifiers are part of the event: Down with Alt opens the calendar, while Down alone
        // is checked below to leave it shut.
        QTest::keyClick(w.txtDOB[0], c.key, c.modifiers);
        Settle();
        QCalendarWidget* calendar = w.txtDOB[0]->Calendar();
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->selectedDate(), QDate(1980, 8, 15));
        // Escape closes without taking a date. The text check below shows that the box keeps
        // 15-Aug-1980.
        QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Escape);
        Settle();
        EXPECT_EQ(w.txtDOB[0]->Calendar(), nullptr);
        EXPECT_EQ(w.txtDOB[0]->text(), QStringLiteral("15-Aug-1980"));
    }
    // Down alone stays the box's own.
    w.txtDOB[0]->setFocus();
    Settle();
    // Plain Down must stay with the box and not open the calendar.
    QTest::keyClick(w.txtDOB[0], Qt::Key_Down);
    Settle();
    EXPECT_EQ(w.txtDOB[0]->Calendar(), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

// Both Preview (Command1) and Print (Command2) are clicked while a bad time or a bad date is still
// being typed. Each must produce one message, not one from the box and another from the run, put
// the focus on the bad box and show no chart.
TEST_F(EntryByKeysTest, ABadEntryIsToldOnceWhenARunIsClicked)
{
    frmMain& w = StartShown();
    const struct {
        const char* what;
        QLineEdit* box;
        QPushButton* button;
        const char* message;
        const char* control;
    } cases[] = {
        {"time, Preview", w.txtTOB[0], w.Command1, InvalidTimeMessage, "txtTOB0"},
        {"time, Print", w.txtTOB[0], w.Command2, InvalidTimeMessage, "txtTOB0"},
        {"date, Preview", w.txtDOB[0], w.Command1, InvalidDateMessage, "txtDOB0"},
        {"date, Print", w.txtDOB[0], w.Command2, InvalidDateMessage, "txtDOB0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both boxes are reset to valid values each turn, so only the box under test can be
        // refused and the expected message is unambiguous.
        w.txtTOB[0]->setText(QStringLiteral("10:30:00 AM"));
        w.txtDOB[0]->setDate(QDate(1980, 8, 15));
        // "abc" is neither a time nor a date. The box keeps the focus, so the click below is what
        // takes it away.
        TypeInto(c.box, QStringLiteral("abc"));
        messages.messages.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        Settle();
        // Exactly one message, the one for the box that was typed in.
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(FocusedControl(), QString::fromLatin1(c.control));
        EXPECT_EQ(c.box->text(), QStringLiteral("abc"));
        // shown stays 0 on every turn, so Print as well as Preview ends without a chart.
        EXPECT_EQ(shown, 0);
    }
}

// Typing into a picker and pressing Enter as a user does: the keys go to the
// list under the box while it is open, else to the box.
class PickerByKeysTest : public EntryByKeysTest {
protected:
    // Focus arrives by Tab. The edit is emptied with a Backspace key press after selecting all,
    // and then the text is typed, so the completer filters on the typed text alone.
    static void TypeInto(PickerBox* picker, const QString& text)
    {
        picker->setFocus(Qt::TabFocusReason);
        Settle();
        QLineEdit* edit = picker->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        Settle();
        // Typing can open the completer's list, which becomes the active window on the offscreen
        // platform. Reactivate restores the main window only when that list is closed.
        Reactivate(picker);
    }
    // A visible popup means the list takes the keys. Otherwise the picker's line edit does.
    static QWidget* KeysGoTo(PickerBox* picker)
    {
        QAbstractItemView* list = picker->completer()->popup();
        // The popup is cast to QWidget only so that both branches of the conditional have one
        // type.
        return list->isVisible() ? static_cast<QWidget*>(list) : picker->lineEdit();
    }
    // Returns an empty list both when the popup is hidden and when it has no rows, so an empty
    // result cannot tell the two apart.
    static QStringList Listed(PickerBox* picker)
    {
        QStringList rows;
        QAbstractItemView* list = picker->completer()->popup();
        // Reads column 0 of the popup's own model, which holds only the rows the completer
        // currently shows.
        if (list->isVisible())
            for (int r = 0; r < list->model()->rowCount(); ++r)
                rows << list->model()->index(r, 0).data().toString();
        return rows;
    }
    // Lists every item of a combo box, not only the completer's filtered rows.
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int k = 0; k < list->count(); ++k)
            items << list->itemText(k);
        return items;
    }
    static void Press(PickerBox* picker, Qt::Key key)
    {
        // The key goes wherever KeysGoTo says at that moment, so the same call moves through an
        // open list or acts on the box.
        QTest::keyClick(KeysGoTo(picker), key);
        Settle();
        Reactivate(picker);
    }
    // The offscreen platform makes the list the active window while it is
    // open and leaves none active when it closes; a desktop gives the main
    // window back.
    static void Reactivate(PickerBox* picker)
    {
        // Returns at once while the list is open, since on this platform the list is then the
        // active window, or when the main window is already active.
        if (picker->completer()->popup()->isVisible() || picker->window()->isActiveWindow())
            return;
        picker->window()->activateWindow();
        // Fails the test when the main window does not become active, because later keys and focus
        // checks depend on it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(picker->window()));
        Settle();
    }
};

// Each step starts from the focus and list state the previous step left behind, so the order of
// the steps matters.
TEST_F(PickerByKeysTest, EnterTakesTheEntryTheListShowsAndMovesOn)
{
    frmMain& w = StartShown();
    // The only entry found.
    TypeInto(w.cmbZones[0], QStringLiteral("Nepal"));
    // "Nepal" matches exactly one zone.
    EXPECT_EQ(Listed(w.cmbZones[0]), QStringList{"Nepal [86E15]"});
    Press(w.cmbZones[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbZones[0]->currentText(), QStringLiteral("Nepal [86E15]"));
    // Enter also sets the zone key in person 0's entry, not only the text.
    EXPECT_EQ(w.EntryOf(0).zoneId, 1282988);
    // Taking the zone refills the place picker with that zone's places.
    EXPECT_EQ(Items(w.cmbPlaces[0]), (QStringList{"Kathmandu", "Pokhara"}));
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces0"));

    // Half typed, completed in the box, and taken as shown.
    TypeInto(w.cmbPlaces[0], QStringLiteral("pok"));
    // "pok" in lower case is completed inside the box to "Pokhara", and the coordinates are filled
    // in before Enter is pressed.
    EXPECT_EQ(w.cmbPlaces[0]->lineEdit()->text(), QStringLiteral("Pokhara"));
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("28N14 83E59"));
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Pokhara"));
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("28N14 83E59"));
    // Enter on a place moves the focus past the place picker to cmbWTC0.
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbWTC0"));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();

    // The chart is cast where the pickers say.
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(Native().Place, "Pokhara");
    // The preview window's title carries the place and the zone label, so indexOf must find them.
    EXPECT_NE(w.Preview()->windowTitle().indexOf(QStringLiteral("Pokhara Nepal [86E15]")), -1);

    // Of several found, the one highlighted.
    TypeInto(w.cmbZones[0], QStringLiteral("land"));
    // "land" is not at the start of either zone name, so the list holds zones whose names contain
    // the text.
    const QStringList lands = Listed(w.cmbZones[0]);
    ASSERT_EQ(lands, (QStringList{"Lower Case Land [82e30]", "Tens Land [82E3]"}));
    // With no row highlighted, the first Down highlights row 0 and the second highlights row 1, so
    // Enter takes lands[1].
    Press(w.cmbZones[0], Qt::Key_Down);
    Press(w.cmbZones[0], Qt::Key_Down);
    Press(w.cmbZones[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbZones[0]->currentText(), lands[1]);
    EXPECT_EQ(w.EntryOf(0).zoneId, 900002);
    // The new zone's places replace the old ones, and Tenstown becomes the current place.
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Tenstown"));
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces0"));
    // And the first when none is.
    TypeInto(w.cmbZones[0], QStringLiteral("land"));
    // Enter with no row highlighted takes the first listed row, lands[0].
    Press(w.cmbZones[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbZones[0]->currentText(), lands[0]);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
}

// Each row types a text that matches nothing, presses Enter, and then clicks Preview straight
// away. The text and the focus must survive both, with one message each time. The row then puts
// things right and the loop goes on.
TEST_F(PickerByKeysTest, ATextThatFindsNoEntryIsToldOnceAndKeepsTheTextAndTheFocus)
{
    frmMain& w = StartShown();
    const struct {
        const char* what;
        PickerBox* picker;
        const char* typed;
        const char* control;
        // The place row's message names the current zone, India [82E30], which the zone row
        // chooses again before it ends.
        std::string message;
    } cases[] = {
        {"a zone", w.cmbZones[0], "Narnia", "cmbZones0",
         "No name of a time zone begins with \"Narnia\".\nType the beginning of the country's name and choose the "
         "zone from the list."},
        {"a place", w.cmbPlaces[0], "Lumbini", "cmbPlaces0",
         "No place of India [82E30] has a name that begins with \"Lumbini\".\nKindly add the place with the \"*\" "
         "button beside the place list."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        TypeInto(c.picker, QString::fromLatin1(c.typed));
        // The list must be empty, so the following Enter has no row to fall back on.
        EXPECT_TRUE(Listed(c.picker).isEmpty());
        Press(c.picker, Qt::Key_Return);
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(c.picker->currentText(), QString::fromLatin1(c.typed));
        // Key() is 0, so the unmatched text leaves no entry chosen behind it.
        EXPECT_EQ(c.picker->Key(), 0);
        EXPECT_EQ(FocusedControl(), QString::fromLatin1(c.control));
        // Preview straight from there: the same message once, no chart.
        messages.messages.clear();
        // The focus is still in the picker, so this click is the first time the focus leaves it.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        Settle();
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(FocusedControl(), QString::fromLatin1(c.control));
        EXPECT_EQ(c.picker->currentText(), QString::fromLatin1(c.typed));
        // Put right, the run goes on with what was chosen.
        messages.messages.clear();
        // The zone row is repaired with "India", the place row with "Delhi".
        TypeInto(c.picker, c.picker == w.cmbZones[0] ? QStringLiteral("India") : QStringLiteral("Delhi"));
        Press(c.picker, Qt::Key_Return);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front() << messages.messages.size();
        // Choosing a zone refills the places, so Delhi is selected again explicitly to give the
        // final run a known place.
        if (c.picker == w.cmbZones[0]) {
            ASSERT_TRUE(w.cmbPlaces[0]->SelectText(QStringLiteral("Delhi")));
        }
    }
    // Runs after both rows have been put right, with Delhi as the place.
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(Native().Place, "Delhi");
}

// F11, Ctrl+P and Ctrl+S straight from a picker being typed in take the
// entry the list shows, as leaving the box does, with the list open or
// closed.
TEST_F(PickerByKeysTest, ACommandFromAHalfTypedPickerTakesTheEntryTheListShows)
{
    frmMain& w = StartShown();
    // Ctrl+S writes here. The file is removed before each turn so that a file left by an earlier
    // turn cannot satisfy the check.
    const QString saved = QString::fromStdString(folder.File("typed.TVK"));
    // Every file request is answered with this path, so saving needs no dialog.
    chooseFile = [&](const FileRequest&) { return saved; };
    const KeyPress commands[] = {
        {"F11", Qt::Key_F11, Qt::NoModifier},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
    };
    // Typing "Mumb" in the place picker must take Mumbai. Typing "Nepa" in the zone picker must
    // take Nepal, which brings in its places with Kathmandu current.
    const struct {
        const char* what;
        PickerBox* picker;
        const char* typed;
        const char* place;
        long long placeId;
    } typings[] = {
        {"a place", w.cmbPlaces[0], "Mumb", "Mumbai", 1275339},
        {"a zone", w.cmbZones[0], "Nepa", "Kathmandu", 1283240},
    };
    // Two typings times three commands times two list states give twelve turns, each starting from
    // India and Delhi.
    for (const auto& t : typings)
        for (const auto& c : commands)
            for (const bool listOpen : {true, false}) {
                SCOPED_TRACE(std::string(t.what) + ", " + c.name + (listOpen ? ", list open" : ", list closed"));
                // Each turn restores zone and place through the pickers, so a turn that switched
                // to Nepal does not carry over into the next one.
                TypeInto(w.cmbZones[0], QStringLiteral("India"));
                Press(w.cmbZones[0], Qt::Key_Return);
                ASSERT_TRUE(w.cmbPlaces[0]->SelectText(QStringLiteral("Delhi")));
                // std::filesystem::remove on a missing file only returns false, so the first turn
                // needs no check.
                fs::remove(saved.toStdString());
                messages.messages.clear();
                const int before = shown;
                TypeInto(t.picker, QString::fromLatin1(t.typed));
                // The list must be open here, or the "list closed" turns would not be closing
                // anything.
                ASSERT_EQ(t.picker->completer()->popup()->isVisible(), true);
                // Escape closes the list and leaves the half-typed text in the box, so the command
                // arrives at the line edit.
                if (!listOpen)
                    Press(t.picker, Qt::Key_Escape);
                // The command key goes to the list or to the box, whichever takes keys now, as it
                // would for a user.
                QTest::keyClick(KeysGoTo(t.picker), c.key, c.modifiers);
                Settle();
                EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
                EXPECT_EQ(w.EntryOf(0).placeId, t.placeId);
                EXPECT_EQ(w.cmbPlaces[0]->currentText(), QString::fromLatin1(t.place));
                // Ctrl+S is checked by the saved file containing the place key. The other two
                // commands are checked by a chart counted in shown.
                if (c.key == Qt::Key_S) {
                    QFile file(saved);
                    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(QString::number(t.placeId)));
                } else {
                    EXPECT_EQ(shown, before + 1);
                    EXPECT_EQ(Native().Place, t.place);
                }
            }
    // With nothing chosen the run says so.
    TypeInto(w.cmbZones[0], QStringLiteral("antarctica"));
    // "antarctica" matches no zone, so Enter leaves nothing chosen. The message from that Enter is
    // cleared next, so only the message from F11 is counted.
    Press(w.cmbZones[0], Qt::Key_Return);
    messages.messages.clear();
    // F11 is sent from the name box, away from the pickers, and the run itself reports the missing
    // place.
    QTest::keyClick(w.txtName[0], Qt::Key_F11);
    Settle();
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Please select the Place again for Male"});
}

// The places editor driven through its boxes and buttons.
class PlacesAfterTheEditorTest : public EntryByKeysTest {
public:
    // Fills an editor box the way a user does: select all, Delete, then type.
    static void Replace(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Adds a place at 28 degrees 1 minute and 73 degrees 18 minutes. These show in the main form
    // as "28N01 73E18".
    void AddPlace(frmPlaces& editor, const char* name)
    {
        editor.cmdAdd->click();
        Replace(editor.txtCity, QString::fromLatin1(name));
        Replace(editor.txtLatitude[0], QStringLiteral("28"));
        Replace(editor.txtLatitude[1], QStringLiteral("1"));
        Replace(editor.txtLongitude[0], QStringLiteral("73"));
        Replace(editor.txtLongitude[1], QStringLiteral("18"));
        // The queued Yes is used by the save question that clicking cmdMove[1] raises.
        messages.answers = {Answer::Yes};
        editor.cmdMove[1]->click();   // "Save Changes?"
    }
    void DeletePlace(frmPlaces& editor, const char* name)
    {
        Replace(editor.txtSearch, QString::fromLatin1(name));
        editor.cmdFind->click();
        // Stops the test when the search did not land on the named place, so the delete cannot
        // remove another place.
        ASSERT_EQ(editor.txtCity->text(), QString::fromLatin1(name));
        // Yes answers the delete question.
        messages.answers = {Answer::Yes};
        editor.cmdDelete->click();
    }
};

// Each case runs on a freshly built database and a freshly started form. Case by case, the place
// picked before the editor opened must stay picked, change to a newly added place, or be cleared
// when that place is deleted.
TEST_F(PlacesAfterTheEditorTest, TheChosenPlaceStaysUnlessItWasDeleted)
{
    const struct {
        const char* what;
        // Called with the test itself so that the lambda can use AddPlace and DeletePlace.
        std::function<void(PlacesAfterTheEditorTest&, frmPlaces&)> edit;
        const char* place;
        const char* coordinates;
    } cases[] = {
        {"nothing changed", [](auto&, frmPlaces&) {}, "Delhi", "28N39 77E13"},
        {"another place deleted", [](auto& t, frmPlaces& e) { t.DeletePlace(e, "Mumbai"); }, "Delhi",
         "28N39 77E13"},
        {"a place added", [](auto& t, frmPlaces& e) { t.AddPlace(e, "Bikaner"); }, "Bikaner", "28N01 73E18"},
        // Said so, and no other place taken in its stead.
        {"the chosen place deleted", [](auto& t, frmPlaces& e) { t.DeletePlace(e, "Delhi"); }, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The data database is removed and rebuilt from the fixture tables, so a place deleted or
        // added in one case is back to normal in the next.
        fs::remove(folder.File(std::string(DataDatabaseFile)));
        BuildFixtureDatabases(FixtureCountries, FixturePlaces);
        frmMain& w = StartShown();
        ASSERT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Delhi"));
        int opened = 0;
        // Runs while the editor dialog is open. dynamic_cast to a reference throws std::bad_cast
        // if the dialog is not frmPlaces.
        whileOther = [&](QDialog& d) {
            ++opened;
            c.edit(*this, dynamic_cast<frmPlaces&>(d));
        };
        messages.messages.clear();
        // The click returns once the editor has closed, so the checks below see the form
        // afterwards.
        w.cmdNewLatLong[0]->click();
        EXPECT_EQ(opened, 1);
        // An empty place text marks the case where the chosen place was deleted.
        EXPECT_EQ(w.cmbPlaces[0]->currentText(), QString::fromLatin1(c.place));
        EXPECT_EQ(messages.messages,
                  *c.place ? std::vector<std::string>{}
                           : std::vector<std::string>{
                                 "The place Delhi was deleted. Please choose the place of birth again."});
        // After a deletion the picker's key is 0, so no neighbouring place is quietly taken.
        if (!*c.place) {
            EXPECT_EQ(w.cmbPlaces[0]->Key(), 0) << "no place stands in for the deleted one";
        }
        EXPECT_EQ(w.txtLatLong[0]->text(), QString::fromLatin1(c.coordinates));
        // The zone is unchanged in every case.
        EXPECT_EQ(w.cmbZones[0]->currentText(), QStringLiteral("India [82E30]"));
        // Stopped so that the next case's StartShown starts a new form on the rebuilt database.
        Stop();
    }
}

// Each row breaks one field: an empty name, 95 degrees of latitude, 75 minutes, a non-number for
// longitude degrees, or 60 minutes. Saving must give one message and leave the focus in that box.
TEST_F(PlacesAfterTheEditorTest, ARefusedPlaceGetsTheFocusBackInTheRefusedBox)
{
    const struct {
        const char *city, *latDegrees, *latMinutes, *longDegrees, *longMinutes;
        const char* refused;   // the box that has the focus after the message
    } cases[] = {
        {"", "28", "1", "73", "18", "txtCity"},
        {"Bikaner", "95", "1", "73", "18", "txtLatitude0"},
        {"Bikaner", "28", "75", "73", "18", "txtLatitude1"},
        {"Bikaner", "28", "1", "x", "18", "txtLongitude0"},
        {"Bikaner", "28", "1", "73", "60", "txtLongitude1"},
    };
    // One form for every row. Each row opens the editor again from the main form.
    frmMain& w = StartShown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        QString focused;
        std::size_t told = 0;
        // The editor is shown and activated first because the application tracks a focus widget
        // only in an active window.
        whileOther = [&](QDialog& d) {
            auto& editor = dynamic_cast<frmPlaces&>(d);
            editor.show();
            editor.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            // cmdAdd starts a new entry, whose boxes are then filled in.
            editor.cmdAdd->click();
            Replace(editor.txtCity, QString::fromLatin1(c.city));
            Replace(editor.txtLatitude[0], QString::fromLatin1(c.latDegrees));
            Replace(editor.txtLatitude[1], QString::fromLatin1(c.latMinutes));
            Replace(editor.txtLongitude[0], QString::fromLatin1(c.longDegrees));
            Replace(editor.txtLongitude[1], QString::fromLatin1(c.longMinutes));
            messages.messages.clear();
            messages.answers = {Answer::Yes};
            // A real mouse click, so the focus moves as it does for a user.
            QTest::mouseClick(editor.cmdMove[1], Qt::LeftButton);   // Top: "Save Changes?" Yes
            Settle();
            // Counts every message shown after the save question was answered.
            told = messages.messages.size();
            // The object name of the focused widget, or an empty string when nothing has focus.
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            editor.hide();
        };
        // The editor opens from this button and hands the dialog to whileOther.
        w.cmdNewLatLong[0]->click();
        EXPECT_EQ(told, 1u);
        EXPECT_EQ(focused, QString::fromLatin1(c.refused));
    }
}

// Where a control stands in the window.
int Top(const QWidget* control) { return control->mapTo(control->window(), QPoint()).y(); }

// The window is set to its smallest size on each tab. Text and list widths are checked there, and
// the vertical gaps between pairs of controls are recorded. At 1920 by 1200 the same gaps and the
// height of the options panel must come back unchanged.
TEST_F(EntryByKeysTest, AnySizeOfTheWindowKeepsTheRowsTogetherAndShowsWhatTheyHold)
{
    frmMain& w = StartShown();
    // false is the Horoscope tab (index 0), true the Match-Making tab (index 1).
    for (const bool match : {false, true}) {
        SCOPED_TRACE(match ? "Match-Making" : "Horoscope");
        w.SSTab1->setCurrentIndex(match ? 1 : 0);
        w.showNormal();
        // showNormal first, so that a maximised window cannot ignore the resize.
        w.resize(w.minimumSizeHint());
        Settle();
        // At the smallest size every box shows its whole text, every list its longest item.
        for (QLineEdit* box : {w.txtFather, w.TXTMother, w.txtGrandfather, w.txtGotra, w.txtName[0]}) {
            // Boxes on the other tab are hidden and are skipped.
            if (!box->isVisible())
                continue;
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 8)
                << box->objectName().toStdString();
        }
        for (QComboBox* list : {w.cmbAyanamsa, w.cmbCharting, w.cmbRahuKetu, w.cmbLanguage}) {
            int longest = 0;
            // The widest item's advance in the combo's own font.
            for (int k = 0; k < list->count(); ++k)
                longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(k)));
            EXPECT_GE(list->width(), longest + 24) << list->objectName().toStdString();
        }
        // Each pair is an upper control and a lower one. Only their vertical distance is compared.
        const std::vector<std::pair<QWidget*, QWidget*>> rows = {
            {w.txtName[0], w.cmbSex[0]},   {w.txtName[0], w.txtLatLong[0]}, {w.cmbAyanamsa, w.cmbRahuKetu},
            {w.txtVFrom, w.txtVYears},     {w.txtName[0], w.cmbAyanamsa},   {w.txtName[0], w.txtYoginiFrom},
        };
        std::vector<int> gaps;
        for (const auto& [a, b] : rows)
            gaps.push_back(Top(b) - Top(a));
        // Recorded at the smallest size. If the panel grew at the large size, the room would have
        // gone into the options and not below the rows.
        const int optionsHeight = w.cmbAyanamsa->parentWidget()->height();

        // Much larger: the rows stay as they were, the room is left below them.
        w.resize(1920, 1200);
        Settle();
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(Top(rows[k].second) - Top(rows[k].first), gaps[k])
                << rows[k].first->objectName().toStdString() << " to " << rows[k].second->objectName().toStdString();
        EXPECT_EQ(w.cmbAyanamsa->parentWidget()->height(), optionsHeight);
    }
}

} // namespace

namespace {

// The pickers over a data database that knows other names.
class NamesByKeysTest : public PickerByKeysTest {
protected:
    // Adds places, populations and other names to the fixture tables and builds the data database
    // from them, before any test starts the form.
    void SetUp() override
    {
        PickerByKeysTest::SetUp();
        // The new country, British Indian Ocean Terr., also contains the word "India", which lets
        // a later test check that the whole name India comes first.
        folder.Write("countries.csv", std::string(FixtureCountries) + "900010,British Indian Ocean Terr.,72E00\n");
        // Three Kota towns share one name before their brackets. Bijapur and Vijayapura are
        // separate places, and Vijayapura is also given below as Bijapur's other name.
        folder.Write("places.csv", std::string(FixturePlaces) + "1275701,221122,Bijapur,16N49,75E42\n"
                                                                "1462711,221122,Vijayapura,13N17,77E48\n"
                                                                "900011,900010,Diego Garcia,7S18,72E24\n"
                                                                "1266049,221122,Kota (Rajasthan),25N10,75E50\n"
                                                                "1266051,221122,Kota (Chhattisgarh),22N17,82E01\n"
                                                                "1266050,221122,Kota (Uttar Pradesh),24N26,83E07\n"
                                                                "1272873,221122,Denkanikota,12N31,77E47\n"
                                                                "1269515,221122,Jodhpur (Rajasthan),26N16,73E00\n");
        // Kota (Uttar Pradesh) has no figure.
        folder.Write("place-populations.csv", "Place ID,Population\n"
                                              "1266049,1001694\n"
                                              "1266051,11000\n"
                                              "1272873,24000\n");
        // Other names: Bombay for Mumbai, Kantipur for Kathmandu, and Vijayapura for Bijapur.
        folder.Write("place-names.csv", "Place ID,PlaceName,OtherName\n"
                                        "1275339,Mumbai,Bombay\n"
                                        "1283240,Kathmandu,Kantipur\n"
                                        "1275701,Bijapur,Vijayapura\n");
        // Two short names for one country, so that "USA" or "America" finds the United States
        // zones.
        folder.Write("country-names.csv", "Country,OtherName\n"
                                          "United States,USA\n"
                                          "United States,America\n");
        // Every table that reads a CSV file here is filled from the files just written.
        dbbuild::BuildDatabase({folder.File(std::string(DataDatabaseFile)),
                                SourceDir() + "/data/schema/data.sql",
                                {{"Countries", folder.File("countries.csv")},
                                 {"Places", folder.File("places.csv")},
                                 {"PlaceNames", folder.File("place-names.csv")},
                                 {"CountryNames", folder.File("country-names.csv")},
                                 {"PlacePopulations", folder.File("place-populations.csv")}},
                                {}});
    }
};

// Former place names and short country names must lead to the real entries, both through the list
// and through Enter.
TEST_F(NamesByKeysTest, AFormerNameFindsItsPlaceAndAShortNameItsCountrysZones)
{
    frmMain& w = StartShown();
    // The list shows the place by its name; Enter takes it.
    TypeInto(w.cmbPlaces[0], QStringLiteral("bomb"));
    // "bomb" matches Bombay, but the row shows the place's own name, Mumbai.
    EXPECT_EQ(Listed(w.cmbPlaces[0]), QStringList{"Mumbai"});
    TypeInto(w.cmbPlaces[0], QStringLiteral("Bombay"));
    // The other name typed in full is taken as Mumbai, and its key and coordinates are filled in.
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Mumbai"));
    EXPECT_EQ(w.EntryOf(0).placeId, 1275339);
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("18N58 72E50"));
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbWTC0"));

    // A zone by the country's short name, a place of it by a former name.
    TypeInto(w.cmbZones[0], QStringLiteral("USA"));
    // The short name "USA" lists the United States zone.
    EXPECT_EQ(Listed(w.cmbZones[0]), QStringList{"United States (New York) [75W0]"});
    // Taking the zone refills the places, with New York current.
    Press(w.cmbZones[0], Qt::Key_Return);
    EXPECT_EQ(w.EntryOf(0).zoneId, 6252001);
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("New York"));
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces0"));
    // Switching to Nepal brings in its places, so that Kantipur can be found.
    TypeInto(w.cmbZones[0], QStringLiteral("nepal"));
    Press(w.cmbZones[0], Qt::Key_Return);
    TypeInto(w.cmbPlaces[0], QStringLiteral("kantipur"));
    w.cmbWTC[0]->setFocus();   // left by a click elsewhere
    Settle();
    // Leaving by a plain focus change, not Enter, is enough to take the place the other name
    // points to.
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Kathmandu"));
    EXPECT_EQ(w.EntryOf(0).placeId, 1283240);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(Native().Place, "Kathmandu");
}


// A name typed whole is that zone or place, before those that merely hold
// it; a place's own name that is another's other name waits for a choice.
TEST_F(NamesByKeysTest, ANameTypedWholeIsThatEntryAndTwoOfOneNameWaitForAChoice)
{
    // Nepal is chosen first, so the India typing below is a real change of zone.
    frmMain& w = StartShown();
    TypeInto(w.cmbZones[0], QStringLiteral("Nepal"));
    Press(w.cmbZones[0], Qt::Key_Return);
    TypeInto(w.cmbZones[0], QStringLiteral("India"));
    // India, the name typed in full, is listed before British Indian Ocean Terr., whose name only
    // contains it.
    EXPECT_EQ(Listed(w.cmbZones[0]), (QStringList{"India [82E30]", "British Indian Ocean Terr. [72E00]"}));
    Press(w.cmbZones[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbZones[0]->currentText(), QStringLiteral("India [82E30]"));
    EXPECT_EQ(w.EntryOf(0).zoneId, 221122);
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces0"));

    // The same text is Vijayapura's own name and Bijapur's other name, so two rows are offered.
    // The other-name row shows its match in brackets.
    TypeInto(w.cmbPlaces[0], QStringLiteral("Vijayapura"));
    EXPECT_EQ(Listed(w.cmbPlaces[0]), (QStringList{"Bijapur (also Vijayapura)  \u2014  16N49 75E42",
                                                   "Vijayapura  \u2014  13N17 77E48"}));
    // Enter takes neither: the list stays for the choice.
    Press(w.cmbPlaces[0], Qt::Key_Return);
    // Enter takes neither row. The key stays 0 and the list stays open for a choice.
    EXPECT_EQ(w.EntryOf(0).placeId, 0);
    EXPECT_EQ(Listed(w.cmbPlaces[0]).size(), 2);
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces0"));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    // The first Down highlights row 0 and the second row 1, so the Return takes Vijayapura.
    Press(w.cmbPlaces[0], Qt::Key_Down);
    Press(w.cmbPlaces[0], Qt::Key_Down);
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Vijayapura"));
    EXPECT_EQ(w.EntryOf(0).placeId, 1462711);
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("13N17 77E48"));
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbWTC0"));
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(Native().Place, "Vijayapura");

    // Typed again and left, or run at once: said so, and the list is open to choose from.
    const std::string several =
        "Several places of India [82E30] are named \"vijayapura\".\nChoose one from the list under the box.";
    // Typed again in lower case, and the message quotes it as typed.
    TypeInto(w.cmbPlaces[0], QStringLiteral("vijayapura"));
    // Leaving by focusing another control triggers the several-places message and sends the focus
    // back to the picker.
    w.cmbWTC[0]->setFocus();
    Settle();
    // The message and the refocus may have left the main window inactive, and the checks below
    // need it active.
    Reactivate(w.cmbPlaces[0]);
    EXPECT_EQ(messages.messages, std::vector<std::string>{several});
    EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces0"));
    EXPECT_EQ(Listed(w.cmbPlaces[0]).size(), 2);
    messages.messages.clear();
    // A run started while the choice is still open refuses, with the same message once more.
    EXPECT_FALSE(PressPreview(w));
    EXPECT_EQ(messages.messages, std::vector<std::string>{several});
    // With the list open and no row highlighted, one Down highlights row 0, Bijapur.
    Press(w.cmbPlaces[0], Qt::Key_Down);
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Bijapur"));
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("16N49 75E42"));
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(Native().Place, "Bijapur");
}

// A town's name before its division in brackets is its name: typed whole it
// is that town when one bears it; when several do, no command takes any of
// them, the list waits with them largest first, each with its division and
// coordinates, and the message says which name is shared. The coordinates
// beside the box are never another place's.
TEST_F(NamesByKeysTest, ANameSeveralTownsBearWaitsForAChoiceLargestFirst)
{
    // The person-0 and person-1 place pickers are both tried in Match-Making mode. Enter, Tab,
    // F11, Ctrl+P and Ctrl+S are pressed with the list open and with it closed, twenty turns in
    // all, and every turn must leave "Kota" untaken.
    frmMain& w = StartShown();
    // A saved file must never appear, since nothing may be taken while the choice is open.
    const QString saved = QString::fromStdString(folder.File("kota.TVK"));
    chooseFile = [&](const FileRequest&) { return saved; };
    // Denkanikota holds the name inside a word: not listed.
    const QStringList kotas = {"Kota (Rajasthan)  \u2014  25N10 75E50", "Kota (Chhattisgarh)  \u2014  22N17 82E01",
                               "Kota (Uttar Pradesh)  \u2014  24N26 83E07"};
    // Tab is tried because it leaves the box. The three commands are tried because they run or
    // save at once.
    const KeyPress keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier}, {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"F11", Qt::Key_F11, Qt::NoModifier},      {"Ctrl+P", Qt::Key_P, Qt::ControlModifier},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
    };
    // Alt+M from the name box switches to Match-Making, which brings in the second person's boxes.
    QTest::keyClick(w.txtName[0], Qt::Key_M, Qt::AltModifier);
    Settle();
    ASSERT_TRUE(w.MatchMakingMode());
    for (int i = 0; i < 2; ++i) {
        PickerBox* places = w.cmbPlaces[i];
        for (const auto& k : keys)
            for (const bool listOpen : {true, false}) {
                SCOPED_TRACE(std::to_string(i) + ", " + k.name + (listOpen ? ", list open" : ", list closed"));
                // Each turn starts from Delhi with its coordinates, so that the clearing of the
                // coordinates below is seen.
                ASSERT_TRUE(places->SelectText(QStringLiteral("Delhi")));
                ASSERT_EQ(w.txtLatLong[i]->text(), QStringLiteral("28N39 77E13"));
                fs::remove(saved.toStdString());
                const int before = shown;
                messages.messages.clear();
                // The rows come largest first. Kota (Uttar Pradesh) has no population figure and
                // comes last.
                TypeInto(places, QStringLiteral("Kota"));
                EXPECT_EQ(Listed(places), kotas);
                // The coordinates clear while the name is still being typed, so Delhi's are never
                // shown beside Kota.
                EXPECT_TRUE(w.txtLatLong[i]->text().isEmpty());
                if (!listOpen)
                    Press(places, Qt::Key_Escape);
                // Sent to the list when it is open, otherwise to the box.
                QTest::keyClick(KeysGoTo(places), k.key, k.modifiers);
                Settle();
                Reactivate(places);
                // After any key the entry has no place. The text, the list and the focus stay as
                // they were.
                EXPECT_EQ(w.EntryOf(i).placeId, 0);
                EXPECT_EQ(places->currentText(), QStringLiteral("Kota"));
                EXPECT_TRUE(w.txtLatLong[i]->text().isEmpty());
                EXPECT_EQ(Listed(places), kotas);
                EXPECT_EQ(FocusedControl(), QStringLiteral("cmbPlaces") + QString::number(i));
                EXPECT_EQ(shown, before);
                EXPECT_FALSE(fs::exists(saved.toStdString()));
                // Enter, and Tab in the open list, open it or leave it open
                // without a word; leaving the box or a command is told.
                const bool moves = k.key == Qt::Key_Return || (k.key == Qt::Key_Tab && listOpen);
                EXPECT_EQ(messages.messages,
                          moves ? std::vector<std::string>{}
                                : std::vector<std::string>{"Several places of India [82E30] are named \"Kota\".\n"
                                                           "Choose one from the list under the box."});
                // Closes the list so that the next turn starts with it closed.
                Press(places, Qt::Key_Escape);
            }
        // The one chosen is taken, with its coordinates.
        TypeInto(places, QStringLiteral("Kota"));
        // With no row highlighted, two Downs reach row 1, Kota (Chhattisgarh).
        Press(places, Qt::Key_Down);
        Press(places, Qt::Key_Down);
        Press(places, Qt::Key_Return);
        EXPECT_EQ(places->currentText(), QStringLiteral("Kota (Chhattisgarh)"));
        EXPECT_EQ(w.txtLatLong[i]->text(), QStringLiteral("22N17 82E01"));
        // A name one town bears before its brackets is that town.
        TypeInto(places, QStringLiteral("jodhpur"));
        // Only one town is called Jodhpur before its brackets, so Enter takes it directly.
        Press(places, Qt::Key_Return);
        EXPECT_EQ(places->currentText(), QStringLiteral("Jodhpur (Rajasthan)"));
        EXPECT_EQ(w.EntryOf(i).placeId, 1269515);
        EXPECT_EQ(w.txtLatLong[i]->text(), QStringLiteral("26N16 73E00"));
    }
}

// A name no place bears leaves no coordinates beside it; the place taken
// again shows its own.
TEST_F(NamesByKeysTest, AnUnfoundNameClearsTheCoordinates)
{
    // Starts with Delhi and its coordinates shown.
    frmMain& w = StartShown();
    ASSERT_EQ(w.txtLatLong[0]->text(), QStringLiteral("28N39 77E13"));
    // Lumbini is not among the places, so Enter gives one message and clears the coordinates.
    TypeInto(w.cmbPlaces[0], QStringLiteral("Lumbini"));
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(w.txtLatLong[0]->text().isEmpty());
    TypeInto(w.cmbPlaces[0], QStringLiteral("Delh"));
    // "Delh" completes to Delhi, and its own coordinates come back.
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(w.cmbPlaces[0]->currentText(), QStringLiteral("Delhi"));
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("28N39 77E13"));
}

// A state or the country after a town's name narrows the towns of that name
// to those there, in the boy's box and the girl's: the places' states and
// their other names from the tables PlaceDivisions and DivisionNames.
TEST_F(NamesByKeysTest, AStateOrTheCountryAfterTheNameKeepsTheTownsThere)
{
    // places.csv is rewritten from the fixture places plus these towns. This test's database is
    // built without the populations and other names that SetUp added.
    folder.Write("places.csv", std::string(FixturePlaces) + "1266049,221122,Kota (Rajasthan),25N10,75E50\n"
                                                            "1266051,221122,Kota (Chhattisgarh),22N17,82E01\n"
                                                            "1266050,221122,Kota (Uttar Pradesh),24N26,83E07\n"
                                                            "1269515,221122,Jodhpur (Rajasthan),26N16,73E00\n"
                                                            "5097441,6252001,Edison (New Jersey),40N31,74W24\n"
                                                            "4192289,6252001,Edison (Georgia),31N34,84W44\n");
    // Each town's division, which a typed state narrows on.
    folder.Write("place-divisions.csv", "Place ID,Division\n"
                                        "1266049,Rajasthan\n1266051,Chhattisgarh\n1266050,Uttar Pradesh\n"
                                        "1269515,Rajasthan\n5097441,New Jersey\n4192289,Georgia\n");
    // Short names for divisions. Uttar Pradesh has two, UP and U.P.
    folder.Write("division-names.csv", "Country,Division,OtherName\n"
                                       "India,Rajasthan,RJ\nIndia,Uttar Pradesh,UP\nIndia,Uttar Pradesh,U.P.\n"
                                       "United States,New Jersey,NJ\nUnited States,Georgia,GA\n");
    // Removes the database SetUp built, so that BuildDatabase makes a new one from these tables.
    // country-names.csv from SetUp is reused, so USA and America still work.
    fs::remove(folder.File(std::string(DataDatabaseFile)));
    dbbuild::BuildDatabase({folder.File(std::string(DataDatabaseFile)),
                            SourceDir() + "/data/schema/data.sql",
                            {{"Countries", folder.File("countries.csv")},
                             {"Places", folder.File("places.csv")},
                             {"CountryNames", folder.File("country-names.csv")},
                             {"PlaceDivisions", folder.File("place-divisions.csv")},
                             {"DivisionNames", folder.File("division-names.csv")}},
                            {}});
    frmMain& w = StartShown();
    QTest::keyClick(w.txtName[0], Qt::Key_M, Qt::AltModifier);
    Settle();
    ASSERT_TRUE(w.MatchMakingMode());
    // Each row has a zone, a text typed into the place picker, and the place it must take, or the
    // number of towns left for a choice.
    const struct {
        const char* zone;
        const char* typed;
        // 0 means no place is taken. Then either towns wait in the list, or, when waiting is also
        // 0, exactly one message is shown.
        long long taken;   // 0: none
        int waiting;       // towns listed to choose from
    } cases[] = {
        {"India", "Kota, Rajasthan", 1266049, 0},
        {"India", "Kota Rajasthan", 1266049, 0},
        {"India", "kota rj", 1266049, 0},
        {"India", "Kota, U.P.", 1266050, 0},
        {"India", "Kota UP", 1266050, 0},
        {"India", "Kota, Chhattisgarh", 1266051, 0},
        {"India", "Jodhpur, Rajasthan, India", 1269515, 0},
        {"India", "Kota, India", 0, 3},
        {"India", "Kota, Kerala", 0, 0},
        {"United States", "Edison, NJ", 5097441, 0},
        {"United States", "Edison New Jersey", 5097441, 0},
        {"United States", "edison, ga", 4192289, 0},
        {"United States", "Edison, USA", 0, 2},
        {"United States", "New York, America", 5128581, 0},
    };
    // Rows alternate between the two people: rows 0, 2, 4 use person 0's boxes and rows 1, 3, 5
    // person 1's.
    int turn = 0;
    for (const auto& c : cases) {
        const int i = turn++ % 2;
        SCOPED_TRACE(std::string(c.typed) + " in the box of person " + std::to_string(i));
        // The zone is typed only when it differs, so rows that share a zone do not refill the
        // places.
        if (!w.cmbZones[i]->currentText().startsWith(QString::fromLatin1(c.zone))) {
            TypeInto(w.cmbZones[i], QString::fromLatin1(c.zone));
            Press(w.cmbZones[i], Qt::Key_Return);
        }
        messages.messages.clear();
        // Examples: "kota rj" narrows to Rajasthan through its short name. "Kota, India" names
        // only the country, so all three Kotas wait. "Kota, Kerala" matches none, so one message
        // is shown.
        TypeInto(w.cmbPlaces[i], QString::fromLatin1(c.typed));
        Press(w.cmbPlaces[i], Qt::Key_Return);
        EXPECT_EQ(w.EntryOf(i).placeId, c.taken);
        // NamesSeveralRows() must be true exactly when towns are waiting for a choice.
        EXPECT_EQ(w.cmbPlaces[i]->NamesSeveralRows(), c.waiting > 0);
        if (c.waiting > 0) {
            EXPECT_EQ(Listed(w.cmbPlaces[i]).size(), c.waiting);
        }
        // One message only when nothing is taken and nothing waits.
        EXPECT_EQ(messages.messages.size(), c.taken == 0 && c.waiting == 0 ? 1u : 0u);
        // Coordinates show exactly when a place was taken.
        EXPECT_EQ(w.txtLatLong[i]->text().isEmpty(), c.taken == 0);
        Press(w.cmbPlaces[i], Qt::Key_Escape);
        // Index 0 returns the picker to a fixed entry, so the next row for this person starts from
        // the same place.
        w.cmbPlaces[i]->setCurrentIndex(0);
        Settle();
    }
    // A state begun after the name completes to it.
    TypeInto(w.cmbZones[0], QStringLiteral("India"));
    Press(w.cmbZones[0], Qt::Key_Return);
    TypeInto(w.cmbPlaces[0], QStringLiteral("Kota, Ra"));
    // "Kota, Ra" completes inside the box to the state Rajasthan, and that town's coordinates show
    // before Enter.
    EXPECT_EQ(w.cmbPlaces[0]->lineEdit()->text(), QStringLiteral("Kota, Rajasthan"));
    EXPECT_EQ(w.txtLatLong[0]->text(), QStringLiteral("25N10 75E50"));
    Press(w.cmbPlaces[0], Qt::Key_Return);
    EXPECT_EQ(w.EntryOf(0).placeId, 1266049);
}

} // namespace
