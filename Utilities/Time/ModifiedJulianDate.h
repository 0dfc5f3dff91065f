#ifndef _utl_ModifiedJulianDate_h_
#define _utl_ModifiedJulianDate_h_

// Modified Julian dates (days since 1858-11-17 00:00 UTC, 1970-01-01 is
// 40587) of Unix seconds, UTC date-times and GPS time stamps. Leap seconds are
// not counted: a second 60 is the next minute's 0; nanoseconds are ignored.

#include <ctime>

namespace utl {

  class UTCDateTime;
  class TimeStamp;

  double ModifiedJulianDate(time_t unixSecond);
  double ModifiedJulianDate(const UTCDateTime& dateTime);
  double ModifiedJulianDate(const TimeStamp& ts);

}  // namespace utl

#endif
