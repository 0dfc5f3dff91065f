/*
 * Reduces each kind of time to a Unix second and leaves the day arithmetic to a single overload,
 * so 43200 gives 40587.5.
 */
#include <utl/LeapSeconds.h>
#include <utl/ModifiedJulianDate.h>
#include <utl/TimeStamp.h>
#include <utl/UTCDateTime.h>

namespace utl {

  double
  ModifiedJulianDate(const time_t unixSecond) {
    // 40587 is the modified Julian date of 1970-01-01
    return unixSecond / 86400.0 + 40587.0;
  }

  double
  ModifiedJulianDate(const UTCDateTime& dateTime) {
    return ModifiedJulianDate(dateTime.GetUnixSecond());
  }

  double
  ModifiedJulianDate(const TimeStamp& ts) {
    time_t unixSecond = 0;
    // The leap second flag is dropped, so a leap second and the second after it share one date.
    LeapSeconds::GetInstance().ConvertGPSToUnix(ts.GetGPSSecond(), unixSecond);
    return ModifiedJulianDate(unixSecond);
  }

}  // namespace utl
