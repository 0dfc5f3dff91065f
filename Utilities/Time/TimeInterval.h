#ifndef _utl_TimeInterval_h_
#define _utl_TimeInterval_h_

// A duration of either sign, one double in nanoseconds (the library's time
// unit). GetSecond/GetNanoSecond split it into whole seconds rounded down and a
// remainder in [0, 1e9) ns, the form TimeStamp arithmetic takes. Nothing here
// checks or throws: a NaN or infinite interval has no meaningful split.

#include <utl/SafeBoolCast.h>

#include <cmath>
#include <limits>

namespace utl {

  class TimeInterval : public SafeBoolCast<TimeInterval> {
  public:
    TimeInterval(const double interval = 0) : fInterval(interval) {}

    TimeInterval&
    operator=(const double interval) {
      fInterval = interval;
      return *this;
    }

    double
    GetInterval() const {
      return fInterval;
    }
    operator double() const { return fInterval; }

    // whole seconds rounded down: -0.5 s gives -1
    long
    GetSecond() const {
      return long(std::floor(fInterval / 1e9));
    }
    // remainder to GetSecond() in ns, in [0, 1e9) up to rounding
    double
    GetNanoSecond() const {
      return (fInterval / 1e9 - GetSecond()) * 1e9;
    }

    TimeInterval
    operator+(const TimeInterval& t) const {
      return fInterval + t.fInterval;
    }
    TimeInterval
    operator-(const TimeInterval& t) const {
      return fInterval - t.fInterval;
    }
    TimeInterval
    operator*(const double f) const {
      return fInterval * f;
    }
    TimeInterval
    operator/(const double f) const {
      return fInterval / f;
    }
    double
    operator/(const TimeInterval& t) const {
      return fInterval / t.fInterval;
    }
    TimeInterval
    operator-() const {
      return -fInterval;
    }

    TimeInterval
    operator+=(const TimeInterval& t) {
      fInterval += t.fInterval;
      return *this;
    }
    TimeInterval&
    operator-=(const TimeInterval& t) {
      fInterval -= t.fInterval;
      return *this;
    }
    TimeInterval&
    operator*=(const double f) {
      fInterval *= f;
      return *this;
    }
    TimeInterval&
    operator/=(const double f) {
      fInterval /= f;
      return *this;
    }

    bool
    operator==(const TimeInterval& t) const {
      return fInterval == t.fInterval;
    }
    bool
    operator!=(const TimeInterval& t) const {
      return fInterval != t.fInterval;
    }
    bool
    operator<(const TimeInterval& t) const {
      return fInterval < t.fInterval;
    }
    bool
    operator<=(const TimeInterval& t) const {
      return fInterval <= t.fInterval;
    }
    bool
    operator>(const TimeInterval& t) const {
      return fInterval > t.fInterval;
    }
    bool
    operator>=(const TimeInterval& t) const {
      return fInterval >= t.fInterval;
    }

    bool
    BoolCast() const {
      return fInterval != 0;
    }

    static TimeInterval
    Min() {
      return std::numeric_limits<double>::lowest();
    }
    static TimeInterval
    Max() {
      return std::numeric_limits<double>::max();
    }

  private:
    double fInterval;
  };

}  // namespace utl

#endif
