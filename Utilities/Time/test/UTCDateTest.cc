/*
 * Tests the calendar date UTCDate: which dates it accepts, its text forms and its conversion to
 * Unix seconds at midnight. Refused dates must throw, log the same message and leave the object as
 * it was, which is checked through TakeLog and a date set beforehand. The conversion is compared
 * with timegm over two centuries, and that needs the leap-second table built first.
 */
#include <gtest/gtest.h>
#include <utl/LeapSeconds.h>
#include <utl/TovraException.h>
#include <utl/UTCDate.h>

#include <ctime>
#include <string>

#include "TimeTestSupport.h"

using namespace utl;
using timetest::TakeLog;

namespace {

  // fMessage is the expected refusal; the test of valid dates leaves it empty and does not read
  // it.
  struct DateCase {
    int fYear;
    int fMonth;
    int fDay;
    const char* fMessage;
  };

  // The month is checked before the day, since the day's upper limit depends on month and year.
  // 2100 is divisible by 100 but not by 400, so its February ends at 28, while 1980 has 29 days
  // there.
  TEST(UTCDate, RefusesInvalidDatesWithLoggedMessage) {
    // the epoch check comes first, so some impossible dates are "before" it
    const DateCase cases[] = {
        {1980, 1, 5, "Date before GPS epoch"},     {1980, 1, 0, "Date before GPS epoch"},
        {1979, 13, 40, "Date before GPS epoch"},   {1970, 1, 1, "Date before GPS epoch"},
        {2000, 0, 1, "month 0 not in range 1-12"}, {2000, 13, 1, "month 13 not in range 1-12"},
        {2100, 2, 29, "day 29 not in range 1-28"}, {2001, 4, 31, "day 31 not in range 1-30"},
        {2004, 1, 0, "day 0 not in range 1-31"},   {1980, 2, 30, "day 30 not in range 1-29"},
    };
    for (const auto& c : cases) {
      const std::string name =
          std::to_string(c.fYear) + "-" + std::to_string(c.fMonth) + "-" + std::to_string(c.fDay);
      // A valid date that differs from the refused ones, so a partly stored year, month or day
      // would show in the comparison at the end.
      UTCDate date(2004, 3, 7);
      // Empties the log first, or a message from an earlier case with the same text could satisfy
      // the search below.
      TakeLog();
      try {
        date.Set(c.fYear, c.fMonth, c.fDay);
        ADD_FAILURE() << name << " accepted";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage) << name;
      }
      EXPECT_NE(TakeLog().find(c.fMessage), std::string::npos) << name << " not logged";
      // a refused date stores nothing
      EXPECT_EQ(date, UTCDate(2004, 3, 7)) << name;
    }
  }

  TEST(UTCDate, AcceptsValidDates) {
    const DateCase cases[] = {
        {1980, 1, 6, ""},   {2000, 2, 29, ""}, {2004, 2, 29, ""},
        {1999, 12, 31, ""}, {2048, 1, 24, ""}, {2400, 2, 29, ""},
    };
    for (const auto& c : cases) {
      const UTCDate date(c.fYear, c.fMonth, c.fDay);
      EXPECT_EQ(date.GetYear(), c.fYear);
      EXPECT_EQ(date.GetMonth(), c.fMonth);
      EXPECT_EQ(date.GetDay(), c.fDay);
      EXPECT_TRUE(date);
    }
    // A default-constructed date is false, in contrast to the valid dates above.
    EXPECT_FALSE(UTCDate());
    EXPECT_EQ(UTCDate::GetGPSEpoch(), UTCDate(1980, UTCDate::eJan, 6));
    EXPECT_NE(UTCDate::GetGPSEpoch(), UTCDate(1980, UTCDate::eJan, 7));
  }

  TEST(UTCDate, TextForms) {
    const UTCDate date(2004, 3, 7);
    EXPECT_EQ(date.GetInTovraFormat(), "07 MAR 2004");
    EXPECT_EQ(date.GetInXMLFormat(), "2004-03-07Z");
    EXPECT_EQ(UTCDate(2019, 12, 25).GetInTovraFormat(), "25 DEC 2019");
    EXPECT_EQ(UTCDate(1980, 1, 6).GetInTovraFormat(), "06 JAN 1980");
  }

  TEST(UTCDate, UnixSecondsOfEpochs) {
    EXPECT_EQ(UTCDate::GetGPSEpoch().GetUnixSecond(), 315964800);
    // 1970-01-01 is refused by Set as before the GPS epoch, yet GetUnixEpoch returns it as a
    // usable date.
    const UTCDate unixEpoch = UTCDate::GetUnixEpoch();
    EXPECT_EQ(unixEpoch.GetYear(), 1970);
    EXPECT_EQ(unixEpoch.GetMonth(), 1);
    EXPECT_EQ(unixEpoch.GetDay(), 1);
    EXPECT_EQ(unixEpoch.GetUnixSecond(), 0);
  }

  // timegm reads the fields as UTC whatever TZ is: the reference for the
  // calendar arithmetic over every day of two centuries
  TEST(UTCDate, UnixSecondMatchesTimegmOnEveryDay) {
    // timegm counts leap seconds under a host zone such as right/UTC; the
    // table sets TZ to plain UTC
    LeapSeconds::GetInstance();
    // The range includes 2000, a leap year, and 2100, which is not one, so both century rules are
    // covered.
    for (int year = 1980; year <= 2180; ++year)
      for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day) {
          // The braces set the time of day to zero, so timegm gives the second at midnight.
          tm fields{};
          fields.tm_year = year - 1900;
          fields.tm_mon = month - 1;
          fields.tm_mday = day;
          // timegm also rewrites impossible dates in place: 30 February 2001 becomes 2 March. The
          // test on tm_mday below depends on this and must come after the call.
          const time_t expected = timegm(&fields);
          if (fields.tm_mday != day || (year == 1980 && month == 1 && day < 6))
            continue;  // no such day, or before the GPS epoch
          // ASSERT ends the test at the first wrong day, since one calendar error would otherwise
          // be reported for thousands of days.
          ASSERT_EQ(UTCDate(year, month, day).GetUnixSecond(), expected)
              << year << "-" << month << "-" << day;
        }
  }

}  // namespace
