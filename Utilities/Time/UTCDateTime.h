#ifndef _utl_UTCDateTime_h_
#define _utl_UTCDateTime_h_

// A validated UTC date with a time of day; the second may be 60 exactly at an
// inserted leap second (see LeapSeconds). Range checks of the time of day throw
// OutOfBoundException without logging and store nothing; a second 60 that is no
// leap second prints the leap-second table, logs and throws, but the fields keep
// the new values. Conversions to and from TimeStamp go through the leap-second
// table and never depend on the process's time zone.

#include <utl/UTCDate.h>

#include <ctime>
#include <iosfwd>
#include <string>

namespace utl {

  class TimeStamp;

  class UTCDateTime : public UTCDate {
  public:
    UTCDateTime() = default;
    UTCDateTime(const int year, const int month, const int day, const int hour, const int minute,
                const int second, const double nanosecond);
    UTCDateTime(const UTCDate& date, const int hour, const int minute, const int second,
                const double nanosecond);
    // throws OutOfBoundException for a time stamp beyond the calendar (year
    // above the int range)
    explicit UTCDateTime(const TimeStamp& ts);

    // the date is checked first, then the time of day; any range failure
    // leaves every field as it was
    void Set(int year, int month, int day, int hour, int minute, int second, double nanosecond);

    int
    GetHour() const {
      return fHour;
    }
    int
    GetMinute() const {
      return fMinute;
    }
    int
    GetSecond() const {
      return fSecond;
    }
    double
    GetNanosecond() const {
      return fNanosecond;
    }

    // "05:06:07 07 MAR 2004"
    std::string GetInTovraFormat() const;
    // "2004-03-07T05:06:07Z", or with nine fraction digits
    // "2004-03-07T05:06:07.000000123Z" when the nanosecond is not exactly 0
    std::string GetInXMLFormat() const;
    // "2004-03-07 05:06:07", without the nanoseconds
    std::string GetInMySQLFormat() const;

    TimeStamp GetTimeStamp() const;

    // the nanoseconds are ignored, a second 60 counts as 0 of the next minute
    time_t
    GetUnixSecond() const {
      return UTCDate::GetUnixSecond(fYear, fMonth, fDay, fHour, fMinute, fSecond);
    }

    static UTCDateTime GetUnixEpoch();
    static UTCDateTime GetGPSEpoch();
    static UTCDateTime Min();
    // the date-time of TimeStamp::Max()
    static UTCDateTime Max();

  private:
    static void CheckHMS(int hour, int minute, int second, double nanosecond);
    void SetHMS(int hour, int minute, int second, double nanosecond);

    // reads "year-month-dayThour:minute:second" with an optional trailing "Z";
    // the second may carry a fraction, rounded to the nearest nanosecond. The
    // date is stored as soon as it is read, so a refused time of day leaves
    // the new date with the old time of day.
    std::istream& Parse(std::istream& stream);

    friend std::istream& operator>>(std::istream& is, UTCDateTime& dt);

    int fHour = 0;
    int fMinute = 0;
    int fSecond = 0;
    double fNanosecond = 0;
  };

  // writes GetInXMLFormat()
  std::ostream& operator<<(std::ostream& os, const UTCDateTime& dt);

  // A malformed text throws OutOfBoundException (a malformed date logged, the
  // rest not); an absent zone leaves the stream good. A second that no int
  // holds (or NaN) is refused like malformed text, before any conversion.
  std::istream& operator>>(std::istream& is, UTCDateTime& dt);

}  // namespace utl

#endif
