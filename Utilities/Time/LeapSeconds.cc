/*
 * Builds two sorted maps from one list of leap second dates and converts by looking up the entry
 * that applies to a second and adding its offset. Init fills both maps in one pass, and afterwards
 * the conversions only read them. The constructor and destructor also switch the process's time
 * zone to UTC and back.
 */
#include <utl/LeapSeconds.h>
#include <utl/UTCDate.h>

#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

namespace utl {

  LeapSeconds::LeapSeconds() {
    Init();
    SetUTC();
  }

  LeapSeconds::~LeapSeconds() { UnsetUTC(); }

  bool
  LeapSeconds::ConvertGPSToUnix(const unsigned long gpsSecond, time_t& unixSecond) const {
    // With lower_bound a leap second finds its own entry, and the offset then comes from the one
    // before. GPS second 46828800, the first leap second, gets offset 0 and becomes Unix
    // 362793600; 46828801 gets -1 and becomes the same Unix second, but without the flag.
    const auto it = fGPSToUnixLeaps.lower_bound(gpsSecond);
    const bool leap =
        it != fGPSToUnixLeaps.end() && it->first == gpsSecond && it->second.first == 1;
    // the last entry below; for second 0 (nothing below) the key-0 entry
    const int offset = it == fGPSToUnixLeaps.begin() ? it->second.second : prev(it)->second.second;
    // unsigned, so that a huge second wraps instead of overflowing
    unixSecond =
        time_t(gpsSecond + (unsigned long)fGPSEpochInUnixSeconds + (unsigned long)(long)offset);
    return leap;
  }

  void
  LeapSeconds::ConvertUnixToGPS(const time_t unixSecond, unsigned long& gpsSecond) const {
    // the last entry at or below; before 1970 there is none and no leap counts
    const auto it = fUnixToGPSLeaps.upper_bound(unixSecond);
    // Unix 362793600 already counts its leap and gives GPS 46828801, so the leap second 46828800
    // is never a result.
    const long count = it == fUnixToGPSLeaps.begin() ? 0 : prev(it)->second;
    gpsSecond =
        (unsigned long)unixSecond + (unsigned long)count - (unsigned long)fGPSEpochInUnixSeconds;
  }

  void
  LeapSeconds::Dump() const {
    cout << "GPS->Unix\n";
    for (const auto& [gps, leapOffset] : fGPSToUnixLeaps)
      cout << gps << ": " << leapOffset.first << ' ' << leapOffset.second << '\n';
    cout << "Unix->GPS\n";
    for (const auto& [unix, count] : fUnixToGPSLeaps)
      cout << unix << " (" << unix - fGPSEpochInUnixSeconds << "): " << count << '\n';
  }

  void
  LeapSeconds::Init() {
    fGPSEpochInUnixSeconds = UTCDate::GetGPSEpoch().GetUnixSecond();

    struct DateLeap {
      UTCDate fNextDay;
      int fLeap;
    };
    // each leap second is inserted at the end of the day before the date
    const vector<DateLeap> leaps = {
        {UTCDate(1981, UTCDate::eJul, 1), 1}, {UTCDate(1982, UTCDate::eJul, 1), 1},
        {UTCDate(1983, UTCDate::eJul, 1), 1}, {UTCDate(1985, UTCDate::eJul, 1), 1},
        {UTCDate(1988, UTCDate::eJan, 1), 1}, {UTCDate(1990, UTCDate::eJan, 1), 1},
        {UTCDate(1991, UTCDate::eJan, 1), 1}, {UTCDate(1992, UTCDate::eJul, 1), 1},
        {UTCDate(1993, UTCDate::eJul, 1), 1}, {UTCDate(1994, UTCDate::eJul, 1), 1},
        {UTCDate(1996, UTCDate::eJan, 1), 1}, {UTCDate(1997, UTCDate::eJul, 1), 1},
        {UTCDate(1999, UTCDate::eJan, 1), 1}, {UTCDate(2006, UTCDate::eJan, 1), 1},
        {UTCDate(2009, UTCDate::eJan, 1), 1}, {UTCDate(2012, UTCDate::eJul, 1), 1},
        {UTCDate(2015, UTCDate::eJul, 1), 1}, {UTCDate(2017, UTCDate::eJan, 1), 1}};

    // The zero entries give both lookups a starting point before the first leap. Their leap of 0
    // keeps GPS second 0 from being flagged.
    fGPSToUnixLeaps[0] = make_pair(0, 0);
    fUnixToGPSLeaps[0] = 0;

    int n = 0;
    for (const auto& dateLeap : leaps) {
      const time_t unixSecond = dateLeap.fNextDay.GetUnixSecond();
      // Here n still counts only the earlier leaps, which makes the key the inserted second
      // itself: 46828800 + 0 for July 1981, 78364800 + 1 for July 1982. The list must therefore
      // stay in date order.
      const unsigned long key = unixSecond - fGPSEpochInUnixSeconds + n;
      n += dateLeap.fLeap;
      fGPSToUnixLeaps[key] = make_pair(dateLeap.fLeap, -n);
      fUnixToGPSLeaps[unixSecond] = n;
    }
  }

  void
  LeapSeconds::SetUTC() {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* const tz = getenv("TZ")) fTZ = make_unique<string>(tz);
    // the empty zone is UTC to the platform's time functions
    setenv("TZ", "", 1);
    tzset();
  }

  void
  LeapSeconds::UnsetUTC() {
    if (fTZ) {
      setenv("TZ", fTZ->c_str(), 1);
      fTZ.reset();
    } else
      unsetenv("TZ");
    tzset();
  }

}  // namespace utl
