/*
 * Shifts GPS time stamps by signed intervals, subtracts them, prints them and reads the system
 * clock. Interval arithmetic works on whole seconds and nanoseconds separately, then hands both to
 * SetNormalized, which carries once and refuses times before the epoch. Printing and the clock
 * reading go through UTCDateTime, which applies the leap-second table.
 */
#include <sys/time.h>
#include <utl/LogAndThrow.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/UTCDateTime.h>

#include <boost/format.hpp>
#include <cmath>
#include <ostream>
#include <sstream>

using namespace std;

namespace utl {

  TimeStamp
  TimeStamp::operator+(const TimeInterval& t) const {
    return TimeStamp(long(fGPSSecond) + t.GetSecond(), fGPSNanoSecond + t.GetNanoSecond());
  }

  TimeStamp&
  TimeStamp::operator+=(const TimeInterval& t) {
    SetNormalized(long(fGPSSecond) + t.GetSecond(), fGPSNanoSecond + t.GetNanoSecond());
    return *this;
  }

  TimeStamp
  TimeStamp::operator-(const TimeInterval& t) const {
    // 10 s 2e8 ns minus 0.5 s gives 10 s and -3e8 ns, which the borrow turns into 9 s 7e8 ns.
    return TimeStamp(long(fGPSSecond) - t.GetSecond(), fGPSNanoSecond - t.GetNanoSecond());
  }

  TimeStamp&
  TimeStamp::operator-=(const TimeInterval& t) {
    SetNormalized(long(fGPSSecond) - t.GetSecond(), fGPSNanoSecond - t.GetNanoSecond());
    return *this;
  }

  TimeInterval
  TimeStamp::operator-(const TimeStamp& ts) const {
    // seconds first as integers, so that large stamps keep their nanoseconds
    const double seconds = double(long(fGPSSecond) - long(ts.fGPSSecond));
    return seconds * 1e9 + (fGPSNanoSecond - ts.fGPSNanoSecond);
  }

  TimeStamp
  TimeStamp::Max() {
    // 1e9 itself would carry into second 2147483648.
    return TimeStamp(2147483647, std::nextafter(1e9, 0.));
  }

  void
  TimeStamp::SetNormalized(long second, double nanosecond) {
    // one carry step only
    if (nanosecond >= 1e9) {
      nanosecond -= 1e9;
      ++second;
    } else if (nanosecond < 0) {
      nanosecond += 1e9;
      --second;
    }

    // Tested after the carry, so -1 s with 1.2e9 ns is accepted as 0 s 2e8 ns.
    if (second >= 0) {
      fGPSSecond = second;
      fGPSNanoSecond = nanosecond;
      return;
    }

    // Cleared before the throw, so a failed += or -= loses the old time.
    fGPSSecond = 0;
    fGPSNanoSecond = 0;
    ostringstream err;
    err << "operation for sec = " << second << " nsec = " << nanosecond
        << " results in time before GPS Epoch";
    LogAndThrow<OutOfBoundException>(err.str());
  }

  ostream&
  operator<<(ostream& os, const TimeStamp& ts) {
    os << UTCDateTime(ts).GetInXMLFormat() << " (UTC), ";
    if (ts.GetGPSNanoSecond() == 0) return os << boost::format("%1% (GPS)") % ts.GetGPSSecond();
    return os << boost::format("%1%:%2% (GPS)") % ts.GetGPSSecond() % ts.GetGPSNanoSecond();
  }

  TimeStamp
  GetCurrentSystemTime() {
    timeval now;
    gettimeofday(&now, nullptr);
    tm broken;
    if (!gmtime_r(&now.tv_sec, &broken))
      LogAndThrow<OutOfBoundException>("system clock beyond the calendar");
    // Going through calendar fields counts the leap seconds, which a fixed epoch offset would
    // miss.
    const UTCDateTime dateTime(broken.tm_year + 1900, broken.tm_mon + 1, broken.tm_mday,
                               broken.tm_hour, broken.tm_min, broken.tm_sec,
                               double(now.tv_usec * 1000));
    return dateTime.GetTimeStamp();
  }

}  // namespace utl
