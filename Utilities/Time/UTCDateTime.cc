#include <utl/LeapSeconds.h>
#include <utl/LogAndThrow.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/UTCDateTime.h>

#include <boost/format.hpp>
#include <climits>
#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>

using namespace std;

namespace utl {

  namespace {

    const char*
    MonthName(const int month, const char* const names[12]) {
      return month >= UTCDate::eJan && month <= UTCDate::eDec ? names[month - 1] : "???";
    }

    // The nanoseconds as the nine fraction digits of the XML form. A time stamp
    // hands its nanoseconds over unchecked, so a value that no 64-bit integer
    // holds (NaN, infinite, huge) is refused instead of converted.
    int64_t
    FractionDigits(const double nanosecond) {
      if (!(std::fabs(nanosecond) < 9e18)) {
        ostringstream err;
        err << "UTCDateTime: nanosecond " << nanosecond << " not in range 0-1000000000";
        throw OutOfBoundException(err.str());
      }
      return int64_t(nanosecond);
    }

  }  // namespace

  UTCDateTime::UTCDateTime(const int year, const int month, const int day, const int hour,
                           const int minute, const int second, const double nanosecond) {
    UTCDate::Set(year, month, day);
    SetHMS(hour, minute, second, nanosecond);
  }

  UTCDateTime::UTCDateTime(const UTCDate& date, const int hour, const int minute, const int second,
                           const double nanosecond)
      : UTCDate(date) {
    SetHMS(hour, minute, second, nanosecond);
  }

  UTCDateTime::UTCDateTime(const TimeStamp& ts) {
    const unsigned long gpsSecond = ts.GetGPSSecond();
    // Far beyond any year an int holds; also keeps the Unix second from
    // wrapping in the conversion below.
    if (gpsSecond >= (1UL << 62)) {
      ostringstream err;
      err << "time stamp of GPS second " << gpsSecond << " is beyond the calendar";
      LogAndThrow<OutOfBoundException>(err.str());
    }

    time_t unixSecond = 0;
    const bool leap = LeapSeconds::GetInstance().ConvertGPSToUnix(gpsSecond, unixSecond);
    // a leap second is shown as second 60 of the last minute of the day it ends
    if (leap) --unixSecond;

    tm broken;
    if (!gmtime_r(&unixSecond, &broken) || broken.tm_year > INT_MAX - 1900) {
      ostringstream err;
      err << "time stamp of GPS second " << gpsSecond << " is beyond the calendar";
      LogAndThrow<OutOfBoundException>(err.str());
    }

    UTCDate::Set(broken.tm_year + 1900, broken.tm_mon + 1, broken.tm_mday);
    fHour = broken.tm_hour;
    fMinute = broken.tm_min;
    fSecond = leap ? 60 : broken.tm_sec;
    fNanosecond = ts.GetGPSNanoSecond();
  }

  void
  UTCDateTime::Set(const int year, const int month, const int day, const int hour, const int minute,
                   const int second, const double nanosecond) {
    // all range checks before anything is stored
    const UTCDate date(year, month, day);
    CheckHMS(hour, minute, second, nanosecond);
    UTCDate::operator=(date);
    SetHMS(hour, minute, second, nanosecond);
  }

  void
  UTCDateTime::CheckHMS(const int hour, const int minute, const int second,
                        const double nanosecond) {
    if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60 &&
        nanosecond >= 0 && nanosecond < 1e9)
      return;

    ostringstream err;
    err << "UTCDateTime: ";
    if (hour < 0 || hour > 23)
      err << "hour " << hour << " not in range 0-23";
    else if (minute < 0 || minute > 59)
      err << "minute " << minute << " not in range 0-59";
    else if (second < 0 || second > 60)
      err << "second " << second << " not in range 0-59(60)";
    else
      err << "nanosecond " << nanosecond << " not in range 0-1000000000";
    throw OutOfBoundException(err.str());
  }

  void
  UTCDateTime::SetHMS(const int hour, const int minute, const int second, const double nanosecond) {
    CheckHMS(hour, minute, second, nanosecond);

    fHour = hour;
    fMinute = minute;
    fSecond = second;
    fNanosecond = nanosecond;

    if (second == 60) {
      const LeapSeconds& leapSeconds = LeapSeconds::GetInstance();
      // the first second of the next minute, one GPS second after the leap
      const time_t unixSecond = UTCDate::GetUnixSecond(fYear, fMonth, fDay, hour, minute, 60);
      unsigned long gpsSecond = 0;
      leapSeconds.ConvertUnixToGPS(unixSecond, gpsSecond);
      --gpsSecond;
      time_t dummy;
      if (!leapSeconds.ConvertGPSToUnix(gpsSecond, dummy)) {
        leapSeconds.Dump();
        ostringstream err;
        err << "UTCDateTime " << GetInXMLFormat() << " unix=" << unixSecond << " gps=" << gpsSecond
            << ": Second is 60 but time does not correspond to a leap second\n";
        LogAndThrow<OutOfBoundException>(err.str());
      }
    }
  }

  string
  UTCDateTime::GetInTovraFormat() const {
    return str(boost::format("%|1$02|:%|2$02|:%|3$02| %|4$02| %5% %|6$4|") % fHour % fMinute %
               fSecond % fDay % MonthName(fMonth, fgMonthNames) % fYear);
  }

  string
  UTCDateTime::GetInXMLFormat() const {
    if (fNanosecond == 0)
      return str(boost::format("%1%T%|2$02|:%|3$02|:%|4$02|Z") % GetInXMLFormatZone("") % fHour %
                 fMinute % fSecond);
    return str(boost::format("%1%T%|2$02|:%|3$02|:%|4$02|.%|5$09|Z") % GetInXMLFormatZone("") %
               fHour % fMinute % fSecond % FractionDigits(fNanosecond));
  }

  string
  UTCDateTime::GetInMySQLFormat() const {
    return str(boost::format("%1% %|2$02|:%|3$02|:%|4$02|") % GetInXMLFormatZone("") % fHour %
               fMinute % fSecond);
  }

  TimeStamp
  UTCDateTime::GetTimeStamp() const {
    const time_t unixSecond = GetUnixSecond();
    unsigned long gpsSecond = 0;
    LeapSeconds::GetInstance().ConvertUnixToGPS(unixSecond, gpsSecond);
    // the leap second is the GPS second just before the next minute
    if (fSecond == 60) --gpsSecond;
    return TimeStamp(long(gpsSecond), fNanosecond);
  }

  UTCDateTime
  UTCDateTime::GetUnixEpoch() {
    // not through Set, which refuses dates before the GPS epoch
    return UTCDateTime(UTCDate::GetUnixEpoch(), 0, 0, 0, 0);
  }

  UTCDateTime
  UTCDateTime::GetGPSEpoch() {
    return UTCDateTime(UTCDate::GetGPSEpoch(), 0, 0, 0, 0);
  }

  UTCDateTime
  UTCDateTime::Min() {
    return GetGPSEpoch();
  }

  UTCDateTime
  UTCDateTime::Max() {
    return UTCDateTime(TimeStamp::Max());
  }

  istream&
  UTCDateTime::Parse(istream& stream) {
    UTCDate::Parse(stream, false);

    char t = '?';
    int hour = 0;
    char colon = '?';
    int minute = 0;
    char colon2 = '?';
    double second = 0;
    char zone = '?';
    const bool fast = CanReadFast(stream);
    ReadField(stream, t, fast);
    ReadField(stream, hour, fast);
    ReadField(stream, colon, fast);
    ReadField(stream, minute, fast);
    ReadField(stream, colon2, fast);
    ReadField(stream, second, fast);

    // The range guard keeps a NaN or a second beyond int from being converted
    // (undefined); such a text is refused like a malformed one.
    bool accepted = !stream.fail() && t == 'T' && colon == ':' && colon2 == ':' &&
                    std::fabs(second) < 2147483648.0;
    if (accepted) {
      ReadField(stream, zone, fast);
      accepted = stream.fail() || zone == 'Z';
    }

    if (!accepted) {
      ostringstream err;
      err << "Initializing UTCDateTime variable failed: t=" << t << " hour=" << hour
          << " colon=" << colon << " minute=" << minute << " colon2=" << colon2
          << " second=" << second << " zone=" << zone;
      throw OutOfBoundException(err.str());
    }

    const int s = int(second);
    // the fraction rounded to the nearest nanosecond; |second - s| < 1
    const double n = double(int64_t((second - s) * 1e9 + 0.5));
    SetHMS(hour, minute, s, n);
    // an absent zone failed the last read; the text itself was good
    stream.clear();
    return stream;
  }

  ostream&
  operator<<(ostream& os, const UTCDateTime& dt) {
    return os << dt.GetInXMLFormat();
  }

  istream&
  operator>>(istream& is, UTCDateTime& dt) {
    return dt.Parse(is);
  }

}  // namespace utl
