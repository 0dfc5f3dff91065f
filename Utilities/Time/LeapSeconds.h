#ifndef _utl_LeapSeconds_h_
#define _utl_LeapSeconds_h_

// The process-wide table of the 18 leap seconds of UTC from 1980 to 2017 and
// the conversion between GPS seconds (since 1980-01-06) and Unix seconds. A GPS
// second that is itself an inserted leap second converts to 00:00:00 of the
// next day and is flagged. Building the table sets TZ to "" (UTC) for the whole
// process; the old value (or its absence) is restored at exit. No conversion
// result depends on TZ. Nothing here logs or throws.

#include <utl/Singleton.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace utl {

  class LeapSeconds : public Singleton<LeapSeconds> {
  public:
    // GPS second of a leap second -> (leap, minus the leaps up to and with it)
    typedef std::map<unsigned long, std::pair<int, int>> GPSToUnixMap;
    // Unix second of the day after a leap second -> leaps up to then
    typedef std::map<long, long> UnixToGPSMap;

    // true exactly when gpsSecond is an inserted leap second
    bool ConvertGPSToUnix(unsigned long gpsSecond, time_t& unixSecond) const;
    // meaningless for Unix seconds before the GPS epoch
    void ConvertUnixToGPS(time_t unixSecond, unsigned long& gpsSecond) const;

    // both maps to standard output
    void Dump() const;

  private:
    LeapSeconds();
    ~LeapSeconds();

    void Init();
    void SetUTC();
    void UnsetUTC();

    time_t fGPSEpochInUnixSeconds = 0;
    GPSToUnixMap fGPSToUnixLeaps;
    UnixToGPSMap fUnixToGPSLeaps;
    // TZ before the switch; null when it was not set
    std::unique_ptr<std::string> fTZ;

    friend class Singleton<LeapSeconds>;
  };

}  // namespace utl

#endif
