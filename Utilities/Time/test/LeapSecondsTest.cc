/*
 * Checks conversion between GPS and Unix seconds, the modified Julian date built on it and the
 * lunation counts of MoonCycle. The leap-second tests share the singleton from
 * LeapSeconds::GetInstance and compare it with fixed pairs, a scan over GPS time and its printed
 * dump. The later tests take TimeStamp or UTCDateTime values, so they also depend on the
 * leap-second count at the chosen date.
 */
#include <gtest/gtest.h>
#include <utl/LeapSeconds.h>
#include <utl/ModifiedJulianDate.h>
#include <utl/MoonCycle.h>
#include <utl/TimeStamp.h>
#include <utl/UTCDateTime.h>

#include <sstream>
#include <string>

using namespace utl;

namespace {

  // fLeap is the expected return value of ConvertGPSToUnix, while fUnixSecond is expected in its
  // output argument.
  struct GPSToUnixCase {
    unsigned long fGPSSecond;
    time_t fUnixSecond;
    bool fLeap;
  };

  TEST(LeapSeconds, ConvertsGPSToUnixAndFlagsLeapSeconds) {
    const GPSToUnixCase cases[] = {
        {0, 315964800, false},
        {1, 315964801, false},
        {46828799, 362793599, false},
        // 1981-06-30T23:59:60 maps to the next midnight and is flagged
        {46828800, 362793600, true},
        {46828801, 362793600, false},
        {46828802, 362793601, false},
        {1167264016, 1483228799, false},
        {1167264017, 1483228800, true},
        {1167264018, 1483228800, false},
        // beyond the table the last count, 18, holds
        {2000000000, 2000000000L + 315964800 - 18, false},
        {4000000000UL, 4000000000L + 315964800 - 18, false},
    };
    const LeapSeconds& leapSeconds = LeapSeconds::GetInstance();
    for (const auto& c : cases) {
      time_t unixSecond = 0;
      // A leap second and the second after it give the same Unix second, so the returned flag
      // alone tells them apart. GPS 46828800 and 46828801 both give 362793600, and the flag is
      // true for the first.
      EXPECT_EQ(leapSeconds.ConvertGPSToUnix(c.fGPSSecond, unixSecond), c.fLeap) << c.fGPSSecond;
      EXPECT_EQ(unixSecond, c.fUnixSecond) << c.fGPSSecond;
    }
  }

  TEST(LeapSeconds, ConvertsUnixToGPS) {
    // After n leap seconds the GPS second is Unix - 315964800 + n. For 1483228800 that is
    // 1167264000 + 18 = 1167264018, which skips 1167264017, the leap second itself.
    const struct {
      time_t fUnixSecond;
      unsigned long fGPSSecond;
    } cases[] = {
        {315964800, 0},
        {362793599, 46828799},
        // the GPS second 46828800 is reached only as a leap second
        {362793600, 46828801},
        {1483228799, 1167264016},
        {1483228800, 1167264018},
        {2000000000, 2000000000 - 315964800 + 18},
    };
    const LeapSeconds& leapSeconds = LeapSeconds::GetInstance();
    for (const auto& c : cases) {
      unsigned long gpsSecond = 0;
      leapSeconds.ConvertUnixToGPS(c.fUnixSecond, gpsSecond);
      EXPECT_EQ(gpsSecond, c.fGPSSecond) << c.fUnixSecond;
    }
  }

  TEST(LeapSeconds, HoldsEighteenLeapSecondsAtMidnightsOfTheirDays) {
    const LeapSeconds& leapSeconds = LeapSeconds::GetInstance();
    int leaps = 0;
    // every leap second is 23:59:60 on the last day of June or December
    for (unsigned long gps = 0; gps < 1300000000UL; gps += 1) {
      time_t unixSecond;
      if (!leapSeconds.ConvertGPSToUnix(gps, unixSecond)) {
        // jump to just before the next midnight, where leap seconds live
        const long toMidnight = 86400 - (unixSecond % 86400);
        // The loop's own increment adds one more second, so the scan lands on 23:59:59. From gps
        // 0, toMidnight is 86400, gps becomes 86398 and then 86399. The next step tests the second
        // after 23:59:59, which is either a leap second or midnight. A longer jump would step over
        // the leap seconds.
        if (toMidnight > 2) gps += toMidnight - 2;
        continue;
      }
      // Reached for flagged seconds only; the checks below then require the calendar fields to
      // read 23:59:60.
      ++leaps;
      const UTCDateTime dt{TimeStamp(long(gps), 0)};
      EXPECT_EQ(dt.GetSecond(), 60) << gps;
      EXPECT_EQ(dt.GetMinute(), 59) << gps;
      EXPECT_EQ(dt.GetHour(), 23) << gps;
      EXPECT_TRUE(dt.GetMonth() == 6 || dt.GetMonth() == 12) << dt.GetInXMLFormat();
      EXPECT_EQ(dt.GetDay(), dt.GetMonth() == 6 ? 30 : 31) << dt.GetInXMLFormat();
    }
    EXPECT_EQ(leaps, 18);
  }

  TEST(LeapSeconds, DumpsBothMaps) {
    testing::internal::CaptureStdout();
    LeapSeconds::GetInstance().Dump();
    const std::string dump = testing::internal::GetCapturedStdout();
    std::istringstream lines(dump);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // Two headings, and for each map a starting entry plus 18 leap seconds. ASSERT ends the test
    // on a wrong size, so the fixed indices below stay inside the vector.
    ASSERT_EQ(all.size(), 2u + 2 * 19);
    EXPECT_EQ(all[0], "GPS->Unix");
    EXPECT_EQ(all[1], "0: 0 0");
    EXPECT_EQ(all[2], "46828800: 1 -1");
    EXPECT_EQ(all[19], "1167264017: 1 -18");
    EXPECT_EQ(all[20], "Unix->GPS");
    // The number in brackets is the Unix second minus 315964800, without leap seconds: 0 gives
    // -315964800 and 1483228800 gives 1167264000.
    EXPECT_EQ(all[21], "0 (-315964800): 0");
    EXPECT_EQ(all[22], "362793600 (46828800): 1");
    EXPECT_EQ(all[39], "1483228800 (1167264000): 18");
  }

  TEST(ModifiedJulianDate, OfUnixSecondsDateTimesAndTimeStamps) {
    EXPECT_EQ(ModifiedJulianDate(time_t(0)), 40587.0);
    EXPECT_EQ(ModifiedJulianDate(time_t(43200)), 40587.5);
    // The GPS epoch is 315964800 / 86400 = 3657 days after the Unix epoch, and 40587 + 3657 =
    // 44244. Whole and half days are exact in a double, so EXPECT_EQ is enough here.
    EXPECT_EQ(ModifiedJulianDate(TimeStamp(0, 0)), 44244.0);
    EXPECT_EQ(ModifiedJulianDate(UTCDateTime::GetGPSEpoch()), 44244.0);
    EXPECT_EQ(ModifiedJulianDate(UTCDateTime(2000, 1, 1, 12, 0, 0, 0)), 51544.5);
    // a leap second counts as the next midnight, the nanoseconds not at all
    EXPECT_EQ(ModifiedJulianDate(UTCDateTime(2016, 12, 31, 23, 59, 60, 9e8)), 57754.0);
    EXPECT_EQ(ModifiedJulianDate(TimeStamp(1167264017, 9e8)), 57754.0);
    EXPECT_EQ(ModifiedJulianDate(TimeStamp(1167264018, 0)), 57754.0);

    // round trip: the same day from a stamp and from its date-time
    for (long gps = 0; gps < 2000000000; gps += 86400 * 37 + 4321) {
      const TimeStamp ts(gps, 0);
      EXPECT_EQ(ModifiedJulianDate(ts), ModifiedJulianDate(UTCDateTime(ts))) << gps;
    }
  }

  TEST(MoonCycle, CountsMeanSynodicMonths) {
    const double kMonth = 29.530589;
    // the stamps are whole seconds: half a second is 2e-7 lunations
    const double kTolerance = 2.5e-7;
    // GPS second of a given modified Julian date (after 2017: 18 leap seconds)
    const auto atMJD = [](const double mjd) {
      // Adding 0.5 before the cast rounds to the nearest second. For 51549.59757 the Unix second
      // is 947168430, and 947168430 - 315964800 + 13 = 631203643. The 13 holds for the three dates
      // used below, which lie within eleven months of the reference.
      return TimeStamp(long((mjd - 40587.0) * 86400.0 + 0.5) - 315964800 + 13, 0);
    };
    // the reference new moon lies between the 1999 and 2006 leap seconds: 13
    const MoonCycle reference(atMJD(51549.59757));
    EXPECT_NEAR(reference.GetLunation(MoonCycle::eNewMoon, MoonCycle::eJan2000), 0, kTolerance);
    // Counted from eJan2004, the same moment comes out 49 lunations lower.
    EXPECT_NEAR(reference.GetLunation(MoonCycle::eNewMoon, MoonCycle::eJan2004), -49, kTolerance);
    // The first quarter follows the new moon by a quarter of a month, so at the new moon its count
    // is still 0.25 short; the last quarter is 0.75 short.
    EXPECT_NEAR(reference.GetLunation(MoonCycle::eFirstQuarter, MoonCycle::eJan2000), -0.25,
                kTolerance);
    EXPECT_NEAR(reference.GetLunation(MoonCycle::eLastQuarter, MoonCycle::eJan2000), -0.75,
                kTolerance);
    // The value 7 is counted like eNewMoon.
    EXPECT_NEAR(reference.GetLunation(MoonCycle::LunationType(7), MoonCycle::eJan2000), 0,
                kTolerance);

    const MoonCycle full(atMJD(51549.59757 + kMonth / 2));
    EXPECT_NEAR(full.GetLunation(MoonCycle::eFullMoon, MoonCycle::eJan2000), 0, kTolerance);
    EXPECT_NEAR(full.GetLunation(MoonCycle::eNewMoon, MoonCycle::eJan2000), 0.5, kTolerance);
    EXPECT_NEAR(full.GetLunation(MoonCycle::eFullMoon, MoonCycle::eJan2004), -49, kTolerance);

    const MoonCycle later(atMJD(51549.59757 + kMonth * 10.7));
    // The full moon count is 10.7 - 0.5 = 10.2, which gives 10.
    EXPECT_EQ(later.GetFullMoonCycle(MoonCycle::eJan2000), 10);
    // Here the count is 10.2 - 49 = -38.8 and the result is -39, so it is rounded down and not
    // towards zero.
    EXPECT_EQ(later.GetFullMoonCycle(MoonCycle::eJan2004), -39);
  }

}  // namespace
