/*
 * Tests ChartOf, the chart driver, against the global birth and run choices. Each case sets Native
 * and OutputRun, then rebuilds Chart from ChartInputOf of them. The tests cover the day fraction
 * and Julian centuries, the direction letters, shifts between ayanamsas, a second pass one hour
 * later, and a war-time clock correction. Expected values are worked by hand here, or pinned as
 * exact equality with a chart of the corrected time.
 */
#include "CalcFixture.h"

#include "calc/Angles.h"
#include "calc/Ayanamsa.h"
#include "calc/Chart.h"
#include "calc/TimeScale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvik;
using tarvik::testing::DelhiBirth;

class ChartDriverTest : public tarvik::testing::CalcTest {};

TEST_F(ChartDriverTest, DayFractionIsNotReducedEastOfGreenwich)
{
    // In Delhi time, 17:30 on 31 December 1899 is the zero of both values. Midnight on 1 January
    // 1900 gives a day fraction of -17.5/24, about -0.729, which stays negative. T is then (1 -
    // 0.729)/36525.
    struct Case { BirthRecord birth; double dayFraction; double T; };
    const Case cases[] = {
        {DelhiBirth(31, 12, 1899, 17, 30, 0), 0.0, 0.0},
        {DelhiBirth(1, 1, 1900, 0, 0, 0), -17.5 / 24, (1 - 17.5 / 24) / 36525},
        {DelhiBirth(1, 1, 2000, 5, 29, 59), (5 + 29.0 / 60 + 59.0 / 3600 - 17.5) / 24,
         (36525 + (5 + 29.0 / 60 + 59.0 / 3600 - 17.5) / 24) / 36525},
    };
    for (const Case& c : cases) {
        Native() = c.birth;
        Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
        EXPECT_NEAR(Chart().DayFraction, c.dayFraction, 1e-15);
        EXPECT_NEAR(Chart().JulianCenturies, c.T, 1e-15);
    }
}

TEST_F(ChartDriverTest, DirectionLettersInEitherCase)
{
    // Lower-case letters count, and empty strings are read as east and north.
    struct Case { const char* longDir; const char* latDir; double longitude; double latitude; };
    const Case cases[] = {
        {"E", "N", 77.5, 33 + 52 / 60.0},
        {"W", "S", -77.5, -(33 + 52 / 60.0)},
        {"w", "s", -77.5, -(33 + 52 / 60.0)},
        {"e", "n", 77.5, 33 + 52 / 60.0},
        {"", "", 77.5, 33 + 52 / 60.0},
    };
    for (const Case& c : cases) {
        // 77°30' is 77.5 degrees, and 33°52' is 33 + 52/60 degrees.
        Native().LongDeg = 77;
        Native().LongMin = 30;
        Native().LongDir = c.longDir;
        Native().LatDeg = 33;
        Native().LatMin = 52;
        Native().LatDir = c.latDir;
        Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
        EXPECT_DOUBLE_EQ(Chart().PlaceLongitude, c.longitude) << c.longDir;
        EXPECT_DOUBLE_EQ(Chart().PlaceLatitude, c.latitude) << c.latDir;
    }
}

TEST_F(ChartDriverTest, AyanamsaChoiceShiftsEveryBodyIntoTheCircle)
{
    OutputRun().AyanamsaChoice = AyanamsaLahiri;
    Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
    const ChartState lahiri = Chart();
    const double T = lahiri.JulianCenturies;
    // One hour, expressed in Julian centuries.
    const double hourLater = T + 1.0 / 24 / 36525;

    // The zodiacs differ by the difference of the mean ayanamsas, of the
    // moment for the bodies and the houses, of the hour later for the
    // second pass; the chart holds the ayanamsa of the true equinox.
    const double nutation = lahiri.PlanetLongitudes[AyanamsaSlot] - MeanAyanamsa(AyanamsaLahiri, T);
    EXPECT_LT(std::fabs(nutation), 20.0 / 3600);
    // Choice 3 is expected to give the same values as Lahiri.
    const int choices[] = {AyanamsaLahiri, 3 /* unknown choices are Lahiri */, AyanamsaRaman, AyanamsaKP};
    for (int choice : choices) {
        OutputRun().AyanamsaChoice = choice;
        Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
        const auto& L = Chart().PlanetLongitudes;
        EXPECT_NEAR(L[AyanamsaSlot], MeanAyanamsa(choice, T) + nutation, 1e-12) << choice;
        for (int b = Sun; b <= Pluto; ++b)
            for (int slot : {b, b + HourLater}) {
                const double t = slot == b ? T : hourLater;
                const double shift = MeanAyanamsa(AyanamsaLahiri, t) - MeanAyanamsa(choice, t);
                EXPECT_NEAR(L[slot], ReduceDegrees(lahiri.PlanetLongitudes[slot] + shift), 1e-9) << choice << " " << slot;
                // Every shifted longitude must stay within [0, 360).
                EXPECT_GE(L[slot], 0.0);
                EXPECT_LT(L[slot], 360.0);
            }
        // The houses take the ayanamsa in use.
        EXPECT_DOUBLE_EQ(Chart().AscAyanamsa, L[AyanamsaSlot]);
        // The ascendant moves by the difference of the true ayanamsas, not of the mean ones.
        EXPECT_NEAR(Chart().HouseCusps[1],
                    ReduceDegrees(lahiri.HouseCusps[1] + lahiri.PlanetLongitudes[AyanamsaSlot] - L[AyanamsaSlot]), 1e-9);
    }
}

TEST_F(ChartDriverTest, TheThreeAyanamsasKeepTheirOrderAndDriftTogether)
{
    // Raman's zodiac starts about 1.4 degrees, the K.P. one about 6' after
    // Lahiri's; all three move with the precession, 50.3" a year.
    for (double T : {-1.0, 0.0, 1.0, 3.0}) {
        const double lahiri = MeanAyanamsa(AyanamsaLahiri, T);
        EXPECT_NEAR(lahiri - MeanAyanamsa(AyanamsaKP, T), 5.8 / 60, 0.3 / 60) << T;
        EXPECT_NEAR(lahiri - MeanAyanamsa(AyanamsaRaman, T), 1.446, 0.01) << T;
        EXPECT_NEAR((MeanAyanamsa(AyanamsaLahiri, T + 0.01) - lahiri) * 3600, 50.3, 0.2) << T;
    }
}

TEST_F(ChartDriverTest, SecondPassIsOneHourLater)
{
    OutputRun().TrueNode = false;
    Native() = DelhiBirth(15, 8, 1980, 10, 30, 0);
    Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
    const ChartState now = Chart();
    EXPECT_DOUBLE_EQ(now.JulianCenturies, JulianCenturiesOf(DayNumber(15, 8, 1980), now.DayFraction));

    // The same birth one hour later, whose first pass should equal the earlier chart's second
    // pass.
    Native().Hour = 11;
    Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
    const ChartState later = Chart();
    // The second pass is the chart of the hour after, ayanamsa and all.
    for (int b = Sun; b <= Pluto; ++b)
        EXPECT_NEAR(now.PlanetLongitudes[b + HourLater], later.PlanetLongitudes[b], 1e-9) << "body " << b;
    // The Moon moves about half a degree in the hour, the Sun 2.5'.
    EXPECT_NEAR(ReduceDegrees(now.PlanetLongitudes[Moon + HourLater] - now.PlanetLongitudes[Moon]), 0.55, 0.1);
    // Multiplying by 60 turns the Sun's shift into arcminutes.
    EXPECT_NEAR(ReduceDegrees(now.PlanetLongitudes[Sun + HourLater] - now.PlanetLongitudes[Sun]) * 60, 2.4, 0.2);
}

TEST_F(ChartDriverTest, WarTimeCorrectionReachesTheChart)
{
    // Clocks one hour ahead at 10:30 are 9:30 standard time.
    Native() = DelhiBirth(15, 8, 1980, 9, 30, 0);
    Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
    const ChartState standard = Chart();
    Native() = DelhiBirth(15, 8, 1980, 10, 30, 0);
    // A clock one hour ahead brings 10:30 back to the 9:30 of the standard chart.
    Native().TimeCorrection = WarTimeCorrection(+1, 1, 0);
    Chart() = ChartOf(ChartInputOf(Native(), OutputRun().Choices()));
    // Exact equality: the corrected birth must give the very same numbers as the standard one.
    EXPECT_EQ(Chart().PlanetLongitudes, standard.PlanetLongitudes);
    EXPECT_EQ(Chart().HouseCusps, standard.HouseCusps);
    EXPECT_EQ(Chart().DayFraction, standard.DayFraction);
}
