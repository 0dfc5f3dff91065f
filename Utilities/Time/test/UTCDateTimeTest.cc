/*
 * Tests UTCDateTime, which joins a calendar date with a time of day and converts to and from GPS
 * stamps, Unix seconds and text. The helpers Read, Fields and Outcome turn parsing results and
 * field values into strings, so a whole object can be compared at once. Refusals come in kinds
 * that behave differently: bad dates and false leap seconds are logged, while bad times of day and
 * malformed time text are not. Tests that look at the log call TakeLog first, because the log
 * buffer is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/UTCDateTime.h>

#include <boost/lexical_cast.hpp>
#include <climits>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "TimeTestSupport.h"

using namespace utl;
using timetest::TakeLog;

namespace {

  // Malformed text leaves here as an OutOfBoundException thrown by the extraction, so callers
  // catch it and need not look at the stream state.
  UTCDateTime
  Read(const std::string& text) {
    std::istringstream is(text);
    UTCDateTime dt;
    is >> dt;
    return dt;
  }

  // Puts the seven fields into one line for comparison, without leading zeros. Nanoseconds use the
  // default format with six significant digits, so 250000000 appears as 2.5e+08 and small
  // differences between large values do not show.
  std::string
  Fields(const UTCDateTime& dt) {
    std::ostringstream os;
    os << dt.GetYear() << ' ' << dt.GetMonth() << ' ' << dt.GetDay() << ' ' << dt.GetHour() << ' '
       << dt.GetMinute() << ' ' << dt.GetSecond() << ' ' << dt.GetNanosecond();
    return os.str();
  }

  // fMessage is the complete exception text expected for these values.
  struct HMSCase {
    int fHour;
    int fMinute;
    int fSecond;
    double fNanosecond;
    const char* fMessage;
  };

  // The nanosecond limit 1e9 is itself refused, although the message names it as the end of the
  // range. NaN compares false with every number, so a check written as "below 0 or at least 1e9"
  // would let it through.
  TEST(UTCDateTime, RefusesTimeOfDayOutOfRangeWithoutLogging) {
    const HMSCase cases[] = {
        {-1, 0, 0, 0, "UTCDateTime: hour -1 not in range 0-23"},
        {24, 0, 0, 0, "UTCDateTime: hour 24 not in range 0-23"},
        {0, -1, 0, 0, "UTCDateTime: minute -1 not in range 0-59"},
        {0, 60, 0, 0, "UTCDateTime: minute 60 not in range 0-59"},
        {0, 0, -1, 0, "UTCDateTime: second -1 not in range 0-59(60)"},
        {0, 0, 61, 0, "UTCDateTime: second 61 not in range 0-59(60)"},
        {0, 0, 0, -1, "UTCDateTime: nanosecond -1 not in range 0-1000000000"},
        {0, 0, 0, 1e9, "UTCDateTime: nanosecond 1e+09 not in range 0-1000000000"},
        {0, 0, 0, std::numeric_limits<double>::quiet_NaN(),
         "UTCDateTime: nanosecond nan not in range 0-1000000000"},
        // the hour is checked first
        {25, 61, 62, -5, "UTCDateTime: hour 25 not in range 0-23"},
    };
    for (const auto& c : cases) {
      UTCDateTime dt(2004, 3, 7, 5, 6, 7, 8);
      const std::string before = Fields(dt);
      TakeLog();
      try {
        // The date is valid and differs from the old one, so the comparison with before also shows
        // that the date is not stored when the time of day is refused.
        dt.Set(2010, 1, 2, c.fHour, c.fMinute, c.fSecond, c.fNanosecond);
        ADD_FAILURE() << c.fMessage << ": accepted";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage);
      }
      // A refused time of day is thrown but not logged, unlike a refused date.
      EXPECT_EQ(TakeLog(), "") << c.fMessage;
      EXPECT_EQ(Fields(dt), before) << c.fMessage << ": a refused Set changed the fields";
      EXPECT_THROW(UTCDateTime(2004, 3, 7, c.fHour, c.fMinute, c.fSecond, c.fNanosecond),
                   OutOfBoundException)
          << c.fMessage;
    }
  }

  TEST(UTCDateTime, RefusesDateBeforeTimeOfDay) {
    UTCDateTime dt(2004, 3, 7, 5, 6, 7, 8);
    try {
      // Both the day and the hour are wrong; the message about the day shows that the date is
      // checked first.
      dt.Set(2004, 2, 30, 25, 0, 0, 0);
      FAIL() << "accepted";
    } catch (const OutOfBoundException& e) {
      EXPECT_EQ(e.GetMessage(), "day 30 not in range 1-29");
    }
    EXPECT_EQ(Fields(dt), "2004 3 7 5 6 7 8");
  }

  TEST(UTCDateTime, AcceptsSecond60OnlyAtLeapSecond) {
    const UTCDateTime leap(2016, 12, 31, 23, 59, 60, 0);
    EXPECT_EQ(leap.GetSecond(), 60);
    EXPECT_EQ(leap.GetTimeStamp().GetGPSSecond(), 1167264017UL);
    EXPECT_NO_THROW(UTCDateTime(1981, 6, 30, 23, 59, 60, 0));
    // A leap second may carry a fraction like any other second.
    EXPECT_NO_THROW(UTCDateTime(1987, 12, 31, 23, 59, 60, 5e8));

    // Second 60 is first converted as the following Unix second, and its GPS second is one less
    // than that conversion gives. For 2016-12-30 this is 1483142400 - 315964800 + 17 - 1 =
    // 1167177616. At a true leap second the same steps give 1167264018 - 1 = 1167264017.
    const struct {
      int fYear, fMonth, fDay, fHour, fMinute;
      const char* fMessage;
    } cases[] = {
        {2016, 12, 30, 23, 59,
         "UTCDateTime 2016-12-30T23:59:60Z unix=1483142400 gps=1167177616: "
         "Second is 60 but time does not correspond to a leap second\n"},
        {2016, 12, 31, 23, 58,
         "UTCDateTime 2016-12-31T23:58:60Z unix=1483228740 gps=1167263956: "
         "Second is 60 but time does not correspond to a leap second\n"},
        {2017, 12, 31, 23, 59,
         "UTCDateTime 2017-12-31T23:59:60Z unix=1514764800 gps=1198800017: "
         "Second is 60 but time does not correspond to a leap second\n"},
    };
    for (const auto& c : cases) {
      UTCDateTime dt(2004, 3, 7, 5, 6, 7, 0);
      TakeLog();
      // The refusal prints the leap-second table to standard output, which is captured here to be
      // checked and kept out of the test's output.
      testing::internal::CaptureStdout();
      try {
        dt.Set(c.fYear, c.fMonth, c.fDay, c.fHour, c.fMinute, 60, 0);
        ADD_FAILURE() << c.fMessage << " accepted";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage);
      }
      const std::string dump = testing::internal::GetCapturedStdout();
      // rfind with position 0 can match only at the start, so this tests that the output begins
      // with the table.
      EXPECT_EQ(dump.rfind("GPS->Unix\n0: 0 0\n", 0), 0u) << "table not printed:\n" << dump;
      EXPECT_NE(TakeLog().find(c.fMessage), std::string::npos) << c.fMessage << " not logged";
      // the failed leap-second check keeps the new fields
      EXPECT_EQ(dt.GetYear(), c.fYear);
      EXPECT_EQ(dt.GetMinute(), c.fMinute);
      EXPECT_EQ(dt.GetSecond(), 60);
    }
  }

  // The text is both the input of the forward conversion and the expected output of the way back,
  // so it has to be in the exact form GetInXMLFormat writes.
  struct GPSCase {
    const char* fUTC;
    unsigned long fGPSSecond;
  };

  // The cases stand just before, on and after a leap second. In 1981 the seconds 59, 60 and the
  // next midnight are 46828799, 46828800 and 46828801, three consecutive GPS seconds, while Unix
  // time has only two values for them.
  TEST(UTCDateTime, ConvertsToAndFromGPSAcrossLeapSeconds) {
    const GPSCase cases[] = {
        {"1980-01-06T00:00:00Z", 0},
        {"1980-01-06T00:00:01Z", 1},
        {"1981-06-30T23:59:59Z", 46828799},
        {"1981-06-30T23:59:60Z", 46828800},
        {"1981-07-01T00:00:00Z", 46828801},
        {"1982-06-30T23:59:60Z", 78364801},
        {"1982-07-01T00:00:00Z", 78364802},
        {"2004-03-07T05:06:07Z", 762671180},
        {"2005-12-31T23:59:59Z", 820108812},
        {"2005-12-31T23:59:60Z", 820108813},
        {"2006-01-01T00:00:00Z", 820108814},
        {"2016-12-31T23:59:59Z", 1167264016},
        {"2016-12-31T23:59:60Z", 1167264017},
        {"2017-01-01T00:00:00Z", 1167264018},
        {"2030-06-15T12:00:00Z", 1907755200UL - 315964800 + 18},
        {"2048-01-24T03:13:49Z", 2147483647},
    };
    for (const auto& c : cases) {
      const UTCDateTime dt = Read(c.fUTC);
      EXPECT_EQ(dt.GetTimeStamp().GetGPSSecond(), c.fGPSSecond) << c.fUTC;
      EXPECT_EQ(dt.GetTimeStamp().GetGPSNanoSecond(), 0) << c.fUTC;
      // Goes back from the listed number and not from dt, so an error that cancels out in a round
      // trip is still found.
      const UTCDateTime back(TimeStamp(c.fGPSSecond, 0));
      EXPECT_EQ(back.GetInXMLFormat(), c.fUTC) << c.fGPSSecond;
    }
    const UTCDateTime withFraction(TimeStamp(1167264017, 250));
    EXPECT_EQ(withFraction.GetInXMLFormat(), "2016-12-31T23:59:60.000000250Z");
    // The fraction must not move the stamp off the leap second on the way back.
    EXPECT_EQ(withFraction.GetTimeStamp(), TimeStamp(1167264017, 250));
  }

  TEST(UTCDateTime, RoundTripsEveryHourThroughGPS) {
    // The step is 7 hours and 13 seconds. As 7 and 24 share no factor, successive stamps pass
    // through different hours of the day, and the 13 seconds shift minutes and seconds too.
    for (unsigned long gps = 0; gps < 2147483647UL; gps += 3600 * 7 + 13) {
      // Half a nanosecond is exact in a double, so a conversion that rounds to whole nanoseconds
      // would fail the comparison.
      const TimeStamp ts(gps, 0.5);
      ASSERT_EQ(UTCDateTime(ts).GetTimeStamp(), ts) << gps;
    }
  }

  TEST(UTCDateTime, TextForms) {
    const UTCDateTime dt(2004, 3, 7, 5, 6, 7, 123);
    EXPECT_EQ(dt.GetInXMLFormat(), "2004-03-07T05:06:07.000000123Z");
    // The MySQL and Tovra forms stop at whole seconds and drop the nanoseconds.
    EXPECT_EQ(dt.GetInMySQLFormat(), "2004-03-07 05:06:07");
    EXPECT_EQ(dt.GetInTovraFormat(), "05:06:07 07 MAR 2004");
    std::ostringstream os;
    os << dt;
    EXPECT_EQ(os.str(), "2004-03-07T05:06:07.000000123Z");

    // a fraction below a nanosecond is not 0: nine zero digits stay
    EXPECT_EQ(UTCDateTime(2004, 3, 7, 5, 6, 7, 0.9).GetInXMLFormat(),
              "2004-03-07T05:06:07.000000000Z");
    EXPECT_EQ(UTCDateTime(2004, 3, 7, 5, 6, 7, 0).GetInXMLFormat(), "2004-03-07T05:06:07Z");
    // The fraction is cut off and not rounded. Rounding 999999999.6 would give 1000000000, which
    // needs ten digits and would mean the next second.
    EXPECT_EQ(UTCDateTime(2019, 11, 30, 23, 0, 0, 999999999.6).GetInXMLFormat(),
              "2019-11-30T23:00:00.999999999Z");
    EXPECT_EQ(UTCDateTime(2019, 11, 30, 23, 0, 0, 5e8).GetInTovraFormat(), "23:00:00 30 NOV 2019");
    EXPECT_EQ(UTCDateTime::Max().GetInXMLFormat(), "2048-01-24T03:13:49.999999999Z");
    EXPECT_EQ(UTCDateTime::GetGPSEpoch().GetInXMLFormat(), "1980-01-06T00:00:00Z");
    // Min is the GPS epoch, although GetUnixEpoch below returns an earlier date-time.
    EXPECT_EQ(UTCDateTime::Min().GetInXMLFormat(), "1980-01-06T00:00:00Z");
    EXPECT_EQ(UTCDateTime::GetUnixEpoch().GetInXMLFormat(), "1970-01-01T00:00:00Z");
    EXPECT_EQ(UTCDateTime::GetUnixEpoch().GetUnixSecond(), 0);
  }

  TEST(UTCDateTime, UnixSecondIgnoresNanosecondsAndCarriesSecond60) {
    EXPECT_EQ(UTCDateTime(2004, 3, 7, 5, 6, 7, 9e8).GetUnixSecond(), 1078635967);
    // Unix time has no number for the leap second, so the result is the same as for
    // 2017-01-01T00:00:00.
    EXPECT_EQ(UTCDateTime(2016, 12, 31, 23, 59, 60, 0).GetUnixSecond(), 1483228800);
  }

  // fExpected is the output of Fields for text that is accepted, and the exception message for
  // text that is refused.
  struct ParseCase {
    const char* fText;
    const char* fExpected;
  };

  // The final Z may be missing, fields may have a single digit and leading blanks are skipped. The
  // second is read as one decimal number and then split, so 7.25 gives second 7 and 2.5e+08
  // nanoseconds.
  TEST(UTCDateTime, ParsesTextForms) {
    const ParseCase cases[] = {
        {"2004-03-07T05:06:07Z", "2004 3 7 5 6 7 0"},
        {"2004-03-07T05:06:07", "2004 3 7 5 6 7 0"},
        {"2004-3-7T5:6:7.25Z", "2004 3 7 5 6 7 2.5e+08"},
        {"2016-12-31T23:59:60.5Z", "2016 12 31 23 59 60 5e+08"},
        {"2004-03-07T05:06:07.000000123Z", "2004 3 7 5 6 7 123"},
        // rounded to the nearest nanosecond
        {"2004-03-07T05:06:07.0000001234Z", "2004 3 7 5 6 7 123"},
        {"2004-03-07T05:06:07.0000001236Z", "2004 3 7 5 6 7 124"},
        {"  2004-03-07T05:06:07Z", "2004 3 7 5 6 7 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fields(Read(c.fText)), c.fExpected) << c.fText;
  }

  // The message lists what was read up to the failure, with ? for a character that was not read or
  // not present. A fraction that rounds up to a full second is refused and not carried:
  // .9999999999 becomes 1e+09 nanoseconds. For -0.5 the second is 0 and the nanoseconds are
  // -5e+08, so the nanosecond check reports it.
  TEST(UTCDateTime, RefusesMalformedText) {
    const ParseCase cases[] = {
        // no T: the blank is skipped, the T check fails on the hour's first digit
        {"2004-03-07 05:06:07",
         "Initializing UTCDateTime variable failed: t=0 hour=5 colon=: minute=6 colon2=: "
         "second=7 zone=?"},
        {"2004-03-07T05:06:07+01",
         "Initializing UTCDateTime variable failed: t=T hour=5 colon=: minute=6 colon2=: "
         "second=7 zone=+"},
        // the zone char is read like any char, skipping white space
        {"2004-03-07T05:06:07 x",
         "Initializing UTCDateTime variable failed: t=T hour=5 colon=: minute=6 colon2=: "
         "second=7 zone=x"},
        {"2004-03-07T05-06:07Z",
         "Initializing UTCDateTime variable failed: t=T hour=5 colon=- minute=6 colon2=: "
         "second=7 zone=?"},
        {"2004-03-07T05:06",
         "Initializing UTCDateTime variable failed: t=T hour=5 colon=: minute=6 colon2=? "
         "second=0 zone=?"},
        // a second beyond int is refused before any conversion
        {"2004-03-07T05:06:1e10Z",
         "Initializing UTCDateTime variable failed: t=T hour=5 colon=: minute=6 colon2=: "
         "second=1e+10 zone=?"},
        {"2004-03-07T05:06:-3e9Z",
         "Initializing UTCDateTime variable failed: t=T hour=5 colon=: minute=6 colon2=: "
         "second=-3e+09 zone=?"},
        // in range for int, so the time-of-day check speaks
        {"2004-03-07T05:06:100Z", "UTCDateTime: second 100 not in range 0-59(60)"},
        {"2004-03-07T24:06:07Z", "UTCDateTime: hour 24 not in range 0-23"},
        {"2004-03-07T05:06:07.9999999999Z",
         "UTCDateTime: nanosecond 1e+09 not in range 0-1000000000"},
        {"2004-03-07T05:06:-0.5Z", "UTCDateTime: nanosecond -5e+08 not in range 0-1000000000"},
    };
    for (const auto& c : cases) {
      TakeLog();
      try {
        Read(c.fText);
        ADD_FAILURE() << c.fText << " accepted";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.fExpected) << c.fText;
      }
      // Errors in the time part are thrown without a log entry; the next test shows the opposite
      // for the date part.
      EXPECT_EQ(TakeLog(), "") << c.fText << ": logged";
    }
  }

  // The date is read and checked before the T, so these texts fail with the messages of UTCDate,
  // which are also logged. This holds for bad syntax as well as for a well-formed but impossible
  // day such as 30 February.
  TEST(UTCDateTime, RefusesMalformedDateWithLoggedMessage) {
    const ParseCase cases[] = {
        {"2004/03/07T05:06:07Z",
         "Initializing UTCDate variable failed: year=2004 month=3 day=7 minus=/ minus2=/ tz=?"},
        {"2004-03",
         "Initializing UTCDate variable failed: year=2004 month=3 day=0 minus=- "
         "minus2=? tz=?"},
        {"", "Initializing UTCDate variable failed: year=0 month=0 day=0 minus=? minus2=? tz=?"},
        {"2004-02-30T00:00:00Z", "day 30 not in range 1-29"},
        {"1979-12-31T23:59:59Z", "Date before GPS epoch"},
    };
    for (const auto& c : cases) {
      TakeLog();
      try {
        Read(c.fText);
        ADD_FAILURE() << c.fText << " accepted";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.fExpected) << c.fText;
      }
      EXPECT_NE(TakeLog().find(c.fExpected), std::string::npos) << c.fText << ": not logged";
    }
  }

  TEST(UTCDateTime, ExtractionLeavesStreamGoodAndPositioned) {
    // Two values and a further word show that reading one date-time takes its Z and nothing after
    // it.
    std::istringstream is("2004-03-07T05:06:07Z 2005-04-08T06:07:08.5Z x");
    UTCDateTime first;
    UTCDateTime second;
    is >> first >> second;
    // The x is still unread, so not even the end-of-file bit may be set.
    EXPECT_TRUE(is.good());
    EXPECT_EQ(first.GetInXMLFormat(), "2004-03-07T05:06:07Z");
    EXPECT_EQ(second.GetInXMLFormat(), "2005-04-08T06:07:08.500000000Z");
    std::string rest;
    is >> rest;
    EXPECT_EQ(rest, "x");

    std::istringstream end("2004-03-07T05:06:07");
    end >> first;
    // Looking for the optional zone runs into the end of the text. That must not count as a
    // failure, or a valid time without Z would seem unread to the caller.
    EXPECT_FALSE(end.fail());
  }

  // the outcome of reading one date-time: the fields or the refusal, then the
  // stream state and what is left unread
  std::string
  Outcome(const std::string& text, const bool classic, const bool skipws) {
    // A new string stream takes the global locale, which is the classic one unless the program
    // changes it.
    std::istringstream is(text);
    // The new locale owns the facet created here and deletes it, so nothing has to be freed.
    if (!classic)
      // same rules as the classic locale, but another locale object: this
      // takes the standard extraction
      is.imbue(std::locale(std::locale::classic(), new std::numpunct<char>));
    // Without skipws, blanks between fields are no longer passed over, and both ways of reading
    // must respect that alike.
    if (!skipws) is >> std::noskipws;
    std::string result;
    try {
      UTCDateTime dt;
      is >> dt;
      result = Fields(dt);
    } catch (const OutOfBoundException& e) {
      // A refusal is a result like any other here, so the two ways of reading must also agree on
      // the message.
      result = e.GetMessage();
    }
    // A stream that has failed or reached its end would refuse the getline below, so its state is
    // cleared first.
    is.clear();
    std::string rest;
    // The texts contain no null character, so this delimiter makes getline take everything left,
    // line breaks included.
    std::getline(is, rest, '\0');
    return result + " | rest=" + rest;
  }

  // There are no expected values: the two ways of reading are compared with each other, so a
  // change in one that the other does not share fails here. The texts cover signs, blanks, numbers
  // just beyond int, missing parts, odd exponents and very long fractions.
  TEST(UTCDateTime, FastFieldReadingAgreesWithStandardExtraction) {
    // Besides emptying the log, this makes sure the logger writes to the captured stream, so
    // messages from the many refused dates stay out of the test output.
    TakeLog();
    const char* const texts[] = {
        "2004-03-07T05:06:07Z",
        "2004-03-07T05:06:07",
        "2004-3-7T5:6:7.25Z rest",
        " \t\n2004 - 03 -07 T 05 : 06 : 07 Z",
        "+2004-+3-+7T+5:+6:+7Z",
        "2004--03-07T05:06:07Z",
        "-2004-03-07T05:06:07Z",
        "2147483647-12-31T23:59:59Z",
        "2147483648-12-31T23:59:59Z",
        "99999999999-01-01T00:00:00Z",
        "2004-03-07T2147483648:06:07Z",
        "2004-03-07T-1:06:07Z",
        "2004-03-07T05:-2147483649:07Z",
        "2004-03-07T05:06:07.5x",
        "2004-03-07T05:06:07 Z",
        "2004-03-07T05:06:07\tx",
        "2004-03-07T05:06",
        "2004-03-07T",
        "2004-03-07",
        "2004-03",
        "2004",
        "-",
        "+",
        "",
        "   ",
        "x2004-03-07T05:06:07Z",
        "2004-03-07T05:06:07ZZ",
        "2016-12-31T23:59:60.999999999Z",
        "2004-03-07T05:06:07e",
        "2004-03-07T05:06:07.",
        "0002004-0003-0007T0005:0006:0007Z",
        // the second as a double
        "2004-03-07T05:06:07.Z",
        "2004-03-07T05:06:.5Z",
        "2004-03-07T05:06:+.5Z",
        "2004-03-07T05:06:7eZ",
        "2004-03-07T05:06:7e+Z",
        "2004-03-07T05:06:70e-1Z",
        "2004-03-07T05:06:7E0Z",
        "2004-03-07T05:06:7.5.5Z",
        "2004-03-07T05:06:1e400Z",
        "2004-03-07T05:06:-1e400Z",
        "2004-03-07T05:06:1e-400Z",
        "2004-03-07T05:06:-0Z",
        "2004-03-07T05:06:0007.250Z",
        "2004-03-07T05:06:e5Z",
        "2004-03-07T05:06:..Z",
        "2004-03-07T05:06:.e1Z",
        "2004-03-07T05:06:0e1Z",
        "2004-03-07T05:06:00.000Z",
        "2004-03-07T05:06:-Z",
        "2004-03-07T05:06:5e1e1Z",
        "2004-03-07T05:06:5e-",
        "2004-03-07T05:06:",
        "2004-03-07T05:06:0x1p3Z",
        "2004-03-07T05:06:infZ",
        "2004-03-07T05:06:nanZ",
        "2004-03-07T05:06:07."
        "123456789123456789123456789123456789123456789123456789123456789123456789"
        "123456789123456789123456789123456789123456789123456789Z",
    };
    for (const char* const text : texts)
      for (const bool skipws : {true, false})
        EXPECT_EQ(Outcome(text, true, skipws), Outcome(text, false, skipws))
            << '"' << text << "\" skipws=" << skipws;
    // Discards what the refused dates have logged, so it does not pile up for later tests.
    TakeLog();
  }

  TEST(UTCDateTime, LexicalCastReadsWholeTextOnly) {
    // the way the configuration reader converts element text
    EXPECT_EQ(boost::lexical_cast<UTCDateTime>(std::string("2004-03-07T05:06:07Z")).GetTimeStamp(),
              TimeStamp(762671180, 0));
    EXPECT_EQ(boost::lexical_cast<UTCDateTime>(std::string("2016-12-31T23:59:60.5")).GetTimeStamp(),
              TimeStamp(1167264017, 5e8));
    // The date-time is read correctly, but the x is left over, and lexical_cast itself refuses
    // text that is not used up.
    EXPECT_THROW(boost::lexical_cast<UTCDateTime>(std::string("2004-03-07T05:06:07Zx")),
                 boost::bad_lexical_cast);
    // Here the + is taken as the zone and refused by the extraction, so its own exception comes
    // out instead of bad_lexical_cast. Code that converts text this way has to expect both types.
    EXPECT_THROW(boost::lexical_cast<UTCDateTime>(std::string("2004-03-07T05:06:07+01")),
                 OutOfBoundException);
  }

  TEST(UTCDateTime, CalendarEndsWhereTheYearLeavesInt) {
    // The year is an int, so this is the last whole second that the calendar fields can hold.
    const UTCDateTime last(INT_MAX, 12, 31, 23, 59, 59, 0);
    const TimeStamp lastStamp = last.GetTimeStamp();
    EXPECT_EQ(UTCDateTime(lastStamp).GetInXMLFormat(),
              std::to_string(INT_MAX) + "-12-31T23:59:59Z");

    TimeStamp beyond;
    // The first value is one second later and would need the year INT_MAX + 1. The others are far
    // larger, up to ~0UL, which has the bit pattern of -1 and would look like a time before the
    // epoch if treated as signed.
    const unsigned long seconds[] = {lastStamp.GetGPSSecond() + 1, 1UL << 61, 1UL << 62, ~0UL};
    for (const unsigned long s : seconds) {
      // SetGPSTime takes the full unsigned range, so a stamp can hold times that no date-time can
      // express; the refusal comes from the conversion.
      beyond.SetGPSTime(s, 0);
      EXPECT_THROW(UTCDateTime{beyond}, OutOfBoundException) << s;
    }
  }

  TEST(UTCDateTime, RefusesToPrintUnrepresentableNanosecond) {
    TimeStamp ts;
    // SetGPSTime stores the nanoseconds as given, without the carry that the TimeStamp constructor
    // makes, and so can set up values outside [0, 1e9).
    ts.SetGPSTime(0, 1e300);
    // Building a date-time from a stamp does not check the nanoseconds, in contrast to the
    // constructor that takes separate fields.
    const UTCDateTime dt(ts);
    // 1e300 does not fit into a 64-bit integer, and converting such a double is undefined
    // behaviour in C++, so it has to be refused before the conversion.
    EXPECT_THROW(dt.GetInXMLFormat(), OutOfBoundException);
    // out of [0, 1e9) but a 64-bit integer: printed as it is
    ts.SetGPSTime(0, 1.5e9);
    EXPECT_EQ(UTCDateTime(ts).GetInXMLFormat(), "1980-01-06T00:00:00.1500000000Z");
  }

}  // namespace
