#ifndef _utl_UTCDate_h_
#define _utl_UTCDate_h_

// A validated UTC calendar date, not before the GPS epoch 1980-01-06. Set
// checks the epoch, then the month, then the day, logs the first failure and
// throws OutOfBoundException; a failed Set stores nothing, so the fields keep
// what they held before. Unix seconds are computed by plain calendar
// arithmetic, whatever the process's time zone (TZ) says.

#include <utl/SafeBoolCast.h>

#include <ctime>
#include <iosfwd>
#include <string>

namespace utl {

  class UTCDate : public SafeBoolCast<UTCDate> {
  public:
    enum Month { eJan = 1, eFeb, eMar, eApr, eMay, eJun, eJul, eAug, eSep, eOct, eNov, eDec };

    // 0-0-0, not a valid date until Set is called
    UTCDate() = default;
    UTCDate(const int year, const int month, const int day) { Set(year, month, day); }

    void Set(int year, int month, int day);

    int
    GetYear() const {
      return fYear;
    }
    int
    GetMonth() const {
      return fMonth;
    }
    int
    GetDay() const {
      return fDay;
    }

    bool
    operator==(const UTCDate& d) const {
      return fYear == d.fYear && fMonth == d.fMonth && fDay == d.fDay;
    }
    bool
    operator!=(const UTCDate& d) const {
      return !operator==(d);
    }

    // true once a date is set
    bool
    BoolCast() const {
      return fYear && fMonth && fDay;
    }

    // "07 MAR 2004"
    std::string GetInTovraFormat() const;
    // "2004-03-07Z", the XML Schema date with its UTC zone
    std::string GetInXMLFormat() const;

    static UTCDate GetGPSEpoch();
    // 1970-01-01, built without Set, which refuses it as before the GPS epoch
    static UTCDate GetUnixEpoch();

    // Unix second of 00:00:00 UTC of the date
    time_t
    GetUnixSecond() const {
      return GetUnixSecond(fYear, fMonth, fDay, 0, 0, 0);
    }

  protected:
    // Unix second of the fields read as UTC; out-of-range fields carry over
    // (second 60 is second 0 of the next minute, month 13 is January of the
    // next year)
    static time_t GetUnixSecond(int year, int month, int day, int hour, int minute, int second);

    std::string GetInXMLFormatZone(const char* zone) const;

    // reads "year-month-day", with zone also a trailing "Z" when text is left
    std::istream& Parse(std::istream& stream, bool zone);

    // Whether the field readers below may take their fast path: the classic
    // locale and decimal integers, where it gives what the standard extraction
    // gives.
    static bool CanReadFast(const std::istream& stream);
    // stream >> value, values and stream state included; without the standard
    // extraction's facet look-ups when fast
    static void ReadField(std::istream& stream, int& value, bool fast);
    static void ReadField(std::istream& stream, char& value, bool fast);
    static void ReadField(std::istream& stream, double& value, bool fast);

    int fYear = 0;
    int fMonth = 0;
    int fDay = 0;

    static const char* const fgMonthNames[12];

  private:
    static bool IsLeapYear(int year);
    static int NumberOfDaysInMonth(int year, int month);
  };

}  // namespace utl

#endif
