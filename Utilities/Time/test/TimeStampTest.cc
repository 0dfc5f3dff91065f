/*
 * Tests TimeInterval, a signed length in nanoseconds, and TimeStamp, a GPS second plus nanoseconds
 * that cannot lie before the GPS epoch. Stamps and intervals are combined by arithmetic, which
 * relies on how an interval is split and how a stamp carries. Refusals are checked twice, by the
 * thrown message and by the log text that TakeLog returns, so TakeLog has to be called before the
 * failing operation to drop older text.
 */
#include <gtest/gtest.h>
#include <utl/TimeInterval.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/UTCDate.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>

#include <sys/time.h>

#include <ComparisonConcepts.h>

#include "TimeTestSupport.h"

using namespace utl;
using timetest::TakeLog;

namespace {

  // The second is the floor of the interval, so the nanosecond part is never negative: -1.25e9
  // gives second -2 and 7.5e8, because -2e9 + 7.5e8 = -1.25e9.
  TEST(TimeInterval, SplitsIntoSecondsRoundedDown) {
    const struct {
      double fInterval;
      long fSecond;
      double fNanoSecond;
    } cases[] = {
        {0, 0, 0},   {-5e8, -1, 5e8}, {1.5e9, 1, 5e8}, {-1e9, -1, 0}, {-1.25e9, -2, 7.5e8},
        {3e9, 3, 0}, {1, 0, 1},
    };
    for (const auto& c : cases) {
      const TimeInterval t(c.fInterval);
      EXPECT_EQ(t.GetSecond(), c.fSecond) << c.fInterval;
      EXPECT_NEAR(t.GetNanoSecond(), c.fNanoSecond, 1e-6) << c.fInterval;
    }
  }

  TEST(TimeInterval, Arithmetic) {
    TimeInterval t(10);
    EXPECT_EQ(double(t + TimeInterval(5)), 15);
    EXPECT_EQ(double(t - TimeInterval(15)), -5);
    EXPECT_EQ(double(t * 3.), 30);
    EXPECT_EQ(double(t / 4.), 2.5);
    // An interval divided by an interval is a plain ratio, whereas dividing by a double gives an
    // interval.
    EXPECT_EQ(t / TimeInterval(4), 2.5);
    EXPECT_EQ((-t).GetInterval(), -10);
    // From here t changes in place, and each line depends on the one before: 10, 12, 10, 20, 5,
    // then 7 by assignment.
    const TimeInterval sum = (t += TimeInterval(2));
    EXPECT_EQ(sum.GetInterval(), 12);
    EXPECT_EQ(t.GetInterval(), 12);
    EXPECT_EQ((t -= TimeInterval(2)).GetInterval(), 10);
    EXPECT_EQ((t *= 2.).GetInterval(), 20);
    EXPECT_EQ((t /= 4.).GetInterval(), 5);
    t = 7.;
    EXPECT_EQ(t.GetInterval(), 7);
    EXPECT_TRUE(TimeInterval(1) < TimeInterval(2));
    EXPECT_TRUE(TimeInterval(2) >= TimeInterval(2));
    EXPECT_TRUE(TimeInterval(2) != TimeInterval(3));
    // Min must lie below large negative values, so it cannot be the smallest positive double.
    EXPECT_TRUE(TimeInterval::Min() < TimeInterval(-1e300));
    EXPECT_TRUE(TimeInterval::Max() > TimeInterval(1e300));
    EXPECT_FALSE(TimeInterval(0));
    // The truth value means "not zero", so a negative interval is true as well.
    EXPECT_TRUE(TimeInterval(-1));
  }

  // At most one second is carried or borrowed. With {5, 2.5e9} the stamp becomes second 6 and
  // keeps 1.5e9 nanoseconds, which is more than a full second.
  TEST(TimeStamp, NormalisesWithOneCarryStep) {
    const struct {
      long fSecond;
      double fNanoSecond;
      unsigned long fExpectedSecond;
      double fExpectedNanoSecond;
    } cases[] = {
        {5, 0, 5, 0},         {5, 1e9, 6, 0},        {5, -1, 4, 999999999},
        {5, 2.5e9, 6, 1.5e9}, {5, -0.5e9, 4, 0.5e9}, {0, 999999999, 0, 999999999},
    };
    for (const auto& c : cases) {
      const TimeStamp ts(c.fSecond, c.fNanoSecond);
      EXPECT_EQ(ts.GetGPSSecond(), c.fExpectedSecond) << c.fSecond << " " << c.fNanoSecond;
      EXPECT_EQ(ts.GetGPSNanoSecond(), c.fExpectedNanoSecond) << c.fSecond << " " << c.fNanoSecond;
    }
  }

  // The epoch check runs after the carry, so the message shows the carried values: {-5, 2e9} is
  // reported as sec = -4 nsec = 1e+09. For {0, -1} the nanoseconds are 999999999, which six
  // significant digits print as 1e+09.
  TEST(TimeStamp, RefusesTimeBeforeEpochWithLoggedMessage) {
    const struct {
      long fSecond;
      double fNanoSecond;
      const char* fMessage;
    } cases[] = {
        {-1, 0, "operation for sec = -1 nsec = 0 results in time before GPS Epoch"},
        {0, -1, "operation for sec = -1 nsec = 1e+09 results in time before GPS Epoch"},
        {-5, 2e9, "operation for sec = -4 nsec = 1e+09 results in time before GPS Epoch"},
    };
    for (const auto& c : cases) {
      // Drops text logged earlier, so that the search below can find only what this case logged.
      TakeLog();
      try {
        TimeStamp(c.fSecond, c.fNanoSecond);
        ADD_FAILURE() << c.fMessage << " accepted";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage);
      }
      EXPECT_NE(TakeLog().find(c.fMessage), std::string::npos) << c.fMessage << ": not logged";
    }

    // an operation that fails leaves the epoch behind
    TimeStamp ts(3, 5);
    // 3 s minus 4 s is before the epoch. The stamp does not keep its old value of 3 s and 5 ns, so
    // a caller that catches the exception finds 0 and 0.
    EXPECT_THROW(ts -= TimeInterval(4e9), OutOfBoundException);
    EXPECT_EQ(ts.GetGPSSecond(), 0u);
    EXPECT_EQ(ts.GetGPSNanoSecond(), 0);
  }

  TEST(TimeStamp, ArithmeticWithIntervals) {
    const TimeStamp ts(100, 2e8);
    // The interval splits into 1 s and 9e8 ns; 2e8 + 9e8 = 1.1e9 then carries one more second,
    // giving 102 and 1e8.
    EXPECT_EQ(ts + TimeInterval(1.9e9), TimeStamp(102, 1e8));
    EXPECT_EQ(ts - TimeInterval(0.5e9), TimeStamp(99, 7e8));
    // -0.5e9 splits into -1 s and +5e8 ns, so this reaches 99 and 7e8 without a borrow, while the
    // subtraction above needs one.
    EXPECT_EQ(ts + TimeInterval(-0.5e9), TimeStamp(99, 7e8));
    EXPECT_EQ((ts + TimeInterval(123.5e9)) - ts, TimeInterval(123.5e9));
    // A difference of stamps is signed, so the earlier stamp may stand on the left.
    EXPECT_EQ(TimeStamp(5, 0) - TimeStamp(7, 5e8), TimeInterval(-2.5e9));
    // large stamps keep their nanoseconds in a difference
    EXPECT_EQ(TimeStamp(2000000000, 3) - TimeStamp(2000000000, 1), TimeInterval(2));

    TimeStamp moving(10, 0);
    moving += TimeInterval(2.5e9);
    EXPECT_EQ(moving, TimeStamp(12, 5e8));
    moving -= TimeInterval(12.5e9);
    EXPECT_EQ(moving, TimeStamp(0, 0));
    // A stamp is false exactly at the epoch; a single nanosecond makes it true.
    EXPECT_FALSE(moving);
    EXPECT_TRUE(TimeStamp(0, 1));
  }

  TEST(TimeStamp, Comparisons) {
    const TimeStamp a(10, 5);
    const TimeStamp b(10, 6);
    const TimeStamp c(11, 0);
    // Seconds decide first and nanoseconds break the tie: c has fewer nanoseconds than b but is
    // later.
    EXPECT_TRUE(a < b && b < c && a < c);
    EXPECT_TRUE(c > a && c >= c && a <= a && a <= b);
    EXPECT_FALSE(b < a || c <= b || a >= b);
    EXPECT_TRUE(a == TimeStamp(10, 5) && a != b);
  }

  TEST(TimeStamp, ComparesWithItsOwnKindOnlyNotThroughTheTruthValue) {
    static_assert(AllComparisonsCompile<TimeStamp, TimeStamp>);
    static_assert(AllComparisonsCompile<TimeInterval, TimeInterval>);
    static_assert(AllComparisonsCompile<UTCDate, UTCDate>);
    // These types can be tested as truth values. If that conversion were implicit, a stamp and an
    // interval would compare as two bools, and this assertion would stop the build.
    static_assert(NoComparisonCompiles<TimeStamp, TimeInterval>);
    static_assert(NoComparisonCompiles<TimeStamp, UTCDate>);
    static_assert(NoComparisonCompiles<UTCDate, TimeInterval>);
    // Compared as truth values, stamps 3 and 4 would be equal, so the first part shows that the
    // times themselves are compared.
    EXPECT_TRUE(TimeStamp(3, 0) != TimeStamp(4, 0) && TimeStamp(3, 0) && !TimeStamp(0, 0));
  }

  TEST(TimeStamp, MaxIsLargestBelowNextSecond) {
    const TimeStamp max = TimeStamp::Max();
    EXPECT_EQ(max.GetGPSSecond(), 2147483647u);
    const double ns = max.GetGPSNanoSecond();
    uint64_t bits;
    // Copies the double's bytes into an integer to compare bit patterns. 1e9 is
    // 0x41CDCD6500000000, so the expected value is the double just below it.
    std::memcpy(&bits, &ns, sizeof bits);
    EXPECT_EQ(bits, 0x41CDCD64FFFFFFFFull);
  }

  // The GPS part shows nanoseconds only when they are not 0, and in the stream's default format,
  // hence 762671180:5e+08.
  TEST(TimeStamp, PrintsUTCAndGPS) {
    const struct {
      TimeStamp fStamp;
      const char* fText;
    } cases[] = {
        {TimeStamp(762671180, 0), "2004-03-07T05:06:07Z (UTC), 762671180 (GPS)"},
        {TimeStamp(762671180, 5e8), "2004-03-07T05:06:07.500000000Z (UTC), 762671180:5e+08 (GPS)"},
        {TimeStamp(1167264017, 0), "2016-12-31T23:59:60Z (UTC), 1167264017 (GPS)"},
        {TimeStamp(0, 12), "1980-01-06T00:00:00.000000012Z (UTC), 0:12 (GPS)"},
    };
    for (const auto& c : cases) {
      std::ostringstream os;
      os << c.fStamp;
      EXPECT_EQ(os.str(), c.fText);
    }
  }

  TEST(TimeStamp, CurrentSystemTimeFollowsTheClock) {
    // time() reads a coarser clock than gettimeofday, and can lag it across a
    // second boundary: bracket with the clock the library reads.
    const auto seconds = [] {
      timeval tv;
      gettimeofday(&tv, nullptr);
      return tv.tv_sec;
    };
    const time_t before = seconds();
    const TimeStamp now = GetCurrentSystemTime();
    const time_t after = seconds();
    // 18 leap seconds since the GPS epoch for any date after 2017
    EXPECT_GE(long(now.GetGPSSecond()), before - 315964800 + 18);
    EXPECT_LE(long(now.GetGPSSecond()), after - 315964800 + 18);
    EXPECT_GE(now.GetGPSNanoSecond(), 0);
    EXPECT_LT(now.GetGPSNanoSecond(), 1e9);
    // The clock delivers whole microseconds, so the nanoseconds must be a multiple of 1000.
    EXPECT_EQ(std::fmod(now.GetGPSNanoSecond(), 1000), 0) << "microsecond resolution";
  }

}  // namespace
