#include "ShellFixture.h"

#include "core/NameOrder.h"
#include "shell/PickerBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// A shown picker over a few places, as a zone change leaves it.
class PickerBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application();
        window = std::make_unique<QWidget>();
        picker = new PickerBox;
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(picker);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        picker->SetRows({{QStringLiteral("Delhi"), 3, {}},
                         {QStringLiteral("New Delhi"), 4, {}},
                         {QStringLiteral("Spring Hill"), 5, {}},
                         {QStringLiteral("Springfield (Illinois)"), 1, {}},
                         {QStringLiteral("Springfield (Ohio)"), 2, {}}});
        picker->setCurrentIndex(0);
        picker->setFocus();
        QApplication::processEvents();
    }

    // The rows the popup lists now (none while it is hidden).
    QStringList Listed() const
    {
        QStringList rows;
        QAbstractItemView* popup = picker->completer()->popup();
        if (!popup->isVisible())
            return rows;
        for (int r = 0; r < popup->model()->rowCount(); ++r)
            rows << popup->model()->index(r, 0).data().toString();
        return rows;
    }

    void Type(const QString& text)
    {
        QLineEdit* edit = picker->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    PickerBox* picker = nullptr;
};

// Each letter typed lists the rows whose name, or a word of it, begins with
// the text, in any letter case; a text no name begins with lists the rows
// that hold it. Backspace takes the completion away, then letters.
TEST_F(PickerBoxTest, EachLetterListsTheRowsWhoseNamesBeginSo)
{
    const QStringList springs = {"Spring Hill", "Springfield (Illinois)", "Springfield (Ohio)"};
    const struct {
        const char* typed;
        QStringList listed;
        const char* shown;   // the box, completed
    } steps[] = {
        {"s", springs, "Spring Hill"},
        {"sp", springs, "Spring Hill"},
        {"springf", {"Springfield (Illinois)", "Springfield (Ohio)"}, "Springfield (Illinois)"},
        {"springfield (o", {"Springfield (Ohio)"}, "Springfield (Ohio)"},
        {"springfield (ox", {}, "springfield (ox"},
        {"DELHI", {"Delhi", "New Delhi"}, "Delhi"},
        // A word of the name begins so; a row merely holding it is not listed then.
        {"hi", {"Spring Hill"}, "Spring Hill"},
        {"del", {"Delhi", "New Delhi"}, "Delhi"},
        // No name begins so: the rows that hold it, and no completion.
        {"elh", {"Delhi", "New Delhi"}, "elh"},
        {"field", {"Springfield (Illinois)", "Springfield (Ohio)"}, "field"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        Type(QString::fromLatin1(step.typed));
        EXPECT_EQ(Listed(), step.listed);
        EXPECT_EQ(picker->lineEdit()->text(), QString::fromLatin1(step.shown));
    }

    QLineEdit* edit = picker->lineEdit();
    Type(QStringLiteral("springf"));
    ASSERT_EQ(edit->selectedText(), QStringLiteral("ield (Illinois)"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("springf"));
    EXPECT_EQ(Listed(), (QStringList{"Springfield (Illinois)", "Springfield (Ohio)"}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("spring"));
    EXPECT_EQ(Listed(), springs);
    // Delete takes the completion away too; letters typed after complete again.
    QTest::keyClicks(edit, QStringLiteral("f"));
    QApplication::processEvents();
    ASSERT_EQ(edit->text(), QStringLiteral("Springfield (Illinois)"));
    QTest::keyClick(edit, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("springf"));
    EXPECT_EQ(picker->Key(), 0);
    QTest::keyClicks(edit, QStringLiteral("ield (o"));
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("Springfield (Ohio)"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("hio)"));
    EXPECT_EQ(picker->Key(), 2);
}

TEST_F(PickerBoxTest, EnterTakesWhatTheBoxShowsAndTheListOnlyWhatWasChosen)
{
    Type(QStringLiteral("new delhi"));
    EXPECT_EQ(picker->Key(), 4);
    EXPECT_EQ(picker->currentText(), QStringLiteral("New Delhi"));

    // A text that merely holds the letters inside a word takes nothing, though
    // the list shows the one row that holds it.
    Type(QStringLiteral("ohio"));
    ASSERT_EQ(Listed(), QStringList{"Springfield (Ohio)"});
    EXPECT_EQ(picker->Key(), 0);
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->currentText(), QStringLiteral("ohio"));
    EXPECT_EQ(picker->Key(), 0);
    EXPECT_TRUE(picker->FindsNoRow());
    EXPECT_FALSE(picker->BeginsNames());
    EXPECT_TRUE(picker->HeldInNames());

    // Half typed: the completion the box shows.
    Type(QStringLiteral("spring"));
    ASSERT_EQ(Listed().size(), 3);
    ASSERT_EQ(picker->lineEdit()->text(), QStringLiteral("Spring Hill"));
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->currentText(), QStringLiteral("Spring Hill"));
    EXPECT_EQ(picker->Key(), 5);
    Type(QStringLiteral("delhi"));
    ASSERT_EQ(Listed(), (QStringList{"Delhi", "New Delhi"}));
    picker->setCurrentIndex(4);
    Type(QStringLiteral("new delhi"));
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->Key(), 4);

    // The completion taken away, the letters typed name no row: none is taken.
    Type(QStringLiteral("sprin"));
    QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
    QApplication::processEvents();
    ASSERT_EQ(picker->lineEdit()->text(), QStringLiteral("sprin"));
    EXPECT_TRUE(picker->FindsNoRow());
    EXPECT_TRUE(picker->BeginsNames());
    EXPECT_FALSE(picker->Commit());
    EXPECT_EQ(picker->Key(), 0);

    // A text that finds no row stays as typed, with no key.
    Type(QStringLiteral("ohiox"));
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(picker->FindsNoRow());
    EXPECT_FALSE(picker->HeldInNames());
    EXPECT_FALSE(picker->Commit());
    EXPECT_EQ(picker->currentText(), QStringLiteral("ohiox"));
    EXPECT_EQ(picker->Key(), 0);
    // Nothing typed: the row stays.
    Type(QString());
    EXPECT_TRUE(picker->Commit());
    EXPECT_EQ(picker->Key(), 4);

    // Moving down to a row and pressing Enter chooses it.
    Type(QStringLiteral("field"));
    ASSERT_EQ(Listed().size(), 2);
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->currentText(), QStringLiteral("Springfield (Ohio)"));
    EXPECT_EQ(picker->Key(), 2);
}

TEST_F(PickerBoxTest, NewRowsReplaceTheOldOnesAndTheSearchFollowsThem)
{
    Type(QStringLiteral("spring"));
    picker->SetRows({{QStringLiteral("Kathmandu"), 7, {}}, {QStringLiteral("Pokhara"), 8, {}}});
    EXPECT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_EQ(picker->Key(), 0);
    EXPECT_FALSE(picker->SelectText(QStringLiteral("Delhi")));

    Type(QStringLiteral("a"));
    EXPECT_EQ(Listed(), (QStringList{"Kathmandu", "Pokhara"}));
    Type(QStringLiteral("KATH"));
    EXPECT_EQ(Listed(), QStringList{"Kathmandu"});

    // A row added alone is found like the others.
    picker->addItem(QStringLiteral("Dhulikhel"), QVariant::fromValue(9LL));
    ASSERT_TRUE(picker->SelectText(QStringLiteral("DHULIKHEL")));
    EXPECT_EQ(picker->Key(), 9);
    Type(QStringLiteral("h"));
    EXPECT_EQ(Listed(), (QStringList{"Kathmandu", "Pokhara", "Dhulikhel"}));
    Type(QStringLiteral("dh"));
    EXPECT_EQ(Listed(), QStringList{"Dhulikhel"});
    picker->clear();
    EXPECT_EQ(picker->count(), 0);
}

// Half-typed text completes in place to the largest town whose name, or a
// word of whose name, begins with it, the letters added selected; a town
// is never taken because its name holds the letters inside a word.
TEST_F(PickerBoxTest, HalfTypedTextCompletesToTheLargestTownThatBeginsSo)
{
    picker->SetRows({{QStringLiteral("Akalkot"), 1, {}, {}, 40'000},
                     {QStringLiteral("Chemmumiahpet"), 2, {}, {}, 5'000},
                     {QStringLiteral("Delhi"), 3, {}, {}, 11'000'000},
                     {QStringLiteral("Kota (Chhattisgarh)"), 4, {}, {QStringLiteral("Kota")}, 11'000},
                     {QStringLiteral("Kota (Rajasthan)"), 5, {}, {QStringLiteral("Kota")}, 1'000'000},
                     {QStringLiteral("Kotdwara"), 6, {}, {}, 30'000},
                     {QStringLiteral("Mumbai"), 7, {QStringLiteral("Bombay")}, {}, 12'000'000},
                     {QStringLiteral("New Delhi"), 8, {}, {}, 300'000},
                     {QStringLiteral("Pathankot"), 9, {}, {}, 150'000},
                     {QStringLiteral("Port Blair"), 10, {}, {}, 100'000},
                     {QStringLiteral("Delwara"), 11, {}, {}, 2'000},
                     {QStringLiteral("Bakersfield"), 12, {QStringLiteral("Baker's Field")}, {}, 400'000}});
    picker->SetDetail([](long long key) { return QStringLiteral("at %1").arg(key); });
    const struct {
        const char* typed;
        const char* shown;
        const char* added;    // selected
        QStringList listed;
        long long taken;      // by Enter; 0: none
    } cases[] = {
        {"Kot", "Kota (Rajasthan)", "a (Rajasthan)", {"Kota (Rajasthan)", "Kotdwara", "Kota (Chhattisgarh)"}, 5},
        {"mum", "Mumbai", "bai", {"Mumbai"}, 7},
        {"Bomb", "Bombay", "ay", {"Mumbai"}, 7},
        {"del", "Delhi", "hi", {"Delhi", "New Delhi", "Delwara"}, 3},
        {"blai", "Port Blair", "r", {"Port Blair"}, 10},
        {"kotd", "Kotdwara", "wara", {"Kotdwara"}, 6},
        // Typed whole: no completion; shared, the list waits, largest first.
        {"kota", "kota", "", {"Kota (Rajasthan)  \u2014  at 5", "Kota (Chhattisgarh)  \u2014  at 4"}, 0},
        // Only inside a word: nothing begins so, nothing is taken.
        {"mumia", "mumia", "", {"Chemmumiahpet"}, 0},
        {"alkot", "alkot", "", {"Akalkot"}, 0},
        // An apostrophe begins no word.
        {"sf", "sf", "", {"Bakersfield"}, 0},
        {"field", "Baker's Field", "", {"Bakersfield"}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        picker->setCurrentIndex(-1);
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->lineEdit()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(picker->lineEdit()->selectedText(), QString::fromLatin1(c.added));
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(picker->Key(), c.taken);   // the row shown, before any key
        QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->Key(), c.taken);
        picker->completer()->popup()->hide();
    }
}

// Names compare with letter case, accents, blanks, hyphens, full stops and
// apostrophes aside; where that makes a name shared, it waits, largest first.
TEST_F(PickerBoxTest, NamesCompareWithBlanksHyphensAndFullStopsAside)
{
    picker->SetRows({{QStringLiteral("Gandhi Nagar"), 1, {}, {}, 10'000},
                     {QStringLiteral("Gandhinagar"), 2, {QStringLiteral("Ghandinagar")}, {}, 200'000},
                     {QStringLiteral("Jamnagar"), 3, {}, {}, 600'000},
                     {QStringLiteral("New Delhi"), 4, {}, {}, 300'000},
                     {QStringLiteral("Rae Bareli"), 5, {}, {}, 190'000},
                     {QStringLiteral("St. Catharines"), 6, {}, {}, 130'000},
                     {QStringLiteral("Stoke-on-Trent"), 7, {}, {}, 250'000},
                     {QStringLiteral("Washington, D. C."), 8, {QStringLiteral("Washington")}, {}, 690'000},
                     {QStringLiteral("Cox's Bazar"), 9, {}, {}, 250'000},
                     {QStringLiteral("Saint-Étienne"), 10, {}, {}, 170'000}});
    const struct {
        const char* typed;
        long long taken;      // 0: waits
        QStringList first;    // the rows listed first, by key
    } cases[] = {
        {"Jam Nagar", 3, {}},
        {"jamnagar", 3, {}},
        {"Rae-Bareli", 5, {}},
        {"Raebareli", 5, {}},
        {"St Catharines", 6, {}},
        {"st.catharines", 6, {}},
        {"Stoke on Trent", 7, {}},
        {"Washington, D.C.", 8, {}},
        {"washington dc", 0, {}},   // no name: "D.C." follows a comma
        {"New  Delhi", 4, {}},
        {"Coxs Bazar", 9, {}},
        {"saint etienne", 10, {}},
        {"Gandhi Nagar", 0, {"Gandhinagar", "Gandhi Nagar"}},
        {"GANDHINAGAR", 0, {"Gandhinagar", "Gandhi Nagar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        picker->setCurrentIndex(-1);
        Type(QString::fromLatin1(c.typed));
        QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->Key(), c.taken);
        if (!c.first.isEmpty()) {
            EXPECT_TRUE(picker->NamesSeveralRows());
            EXPECT_EQ(Listed().mid(0, 2), c.first);
        }
        picker->completer()->popup()->hide();
    }
}

// A state, its other name or abbreviation, or the country after a town's
// name keeps the towns of that name there: one left is taken, several wait.
TEST_F(PickerBoxTest, AStateOrTheCountryAfterTheNameNarrowsIt)
{
    PickerQualifiers qualifiers{{{QStringLiteral("Rajasthan"), {QStringLiteral("RJ")}},
                                 {QStringLiteral("Chhattisgarh"), {QStringLiteral("CG")}},
                                 {QStringLiteral("Uttar Pradesh"), {QStringLiteral("UP"), QStringLiteral("U.P.")}},
                                 {QStringLiteral("Haryana"), {QStringLiteral("HR")}},
                                 {QStringLiteral("Maharashtra"), {QStringLiteral("MH")}}},
                                {QStringLiteral("India"), QStringLiteral("Bharat")}};
    const QString rajasthan = QStringLiteral("Rajasthan"), up = QStringLiteral("Uttar Pradesh");
    const QString maharashtra = QStringLiteral("Maharashtra");
    // Bihar has no other name: its own name is enough.
    picker->SetRows({{QStringLiteral("Kota (Rajasthan)"), 1, {}, {QStringLiteral("Kota")}, 1'000'000, rajasthan},
                     {QStringLiteral("Kota (Chhattisgarh)"), 2, {}, {QStringLiteral("Kota")}, 11'000, QStringLiteral("Chhattisgarh")},
                     {QStringLiteral("Kota (Uttar Pradesh)"), 3, {}, {QStringLiteral("Kota")}, 0, up},
                     {QStringLiteral("Gorakhpur (Uttar Pradesh)"), 4, {}, {QStringLiteral("Gorakhpur")}, 670'000, up},
                     {QStringLiteral("Gorakhpur (Haryana)"), 5, {}, {QStringLiteral("Gorakhpur")}, 5'000, QStringLiteral("Haryana")},
                     {QStringLiteral("Aurangabad (Maharashtra)"), 6, {}, {QStringLiteral("Aurangabad")}, 1'200'000, maharashtra},
                     {QStringLiteral("Aurangabad (Bihar)"), 7, {}, {QStringLiteral("Aurangabad")}, 100'000, QStringLiteral("Bihar")},
                     {QStringLiteral("Pune"), 8, {QStringLiteral("Poona")}, {}, 3'100'000, maharashtra},
                     {QStringLiteral("Kotagiri"), 9, {}, {}, 30'000}},
                    qualifiers);
    const struct {
        const char* typed;
        long long taken;     // 0: none
        int waiting;         // rows listed while it waits
    } cases[] = {
        {"Kota, Rajasthan", 1, 0},
        {"Kota Rajasthan", 1, 0},
        {"kota rj", 1, 0},
        {"Kota, Chhattisgarh", 2, 0},
        {"Gorakhpur UP", 4, 0},
        {"Gorakhpur, U.P.", 4, 0},
        {"Gorakhpur U P", 4, 0},
        {"Aurangabad Maharashtra", 6, 0},
        {"Aurangabad, Bihar", 7, 0},
        {"Pune, Maharashtra", 8, 0},
        {"Poona MH", 8, 0},
        {"Kota, Rajasthan, India", 1, 0},
        {"Kota, India", 0, 3},
        {"Kota Bharat", 0, 3},
        {"Kota, Kerala", 0, 0},
        {"Pune, Bihar", 0, 0},
        {"Kotagiri, Rajasthan", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        picker->setCurrentIndex(-1);
        Type(QString::fromLatin1(c.typed));
        QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->Key(), c.taken);
        EXPECT_EQ(picker->NamesSeveralRows(), c.waiting > 0);
        if (c.waiting > 0) {
            EXPECT_EQ(Listed().size(), c.waiting);
        }
        if (c.taken == 0 && c.waiting == 0) {
            EXPECT_TRUE(picker->FindsNoRow());
        }
        picker->completer()->popup()->hide();
    }
    // A state begun after the name completes to it.
    Type(QStringLiteral("Kota, Raj"));
    EXPECT_EQ(picker->lineEdit()->text(), QStringLiteral("Kota, Rajasthan"));
    EXPECT_EQ(picker->lineEdit()->selectedText(), QStringLiteral("asthan"));
    EXPECT_EQ(Listed(), QStringList{"Kota (Rajasthan)"});
    Type(QStringLiteral("Gorakhpur U"));
    EXPECT_EQ(picker->lineEdit()->text(), QStringLiteral("Gorakhpur UP"));
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->Key(), 4);
}

// A row is found by its other names too, and listed and chosen by its text.
TEST_F(PickerBoxTest, OtherNamesFindTheirRowWhichTheListShowsByItsText)
{
    picker->SetRows({{QStringLiteral("Bombay Hill"), 1, {}},
                     {QStringLiteral("Mumbai"), 2, {QStringLiteral("Bombay")}},
                     {QStringLiteral("Springfield (Ohio)"), 3, {QStringLiteral("Home"), QStringLiteral("Old Town")}}});
    Type(QStringLiteral("bomb"));
    EXPECT_EQ(Listed(), (QStringList{"Bombay Hill", "Mumbai"}));
    // The whole other name picks its row before the first listed.
    Type(QStringLiteral("Bombay"));
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->currentText(), QStringLiteral("Mumbai"));
    EXPECT_EQ(picker->Key(), 2);
    // A highlighted row puts its text into the box, not its other names.
    Type(QStringLiteral("old t"));
    ASSERT_EQ(Listed(), QStringList{"Springfield (Ohio)"});
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Down);
    EXPECT_EQ(picker->lineEdit()->text(), QStringLiteral("Springfield (Ohio)"));
    QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(picker->Key(), 3);
    // No text runs from one name into the next.
    Type(QStringLiteral("home old"));
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(picker->FindsNoRow());
    // Leaving without the list takes the row of the other name too.
    picker->completer()->popup()->hide();
    Type(QStringLiteral("BOMBAY"));
    picker->completer()->popup()->hide();
    EXPECT_TRUE(picker->Commit());
    EXPECT_EQ(picker->currentText(), QStringLiteral("Mumbai"));
}

// A name typed whole is the row of that name, before every row that merely
// holds it; of several rows of one name none is taken until the user
// chooses, and the list tells them apart.
TEST_F(PickerBoxTest, ANameTypedWholeIsItsRowAndSeveralOfOneNameAreChosenFrom)
{
    picker->SetRows({{QStringLiteral("American Samoa [165W00]"), 1, {}, {QStringLiteral("American Samoa")}},
                     {QStringLiteral("British Indian Ocean Terr. [72E00]"), 2, {QStringLiteral("Chagos Islands")},
                      {QStringLiteral("British Indian Ocean Terr.")}},
                     {QStringLiteral("Canada (Halifax) [60W00]"), 3, {}, {QStringLiteral("Canada (Halifax)"), QStringLiteral("Canada")}},
                     {QStringLiteral("Canada (Toronto) [75W00]"), 4, {}, {QStringLiteral("Canada (Toronto)"), QStringLiteral("Canada")}},
                     {QStringLiteral("India [82E30]"), 5, {}, {QStringLiteral("India")}},
                     {QStringLiteral("Samoa [165E00]"), 6, {}, {QStringLiteral("Samoa")}}});
    const struct {
        const char* typed;
        QStringList listed;   // as the list shows them, those of the name first
        long long taken;      // by Enter before moving in the list; 0: none, the list stays
    } cases[] = {
        {"India", {"India [82E30]", "British Indian Ocean Terr. [72E00]"}, 5},
        {"samoa", {"Samoa [165E00]", "American Samoa [165W00]"}, 6},
        {"India [82E30]", {"India [82E30]"}, 5},
        {"Canada (Toronto)", {"Canada (Toronto) [75W00]"}, 4},
        {"chagos islands", {"British Indian Ocean Terr. [72E00]"}, 2},
        {"Canada", {"Canada (Halifax) [60W00]", "Canada (Toronto) [75W00]"}, 0},
        // Half typed: the row whose name begins so before the one with a
        // word that does, and completed to it.
        {"ind", {"India [82E30]", "British Indian Ocean Terr. [72E00]"}, 5},
        {"chag", {"British Indian Ocean Terr. [72E00]"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        picker->setCurrentIndex(0);
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Listed(), c.listed);
        QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->Key(), c.taken);
        EXPECT_EQ(picker->completer()->popup()->isVisible(), c.taken == 0);
        EXPECT_EQ(picker->NamesSeveralRows(), c.taken == 0);
        // Leaving the box takes the same, or nothing.
        picker->completer()->popup()->hide();
        Type(QString::fromLatin1(c.typed));
        picker->completer()->popup()->hide();
        EXPECT_EQ(picker->Commit(), c.taken != 0);
        EXPECT_EQ(picker->Key(), c.taken);
        EXPECT_EQ(picker->currentText(), c.taken ? picker->itemText(picker->findData(QVariant::fromValue(c.taken)))
                                                 : QString::fromLatin1(c.typed));
    }
}

// The zone picker: a country's name that several zones bear completes to
// that name, and waits for the zone to be chosen; the rows whose names begin
// with the letters come before those with a later word that does, however
// many places they hold.
TEST_F(PickerBoxTest, AZoneIsCompletedToTheCountrysNameWhichWaitsForTheZone)
{
    picker->SetCompletesToSharedNames(true);
    picker->SetRows({{QStringLiteral("Canada (Halifax) [60W00]"), 3, {}, {QStringLiteral("Canada (Halifax)"), QStringLiteral("Canada")}, 900},
                     {QStringLiteral("Canada (Toronto) [75W00]"), 4, {}, {QStringLiteral("Canada (Toronto)"), QStringLiteral("Canada")}, 2000},
                     {QStringLiteral("India [82E30]"), 5, {}, {QStringLiteral("India")}, 3500},
                     {QStringLiteral("Namibia [30E00]"), 7, {}, {QStringLiteral("Namibia")}, 300},
                     {QStringLiteral("Viet Nam [105E00]"), 8, {}, {QStringLiteral("Viet Nam")}, 2500},
                     {QStringLiteral("United States (New York) [75W00]"), 9, {QStringLiteral("USA")},
                      {QStringLiteral("United States (New York)"), QStringLiteral("United States")}, 9000}});
    const struct {
        const char* typed;
        const char* shown;
        QStringList listed;
        long long taken;   // 0: the list waits
    } cases[] = {
        {"can", "Canada", {"Canada (Toronto) [75W00]", "Canada (Halifax) [60W00]"}, 0},
        {"ind", "India", {"India [82E30]"}, 5},
        {"nam", "Namibia", {"Namibia [30E00]", "Viet Nam [105E00]"}, 7},
        {"n", "Namibia", {"Namibia [30E00]", "United States (New York) [75W00]", "Viet Nam [105E00]"}, 7},
        {"tor", "Canada (Toronto)", {"Canada (Toronto) [75W00]"}, 4},
        {"us", "USA", {"United States (New York) [75W00]"}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        picker->setCurrentIndex(-1);
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->lineEdit()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(Listed(), c.listed);
        QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->Key(), c.taken);
        EXPECT_EQ(picker->NamesSeveralRows(), c.taken == 0);
        picker->completer()->popup()->hide();
    }
}

// The rows named by the text typed are those the search holds, save a row
// handed over with an own name its text lacks, and one whose text changed
// in place: both are still reckoned with while typing.
TEST_F(PickerBoxTest, RowsOutsideTheSearchSoFarStillCountWhileTyping)
{
    picker->SetRows({{QStringLiteral("Canada"), 1, {}},
                     {QStringLiteral("Toronto [75W00]"), 2, {}, {QStringLiteral("Canada")}}});
    Type(QStringLiteral("canada"));
    EXPECT_EQ(picker->Key(), 0);
    EXPECT_TRUE(picker->NamesSeveralRows());

    picker->SetRows({{QStringLiteral("Delhi"), 3, {}}, {QStringLiteral("Agra"), 4, {}}});
    Type(QStringLiteral("del"));
    ASSERT_EQ(Listed(), QStringList{"Delhi"});
    picker->setItemText(1, QStringLiteral("Delhi Gate"));
    QTest::keyClicks(picker->lineEdit(), QStringLiteral("hi gate"));
    QApplication::processEvents();
    EXPECT_EQ(Listed(), QStringList{"Delhi Gate"});
    EXPECT_EQ(picker->Key(), 4);
}

TEST_F(PickerBoxTest, APlacesOwnNameThatIsAnothersOtherNameListsBothWithWhereTheyLie)
{
    picker->SetRows({{QStringLiteral("Bijapur"), 1, {QStringLiteral("Vijayapura")}},
                     {QStringLiteral("Rampur"), 2, {}},
                     {QStringLiteral("Rampur"), 3, {}},
                     {QStringLiteral("Vijayapura"), 4, {}},
                     {QStringLiteral("Vijayapura Road"), 5, {}}});
    picker->SetDetail([](long long key) {
        const char* where[] = {"", "16N49 75E42", "28N48 79E02", "26N34 83E57", "13N17 77E48", "13N20 77E40"};
        return QString::fromLatin1(where[key]);
    });
    const struct {
        const char* typed;
        QStringList listed;
        int down;             // Down presses before Enter
        long long taken;
        const char* shown;
    } cases[] = {
        {"Vijayapura",
         {"Bijapur (also Vijayapura)  \u2014  16N49 75E42", "Vijayapura  \u2014  13N17 77E48", "Vijayapura Road"},
         2, 4, "Vijayapura"},
        {"VIJAYAPURA",
         {"Bijapur (also Vijayapura)  \u2014  16N49 75E42", "Vijayapura  \u2014  13N17 77E48", "Vijayapura Road"},
         1, 1, "Bijapur"},
        {"rampur", {"Rampur  \u2014  28N48 79E02", "Rampur  \u2014  26N34 83E57"}, 2, 3, "Rampur"},
        // One of the name: taken at once, and listed plainly.
        {"Bijapur", {"Bijapur"}, 0, 1, "Bijapur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        picker->setCurrentIndex(-1);
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Listed(), c.listed);
        QAbstractItemView* list = picker->completer()->popup();
        if (c.down > 0) {
            // Enter takes neither until one is chosen.
            QTest::keyClick(list, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(list->isVisible());
            EXPECT_EQ(picker->Key(), 0);
            EXPECT_FALSE(picker->Commit());
        }
        for (int k = 0; k < c.down; ++k)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(picker->Key(), c.taken);
        EXPECT_EQ(picker->currentText(), QString::fromLatin1(c.shown));
        // The row chosen stays when the box is left, though its name is another's too.
        EXPECT_TRUE(picker->Commit());
        EXPECT_EQ(picker->Key(), c.taken);
    }
    // A click in the list chooses as Enter does.
    Type(QStringLiteral("vijayapura"));
    QAbstractItemView* list = picker->completer()->popup();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex town = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(town).center());
    QApplication::processEvents();
    EXPECT_EQ(picker->Key(), 4);
    EXPECT_TRUE(picker->Commit());
    EXPECT_EQ(picker->Key(), 4);
}

// Names compare with accents aside as well as letter case: "Aland" is the
// Åland Islands, not the first zone that holds the letters.
TEST_F(PickerBoxTest, AccentsAsideANameFindsItsRow)
{
    picker->SetRows({{QStringLiteral("Åland Islands [30E00]"), 1, {}, {QStringLiteral("Åland Islands")}},
                     {QStringLiteral("Curaçao [60W00]"), 2, {}, {QStringLiteral("Curaçao")}},
                     {QStringLiteral("New Zealand (Auckland) [180E00]"), 3, {},
                      {QStringLiteral("New Zealand (Auckland)"), QStringLiteral("New Zealand")}}});
    const struct {
        const char* typed;
        QStringList listed;
        long long taken;
    } cases[] = {
        // "zealand" holds the letters inside a word: it is not listed.
        {"Aland", {"Åland Islands [30E00]"}, 1},
        {"aland islands", {"Åland Islands [30E00]"}, 1},
        {"ÅLAND", {"Åland Islands [30E00]"}, 1},
        {"zeal", {"New Zealand (Auckland) [180E00]"}, 3},
        {"curacao", {"Curaçao [60W00]"}, 2},
        {"Curaçao", {"Curaçao [60W00]"}, 2},
        {"new zealand", {"New Zealand (Auckland) [180E00]"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = picker->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar letter : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_EQ(Listed(), c.listed);
        QTest::keyClick(picker->completer()->popup(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->Key(), c.taken);
    }
}

// The list is as wide as its longest entry, so that what tells two rows
// apart is never cut, and no wider than the screen.
TEST_F(PickerBoxTest, TheListIsAsWideAsItsLongestEntryWithinTheScreen)
{
    const QString longest = QStringLiteral("Bijapur (also Vijayapura) (Chhattisgarh, Bastar Division)");
    const QString endless = QString(QStringLiteral("Llanfairpwllgwyngyll ")).repeated(40);
    picker->SetDetail([](long long key) { return key == 1 ? QStringLiteral("16N49 75E42") : QStringLiteral("18N48 80E49"); });
    picker->SetRows({{longest, 1, {}, {QStringLiteral("Bijapur")}},
                     {QStringLiteral("Bijapur (Karnataka)"), 2, {}, {QStringLiteral("Bijapur")}},
                     {endless, 3, {}}});
    picker->setFixedWidth(120);
    QAbstractItemView* list = picker->completer()->popup();
    const QRect screen = list->screen()->availableGeometry();

    Type(QStringLiteral("Bijapur"));
    ASSERT_EQ(Listed().size(), 2);
    const QString widest = Listed().front();
    EXPECT_TRUE(widest.endsWith(QStringLiteral("16N49 75E42")));
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(widest));
    EXPECT_GT(list->width(), picker->width());
    EXPECT_TRUE(screen.contains(list->geometry()));
    // A narrower list as letters are typed, never narrower than the box.
    Type(QStringLiteral("Bijapur (K"));
    ASSERT_EQ(Listed().size(), 1);
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(Listed().front()));
    EXPECT_GE(list->width(), picker->width());

    Type(QStringLiteral("Llanfair"));
    ASSERT_EQ(Listed().size(), 1);
    EXPECT_EQ(list->width(), screen.width());
    EXPECT_TRUE(screen.contains(list->geometry()));
}

// The list is as wide as its longest entry each time it shows, also when
// the last letters turn its entries into longer ones (a shared name listed
// with where each town lies) while it keeps its size, and the first time.
// (Run with QT_QPA_PLATFORM=xcb under a window manager too.)
TEST_F(PickerBoxTest, TheListIsAsWideAsItsLongestEntryEachTimeItShows)
{
    picker->SetDetail([](long long key) { return key == 1 ? QStringLiteral("19N52 75E19") : QStringLiteral("24N45 84E22"); });
    picker->SetRows({{QStringLiteral("Aurangabad (Maharashtra)"), 1, {}, {QStringLiteral("Aurangabad")}, 1'200'000},
                     {QStringLiteral("Aurangabad (Bihar)"), 2, {}, {QStringLiteral("Aurangabad")}, 100'000}});
    QAbstractItemView* list = picker->completer()->popup();
    // The box as wide as the entries without their coordinates.
    picker->setFixedWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("Aurangabad (Maharashtra)")) + 60);
    QApplication::processEvents();
    const QRect screen = list->screen()->availableGeometry();
    QLineEdit* edit = picker->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar letter : QStringLiteral("Aurangabad")) {
        QTest::keyClick(edit, letter.toLatin1());
        QApplication::processEvents();
        const QString typed = edit->text().left(edit->selectionStart() < 0 ? edit->text().size() : edit->selectionStart());
        SCOPED_TRACE(typed.toStdString());
        ASSERT_TRUE(list->isVisible());
        int longest = 0;
        for (const QString& entry : Listed())
            longest = std::max(longest, list->fontMetrics().horizontalAdvance(entry));
        // The window system may take a moment to give the list its size.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->viewport()->width() >= longest; }, 1000))
            << list->viewport()->width() << " for " << longest;
        EXPECT_TRUE(screen.contains(list->geometry()));
    }
    ASSERT_EQ(Listed().size(), 2);
    EXPECT_TRUE(Listed().front().endsWith(QStringLiteral("19N52 75E19")));
}

// The folding table holds each letter to its decomposition without marks,
// as Qt's Unicode tables give it.
TEST(NameFoldingTest, EveryLetterFoldsToItsBaseLettersOrItsLowerCase)
{
    int plain = 0;
    for (const auto& [from, to] : {std::pair{0x00C0, 0x024F}, std::pair{0x0370, 0x03FF}, std::pair{0x0400, 0x04FF},
                                   std::pair{0x1E00, 0x1EFF}}) {
        for (char32_t c = from; c <= static_cast<char32_t>(to); ++c) {
            const QString letter = QString::fromUcs4(&c, 1);
            if (!letter.front().isLetter())
                continue;
            QString base;
            for (const QChar part : letter.normalized(QString::NormalizationForm_KD))
                if (part.isLetter())
                    base += part;
            base = base.toLower();
            const QString folded = QString::fromStdString(FoldedName(letter.toStdString()));
            SCOPED_TRACE(QString::number(c, 16).toStdString());
            bool foldedAscii = !folded.isEmpty();
            for (const QChar part : folded)
                foldedAscii = foldedAscii && part.unicode() < 0x80;
            // A letter with no decomposition ("Ø", "Ł", "Þ") folds to the
            // letters it is written with without marks.
            if (base == letter.toLower() && foldedAscii)
                continue;
            // Else its base letters as they fold themselves ("Ǣ" is "æ", "ae").
            EXPECT_EQ(folded, QString::fromStdString(FoldedName(base.toStdString())));
            plain += foldedAscii;
        }
    }
    EXPECT_GT(plain, 500);
}

} // namespace

