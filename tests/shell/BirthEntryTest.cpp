/*
 * Tests how a typed person entry becomes a birth record and then a person input. EntryBirth looks
 * up the zone and place rows in the reference databases opened at SetUp. It fills the name, place,
 * country, zone meridian and hours, coordinates and date. PersonInputOf starts from a record
 * EntryBirth has already read and adds the time of day, sex and war-time correction. A failed
 * lookup reports a message and returns an empty optional, and neither step writes Native(). The
 * last test carries a corrected entry through ChartOf to show that the correction reaches the
 * chart.
 */
#include "ShellFixture.h"

#include "calc/Chart.h"
#include "shell/BirthEntry.h"

#include <cmath>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

class BirthEntryTest : public ShellTest {
protected:
    // The base fixture's SetUp runs before the databases are opened, and every test here needs
    // them because each one resolves zone and place rows.
    void SetUp() override
    {
        ShellTest::SetUp();
        OpenReferenceDatabases();
    }

    // Fills only the name, zone, place, date and time; the remaining PersonEntry fields keep their
    // defaults unless a test overrides them. The default date is the 15, 8, 1980 that the first
    // test expects back.
    static PersonEntry Entry(long long zone, long long place, QDate date = QDate(1980, 8, 15),
                             const char* time = "10:30:00 AM")
    {
        PersonEntry e;
        e.name = QStringLiteral("Ravi Kumar");
        e.zoneId = zone;
        e.placeId = place;
        e.birthDate = date;
        e.birthTime = QString::fromLatin1(time);
        return e;
    }
};

// Row identifiers in the reference databases, named by what the tests expect each row to resolve
// to.
constexpr long long India = 221122, Nepal = 1282988, Delhi = 1273294, Kathmandu = 1283240;

TEST_F(BirthEntryTest, IndiaAndDelhiGiveTheZoneAndTheCoordinates)
{
    const std::optional<BirthRecord> birth = EntryBirth(Entry(India, Delhi), "Male");
    ASSERT_TRUE(birth);
    const BirthRecord& n = *birth;
    EXPECT_EQ(n.Name, "Ravi Kumar");
    EXPECT_EQ(n.Place, "Delhi");
    EXPECT_EQ(n.Country, "India");
    // The meridian and the hours agree: 82.5 degrees divided by 15 degrees per hour gives 5.5
    // hours. The same meridian comes back split as 82 degrees 30 minutes east.
    EXPECT_DOUBLE_EQ(n.ZoneMeridian, 82.5);
    EXPECT_DOUBLE_EQ(n.ZoneHours, 5.5);
    EXPECT_EQ(std::tie(n.ZoneDeg, n.ZoneMin, n.ZoneDir), std::make_tuple(82, 30, std::string("E")));
    EXPECT_EQ(std::tie(n.LatDeg, n.LatMin, n.LatDir), std::make_tuple(28, 39, std::string("N")));
    EXPECT_EQ(std::tie(n.LongDeg, n.LongMin, n.LongDir), std::make_tuple(77, 13, std::string("E")));
    EXPECT_EQ(std::tie(n.Day, n.Month, n.Year), std::make_tuple(15, 8, 1980));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BirthEntryTest, ZoneMeridiansFollowTheirDirectionAndMinuteRules)
{
    // Each row picks a zone whose meridian text exercises the rule named in what. A west meridian
    // makes both the meridian and the hours negative. A lower-case direction letter counts as
    // east. A single minute digit counts as tens, so 82E3 becomes 82 + 30/60 = 82.5. Also, 86E15
    // gives 86.25 degrees, which is 5.75 hours. latMin checks the place row in the same pass.
    const struct {
        const char* what;
        long long zone, place;
        double meridian, hours;
        int latMin;
    } cases[] = {
        {"82E30", India, Delhi, 82.5, 5.5, 39},
        {"75W0 is west of Greenwich", 6252001, 5128581, -75, -5, 43},
        {"82e30: a lower-case letter is still east", 900001, 910001, 82.5, 5.5, 30},
        {"82E3: one minute digit counts as tens", 900002, 910002, 82.5, 5.5, 30},
        {"86E15", Nepal, Kathmandu, 86.25, 5.75, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<BirthRecord> birth = EntryBirth(Entry(c.zone, c.place), "Male");
        ASSERT_TRUE(birth);
        EXPECT_DOUBLE_EQ(birth->ZoneMeridian, c.meridian);
        EXPECT_DOUBLE_EQ(birth->ZoneHours, c.hours);
        EXPECT_EQ(birth->LatMin, c.latMin);
    }
}

TEST_F(BirthEntryTest, ARowThatIsGoneIsReportedAndChangesNothing)
{
    // Set before the failing lookups so that the last check shows no failed EntryBirth wrote
    // Native().
    Native().Name = "before";
    EXPECT_FALSE(EntryBirth(Entry(424242, Delhi), "Female"));
    EXPECT_FALSE(EntryBirth(Entry(India, 424242), "Male"));
    // With both rows missing, only the zone is reported, so the zone is looked up before the
    // place. The messages arrive in call order and carry the sex argument given to each call.
    EXPECT_FALSE(EntryBirth(Entry(0, 0), "Male"));
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{"Please select the Time Zone again for Female",
                                        "Please select the Place again for Male",
                                        "Please select the Time Zone again for Male"}));
    EXPECT_EQ(Native().Name, "before");
}

TEST_F(BirthEntryTest, TimeSexAndWarTimeCorrection)
{
    // Each row gives a 12-hour clock time, a sex index and the war-time sign, hours and minutes as
    // typed. It also gives the 24-hour time expected, the warTime triple and the correction, which
    // is minus the signed offset. For example, "-", "1", "30" gives {-1, 30, 0} and a correction
    // of +1.5 hours.
    const struct {
        const char* time;
        int sex;
        const char *sign, *hours, *minutes;
        int hour, minute, second;
        WarTime warTime;
        double correction;
    } cases[] = {
        {"12:05:09 AM", 0, "+", "0", "0", 0, 5, 9, {0, 0, 0}, 0},
        {"02:30:00 PM", 1, "+", "1", "0", 14, 30, 0, {1, 0, 0}, -1},
        {"10:30:00 AM", 0, "-", "1", "30", 10, 30, 0, {-1, 30, 0}, 1.5},
        {"10:30:00 AM", 0, "+", "0", "30", 10, 30, 0, {0, 30, 0}, -0.5},
        {"10:30:00 AM", 0, "-", "0", "30", 10, 30, 0, {-0.0, 30, 0}, 0.5},
        {"11:59:59 PM", 1, "+", "2", "0", 23, 59, 59, {2, 0, 0}, -2},
    };
    Native().Name = "before";
    // EntryBirth is read once, and its record is handed to every case; the check after the loop
    // shows PersonInputOf leaves the read fields as they were.
    const std::optional<BirthRecord> read = EntryBirth(Entry(India, Delhi), "Male");
    ASSERT_TRUE(read);
    const BirthRecord birth = *read;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " " + c.sign + c.hours + ":" + c.minutes);
        PersonEntry e = Entry(India, Delhi, QDate(1980, 8, 15), c.time);
        e.sexIndex = c.sex;
        e.warSign = QString::fromLatin1(c.sign);
        e.warHours = QString::fromLatin1(c.hours);
        e.warMinutes = QString::fromLatin1(c.minutes);
        const std::optional<PersonInput> person = PersonInputOf(e, birth);
        ASSERT_TRUE(person);
        const BirthRecord& n = person->birth;
        EXPECT_EQ(std::tie(n.Hour, n.Minute, n.Second), std::make_tuple(c.hour, c.minute, c.second));
        EXPECT_EQ(n.Sex, c.sex == 0 ? "Male" : "Female");
        EXPECT_EQ(person->warTime, c.warTime);
        // The row "-0:30" stores -0.0 hours, which compares equal to 0.0. std::signbit is what
        // shows the minus sign survived a zero hour count.
        EXPECT_EQ(std::signbit(person->warTime[0]), std::string(c.sign) == "-");
        EXPECT_DOUBLE_EQ(n.TimeCorrection, c.correction);
        // The birth as EntryBirth read it stays.
        EXPECT_EQ(std::tie(n.Name, n.Place, n.Day, n.LatMin, n.ZoneMeridian),
                  std::tie(birth.Name, birth.Place, birth.Day, birth.LatMin, birth.ZoneMeridian));
    }
    // "25:00" is no valid time, so PersonInputOf gives no input at all.
    EXPECT_FALSE(PersonInputOf(Entry(India, Delhi, QDate(1980, 8, 15), "25:00"), birth));
    EXPECT_EQ(Native().Name, "before");   // the program's state is not written
}

// Clocks one hour ahead: the chart is the one of an hour earlier on standard time.
TEST_F(BirthEntryTest, TheWarTimeCorrectionReachesTheChart)
{
    // Runs the whole chain for one entry. If either step fails, a default BirthRecord keeps the
    // lambda returning a chart while the EXPECTs record the failure.
    const auto chartOf = [](const PersonEntry& e) {
        const std::optional<BirthRecord> birth = EntryBirth(e, "Male");
        EXPECT_TRUE(birth);
        const std::optional<PersonInput> person = PersonInputOf(e, birth.value_or(BirthRecord{}));
        EXPECT_TRUE(person);
        return ChartOf(ChartInputOf(person ? person->birth : BirthRecord{}, 0, true));
    };
    PersonEntry summer = Entry(India, Delhi, QDate(1980, 8, 15), "10:30:00 AM");
    // One hour of war time on a 10:30 clock should give the same chart as 09:30 on standard time,
    // as the comment above the test says.
    summer.warHours = QStringLiteral("1");
    const ChartState corrected = chartOf(summer);
    const ChartState standard = chartOf(Entry(India, Delhi, QDate(1980, 8, 15), "09:30:00 AM"));
    // Bodies 1 through 13 and the first house cusp must agree to 1e-9, so the correction is
    // applied exactly and not merely approximately.
    for (int b = 1; b <= 13; ++b)
        EXPECT_NEAR(corrected.PlanetLongitudes[b], standard.PlanetLongitudes[b], 1e-9) << "body " << b;
    EXPECT_NEAR(corrected.HouseCusps[1], standard.HouseCusps[1], 1e-9);

    const ChartState uncorrected = chartOf(Entry(India, Delhi, QDate(1980, 8, 15), "10:30:00 AM"));
    // The uncorrected chart is an hour later. The ascendant moves about 15 degrees per hour on
    // average, so a gap above 5 shows that the correction did something.
    EXPECT_GT(std::abs(corrected.HouseCusps[1] - uncorrected.HouseCusps[1]), 5);   // an hour moves the ascendant
}

TEST_F(BirthEntryTest, TheFamilyAsTyped)
{
    // The four typed lines come back unchanged as std::string, including the line in a non-Latin
    // script.
    EXPECT_EQ(FamilyLinesOf({QStringLiteral("Suresh Kumar"), QStringLiteral("Kamla Devi"),
                             QStringLiteral("Ram Prasad"), QStringLiteral("काश्यप")}),
              (FamilyLines{"Suresh Kumar", "Kamla Devi", "Ram Prasad", "काश्यप"}));
}

} // namespace
