#include "LayoutSurface.h"
#include "LongNames.h"
#include "MeasuredSurface.h"
#include "PageTestSupport.h"
#include "QtTestEnvironment.h"

#include "calc/Ayanamsa.h"
#include "calc/NameTables.h"
#include "calc/Chart.h"
#include "calc/RunCopies.h"
#include "calc/TextFormat.h"
#include "pages/BasicPage.h"
#include "pages/ChartFrames.h"
#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"
#include "pages/PainterSurface.h"
#include "refdata/DatabaseFiles.h"
#include "panchang/PanchangFixture.h"
#include "refdata/RefdataFixture.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <tuple>

using namespace tarvik;
using namespace tarvik::basic;
using namespace tarvik::testing;
using tarvik::testing::DelhiBirth;

namespace {

constexpr int Left = 1440;     // the default left margin
constexpr int Top = 1008;      // the default top margin

BirthRecord boy() { return DelhiBirth(15, 8, 1980, 10, 30, 0); }

// Born before sunrise in Mumbai.
BirthRecord girl()
{
    BirthRecord g = tarvik::testing::MumbaiGirl();
    g.Sex = "Male";   // the page calls the second person the girl whatever the record says
    return g;
}

// What the output run leaves standing before pages are drawn: one person's
// chart, or the girl's saved aside and then the boy's.
void standHoroscope(const BirthRecord& person, bool hindi = false, int ayanamsaChoice = AyanamsaLahiri)
{
    StandRun({.native = {person}, .ayanamsaChoice = ayanamsaChoice, .hindi = hindi});
}

void standMatch(const BirthRecord& b, const BirthRecord& g, bool hindi = false)
{
    StandRun({.native = {b}, .girl = PersonInput{g}, .hindi = hindi});
}

auto birthsTie(const BirthState& b)
{
    return std::tie(b.Native, b.Partner, b.NativeWarTime, b.PartnerWarTime, b.BirthAyanamsa,
                    b.BirthLagna, b.BirthSun, b.BirthMoon, b.BirthMars, b.BirthMercury,
                    b.BirthJupiter, b.BirthVenus, b.BirthSaturn, b.BirthRahu, b.BirthKetu,
                    b.BirthUranus, b.BirthNeptune, b.BirthPluto, b.Father, b.Mother,
                    b.Grandfather, b.Gotra);
}

auto textTie(const RecordedText& t) { return std::tie(t.text, t.x, t.y, t.font, t.page); }

// The texts on the row of a caption (at its top, or on its baseline in
// another size), left to right after it.
std::vector<std::string> rowAfter(const RecordingSurface& s, std::string_view caption, int n = 0)
{
    const RecordedText* c = s.FindText(caption, n);
    if (!c)
        return {"<no caption " + std::string(caption) + ">"};
    const auto baseline = [](const RecordedText& t) { return t.y + RecordingSurface::AscentPerPoint * t.font.Size; };
    std::vector<RecordedText> row;
    for (const RecordedText& t : s.Texts())
        if (t.page == c->page && (t.y == c->y || baseline(t) == baseline(*c)) && t.x > c->x)
            row.push_back(t);
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<std::string> texts;
    for (const RecordedText& t : row)
        texts.push_back(t.text);
    return texts;
}

std::string valueOf(const RecordingSurface& s, std::string_view caption, int n = 0)
{
    const std::vector<std::string> row = rowAfter(s, caption, n);
    return row.empty() ? "<empty>" : row.front();
}

// The page with the echoing dictionary and the reference tables of the
// build (velantar, ghat).
class BasicPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Program().ProgramFolder = BinDir();
        OpenReferenceConnection();
        Config().PrintBorder = false;
    }
    void TearDown() override
    {
        CloseReferenceDatabases();
        PageTest::TearDown();
    }

    void draw()
    {
        surface.ClearLog();
        ASSERT_TRUE(PrintPage(surface, "Basic", false));
        ASSERT_TRUE(collector.messages.empty()) << collector.messages.front();
    }
};

// The page moves the birth moment to sunrise and back: drawing it twice
// gives the same page and leaves the birth, the chart and its copies as
// they were.
TEST_F(BasicPage, DrawnTwiceTheSameWithTheBirthChartStanding)
{
    for (bool match : {false, true}) {
        SCOPED_TRACE(match ? "match" : "horoscope");
        if (match)
            standMatch(boy(), girl());
        else
            standHoroscope(boy());
        const BirthState births = Births();
        const ChartState chart = Chart();

        draw();
        const std::vector<RecordedText> first = surface.Texts();
        EXPECT_TRUE(birthsTie(Births()) == birthsTie(births));
        EXPECT_TRUE(Chart() == chart);
        draw();
        ASSERT_EQ(surface.Texts().size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_TRUE(textTie(surface.Texts()[i]) == textTie(first[i])) << first[i].text;
        EXPECT_TRUE(birthsTie(Births()) == birthsTie(births));
        EXPECT_TRUE(Chart() == chart);
    }
    // The Sun and Moon at sunrise are those of a chart of that moment (zone
    // time; the clock shows it less the correction), the elements at sunrise
    // and at birth those of the two moments.
    for (double correction : {0.0, -1.0}) {
        SCOPED_TRACE(correction);
        BirthRecord b = boy();
        b.TimeCorrection = correction;
        standHoroscope(b);
        draw();
        const double sunrise = SunriseOf(Native(), Chart())[3];
        const long long clock = std::llround((sunrise - correction) * 3600);
        Native().Hour = static_cast<int>(clock / 3600);
        Native().Minute = static_cast<int>(clock / 60 % 60);
        Native().Second = static_cast<int>(clock % 60);
        Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
        const ChartState atSunrise = Chart();
        standHoroscope(b);
        const auto position = [](double l) {
            return FormatDMS(l, OutputRun().PunctColon) + " " + RunText(SignKeys[SignOf(l)]);
        };
        EXPECT_EQ(valueOf(surface, "SUNANSHRISE"), position(atSunrise.PlanetLongitudes[Sun]));
        EXPECT_EQ(valueOf(surface, "MOOANSHRISE"), position(atSunrise.PlanetLongitudes[Moon]));
        EXPECT_EQ(valueOf(surface, "SUNANSHBIRTH"), position(Births().BirthSun));
        EXPECT_EQ(valueOf(surface, "MOOANSHBIRTH"), position(Births().BirthMoon));
        EXPECT_NE(valueOf(surface, "SUNANSHRISE"), valueOf(surface, "SUNANSHBIRTH"));
    }
    // The fourth tithi ends between the sunrise and the birth.
    EXPECT_EQ(valueOf(surface, "STITHI"), "_CHATURTHI");
    EXPECT_EQ(valueOf(surface, "JTITHI"), "_PANCHAMI");
    EXPECT_LT(valueOf(surface, "ETITHI"), "10:30:00");
}

// Every time of the panchang block is standard zone time, the birth time
// the clock time entered: with clocks an hour ahead the end times stay
// where an almanac prints them. The ends after the sunrise of 15 August
// 1990 at Delhi from astronomy-engine (tools/reference/panchang-reference.js):
// the tithi 05:56:10 (printed a minute early), the nakshatra 17:54:10 and
// the yoga 19:57:35, Indian time.
TEST_F(BasicPage, PanchangTimesInStandardZoneTime)
{
    const auto seconds = [](const std::string& text) {
        int h = 0, m = 0, s = 0;
        std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
        return h * 3600 + m * 60 + s;
    };
    std::vector<std::string> standardTimes;
    for (const double correction : {0.0, -1.0}) {
        SCOPED_TRACE(correction);
        BirthRecord b = DelhiBirth(15, 8, 1990, 4, 20, 0);
        b.TimeCorrection = correction;
        standHoroscope(b);
        draw();
        EXPECT_NEAR(seconds(valueOf(surface, "ETITHI")), 5 * 3600 + 55 * 60 + 10, 120);
        EXPECT_NEAR(seconds(valueOf(surface, "ENAK")), 17 * 3600 + 54 * 60 + 10, 120);
        EXPECT_NEAR(seconds(valueOf(surface, "EYOG")), 19 * 3600 + 57 * 60 + 35, 120);
        const std::vector<std::string> times = {valueOf(surface, "ETITHI"), valueOf(surface, "ENAK"),
                                                valueOf(surface, "EYOG"), valueOf(surface, "EKARAN"),
                                                valueOf(surface, "SRSSS")};
        if (standardTimes.empty())
            standardTimes = times;
        else
            EXPECT_EQ(times, standardTimes);
        // The birth time rows keep the clock.
        for (int n = 0; surface.FindText("TOB", n); ++n)
            EXPECT_EQ(valueOf(surface, "TOB", n).substr(0, 8), "04:20:00") << n;
    }
}

// Under the midnight sun and the polar night there is no sunrise or sunset
// to print: the cells say which it is, and the day is whole or nothing.
// Tromso, 69N39 18E57, zone 15E; and an ordinary day there for contrast.
TEST_F(BasicPage, MidnightSunAndPolarNightSaySo)
{
    struct Case { int d, m; const char* sunTimes; const char* length; };
    const Case cases[] = {
        {15, 6, "MIDNIGHT SUN", "24:00:00"},
        {15, 12, "POLAR NIGHT", "00:00:00"},
        {15, 3, nullptr, "11:26:"},   // 06:11 to 17:37 by the reference Sun
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        BirthRecord b = DelhiBirth(c.d, c.m, 1990, 12, 0, 0);
        b.Place = "Tromso";
        b.LatDeg = 69;
        b.LatMin = 39;
        b.LongDeg = 18;
        b.LongMin = 57;
        b.ZoneDeg = 15;
        b.ZoneMin = 0;
        b.ZoneMeridian = 15;
        b.ZoneHours = 1;
        standHoroscope(b);
        draw();
        for (const char* row : {"SRSSL", "SRSSS"}) {
            if (c.sunTimes)
                EXPECT_EQ(valueOf(surface, row), c.sunTimes) << row;
            else
                EXPECT_EQ(valueOf(surface, row).find(':'), 2u) << row;
        }
        for (const char* row : {"DINMAANL", "DINMAANS"})
            EXPECT_EQ(valueOf(surface, row).substr(0, std::string(c.length).size()), c.length) << row;
    }
}

// Near the midnight sun a sunrise comes the evening before or a sunset
// after the next midnight: the time says on which day, in both languages
// and both modes. At 66N00 33E00 (zone 30E) on 20 June 2000 the Sun rose
// at 23:50:04 on the 19th by the zone's clock and set at 23:49:35, at
// 00:01:35 on the 21st by local mean time; at 66N20 150W00 (zone 135W) on
// 5 June 2000 it set at 00:14:03 on the 6th.
TEST_F(BasicPage, ASunriseOrSunsetOnAnotherDaySaysWhich)
{
    const struct {
        BirthRecord birth;
        const char* zone;
        const char* local;
    } cases[] = {
        {MovedTo(DelhiBirth(20, 6, 2000, 12, 0, 0), 66, 0, "N", 33, 0, "E", 30), "23:50:04 (-1)/23:49:35",
         "00:02:04/00:01:35 (+1)"},
        {MovedTo(DelhiBirth(5, 6, 2000, 12, 0, 0), 66, 20, "N", 150, 0, "W", -135), "01:48:14/00:14:03 (+1)",
         "00:48:14/23:14:03"},
    };
    for (const auto& c : cases) {
        for (const bool hindi : {false, true}) {
            SCOPED_TRACE(std::string(c.zone) + (hindi ? " in Hindi" : ""));
            standHoroscope(c.birth, hindi);
            draw();
            const std::string h = hindi ? "hi:" : "";
            EXPECT_EQ(valueOf(surface, h + "SRSSS"), c.zone);
            EXPECT_EQ(valueOf(surface, h + "SRSSL"), c.local);
            // The girl's column of a match says it too.
            standMatch(boy(), c.birth, hindi);
            draw();
            EXPECT_EQ(rowAfter(surface, h + "SRSSS").back(), c.zone);
        }
    }
}

// Across the date line the rows at sunrise are those of the birth date's
// sunrise by its zone's clock: at Apia (13S50 171W45, zone 195E00) on
// 21 June 2020 the Sun rose at 06:50 and the new moon came at 19:41, so at
// sunrise as at noon the tithi was Amavasya. Local mean time runs 24 h 27
// min behind that clock, and the local sunrise row shows that day's sunrise
// by it; the ishtkaal counts the 5 h 10 min from sunrise to noon.
TEST_F(BasicPage, AcrossTheDateLineTheSunriseIsThatOfTheBirthDate)
{
    BirthRecord b = MovedTo(DelhiBirth(21, 6, 2020, 12, 0, 0), 13, 50, "S", 171, 45, "W", 195);
    b.Place = "Apia";
    b.ZoneDeg = 195;
    b.ZoneMin = 0;
    standHoroscope(b);
    draw();
    EXPECT_EQ(valueOf(surface, "STITHI"), "AMAVASYA");
    EXPECT_EQ(valueOf(surface, "JTITHI"), "AMAVASYA");
    const auto seconds = [](const std::string& text) {
        int h = 0, m = 0, s = 0;
        std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
        return h * 3600 + m * 60 + s;
    };
    const int zoneRise = seconds(valueOf(surface, "SRSSS"));
    EXPECT_NEAR(zoneRise, 6 * 3600 + 50 * 60, 60);
    EXPECT_NEAR(seconds(valueOf(surface, "SRSSL")), zoneRise - 27 * 60, 1);
    // Ghatis, palas and vipalas read as hours, minutes and seconds; 24
    // minutes of clock to the ghati.
    EXPECT_NEAR(seconds(valueOf(surface, "ISHT")) / 3600.0, (12 * 3600 - zoneRise) / 1440.0, 1.0 / 60);
}

// Every name and end time of the panchang block is of the chosen ayanamsa,
// as the avakahada's yoga is: 12 March 1992, 08:50:29 at 29N24 73E36. The
// nakshatra and the yoga running before the sunrise, their ends and those at
// birth from astronomy-engine (tools/reference/panchang-reference.js
// ayanamsas; the end times Indian time, 24 hours on for the next day).
TEST_F(BasicPage, ThePanchangBlockIsOfTheChosenAyanamsa)
{
    const auto seconds = [](const std::string& text) {
        int h = 0, m = 0, s = 0;
        std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
        return h * 3600 + m * 60 + s;
    };
    const auto hms = [](int h, int m, int s) { return h * 3600 + m * 60 + s; };
    const struct {
        int ayanamsa;
        int nakshatraAtSunrise, nakshatraEnd, nakshatraAtBirth;
        int yogaAtSunrise, yogaEnd, yogaAtBirth;
    } cases[] = {
        {AyanamsaLahiri, 5, hms(23, 2, 27), 5, 2, hms(9, 4, 46), 2},
        {AyanamsaKP, 5, hms(22, 52, 9), 5, 2, hms(8, 45, 19), 3},
        {AyanamsaRaman, 5, hms(20, 34, 6), 5, 3, hms(25, 56, 18), 3},
    };
    const BirthRecord b = MovedTo(DelhiBirth(12, 3, 1992, 8, 50, 29), 29, 24, "N", 73, 36, "E", 82.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ayanamsa);
        standHoroscope(b, false, c.ayanamsa);
        draw();
        EXPECT_EQ(valueOf(surface, "SNAK"), RunText(NakshatraKeys(c.nakshatraAtSunrise)));
        EXPECT_NEAR(seconds(valueOf(surface, "ENAK")), c.nakshatraEnd, 120);
        EXPECT_EQ(valueOf(surface, "BDNAK"), RunText(NakshatraKeys(c.nakshatraAtBirth)));
        EXPECT_EQ(valueOf(surface, "SYOG"), RunText(YogaKeys[c.yogaAtSunrise]));
        EXPECT_NEAR(seconds(valueOf(surface, "EYOG")), c.yogaEnd, 120);
        EXPECT_EQ(valueOf(surface, "BDYOGA"), RunText(YogaKeys[c.yogaAtBirth]));
        EXPECT_EQ(valueOf(surface, "YOG"), RunText(YogaKeys[c.yogaAtBirth])) << "the avakahada";
    }
}

// The elements at sunrise and at birth are those of the moment to the
// second, not of its whole minute: at 61N51 163W33 (zone 165W) the Sun
// rose at 04:31:47 on 15 April 2062, 40 s after Punarvasu began, which
// ends at 27:03:00; at 13N17 111E32 (zone 105E) Brahma began in the minute
// of a birth at 17:55:34 on 8 September 1994 (K.P. both, as Swiss
// Ephemeris's Sun and Moon give them).
TEST_F(BasicPage, ElementsOfTheMomentToTheSecond)
{
    standHoroscope(MovedTo(DelhiBirth(15, 4, 2062, 18, 11, 25), 61, 51, "N", 163, 33, "W", -165), false, AyanamsaKP);
    draw();
    EXPECT_EQ(valueOf(surface, "SRSSS").substr(0, 8), "04:31:47");
    EXPECT_EQ(valueOf(surface, "SNAK"), "_P_VASU");
    EXPECT_EQ(valueOf(surface, "ENAK"), "27:03:00");

    standHoroscope(MovedTo(DelhiBirth(8, 9, 1994, 17, 55, 34), 13, 17, "N", 111, 32, "E", 105), false, AyanamsaKP);
    draw();
    EXPECT_EQ(valueOf(surface, "BDYOGA"), "_BRAHMA");
    EXPECT_EQ(valueOf(surface, "YOG"), "_BRAHMA") << "the avakahada";
}

// The war-time row prints the correction as entered: its sign, also before
// a correction of less than an hour, and for the girl her own.
TEST_F(BasicPage, WarTimeRowAsEntered)
{
    const struct {
        WarTime boy, girl;
        const char* boyText;
        const char* girlText;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, "+00:00:00", "+01:00:00"},
        {{-1, 30, 0}, {2, 0, 0}, "-01:30:00", "+02:00:00"},
        {{-0.0, 30, 0}, {0, 45, 0}, "-00:30:00", "+00:45:00"},
        {{1, 0, 0}, {-0.0, 15, 0}, "+01:00:00", "-00:15:00"},
    };
    standMatch(boy(), girl());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boyText);
        Births().NativeWarTime = c.boy;
        Births().PartnerWarTime = c.girl;
        draw();
        EXPECT_EQ(rowAfter(surface, "WTC"), (std::vector<std::string>{c.boyText, c.girlText}));
    }
    standHoroscope(boy());
    Births().NativeWarTime = {-0.0, 30, 0};
    draw();
    EXPECT_EQ(valueOf(surface, "WTC"), "-00:30:00");
}

// Local mean time: the clock corrected by the war time and by four minutes
// a degree from the zone meridian, then reduced into the day.
TEST(BasicPageTexts, LocalTimeAndItsCorrection)
{
    ApplyDisplayConventions(false);
    const struct {
        int hour, minute;
        double correction;     // hours the chart adds to the clock
        double longitude, zone;
        const char* ltc;
        const char* local;
    } cases[] = {
        {10, 30, 0, 77.2, 82.5, "-00:21:12", "10:08:48"},
        {0, 5, 0, 77.2, 82.5, "-00:21:12", "23:43:48"},    // before midnight locally
        {0, 5, 0, -2 - 20 / 60.0, 0, "-00:09:20", "23:55:40"},
        {23, 50, 0, 88.5, 82.5, "+00:24:00", "00:14:00"},  // after midnight locally
        {10, 30, 0, 82.5, 82.5, "+00:00:00", "10:30:00"},  // on the zone meridian
        {0, 30, -1, 82.5, 82.5, "+00:00:00", "23:30:00"},  // clocks an hour ahead
        {12, 0, 0.5, 82.5 - 1e-7, 82.5, "+00:00:00", "12:30:00"},  // no visible second: plus
        // Across the date line, zones a day ahead of local mean time: Apia
        // (195E00), Kiritimati (210E00), Chatham (191E15).
        {12, 0, 0, -(171 + 45 / 60.0), 195, "-24:27:00", "11:33:00"},
        {12, 0, 0, -(157 + 24 / 60.0), 210, "-24:29:36", "11:30:24"},
        {12, 0, 0, -(176 + 33 / 60.0), 191.25, "-24:31:12", "11:28:48"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " at " +
                     std::to_string(c.longitude));
        BirthRecord b;
        b.Hour = c.hour;
        b.Minute = c.minute;
        b.TimeCorrection = c.correction;
        EXPECT_EQ(LocalTimeCorrectionText(c.longitude, c.zone, RunContext()), c.ltc);
        EXPECT_EQ(LocalTimeText(b, c.longitude, c.zone, RunContext()), c.local);
    }
}

// The rows print those texts for each person, from the person's own place.
TEST_F(BasicPage, LocalTimeRowsOfBothPersons)
{
    BirthRecord b = boy();
    b.Hour = 0;
    b.Minute = 5;
    BirthRecord g = girl();
    g.LongDeg = 82;
    g.LongMin = 30;
    standMatch(b, g);
    draw();
    EXPECT_EQ(rowAfter(surface, "LTC"), (std::vector<std::string>{"-00:21:12", "+00:00:00"}));
    EXPECT_EQ(rowAfter(surface, "LOCAL TIME"), (std::vector<std::string>{"23:43:48", "05:15:00"}));
}

// The tithi names the two halves share, the full and the new moon, and the
// paksha, for each person; with the month of the national calendar.
TEST_F(BasicPage, TithiAndPakshaOfBothPersons)
{
    const struct {
        double elongation;   // the boy's Moon less his Sun
        int girlTithi;
        const char* boyText;
        const char* girlText;
    } cases[] = {
        {180, 15, "PURNIMA/_SHUKLA/SRAVANA", "PURNIMA/_SHUKLA/CHAITRA"},   // exactly full: the 15th ends
        {0, 30, "AMAVASYA/_KRISHNA/SRAVANA", "AMAVASYA/_KRISHNA/CHAITRA"}, // exactly new: the 30th ends
        {6, 1, "_PRATIPADA/_SHUKLA/SRAVANA", "_PRATIPADA/_SHUKLA/CHAITRA"},
        {174, 14, "PURNIMA/_SHUKLA/SRAVANA", "_CHATURDASHI/_SHUKLA/CHAITRA"},
        {186, 16, "_PRATIPADA/_KRISHNA/SRAVANA", "_PRATIPADA/_KRISHNA/CHAITRA"},
        {354, 29, "AMAVASYA/_KRISHNA/SRAVANA", "_CHATURDASHI/_KRISHNA/CHAITRA"},
    };
    standMatch(boy(), girl());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.girlTithi);
        // Longitudes of few binary digits, so that the difference is exact.
        Chart().PlanetLongitudes[Sun] = 128.5;
        Chart().PlanetLongitudes[Moon] = std::fmod(128.5 + c.elongation, 360);
        Match().PartnerPanchang[TithiElement] = c.girlTithi;
        draw();
        EXPECT_EQ(rowAfter(surface, "TITHIPAKSH"), (std::vector<std::string>{c.boyText, c.girlText}));
    }
    // One person: the paksha row and the tithi of the birth moment.
    standHoroscope(boy());
    Chart().PlanetLongitudes[Moon] = Chart().PlanetLongitudes[Sun];
    Births().BirthMoon = Births().BirthSun;
    draw();
    EXPECT_EQ(valueOf(surface, "PAKSH"), "_KRISHNA");
    EXPECT_EQ(valueOf(surface, "JTITHI"), "AMAVASYA");
}

// The month after the tithi and paksha is the lunar month of that tithi, as
// each person's own page names it ("Mas"), not the national calendar's: the
// boy of 12-09-1987 06:45 at 18N31 73E51 was born in the dark half of
// Ashvina, in the national month Bhadrapada.
TEST_F(BasicPage, TheTithiMonthIsTheLunarMonthOfEachPerson)
{
    BirthRecord b = MovedTo(DelhiBirth(12, 9, 1987, 6, 45, 0), 18, 31, "N", 73, 51, "E", 82.5);
    b.Name = "Boy";
    const BirthRecord g = girl();
    standMatch(b, g);
    draw();
    const std::vector<std::string> row = rowAfter(surface, "TITHIPAKSH");
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0], "_PANCHAMI/_KRISHNA/ASVINA");
    for (int i = 0; i < 2; ++i) {
        standHoroscope(i == 0 ? b : g);
        draw();
        const std::string month = valueOf(surface, "MAS");
        EXPECT_EQ(row[i].substr(row[i].rfind('/') + 1), month) << i;
    }
}

// The balance of the birth mahadasha, the lord named in full.
TEST_F(BasicPage, BalanceOfDashaRow)
{
    const struct {
        double moon;
        const char* text;
    } cases[] = {
        {0, "_KETU 7 YEARS 0 _MONTH 0 DAYS"},
        {119.999, "_BUDHA 0 YEARS 0 _MONTH 0 DAYS"},
        {160, "_CHANDRA 10 YEARS 0 _MONTH 0 DAYS"},   // exactly at the start of Hasta
    };
    standHoroscope(boy());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moon);
        Chart().PlanetLongitudes[Moon] = c.moon;
        draw();
        EXPECT_EQ(valueOf(surface, "BHOGYA"), c.text);
    }
}

// A match prints the two persons side by side: captions, boy, girl.
TEST_F(BasicPage, MatchColumns)
{
    standMatch(boy(), girl());
    draw();
    std::vector<const RecordedText*> captions;
    for (const RecordedText& t : surface.Texts())
        if (t.x == Left + 500)
            captions.push_back(&t);
    ASSERT_EQ(captions.size(), 27u);   // no family rows and no balance of dasha
    EXPECT_EQ(captions.front()->text, "NAME");
    EXPECT_EQ(captions.back()->text, "RASHIPAYA/NAKSHATRAPAYA");
    EXPECT_EQ(captions.front()->y, Top);
    for (const char* absent : {"FATHER", "GOTRA", "BHOGYA", "ISHT"})
        EXPECT_EQ(surface.FindText(absent), nullptr) << absent;

    // Each row: the boy at 2500, the girl at 6000, on the caption's
    // baseline; rows one step apart (the page's 290 twips, a little closer
    // where the lines at its foot would otherwise come too near the frame),
    // a fifth of a step more after the place and after the tithi.
    const std::vector<int> gaps = {5, 16};
    const int step = static_cast<int>(captions[1]->y - captions[0]->y);
    EXPECT_LE(step, RowStep);
    EXPECT_GE(step, TightestRowStep);
    const auto baseline = [](const RecordedText& t) { return t.y + RecordingSurface::AscentPerPoint * t.font.Size; };
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const RecordedText& c = *captions[i];
        int values = 0;
        for (const RecordedText& t : surface.Texts())
            if (baseline(t) == baseline(c) && (t.x == Left + 2500 || t.x == Left + 6000))
                ++values;
        EXPECT_EQ(values, 2) << c.text;
        if (i + 1 < captions.size()) {
            const bool gap = std::find(gaps.begin(), gaps.end(), int(i)) != gaps.end();
            EXPECT_EQ(captions[i + 1]->y - c.y, gap ? step + std::lround(step / 5.0) : step) << c.text;
        }
    }
    const MatchCopies& m = Match();
    EXPECT_EQ(rowAfter(surface, "NAME"), (std::vector<std::string>{"Sample", "Girl"}));
    EXPECT_EQ(rowAfter(surface, "SEX"), (std::vector<std::string>{"MALE", "FEMALE"}));
    EXPECT_EQ(rowAfter(surface, "PLACE"), (std::vector<std::string>{"Delhi", "Mumbai"}));
    EXPECT_EQ(rowAfter(surface, "SIDERIAL TIME"),
              (std::vector<std::string>{FormatHMS(Chart().SiderealTime, 24, OutputRun().PunctColon), FormatHMS(m.PartnerSiderealTime, 24, OutputRun().PunctColon)}));
    EXPECT_EQ(rowAfter(surface, "SRSSS").at(1),
              FormatHMS(m.PartnerSunTimes[3], 24, OutputRun().PunctColon) + "/" + FormatHMS(m.PartnerSunTimes[4], 24, OutputRun().PunctColon));
    EXPECT_EQ(rowAfter(surface, "AYANAMSA (NCLAHIRI)").at(1), FormatDMS(m.PartnerLongitudes[1], OutputRun().PunctColon));
    EXPECT_EQ(rowAfter(surface, "DOB"),
              (std::vector<std::string>{"15-08-1980 (_FRI)", "03-04-1984 (_TUE)"}));
    EXPECT_EQ(rowAfter(surface, "RASHI-RASHI LORD"),
              (std::vector<std::string>{"_KANYA-_BUDHA", "_MESH-_MANGAL"}));
    EXPECT_EQ(rowAfter(surface, "NAKSHATRA LORD"), (std::vector<std::string>{"_CHANDRA", "_KETU"}));
    EXPECT_EQ(rowAfter(surface, "SHALIVAN SHAK SAMVAT"), (std::vector<std::string>{"1902", "1906"}));
    // Names and places typed in Latin letters print in the English face.
    const RecordedText* place = surface.FindText("Mumbai");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->font.Size, OutputRun().EnglishFontSize);

    // Three columns of avakahada and three of ghat, each column of values
    // under the person's name (Boy or Girl where none was typed): the girl's
    // from her Moon sign.
    EXPECT_EQ(rowAfter(surface, "AVKAHDA CHAKRA"),
              (std::vector<std::string>{"Sample", "Girl", "GHAT CHAKRA", "Sample", "Girl"}));
    BirthRecord nameless = boy();
    nameless.Name = "";
    standMatch(nameless, girl());
    Partner().Name = " ";
    draw();
    EXPECT_EQ(rowAfter(surface, "AVKAHDA CHAKRA"),
              (std::vector<std::string>{"_BOY", "_GIRL", "GHAT CHAKRA", "_BOY", "_GIRL"}));
    standMatch(boy(), girl());
    draw();
    EXPECT_EQ(rowAfter(surface, "_AKSHAR"), (std::vector<std::string>{"RL133", "RL12", "GH14",
                                                                        "Mercury", "Mars"}));
    EXPECT_EQ(rowAfter(surface, "GH1"), (std::vector<std::string>{"Bhadrapada", "Kartika"}));
    EXPECT_EQ(rowAfter(surface, "_GANA"), (std::vector<std::string>{"_DEV", "_DEV", "GH6", "22", "10"}));
}

// The samvat rows of a match turn at each person's lunar new year, as on
// that person's own page: a girl born on 29 February 1988 at Jaipur, before
// Chaitra, counts Shaka 1909 and Vikram 2044.
TEST_F(BasicPage, MatchSamvatOfEachPersonFromTheLunarNewYear)
{
    BirthRecord jaipur = MovedTo(DelhiBirth(29, 2, 1988, 6, 30, 0), 26, 55, "N", 75, 49, "E", 82.5);
    jaipur.Name = "Girl";
    jaipur.Sex = "Female";
    jaipur.Place = "Jaipur";
    BirthRecord march = boy();
    march.Day = 10;
    march.Month = 3;
    const struct {
        BirthRecord boy, girl;
        std::vector<std::string> shaka, vikram;
    } cases[] = {
        {boy(), jaipur, {"1902", "1909"}, {"2037", "2044"}},
        {march, girl(), {"1901", "1906"}, {"2036", "2041"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.girl.Name + " " + std::to_string(c.girl.Year));
        standMatch(c.boy, c.girl);
        draw();
        EXPECT_EQ(rowAfter(surface, "SHALIVAN SHAK SAMVAT"), c.shaka);
        EXPECT_EQ(rowAfter(surface, "VIKRAM SAMVAT"), c.vikram);
        // Each person's own page says the same.
        for (int i = 0; i < 2; ++i) {
            standHoroscope(i == 0 ? c.boy : c.girl);
            draw();
            EXPECT_EQ(valueOf(surface, "SHALIVAN SHAK SAMVAT"), c.shaka[i]) << i;
            EXPECT_EQ(valueOf(surface, "VIKRAM SAMVAT"), c.vikram[i]) << i;
        }
    }
}

// A match page before any girl was computed: her empty record has no date
// the ephemeris holds, and the page says so rather than drawing a sky of no
// moment.
TEST_F(BasicPage, MatchWithEmptyCopiesOfTheGirl)
{
    standHoroscope(boy());
    OutputRun().MatchMode = true;
    surface.ClearLog();
    EXPECT_FALSE(PrintPage(surface, "Basic", false));
    ASSERT_EQ(collector.messages.size(), 1u);
    EXPECT_NE(collector.messages[0].find("The page \"Basic\" could not be drawn: the moment"), std::string::npos)
        << collector.messages[0];
    EXPECT_NE(collector.messages[0].find("lies outside the ephemeris"), std::string::npos) << collector.messages[0];
}

// One person: fifty rows in two halves from the top margin, the family
// particulars as typed, the chakras below the left half.
TEST_F(BasicPage, HoroscopeHalvesAndChakras)
{
    for (bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "hi" : "en");
        const std::string h = hindi ? "hi:" : "";
        standHoroscope(boy(), hindi);
        Births().Father = "Ram Prasad";
        Births().Gotra = "Kashyap";
        draw();
        std::vector<const RecordedText*> left, right;
        for (const RecordedText& t : surface.Texts()) {
            if (t.x == Left && t.y < Top + 25 * 290)
                left.push_back(&t);
            if (t.x == Left + 5200)
                right.push_back(&t);
        }
        ASSERT_EQ(left.size(), 25u);
        ASSERT_EQ(right.size(), 25u);
        EXPECT_EQ(left.front()->text, h + "NAME");
        EXPECT_EQ(left.back()->text, h + "BHOGYA");
        EXPECT_EQ(right.front()->text, h + "FATHER");
        EXPECT_EQ(right.back()->text, h + "BDKARAN");
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(left[i]->y, Top + 290 * i) << left[i]->text;
            EXPECT_EQ(right[i]->y, Top + 290 * i) << right[i]->text;
        }
        // The clock time of birth twice, as entered.
        EXPECT_EQ(valueOf(surface, h + "TOB", 0), "10:30:00");
        EXPECT_EQ(valueOf(surface, h + "TOB", 1), "10:30:00");
        const RecordedText* father = surface.FindText("Ram Prasad");
        ASSERT_NE(father, nullptr);
        EXPECT_EQ(father->x, Left + 7400);
        // In Hindi at the size the Devanagari beside it is drawn at, 14
        // points of a face drawn at three quarters.
        EXPECT_EQ(father->font.Size, hindi ? 10.5 : 9);
        EXPECT_EQ(father->font.Name, OutputRun().EnglishFontName);
        EXPECT_EQ(surface.FindText(h + "RASHIPAYA/" + h + "NAKSHATRAPAYA"), nullptr);

        // Both chakras start at the same y, a fifth of a row below the
        // tables for their headings.
        const RecordedText* heading = surface.FindText(h + "AVKAHDA CHAKRA");
        const RecordedText* ghatHeading = surface.FindText(h + "GHAT CHAKRA");
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(ghatHeading, nullptr);
        EXPECT_EQ(heading->y, Top + 25 * 290 + 58);
        EXPECT_TRUE(heading->font.Bold && heading->font.Underline);
        EXPECT_EQ(ghatHeading->y, heading->y);
        const RecordedText* avakahada = surface.FindText(h + "RASHI-" + h + "_RL");
        const RecordedText* ghat = surface.FindText(h + "GH1");
        ASSERT_NE(avakahada, nullptr);
        ASSERT_NE(ghat, nullptr);
        EXPECT_EQ(avakahada->y, heading->y + 319);
        EXPECT_EQ(ghat->y, avakahada->y);
        EXPECT_EQ(valueOf(surface, h + "_RITU", 1), h + "_VARSHA");
    }
}

// The ghat chakra: the Hindi table as stored, the English one in proper
// case; a Moon sign the table has no row for leaves its cells empty.
class BasicPageGhat : public BasicPage {
protected:
    void SetUp() override
    {
        BasicPage::SetUp();
        CloseReferenceDatabases();
        folder.CopyDeliveredDatabases();
        {
            Database db(folder.File(std::string(ReferenceDatabaseFile)), OpenMode::ReadWrite);
            db.Execute("UPDATE ghateng SET Month = 'BHADRAPADA', Tithi = 'pUrNa' WHERE id = 6;"
                       "DELETE FROM ghateng WHERE id = 12; DELETE FROM ghat WHERE id = 12;");
        }
        Program().ProgramFolder = folder.Path().string();
        OpenReferenceConnection();
    }
    ScratchFolder folder;
};

TEST_F(BasicPageGhat, ByLanguageAndEmptyWithoutARow)
{
    standHoroscope(boy());   // the Moon in Virgo
    draw();
    EXPECT_EQ(valueOf(surface, "GH1"), "Bhadrapada");
    EXPECT_EQ(valueOf(surface, "GH2"), "Purna");
    EXPECT_EQ(valueOf(surface, "GH3"), "5, 10, 15");
    ApplyDisplayConventions(true);
    draw();
    EXPECT_EQ(valueOf(surface, "hi:GH1"), "भाद्रपद");
    EXPECT_EQ(valueOf(surface, "hi:GH17"), "बुध");

    // A Moon in Pisces, in the last quarter of Revati.
    ApplyDisplayConventions(false);
    Chart().PlanetLongitudes[Moon] = 359.5;
    Births().BirthMoon = 359.5;
    draw();
    for (int i = 1; i <= 17; ++i)
        EXPECT_TRUE(rowAfter(surface, "GH" + std::to_string(i)).empty()) << i;
    EXPECT_EQ(valueOf(surface, "_AKSHAR"), "RL274");
    EXPECT_EQ(valueOf(surface, "RASHI-_RL"), "_MEEN-_GURU");
}

// A ghat chakra table that is empty or holds no text where one belongs is
// damaged: the page is given up with a message naming the file.
TEST_F(BasicPageGhat, ADamagedTableIsReported)
{
    for (const char* damage : {"UPDATE ghateng SET Yoga = NULL WHERE id = 6", "DELETE FROM ghateng"}) {
        SCOPED_TRACE(damage);
        CloseReferenceDatabases();
        {
            Database db(folder.File(std::string(ReferenceDatabaseFile)), OpenMode::ReadWrite);
            db.Execute(damage);
        }
        OpenReferenceConnection();
        standHoroscope(boy());   // the Moon in Virgo
        surface.ClearLog();
        collector.messages.clear();
        EXPECT_FALSE(PrintPage(surface, "Basic", false));
        ASSERT_EQ(collector.messages.size(), 1u);
        EXPECT_NE(collector.messages[0].find("ghateng"), std::string::npos) << collector.messages[0];
        EXPECT_NE(collector.messages[0].find(std::string(ReferenceDatabaseFile)), std::string::npos);
    }
}

// With the program's dictionary and fonts, in both languages and modes, with
// long names: every caption is found, and every text stands inside the
// frame, clear of the others in its row and of the rows above and below.
class BasicPageFit : public OpenDeliveredDatabases {
protected:
    void SetUp() override
    {
        OpenDeliveredDatabases::SetUp();
    }
    void TearDown() override
    {
        OpenDeliveredDatabases::TearDown();
    }
    CollectingReporter collector;
    ScopedReporter scope{collector};
};

// The yoni and the varga of the name syllable are animals, in both languages
// and on both kinds of page, the ram and the lion as much as the others: a
// Pushya Moon (second quarter) is a ram twice; the boy of 30-04-1984 12:00
// at Jaipur is a horse of the lion's varga, the girl of 29-02-1988 06:30 a
// ram of the ram's.
TEST_F(BasicPageFit, YoniAndVargaNameTheAnimal)
{
    const auto jaipur = [](int day, int month, int year, int hour, int minute, const char* name,
                           const char* sex) {
        BirthRecord b = MovedTo(DelhiBirth(day, month, year, hour, minute, 0), 26, 55, "N", 75, 49, "E", 82.5);
        b.Name = name;
        b.Sex = sex;
        b.Place = "Jaipur";
        return b;
    };
    const BirthRecord b = jaipur(30, 4, 1984, 12, 0, "Boy", "Male");
    const BirthRecord g = jaipur(29, 2, 1988, 6, 30, "Girl", "Female");
    const struct {
        bool hindi;
        std::vector<std::string> pushya, yoni, varga;
    } cases[] = {
        {false, {"Mesha"}, {"Ashva", "Mesha"}, {"Simha", "Mesha"}},
        {true, {"मेष"}, {"अश्व", "मेष"}, {"सिंह", "मेष"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hindi ? "hi" : "en");
        ApplyDisplayConventions(c.hindi);
        const std::string yoni = Texts(c.hindi).Dict("_YONI"), varga = Texts(c.hindi).Dict("_VARG");
        standHoroscope(b, c.hindi);
        Chart().PlanetLongitudes[Moon] = 97;   // Cancer 7°, Pushya 2
        Births().BirthMoon = 97;
        RecordingSurface s;
        ASSERT_TRUE(PrintPage(s, "Basic", false));
        EXPECT_EQ(rowAfter(s, yoni).front(), c.pushya.front());
        EXPECT_EQ(rowAfter(s, varga).front(), c.pushya.front());

        standMatch(b, g, c.hindi);
        s.ClearLog();
        ASSERT_TRUE(PrintPage(s, "Basic", false));
        const std::vector<std::string> yoniRow = rowAfter(s, yoni), vargaRow = rowAfter(s, varga);
        ASSERT_GE(yoniRow.size(), 2u);
        ASSERT_GE(vargaRow.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(yoniRow.begin(), yoniRow.begin() + 2), c.yoni);
        EXPECT_EQ(std::vector<std::string>(vargaRow.begin(), vargaRow.begin() + 2), c.varga);
        // The match result's yoni row: the boy's animal, then the girl's.
        s.ClearLog();
        ASSERT_TRUE(PrintPage(s, "Result", false));
        const std::vector<std::string> koota = rowAfter(s, RunText("YONI"));
        ASSERT_GE(koota.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(koota.begin(), koota.begin() + 2), c.yoni);
        EXPECT_TRUE(collector.messages.empty()) << collector.messages.front();
        collector.messages.clear();
    }
}

// Names, places and the family of 30 to 50 letters, as people have them:
// every text stands inside the frame, the shapes of its letters (vowel signs
// included) clear of every other text's, on the page of one person and of a
// match, in both languages. A typed text takes a smaller size or a second
// line where it must, and the rows stand closer together where the page
// would otherwise run past the frame.
TEST_F(BasicPageFit, EveryTextInsideTheFrameAndClearOfTheOthers)
{
    // The frame's inner rule: 500 twips in from the sheet's corner and 110
    // inside the border drawing.
    constexpr double FrameLeft = 500 + 110;
    constexpr double FrameRight = 500 + DefaultBorderWidth - 110;
    constexpr double FrameBottom = 500 + DefaultBorderHeight - 110;
    // The least blank between the shapes of two texts, twips.
    constexpr double Apart = 8;
    for (const TypedTexts& t : LongTexts) {
        for (bool match : {false, true}) {
            for (bool hindi : {false, true}) {
                SCOPED_TRACE(std::string(match ? "match " : "horoscope ") + (hindi ? "hi " : "en ") + t.name);
                BirthRecord b = boy();
                b.Name = t.name;
                b.Place = t.place;
                if (match) {
                    BirthRecord g = girl();
                    g.Name = t.girlName;
                    g.Place = t.girlPlace;
                    standMatch(b, g);
                    // Long names: Capricorn with Uttara Ashadha, Pisces with Uttara Bhadrapada.
                    Chart().PlanetLongitudes[Moon] = 271;
                    Chart().HouseCusps[1] = 250;
                    Match().PartnerLongitudes[Moon] = 345;
                    Match().PartnerPanchang[NakshatraElement] = 26;
                    Match().PartnerPanchang[PadaElement] = 4;
                } else {
                    standHoroscope(b);
                    Births().Father = t.father;
                    Births().Mother = t.mother;
                    Births().Grandfather = t.grandfather;
                    Births().Gotra = t.gotra;
                    Births().NativeWarTime = {-0.0, 30, 0};
                    Chart().PlanetLongitudes[Moon] = 106.7;   // Mercury's dasha all but whole
                }
                ApplyDisplayConventions(hindi);
                Config().PrintBorder = true;

                LayoutSurface s;
                ASSERT_TRUE(PrintPage(s, "Basic", false));
                EXPECT_TRUE(collector.messages.empty()) << collector.messages.front();
                collector.messages.clear();

                std::vector<const LaidText*> body;
                for (const LaidText& l : s.laid) {
                    if (l.y >= Config().FooterTop * 1440 || l.y < Top || l.shaped.Empty())
                        continue;   // the header and the owner's lines of the frame
                    body.push_back(&l);
                }
                ASSERT_GT(body.size(), 100u);
                int faults = 0;
                for (const LaidText* a : body) {
                    const InkBox& box = a->shaped;
                    if (box.left < FrameLeft || box.right > FrameRight || box.bottom > FrameBottom) {
                        ADD_FAILURE() << "\"" << a->text << "\" leaves the frame";
                        ++faults;
                    }
                    for (const LaidText* o : body) {
                        const InkBox& other = o->shaped;
                        if (o <= a || other.left >= box.right + Apart || box.left >= other.right + Apart ||
                            other.top >= box.bottom + Apart || box.top >= other.bottom + Apart)
                            continue;
                        if (++faults <= 5)
                            ADD_FAILURE() << "\"" << a->text << "\" and \"" << o->text << "\" meet";
                    }
                }
                EXPECT_EQ(faults, 0);
            }
        }
    }
}

// The lines of the nodes and the ayanamsa under the ghat chakra stand as far
// above the border's inner rule as the foot lines of every other page (as
// far as the page's first line stands below its top rule), on the page of
// one person and of a match, in both languages.
TEST_F(BasicPageFit, FootLinesKeepTheFramesRoom)
{
    constexpr double InnerTop = 500 + 110, InnerBottom = 500 + DefaultBorderHeight - 110;
    for (bool match : {false, true}) {
        for (bool hindi : {false, true}) {
            SCOPED_TRACE(std::string(match ? "match " : "horoscope ") + (hindi ? "hi" : "en"));
            if (match)
                standMatch(boy(), girl(), hindi);
            else
                standHoroscope(boy(), hindi);
            ApplyDisplayConventions(hindi);
            Config().PrintBorder = true;
            LayoutSurface s;
            ASSERT_TRUE(PrintPage(s, "Basic", false));
            const std::string ayanamsa = Texts(hindi).Dict("Ayanamsa") + " ";
            const auto line = std::find_if(s.laid.rbegin(), s.laid.rend(),
                                           [&](const LaidText& t) { return t.text.rfind(ayanamsa, 0) == 0; });
            ASSERT_NE(line, s.laid.rend());
            EXPECT_GE(InnerBottom - (line->y + line->height), Config().TopMarginTwips - InnerTop - 1)
                << "ends " << InnerBottom - (line->y + line->height) << " twips above the frame";
        }
    }
}

// A typed text stands on the baseline of its row's caption (within 0.3 pt),
// in its own face and size: in Hindi the Latin letters of a name beside the
// Devanagari caption, in English a name set smaller than the caption or
// larger (a match's names), on one line or the first of two.
TEST_F(BasicPageFit, TypedTextsStandOnTheBaselineOfTheirCaption)
{
    const TypedTexts short_{"Ravi Kumar", "Delhi", "India", "Asha Rao", "Mumbai", "Ram Prasad Sharma", "Sita Devi",
                            "Mohan Lal Sharma", "Kashyap"};
    constexpr double Within = 6;   // twips: 0.3 pt
    for (const TypedTexts* t : {&short_, &LongTexts[1]}) {
        for (bool match : {false, true}) {
            for (bool hindi : {false, true}) {
                SCOPED_TRACE(std::string(match ? "match " : "horoscope ") + (hindi ? "hi " : "en ") + t->name);
                BirthRecord b = boy();
                b.Name = t->name;
                b.Place = t->place;
                b.Country = t->country;
                if (match) {
                    BirthRecord g = girl();
                    g.Name = t->girlName;
                    g.Place = t->girlPlace;
                    g.Country = t->country;
                    standMatch(b, g, hindi);
                } else {
                    standHoroscope(b, hindi);
                    Births().Father = t->father;
                    Births().Mother = t->mother;
                    Births().Grandfather = t->grandfather;
                    Births().Gotra = t->gotra;
                }
                ApplyDisplayConventions(hindi);
                MeasuredSurface s;
                ASSERT_TRUE(PrintPage(s, "Basic", false));
                const Texts dict(hindi);
                struct Typed {
                    const char* key;
                    std::vector<double> columns;   // where its values start
                };
                const std::vector<Typed> rows =
                    match ? std::vector<Typed>{{"Name", {Left + 2500, Left + 6000}},
                                               {"Time Zone", {Left + 2500, Left + 6000}},
                                               {"Place", {Left + 2500, Left + 6000}}}
                          : std::vector<Typed>{{"Name", {Left + 2500}},        {"Time Zone", {Left + 2500}},
                                               {"Place", {Left + 2500}},       {"Father", {Left + 7400}},
                                               {"Mother", {Left + 7400}},      {"GrandFather", {Left + 7400}},
                                               {"Gotra", {Left + 7400}}};
                for (const Typed& row : rows) {
                    const std::string caption = dict.Dict(row.key);
                    const auto c = std::find_if(s.texts.begin(), s.texts.end(),
                                                [&](const DrawnText& d) { return d.text == caption; });
                    ASSERT_NE(c, s.texts.end()) << caption;
                    const double captionBaseline = c->y + c->ascent;
                    for (const double x : row.columns) {
                        // The value's line nearest the caption's.
                        double nearest = 1e9;
                        for (const DrawnText& d : s.texts)
                            if (d.x == x && std::fabs(d.y + d.ascent - captionBaseline) < std::fabs(nearest))
                                nearest = d.y + d.ascent - captionBaseline;
                        EXPECT_LE(std::fabs(nearest), Within) << row.key << " at " << x << ": " << nearest / 20 << " pt";
                    }
                }
                EXPECT_TRUE(collector.messages.empty()) << collector.messages.front();
                collector.messages.clear();
            }
        }
    }
}

// A field too wide for its room takes two lines at its row's size before it
// stands smaller, as every other field of its kind does: places of 30 to 45
// letters all stand at the place row's size (none shrunk on one line beside
// longer ones wrapped); a match's two names, one short and one long, stand
// in one size.
TEST_F(BasicPageFit, AFieldWrapsAtItsRowsSizeAndAMatchsNamesInOneSize)
{
    const char* places[] = {"Thiruvananthapuram Kazhakoottam",          // 31
                            "Thiruvananthapuram Kazhakoottam East",     // 36
                            "Thiruvananthapuram Kazhakoottam Eastern",  // 39
                            "Thiruvananthapuram Kazhakoottam North Side",  // 42
                            "Thiruvananthapuram Kazhakoottam Technopark III"};  // 46
    for (bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "hi" : "en");
        const double rowSize = hindi ? 10.5 : 9.0;
        double last = rowSize;
        for (const char* place : places) {
            SCOPED_TRACE(place);
            BirthRecord b = boy();
            b.Place = place;
            standHoroscope(b, hindi);
            ApplyDisplayConventions(hindi);
            MeasuredSurface s;
            ASSERT_TRUE(PrintPage(s, "Basic", false));
            // The place's lines: pieces of it in its column.
            std::vector<const RecordedText*> lines;
            for (const RecordedText& t : s.Texts())
                if (t.x == Left + 2500 && std::string_view(place).find(t.text) != std::string_view::npos)
                    lines.push_back(&t);
            ASSERT_FALSE(lines.empty());
            const double size = lines.front()->font.Size;
            EXPECT_LE(size, last) << "a longer place stands no larger";
            if (size < rowSize) {
                EXPECT_EQ(lines.size(), 2u) << "smaller only where two lines at the row's size do not hold it";
            }
            last = size;
        }
        EXPECT_EQ(last < rowSize, hindi) << "in Hindi the longest place needs a smaller size on two lines";

        BirthRecord b = boy(), g = girl();
        b.Name = "Ravi";
        g.Name = "Lakshmi Subramaniam Narayanaswamy Padmanabhan Devi Sundari Ammal";
        standMatch(b, g, hindi);
        ApplyDisplayConventions(hindi);
        MeasuredSurface s;
        ASSERT_TRUE(PrintPage(s, "Basic", false));
        std::set<double> nameSizes;
        for (const RecordedText& t : s.Texts())
            if ((t.x == Left + 2500 || t.x == Left + 6000) &&
                (t.text == "Ravi" || t.text.find("Lakshmi") == 0 || t.text.find("Sundari") != std::string::npos))
                nameSizes.insert(t.font.Size);
        EXPECT_EQ(nameSizes.size(), 1u);
    }
}

// The father's, mother's and grandfather's names and the gotra are one row
// kind: they stand in one size, the smallest any of them needs, not each
// shrunk alone. Typed in Latin letters on a Hindi page, where they have the
// room, they are drawn at the size of the Devanagari beside them.
TEST_F(BasicPageFit, TheFamilyInOneSizeAndTypedLatinAsLargeAsTheDevanagari)
{
    std::vector<TypedTexts> families(std::begin(LongTexts), std::end(LongTexts));
    const TypedTexts& short_ = families.emplace_back(
        TypedTexts{"", "", "", "", "", "Ram Prasad Sharma", "Sita Devi", "Mohan Lal Sharma", "Kashyap"});
    for (const TypedTexts& t : families) {
        for (bool hindi : {false, true}) {
            SCOPED_TRACE(std::string(hindi ? "hi " : "en ") + t.father);
            standHoroscope(boy());
            Births().Father = t.father;
            Births().Mother = t.mother;
            Births().Grandfather = t.grandfather;
            Births().Gotra = t.gotra;
            ApplyDisplayConventions(hindi);
            MeasuredSurface s;
            ASSERT_TRUE(PrintPage(s, "Basic", false));
            const std::vector<RecordedText>& texts = s.Texts();
            // The family's rows are the first four of the right half: their
            // values stand above the fifth caption.
            std::vector<double> captions;
            for (const RecordedText& r : texts)
                if (r.x == Left + 5200 && r.y >= Top)
                    captions.push_back(r.y);
            ASSERT_GE(captions.size(), 5u);
            std::set<double> sizes;
            TextFont typed;
            for (const RecordedText& r : texts) {
                if (r.x != Left + 7400 || r.y < Top || r.y >= captions[4])
                    continue;
                sizes.insert(r.font.Size);
                typed = r.font;
            }
            EXPECT_EQ(sizes.size(), 1u) << "the family in " << sizes.size() << " sizes";
            if (!hindi || t.father != std::string_view(short_.father))
                continue;   // the longer names shrink for their room
            TextFont devanagari = typed;
            devanagari.Name = OutputRun().BodyFontName;
            devanagari.Size = OutputRun().BodyFontSize;
            EXPECT_GE(PainterSurface::QtFont(typed).pixelSize(), PainterSurface::QtFont(devanagari).pixelSize())
                << "Latin at " << typed.Size << " pt";
        }
    }
}

} // namespace
