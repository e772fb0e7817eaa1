// The zone and place pickers over the delivered places file, driven by keys:
// every country's name and every other name typed whole, and every other
// name of a place that is also another place's own name. The towns clients
// name are typed into the entry form itself (PlacesByKeysTest).

#include "ShellFixture.h"

#include "refdata/Places.h"
#include "shell/PersonEntryBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QVBoxLayout>

#include <map>
#include <set>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

class PickerNamesTest : public OpenDeliveredDatabases {
protected:
    void SetUp() override
    {
        Application();
        OpenDeliveredDatabases::SetUp();
        window = std::make_unique<QWidget>();
        picker = new PickerBox;
        (new QVBoxLayout(window.get()))->addWidget(picker);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        picker->setFocus();
    }

    // Types the name as a user does and presses Enter in the list.
    void TypeAndEnter(const QString& name)
    {
        QLineEdit* edit = picker->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Letters beyond ASCII ("Curaçao") come as the text of a key.
        for (const QChar c : name) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QApplication::processEvents();
        QAbstractItemView* list = picker->completer()->popup();
        ASSERT_TRUE(list->isVisible()) << name.toStdString();
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The keys of the first n rows the list shows.
    std::set<long long> FirstListed(std::size_t n) const
    {
        std::set<long long> keys;
        QAbstractItemView* list = picker->completer()->popup();
        for (int r = 0; r < static_cast<int>(n) && r < list->model()->rowCount(); ++r)
            keys.insert(list->model()->index(r, 0).data(Qt::UserRole).toLongLong());
        return keys;
    }

    QString Label(int row) const { return picker->completer()->popup()->model()->index(row, 0).data().toString(); }

    std::unique_ptr<QWidget> window;
    PickerBox* picker = nullptr;
};

TEST_F(PickerNamesTest, EveryCountrysNameAndOtherNameTypedWholeTakesItsZoneOrListsItsZones)
{
    const std::vector<ZoneEntry> zones = ZoneList(DatDatabase());
    picker->SetRows(ZonePickerRows(zones));
    // Each name, letter case aside, with the zones that bear it as their own or another name.
    std::map<QString, std::pair<QString, std::set<long long>>> names;
    for (const ZoneEntry& z : zones) {
        std::vector<std::string> all = z.names;
        all.insert(all.end(), z.otherNames.begin(), z.otherNames.end());
        for (const std::string& n : all) {
            auto& [typed, bearers] = names[QString::fromStdString(n).toCaseFolded()];
            typed = QString::fromStdString(n);
            bearers.insert(z.countryId);
        }
    }
    ASSERT_GT(names.size(), 300u);
    int several = 0;
    for (const auto& [folded, entry] : names) {
        const auto& [typed, bearers] = entry;
        SCOPED_TRACE(typed.toStdString());
        TypeAndEnter(typed);
        EXPECT_EQ(FirstListed(bearers.size()), bearers);
        if (bearers.size() == 1) {
            EXPECT_EQ(picker->Key(), *bearers.begin());
            EXPECT_FALSE(picker->completer()->popup()->isVisible());
        } else {
            ++several;
            EXPECT_EQ(picker->Key(), 0);
            EXPECT_TRUE(picker->completer()->popup()->isVisible());
            EXPECT_TRUE(picker->NamesSeveralRows());
            QTest::keyClick(picker->completer()->popup(), Qt::Key_Escape);
        }
    }
    // The countries of several zones, each typed alone.
    EXPECT_GE(several, 19);

    // The names a user met taken for another country's.
    const std::pair<const char*, const char*> met[] = {
        {"India", "India [82E30]"},
        {"Sudan", "Sudan [30E00]"},
        {"Guinea", "Guinea [0E00]"},
        {"Samoa", "Samoa [195E00]"},
        {"Netherlands", "Netherlands [15E00]"},
    };
    for (const auto& [typed, zone] : met) {
        TypeAndEnter(QString::fromLatin1(typed));
        EXPECT_EQ(picker->currentText(), QString::fromLatin1(zone)) << typed;
    }
}

// The names that one place of a zone bears as its own and others as their
// other names (Vijayapura, Bijapur's new name; a city's everyday name that a
// small place bears as its own): every shared name of India, and a few of
// other zones.
TEST_F(PickerNamesTest, EveryOtherNameThatIsAnotherPlacesOwnNameListsBothWithWhereTheyLie)
{
    // The shared names by zone and name, with the places that bear each as an other name.
    std::map<std::pair<long long, QString>, std::set<long long>> shared;
    Recordset rs(DatDatabase(), "SELECT p.\"Country ID\", n.\"OtherName\", n.\"Place ID\" FROM PlaceNames n "
                                "JOIN Places p ON p.\"Place ID\" = n.\"Place ID\" "
                                "JOIN Countries c ON c.\"Country ID\" = p.\"Country ID\" "
                                "WHERE (c.Country = 'India' OR (c.Country, n.OtherName) IN (VALUES "
                                "('United Kingdom', 'Newcastle'), ('Mexico (Mexico City)', 'Puebla'), "
                                "('Russia (Moscow)', 'Rostov'))) "
                                "AND EXISTS (SELECT 1 FROM Places q WHERE q.\"Country ID\" = p.\"Country ID\" "
                                "AND q.\"PlaceName\" = n.\"OtherName\")");
    for (; !rs.Eof(); rs.MoveNext())
        shared[{rs.Field(0).Int(), QString::fromStdString(rs.Field(1).Text())}].insert(rs.Field(2).Int());
    ASSERT_GE(shared.size(), 40u);
    picker->SetDetail(PlaceCoordinates);
    for (const auto& [zoneAndName, aliased] : shared) {
        const auto& [zone, name] = zoneAndName;
        SCOPED_TRACE(name.toStdString());
        const std::vector<PlaceEntry> places = PlaceList(DatDatabase(), zone);
        picker->SetRows(PlacePickerRows(places).rows);
        std::set<long long> bearers = aliased;
        for (const PlaceEntry& p : places) {
            const QString own = QString::fromStdString(p.name);
            if (own.compare(name, Qt::CaseInsensitive) == 0 ||
                own.left(own.indexOf(QStringLiteral(" ("))).compare(name, Qt::CaseInsensitive) == 0)
                bearers.insert(p.placeId);
        }
        ASSERT_GE(bearers.size(), 2u);

        TypeAndEnter(name);
        EXPECT_EQ(FirstListed(bearers.size()), bearers);
        EXPECT_TRUE(picker->completer()->popup()->isVisible());
        EXPECT_EQ(picker->Key(), 0);
        for (int r = 0; r < static_cast<int>(bearers.size()); ++r) {
            const long long key = picker->completer()->popup()->model()->index(r, 0).data(Qt::UserRole).toLongLong();
            EXPECT_TRUE(Label(r).endsWith(PlaceCoordinates(key))) << Label(r).toStdString();
            EXPECT_EQ(Label(r).contains(QStringLiteral("(also ") + name + QLatin1Char(')')), aliased.count(key) == 1)
                << Label(r).toStdString();
        }
        // The one chosen is taken, and kept when the box is left.
        for (int down = 1; down <= static_cast<int>(bearers.size()); ++down) {
            TypeAndEnter(name);
            QAbstractItemView* list = picker->completer()->popup();
            const long long key = list->model()->index(down - 1, 0).data(Qt::UserRole).toLongLong();
            for (int k = 0; k < down; ++k)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(picker->Key(), key);
            EXPECT_TRUE(picker->Commit());
            EXPECT_EQ(picker->Key(), key);
        }
    }
}

} // namespace

