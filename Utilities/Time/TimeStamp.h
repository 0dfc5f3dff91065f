#ifndef _utl_TimeStamp_h_
#define _utl_TimeStamp_h_

// An absolute time on the GPS scale: whole seconds since the GPS epoch
// (1980-01-06 00:00:00 UTC, no leap seconds) plus nanoseconds. Normalising
// operations make one carry step of the nanosecond part, so it lies in [0, 1e9)
// when it was less than a second outside; a result before the epoch is logged
// and throws OutOfBoundException, leaving the time stamp at 0 s, 0 ns.

#include <utl/SafeBoolCast.h>
#include <utl/TimeInterval.h>

#include <iosfwd>

namespace utl {

  class TimeStamp : public SafeBoolCast<TimeStamp> {
  public:
    TimeStamp() = default;
    TimeStamp(const long second, const double nanosecond) { SetNormalized(second, nanosecond); }

    // stores both parts as given, without normalisation
    void
    SetGPSTime(const unsigned long second, const double nanosecond) {
      fGPSSecond = second;
      fGPSNanoSecond = nanosecond;
    }

    unsigned long
    GetGPSSecond() const {
      return fGPSSecond;
    }
    double
    GetGPSNanoSecond() const {
      return fGPSNanoSecond;
    }

    TimeStamp operator+(const TimeInterval& t) const;
    TimeStamp& operator+=(const TimeInterval& t);
    TimeStamp operator-(const TimeInterval& t) const;
    TimeStamp& operator-=(const TimeInterval& t);
    TimeInterval operator-(const TimeStamp& ts) const;

    bool
    operator==(const TimeStamp& ts) const {
      return fGPSSecond == ts.fGPSSecond && fGPSNanoSecond == ts.fGPSNanoSecond;
    }
    bool
    operator!=(const TimeStamp& ts) const {
      return !operator==(ts);
    }
    bool
    operator<(const TimeStamp& ts) const {
      return fGPSSecond < ts.fGPSSecond ||
             (fGPSSecond == ts.fGPSSecond && fGPSNanoSecond < ts.fGPSNanoSecond);
    }
    bool
    operator>(const TimeStamp& ts) const {
      return ts < *this;
    }
    bool
    operator<=(const TimeStamp& ts) const {
      return !(ts < *this);
    }
    bool
    operator>=(const TimeStamp& ts) const {
      return !(*this < ts);
    }

    // false only at the epoch itself (0 s, 0 ns)
    bool
    BoolCast() const {
      return fGPSSecond || fGPSNanoSecond;
    }

    // 2147483647 s and the largest double below 1e9 ns
    static TimeStamp Max();

  private:
    void SetNormalized(long second, double nanosecond);

    unsigned long fGPSSecond = 0;
    double fGPSNanoSecond = 0;
  };

  // UTC date-time in XML form, then the GPS seconds (and nanoseconds if not 0)
  std::ostream& operator<<(std::ostream& os, const TimeStamp& ts);

  // the system clock (microsecond resolution) as a GPS time stamp
  TimeStamp GetCurrentSystemTime();

}  // namespace utl

#endif
