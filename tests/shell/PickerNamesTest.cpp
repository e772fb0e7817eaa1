// The zone and place pickers over the delivered places file, driven by keys:
// every country's name and every other name typed whole, and every other
// name of a place that is also another place's own name.

#include "ShellFixture.h"

#include "refdata/Places.h"
#include "shell/PersonEntryBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QRegularExpression>

#include <cmath>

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

TEST_F(PickerNamesTest, EveryOtherNameThatIsAnotherPlacesOwnNameListsBothWithWhereTheyLie)
{
    // The other names of places that another place of their zone bears as its own.
    struct Shared {
        long long zone;
        QString name;
        long long aliased;   // the place that has it as another name
    };
    std::vector<Shared> shared;
    Recordset rs(DatDatabase(), "SELECT p.\"Country ID\", n.\"OtherName\", n.\"Place ID\" FROM PlaceNames n "
                                "JOIN Places p ON p.\"Place ID\" = n.\"Place ID\" "
                                "WHERE EXISTS (SELECT 1 FROM Places q WHERE q.\"Country ID\" = p.\"Country ID\" "
                                "AND q.\"PlaceName\" = n.\"OtherName\")");
    for (; !rs.Eof(); rs.MoveNext())
        shared.push_back({rs.Field(0).Int(), QString::fromStdString(rs.Field(1).Text()), rs.Field(2).Int()});
    ASSERT_FALSE(shared.empty());
    picker->SetDetail(PlaceCoordinates);
    for (const Shared& s : shared) {
        SCOPED_TRACE(s.name.toStdString());
        const std::vector<PlaceEntry> places = PlaceList(DatDatabase(), s.zone);
        picker->SetRows(PlacePickerRows(places).rows);
        std::set<long long> bearers{s.aliased};
        for (const PlaceEntry& p : places)
            if (QString::fromStdString(p.name).compare(s.name, Qt::CaseInsensitive) == 0)
                bearers.insert(p.placeId);
        ASSERT_GE(bearers.size(), 2u);

        TypeAndEnter(s.name);
        EXPECT_EQ(FirstListed(bearers.size()), bearers);
        EXPECT_TRUE(picker->completer()->popup()->isVisible());
        EXPECT_EQ(picker->Key(), 0);
        for (int r = 0; r < static_cast<int>(bearers.size()); ++r) {
            const long long key = picker->completer()->popup()->model()->index(r, 0).data(Qt::UserRole).toLongLong();
            EXPECT_TRUE(Label(r).endsWith(PlaceCoordinates(key))) << Label(r).toStdString();
            EXPECT_EQ(Label(r).contains(QStringLiteral("(also ") + s.name + QLatin1Char(')')), key == s.aliased)
                << Label(r).toStdString();
        }
        // The one chosen is taken, and kept when the box is left.
        for (int down = 1; down <= static_cast<int>(bearers.size()); ++down) {
            TypeAndEnter(s.name);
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

// A latitude or longitude as stored ("28N39", "77E13") in degrees, north and east positive.
double Degrees(const QString& stored)
{
    const qsizetype at = stored.indexOf(QRegularExpression(QStringLiteral("[NSEWnsew]")));
    const double degrees = stored.left(at).toDouble() + stored.mid(at + 1).toDouble() / 60.0;
    return QStringLiteral("SWsw").contains(stored.at(at)) ? -degrees : degrees;
}

// Kilometres between two points, near enough for towns tens of kilometres apart.
double Kilometres(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double perDegree = 111.2;
    const double east = (longitude1 - longitude2) * std::cos((latitude1 + latitude2) / 2.0 * M_PI / 180.0);
    return perDegree * std::hypot(latitude1 - latitude2, east);
}

// The towns clients name, as they write them: today's names, old names,
// other spellings and names that several towns bear, in India and where
// Indians abroad are born. Typed whole and taken with Enter, each is the
// town meant (within 40 km of where it lies) or the list waits for a
// choice among the towns of that name, the one meant among them; never
// another town.
TEST_F(PickerNamesTest, TheTownsClientsNameAreTheTownsMeantOrWaitForAChoice)
{
    const struct Client {
        const char* zone;   // the zone list's name, before the meridian
        const char* typed;
        double latitude;
        double longitude;
    } clients[] = {
        {"India", "Mumbai", 19.08, 72.88},
        {"India", "Bombay", 19.08, 72.88},
        {"India", "Delhi", 28.65, 77.23},
        {"India", "New Delhi", 28.61, 77.21},
        {"India", "Kolkata", 22.57, 88.36},
        {"India", "Calcutta", 22.57, 88.36},
        {"India", "Chennai", 13.08, 80.27},
        {"India", "Madras", 13.08, 80.27},
        {"India", "Bengaluru", 12.97, 77.59},
        {"India", "Bangalore", 12.97, 77.59},
        {"India", "Hyderabad", 17.38, 78.47},
        {"India", "Ahmedabad", 23.03, 72.58},
        {"India", "Pune", 18.52, 73.86},
        {"India", "Poona", 18.52, 73.86},
        {"India", "Surat", 21.17, 72.83},
        {"India", "Jaipur", 26.91, 75.79},
        {"India", "Lucknow", 26.85, 80.95},
        {"India", "Kanpur", 26.45, 80.33},
        {"India", "Cawnpore", 26.45, 80.33},
        {"India", "Nagpur", 21.15, 79.09},
        {"India", "Indore", 22.72, 75.86},
        {"India", "Thane", 19.20, 72.97},
        {"India", "Bhopal", 23.26, 77.41},
        {"India", "Visakhapatnam", 17.69, 83.22},
        {"India", "Vizag", 17.69, 83.22},
        {"India", "Patna", 25.59, 85.14},
        {"India", "Vadodara", 22.31, 73.18},
        {"India", "Baroda", 22.31, 73.18},
        {"India", "Ghaziabad", 28.67, 77.44},
        {"India", "Ludhiana", 30.90, 75.85},
        {"India", "Agra", 27.18, 78.01},
        {"India", "Nashik", 20.00, 73.79},
        {"India", "Nasik", 20.00, 73.79},
        {"India", "Faridabad", 28.41, 77.32},
        {"India", "Meerut", 28.98, 77.71},
        {"India", "Rajkot", 22.30, 70.80},
        {"India", "Varanasi", 25.32, 82.99},
        {"India", "Banaras", 25.32, 82.99},
        {"India", "Benares", 25.32, 82.99},
        {"India", "Benaras", 25.32, 82.99},
        {"India", "Srinagar", 34.08, 74.80},
        {"India", "Aurangabad", 19.88, 75.34},
        {"India", "Dhanbad", 23.80, 86.43},
        {"India", "Amritsar", 31.63, 74.87},
        {"India", "Allahabad", 25.44, 81.85},
        {"India", "Prayagraj", 25.44, 81.85},
        {"India", "Ranchi", 23.34, 85.31},
        {"India", "Howrah", 22.59, 88.31},
        {"India", "Coimbatore", 11.02, 76.96},
        {"India", "Jabalpur", 23.18, 79.95},
        {"India", "Gwalior", 26.22, 78.18},
        {"India", "Vijayawada", 16.51, 80.65},
        {"India", "Jodhpur", 26.29, 73.02},
        {"India", "Madurai", 9.93, 78.12},
        {"India", "Raipur", 21.25, 81.63},
        {"India", "Kota", 25.18, 75.83},
        {"India", "Guwahati", 26.14, 91.74},
        {"India", "Gauhati", 26.14, 91.74},
        {"India", "Chandigarh", 30.73, 76.78},
        {"India", "Solapur", 17.66, 75.91},
        {"India", "Sholapur", 17.66, 75.91},
        {"India", "Hubli", 15.36, 75.12},
        {"India", "Mysore", 12.30, 76.64},
        {"India", "Mysuru", 12.30, 76.64},
        {"India", "Tiruchirappalli", 10.80, 78.69},
        {"India", "Trichy", 10.80, 78.69},
        {"India", "Bareilly", 28.37, 79.43},
        {"India", "Aligarh", 27.88, 78.08},
        {"India", "Tiruppur", 11.11, 77.34},
        {"India", "Moradabad", 28.84, 78.77},
        {"India", "Jalandhar", 31.33, 75.58},
        {"India", "Jullundur", 31.33, 75.58},
        {"India", "Bhubaneswar", 20.30, 85.82},
        {"India", "Salem", 11.66, 78.15},
        {"India", "Warangal", 17.97, 79.59},
        {"India", "Guntur", 16.31, 80.44},
        {"India", "Saharanpur", 29.97, 77.55},
        {"India", "Gorakhpur", 26.76, 83.37},
        {"India", "Bikaner", 28.02, 73.31},
        {"India", "Noida", 28.54, 77.39},
        {"India", "Jamshedpur", 22.80, 86.18},
        {"India", "Bhilai", 21.21, 81.38},
        {"India", "Cuttack", 20.46, 85.88},
        {"India", "Firozabad", 27.15, 78.39},
        {"India", "Kochi", 9.93, 76.26},
        {"India", "Cochin", 9.93, 76.26},
        {"India", "Bhavnagar", 21.76, 72.15},
        {"India", "Dehradun", 30.32, 78.03},
        {"India", "Durgapur", 23.52, 87.31},
        {"India", "Asansol", 23.68, 86.98},
        {"India", "Nanded", 19.15, 77.31},
        {"India", "Kolhapur", 16.70, 74.24},
        {"India", "Ajmer", 26.45, 74.64},
        {"India", "Gulbarga", 17.33, 76.83},
        {"India", "Kalaburagi", 17.33, 76.83},
        {"India", "Jamnagar", 22.47, 70.06},
        {"India", "Ujjain", 23.18, 75.78},
        {"India", "Siliguri", 26.71, 88.43},
        {"India", "Jhansi", 25.45, 78.57},
        {"India", "Jammu", 32.73, 74.86},
        {"India", "Mangalore", 12.91, 74.86},
        {"India", "Mangaluru", 12.91, 74.86},
        {"India", "Belgaum", 15.85, 74.50},
        {"India", "Belagavi", 15.85, 74.50},
        {"India", "Tirunelveli", 8.73, 77.70},
        {"India", "Gaya", 24.79, 85.00},
        {"India", "Udaipur", 24.58, 73.71},
        {"India", "Tirupati", 13.63, 79.42},
        {"India", "Davanagere", 14.46, 75.92},
        {"India", "Kozhikode", 11.25, 75.78},
        {"India", "Calicut", 11.25, 75.78},
        {"India", "Akola", 20.70, 77.00},
        {"India", "Kurnool", 15.83, 78.04},
        {"India", "Bokaro", 23.67, 86.15},
        {"India", "Rajahmundry", 17.00, 81.80},
        {"India", "Bellary", 15.14, 76.92},
        {"India", "Ballari", 15.14, 76.92},
        {"India", "Agartala", 23.83, 91.28},
        {"India", "Bhagalpur", 25.25, 86.98},
        {"India", "Latur", 18.40, 76.56},
        {"India", "Dhule", 20.90, 74.77},
        {"India", "Korba", 22.35, 82.68},
        {"India", "Bhilwara", 25.35, 74.63},
        {"India", "Berhampur", 19.31, 84.79},
        {"India", "Muzaffarpur", 26.12, 85.39},
        {"India", "Ahmednagar", 19.09, 74.74},
        {"India", "Mathura", 27.49, 77.67},
        {"India", "Kollam", 8.88, 76.60},
        {"India", "Quilon", 8.88, 76.60},
        {"India", "Bilaspur", 22.08, 82.15},
        {"India", "Shahjahanpur", 27.88, 79.91},
        {"India", "Thrissur", 10.52, 76.21},
        {"India", "Trichur", 10.52, 76.21},
        {"India", "Alwar", 27.55, 76.60},
        {"India", "Panipat", 29.39, 76.97},
        {"India", "Darbhanga", 26.15, 85.90},
        {"India", "Karnal", 29.69, 76.99},
        {"India", "Bathinda", 30.21, 74.95},
        {"India", "Bhatinda", 30.21, 74.95},
        {"India", "Rampur", 28.81, 79.03},
        {"India", "Shimla", 31.10, 77.17},
        {"India", "Simla", 31.10, 77.17},
        {"India", "Gurgaon", 28.46, 77.03},
        {"India", "Gurugram", 28.46, 77.03},
        {"India", "Pondicherry", 11.93, 79.83},
        {"India", "Puducherry", 11.93, 79.83},
        {"India", "Pondy", 11.93, 79.83},
        {"India", "Thiruvananthapuram", 8.52, 76.94},
        {"India", "Trivandrum", 8.52, 76.94},
        {"India", "Darjeeling", 27.04, 88.26},
        {"India", "Hazaribagh", 23.99, 85.36},
        {"India", "Ferozepur", 30.93, 74.61},
        {"India", "Firozpur", 30.93, 74.61},
        {"India", "Purnea", 25.78, 87.47},
        {"India", "Purnia", 25.78, 87.47},
        {"India", "Margao", 15.28, 73.96},
        {"India", "Madgaon", 15.28, 73.96},
        {"India", "Panaji", 15.49, 73.83},
        {"India", "Panjim", 15.49, 73.83},
        {"India", "Gangtok", 27.33, 88.61},
        {"India", "Shillong", 25.57, 91.88},
        {"India", "Imphal", 24.81, 93.94},
        {"India", "Aizawl", 23.73, 92.72},
        {"India", "Kohima", 25.67, 94.11},
        {"India", "Itanagar", 27.08, 93.61},
        {"India", "Dispur", 26.14, 91.79},
        {"India", "Gandhinagar", 23.22, 72.65},
        {"India", "Port Blair", 11.67, 92.74},
        {"India", "Kavaratti", 10.57, 72.64},
        {"India", "Silvassa", 20.27, 73.02},
        {"India", "Daman", 20.41, 72.83},
        {"India", "Leh", 34.16, 77.58},
        {"India", "Haridwar", 29.95, 78.16},
        {"India", "Hardwar", 29.95, 78.16},
        {"India", "Rishikesh", 30.09, 78.27},
        {"India", "Nainital", 29.38, 79.46},
        {"India", "Almora", 29.60, 79.66},
        {"India", "Mussoorie", 30.46, 78.08},
        {"India", "Ooty", 11.41, 76.70},
        {"India", "Udhagamandalam", 11.41, 76.70},
        {"India", "Kodaikanal", 10.24, 77.49},
        {"India", "Pali", 25.77, 73.32},
        {"India", "Bijapur", 16.83, 75.71},
        {"India", "Vijayapura", 16.83, 75.71},
        {"India", "Hospet", 15.27, 76.39},
        {"India", "Kumbakonam", 10.96, 79.38},
        {"India", "Tanjore", 10.79, 79.14},
        {"India", "Thanjavur", 10.79, 79.14},
        {"India", "Nellore", 14.44, 79.99},
        {"India", "Kakinada", 16.99, 82.25},
        {"India", "Vellore", 12.92, 79.13},
        {"India", "Erode", 11.34, 77.72},
        {"India", "Tuticorin", 8.76, 78.13},
        {"India", "Thoothukudi", 8.76, 78.13},
        {"India", "Alleppey", 9.49, 76.33},
        {"India", "Alappuzha", 9.49, 76.33},
        {"India", "Palghat", 10.78, 76.65},
        {"India", "Palakkad", 10.78, 76.65},
        {"India", "Cannanore", 11.87, 75.37},
        {"India", "Kannur", 11.87, 75.37},
        {"India", "Udupi", 13.34, 74.75},
        {"India", "Shimoga", 13.93, 75.57},
        {"India", "Shivamogga", 13.93, 75.57},
        {"India", "Tumkur", 13.34, 77.10},
        {"India", "Tumakuru", 13.34, 77.10},
        {"India", "Bhuj", 23.25, 69.67},
        {"India", "Porbandar", 21.64, 69.61},
        {"India", "Junagadh", 21.52, 70.46},
        {"India", "Jaisalmer", 26.92, 70.91},
        {"India", "Haldwani", 29.22, 79.51},
        {"India", "Roorkee", 29.87, 77.89},
        {"India", "Faizabad", 26.78, 82.13},
        {"India", "Ayodhya", 26.80, 82.20},
        {"India", "Sagar", 23.84, 78.74},
        {"India", "Saugor", 23.84, 78.74},
        {"India", "Satna", 24.58, 80.83},
        {"India", "Rewa", 24.53, 81.30},
        {"India", "Ratlam", 23.33, 75.04},
        {"India", "Dewas", 22.97, 76.05},
        {"India", "Hoshangabad", 22.75, 77.72},
        {"India", "Narmadapuram", 22.75, 77.72},
        {"India", "Jagdalpur", 19.08, 82.02},
        {"India", "Sambalpur", 21.47, 83.97},
        {"India", "Rourkela", 22.25, 84.85},
        {"India", "Puri", 19.81, 85.83},
        {"India", "Kharagpur", 22.33, 87.32},
        {"India", "Burdwan", 23.24, 87.86},
        {"India", "Bardhaman", 23.24, 87.86},
        {"India", "Malda", 25.01, 88.14},
        {"India", "Jalpaiguri", 26.52, 88.72},
        {"India", "Dibrugarh", 27.48, 94.91},
        {"India", "Silchar", 24.83, 92.78},
        {"India", "Tezpur", 26.63, 92.80},
        {"India", "Dimapur", 25.91, 93.73},
        {"India", "Monghyr", 25.38, 86.47},
        {"India", "Munger", 25.38, 86.47},
        {"India", "Deoghar", 24.48, 86.70},
        {"India", "Ratnagiri", 16.99, 73.30},
        {"India", "Sangli", 16.85, 74.58},
        {"India", "Chandrapur", 19.95, 79.30},
        {"India", "Karimnagar", 18.44, 79.13},
        {"India", "Nizamabad", 18.67, 78.09},
        {"India", "Cuddapah", 14.47, 78.82},
        {"India", "Kadapa", 14.47, 78.82},
        {"India", "Masulipatnam", 16.18, 81.14},
        {"India", "Machilipatnam", 16.18, 81.14},
        {"India", "Mahabaleshwar", 17.92, 73.66},
        {"India", "Kanyakumari", 8.08, 77.54},
        {"India", "Rameswaram", 9.29, 79.31},
        {"India", "Bodh Gaya", 24.70, 84.99},
        {"India", "Pushkar", 26.49, 74.55},
        {"India", "Vrindavan", 27.58, 77.70},
        {"United Kingdom", "London", 51.51, -0.13},
        {"United Kingdom", "Leicester", 52.64, -1.13},
        {"United Kingdom", "Birmingham", 52.48, -1.90},
        {"United Kingdom", "Manchester", 53.48, -2.24},
        {"United Kingdom", "Southall", 51.51, -0.38},
        {"United Kingdom", "Edinburgh", 55.95, -3.19},
        {"United States (New York)", "New York", 40.71, -74.01},
        {"United States (New York)", "Boston", 42.36, -71.06},
        {"United States (Chicago)", "Chicago", 41.88, -87.63},
        {"United States (Chicago)", "Houston", 29.76, -95.36},
        {"United States (Chicago)", "Dallas", 32.78, -96.80},
        {"United States (Los Angeles)", "Los Angeles", 34.05, -118.24},
        {"United States (Los Angeles)", "San Francisco", 37.77, -122.42},
        {"United States (Los Angeles)", "San Jose", 37.34, -121.89},
        {"United States (Los Angeles)", "Seattle", 47.61, -122.33},
        {"Canada (Toronto)", "Toronto", 43.65, -79.38},
        {"Canada (Toronto)", "Brampton", 43.68, -79.76},
        {"Canada (Toronto)", "Montreal", 45.51, -73.59},
        {"Canada (Vancouver)", "Vancouver", 49.25, -123.12},
        {"Canada (Vancouver)", "Surrey", 49.19, -122.85},
        {"Australia (Sydney)", "Sydney", -33.87, 151.21},
        {"Australia (Sydney)", "Melbourne", -37.81, 144.96},
        {"Australia (Perth)", "Perth", -31.95, 115.86},
        {"New Zealand (Auckland)", "Auckland", -36.85, 174.76},
        {"Nepal", "Kathmandu", 27.72, 85.32},
        {"Nepal", "Biratnagar", 26.45, 87.27},
        {"Nepal", "Pokhara", 28.21, 83.99},
        {"Pakistan", "Karachi", 24.86, 67.01},
        {"Pakistan", "Lahore", 31.55, 74.34},
        {"Pakistan", "Rawalpindi", 33.60, 73.04},
        {"Bangladesh", "Dhaka", 23.81, 90.41},
        {"Bangladesh", "Dacca", 23.81, 90.41},
        {"Bangladesh", "Chittagong", 22.34, 91.83},
        {"Sri Lanka", "Colombo", 6.93, 79.85},
        {"Sri Lanka", "Kandy", 7.29, 80.63},
        {"Bhutan", "Thimphu", 27.47, 89.64},
        {"United Arab Emirates", "Dubai", 25.20, 55.27},
        {"United Arab Emirates", "Abu Dhabi", 24.45, 54.38},
        {"United Arab Emirates", "Sharjah", 25.35, 55.42},
        {"Saudi Arabia", "Riyadh", 24.71, 46.68},
        {"Saudi Arabia", "Jeddah", 21.49, 39.19},
        {"Qatar", "Doha", 25.29, 51.53},
        {"Oman", "Muscat", 23.59, 58.41},
        {"Kuwait", "Kuwait City", 29.38, 47.99},
        {"Singapore", "Singapore", 1.29, 103.85},
        {"Malaysia", "Kuala Lumpur", 3.14, 101.69},
        {"Mauritius", "Port Louis", -20.16, 57.50},
        {"Fiji", "Suva", -18.14, 178.44},
        {"Kenya", "Nairobi", -1.29, 36.82},
        {"South Africa", "Durban", -29.86, 31.02},
        {"Germany", "Frankfurt am Main", 50.11, 8.68},
        {"France", "Paris", 48.86, 2.35},
        {"Réunion", "Saint-Denis", -20.88, 55.45},
        {"Curaçao", "Willemstad", 12.11, -68.93},
        {"Guyana", "Georgetown", 6.80, -58.16},
    };
    const std::vector<ZoneEntry> zones = ZoneList(DatDatabase());
    picker->SetDetail(PlaceCoordinates);
    std::string listedZone;
    int india = 0;
    for (const Client& c : clients) {
        SCOPED_TRACE(std::string(c.zone) + ": " + c.typed);
        india += std::string_view(c.zone) == "India";
        if (listedZone != c.zone) {
            const auto zone = std::find_if(zones.begin(), zones.end(), [&](const ZoneEntry& z) {
                return z.description.rfind(std::string(c.zone) + " [", 0) == 0;
            });
            ASSERT_NE(zone, zones.end());
            picker->SetRows(PlacePickerRows(PlaceList(DatDatabase(), zone->countryId)).rows);
            listedZone = c.zone;
        }
        QLineEdit* edit = picker->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        QApplication::processEvents();
        QAbstractItemView* list = picker->completer()->popup();
        ASSERT_TRUE(list->isVisible()) << "nothing holds the name";
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        const auto near = [&c](long long key) {
            const std::optional<PlaceRow> place = FindPlace(key);
            return place && Kilometres(c.latitude, c.longitude, Degrees(QString::fromStdString(place->latitude)),
                                       Degrees(QString::fromStdString(place->longitude))) < 40.0;
        };
        if (picker->Key() != 0) {
            EXPECT_TRUE(near(picker->Key())) << "took " << picker->currentText().toStdString();
            continue;
        }
        // Waiting: the towns of that name head the list, each with where it lies.
        ASSERT_TRUE(list->isVisible());
        EXPECT_TRUE(picker->NamesSeveralRows());
        bool meant = false;
        for (int r = 0; r < list->model()->rowCount() && Label(r).contains(QStringLiteral("\u2014")); ++r)
            meant = meant || near(list->model()->index(r, 0).data(Qt::UserRole).toLongLong());
        EXPECT_TRUE(meant) << "listed first: " << Label(0).toStdString();
        QTest::keyClick(list, Qt::Key_Escape);
    }
    EXPECT_GE(india, 200);
    EXPECT_GE(std::ssize(clients) - india, 50);
}

} // namespace

