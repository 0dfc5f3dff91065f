#include <locale.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>
#include <utl/UTCDate.h>

#include <boost/format.hpp>
#include <climits>
#include <cstdlib>
#include <istream>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>

using namespace std;

namespace utl {

  namespace {

    // Days from 1970-01-01 to year-month-01 of the proleptic Gregorian
    // calendar, for any month (carried into the year). Plain integer
    // arithmetic: unlike mktime it never consults the time zone, which would
    // shift the result or refuse a real leap second under zones such as
    // Asia/Pontianak.
    long
    DaysFromCivil(long year, long month) {
      // carry the month into [1, 12], rounding toward minus infinity
      const long m0 = month - 1;
      year += (m0 >= 0 ? m0 : m0 - 11) / 12;
      month = m0 - 12 * ((m0 >= 0 ? m0 : m0 - 11) / 12) + 1;
      // the year starts in March, so the leap day is the last day of a year
      if (month <= 2) --year;
      const long era = (year >= 0 ? year : year - 399) / 400;
      const long yearOfEra = year - era * 400;
      const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
      const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
      return era * 146097 + dayOfEra - 719468;
    }

  }  // namespace

  const char* const UTCDate::fgMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

  void
  UTCDate::Set(const int year, const int month, const int day) {
    if (year < 1980 || (year == 1980 && month == 1 && day < 6))
      LogAndThrow<OutOfBoundException>("Date before GPS epoch");

    if (month < 1 || month > 12) {
      ostringstream err;
      err << "month " << month << " not in range 1-12";
      LogAndThrow<OutOfBoundException>(err.str());
    }

    const int nDays = NumberOfDaysInMonth(year, month);
    if (day < 1 || day > nDays) {
      ostringstream err;
      err << "day " << day << " not in range 1-" << nDays;
      LogAndThrow<OutOfBoundException>(err.str());
    }

    fYear = year;
    fMonth = month;
    fDay = day;
  }

  string
  UTCDate::GetInTovraFormat() const {
    // an unset date has month 0, which has no name to index
    const char* const month = fMonth >= eJan && fMonth <= eDec ? fgMonthNames[fMonth - 1] : "???";
    return str(boost::format("%|1$02| %2% %|3$4|") % fDay % month % fYear);
  }

  string
  UTCDate::GetInXMLFormat() const {
    return GetInXMLFormatZone("Z");
  }

  string
  UTCDate::GetInXMLFormatZone(const char* const zone) const {
    return str(boost::format("%1%-%|2$02|-%|3$02|%4%") % fYear % fMonth % fDay % zone);
  }

  UTCDate
  UTCDate::GetGPSEpoch() {
    return UTCDate(1980, eJan, 6);
  }

  UTCDate
  UTCDate::GetUnixEpoch() {
    UTCDate date;
    date.fYear = 1970;
    date.fMonth = eJan;
    date.fDay = 1;
    return date;
  }

  time_t
  UTCDate::GetUnixSecond(const int year, const int month, const int day, const int hour,
                         const int minute, const int second) {
    // 64-bit throughout, so any int fields stay exact
    const long days = DaysFromCivil(year, month) + (long(day) - 1);
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
  }

  istream&
  UTCDate::Parse(istream& stream, const bool zone) {
    int year = 0;
    int month = 0;
    int day = 0;
    char minus = '?';
    char minus2 = '?';
    char tz = '?';
    const bool fast = CanReadFast(stream);
    ReadField(stream, year, fast);
    ReadField(stream, minus, fast);
    ReadField(stream, month, fast);
    ReadField(stream, minus2, fast);
    ReadField(stream, day, fast);

    bool accepted = !stream.fail() && minus == '-' && minus2 == '-';
    if (accepted && zone && !stream.eof()) {
      ReadField(stream, tz, fast);
      accepted = !stream.fail() && tz == 'Z';
    }

    if (!accepted) {
      ostringstream err;
      err << "Initializing UTCDate variable failed: year=" << year << " month=" << month
          << " day=" << day << " minus=" << minus << " minus2=" << minus2 << " tz=" << tz;
      LogAndThrow<OutOfBoundException>(err.str());
    }

    Set(year, month, day);
    return stream;
  }

  bool
  UTCDate::CanReadFast(const istream& stream) {
    return (stream.flags() & ios::basefield) == ios::dec && stream.getloc() == locale::classic();
  }

  namespace {

    // the white space of the classic locale
    bool
    IsSpace(const int c) {
      return c == ' ' || (c >= '\t' && c <= '\r');
    }

    // What the standard sentry does: fail a stream that is not good, flush the
    // tied stream, skip white space if asked. Returns the next character, or
    // EOF with the stream failed.
    int
    Prepare(istream& stream) {
      if (!stream.good()) {
        stream.setstate(ios::failbit);
        return char_traits<char>::eof();
      }
      if (stream.tie()) stream.tie()->flush();
      streambuf& buffer = *stream.rdbuf();
      int c = buffer.sgetc();
      if (stream.flags() & ios::skipws)
        while (c != char_traits<char>::eof() && IsSpace(c)) c = buffer.snextc();
      if (c == char_traits<char>::eof()) stream.setstate(ios::eofbit | ios::failbit);
      return c;
    }

  }  // namespace

  void
  UTCDate::ReadField(istream& stream, char& value, const bool fast) {
    if (!fast) {
      stream >> value;
      return;
    }
    const int c = Prepare(stream);
    if (c == char_traits<char>::eof()) return;
    value = char(c);
    stream.rdbuf()->sbumpc();
  }

  void
  UTCDate::ReadField(istream& stream, int& value, const bool fast) {
    if (!fast) {
      stream >> value;
      return;
    }
    const int eof = char_traits<char>::eof();
    int c = Prepare(stream);
    if (c == eof) return;

    streambuf& buffer = *stream.rdbuf();
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = buffer.snextc();
    bool digits = false;
    // one past the int range is enough to know it overflows
    long magnitude = 0;
    for (; c != eof && c >= '0' && c <= '9'; c = buffer.snextc()) {
      digits = true;
      if (magnitude <= 2147483648L) magnitude = magnitude * 10 + (c - '0');
    }

    ios::iostate state = c == eof ? ios::eofbit : ios::goodbit;
    const long signedValue = negative ? -magnitude : magnitude;
    if (!digits) {
      value = 0;
      state |= ios::failbit;
    } else if (signedValue > INT_MAX) {
      value = INT_MAX;
      state |= ios::failbit;
    } else if (signedValue < INT_MIN) {
      value = INT_MIN;
      state |= ios::failbit;
    } else
      value = int(signedValue);
    stream.setstate(state);
  }

  void
  UTCDate::ReadField(istream& stream, double& value, const bool fast) {
    if (!fast) {
      stream >> value;
      return;
    }
    const int eof = char_traits<char>::eof();
    int c = Prepare(stream);
    if (c == eof) return;

    // Gather the characters as the standard extraction does in the classic
    // locale: a sign, leading zeros kept as one, digits with at most one
    // point, an exponent only after a digit, a sign right after it.
    streambuf& buffer = *stream.rdbuf();
    // short texts stay in the string's own buffer, nothing is allocated
    string text;
    const auto append = [&text](const char ch) { text.push_back(ch); };
    if (c == '+' || c == '-') {
      append(char(c));
      c = buffer.snextc();
    }
    bool mantissa = false;
    while (c == '0') {
      if (!mantissa) {
        append('0');
        mantissa = true;
      }
      c = buffer.snextc();
    }
    bool point = false;
    bool exponent = false;
    while (c != eof) {
      if (c >= '0' && c <= '9') {
        append(char(c));
        mantissa = true;
      } else if (c == '.' && !point && !exponent) {
        append('.');
        point = true;
      } else if ((c == 'e' || c == 'E') && !exponent && mantissa) {
        append('e');
        exponent = true;
        c = buffer.snextc();
        if (c == '+' || c == '-')
          append(char(c));
        else
          continue;
      } else
        break;
      c = buffer.snextc();
    }

    // the conversion the standard extraction uses, in the C locale whatever
    // the process's C locale is
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    char* end = nullptr;
    double v = strtod_l(text.c_str(), &end, cLocale);
    ios::iostate state = c == eof ? ios::eofbit : ios::goodbit;
    if (text.empty() || end != text.c_str() + text.size()) {
      v = 0;
      state |= ios::failbit;
    } else if (v == numeric_limits<double>::infinity()) {
      v = numeric_limits<double>::max();
      state |= ios::failbit;
    } else if (v == -numeric_limits<double>::infinity()) {
      v = -numeric_limits<double>::max();
      state |= ios::failbit;
    }
    value = v;
    stream.setstate(state);
  }

  bool
  UTCDate::IsLeapYear(const int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  }

  int
  UTCDate::NumberOfDaysInMonth(const int year, const int month) {
    switch (month) {
      case eJan:
      case eMar:
      case eMay:
      case eJul:
      case eAug:
      case eOct:
      case eDec:
        return 31;
      case eApr:
      case eJun:
      case eSep:
      case eNov:
        return 30;
      case eFeb:
        return IsLeapYear(year) ? 29 : 28;
      default:
        return 0;
    }
  }

}  // namespace utl
