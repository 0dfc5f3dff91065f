#include <tst/Validatrix.h>
#include <tst/Verify.h>
#include <utl/Test.h>
#include <utl/TovraException.h>

#include <boost/lexical_cast.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>

using namespace std;
using utl::DoesNotComputeException;

namespace tst::Validatrix {

  int
  CompareType(const char c) {
    switch (c) {
      case 'e':
        return eEqual;
      case 'a':
        return eAbsolute;
      case 'r':
        return eRelative;
      default:
        return -1;
    }
  }

  string
  BeLabel(const string& label) {
    // A label with a blank inside, or an empty one, would be read back as a
    // different number of words and shift every following record.
    string word = label.empty() ? string("_") : label;
    for (char& c : word)
      if (utl::IsSpace(c)) c = '_';
    return "\nt " + word + '\n';
  }

  void
  Unpack::Clear() {
    fType = -1;
    fCompareType = -1;
    fN = 0;
    fTolerance = -1;
    fItems.clear();
  }

  bool
  Unpack::Tag(const string& tag) {
    Clear();

    string::size_type pos = 0;
    while (pos < tag.size() && utl::IsSpace(tag[pos])) ++pos;
    if (pos == tag.size()) return false;

    const char type = tag[pos++];
    if (type == 't') {
      if (pos != tag.size()) return false;
      fType = type;
      fCompareType = eEqual;
      fN = 1;
      fTolerance = 0;
      return true;
    }
    if (type != 'd' && type != 'i' && type != 'u') return false;

    if (pos == tag.size()) return false;
    char c = tag[pos++];
    size_t n = 1;
    if (c == '[') {
      // digits only: no sign, no blanks, no overflow
      const char* const begin = tag.data() + pos;
      const char* const end = tag.data() + tag.size();
      if (begin == end || *begin < '0' || *begin > '9') return false;
      const auto [next, ec] = from_chars(begin, end, n);
      if (ec != errc() || !n) return false;
      pos = next - tag.data();
      if (pos == tag.size() || tag[pos++] != ']') return false;
      if (pos == tag.size()) return false;
      c = tag[pos++];
    }
    const int compareType = CompareType(c);
    if (compareType < 0) return false;

    double tolerance = kDefaultTolerance;
    if (pos < tag.size()) {
      if (tag[pos++] != '@') return false;
      const char* const begin = tag.data() + pos;
      const char* const end = tag.data() + tag.size();
      if (begin == end) return false;
      const auto [next, ec] = from_chars(begin, end, tolerance);
      // the whole rest must be the number; NaN fails the comparison as well
      if (ec != errc() || next != end || !(tolerance >= 0)) return false;
    }

    fType = type;
    fCompareType = compareType;
    fN = n;
    fTolerance = tolerance;
    return true;
  }

  template <typename T>
  bool
  Unpack::Compare(const T& value1, const T& value2) const {
    switch (fCompareType) {
      case eEqual:
        return Verify<utl::Equal>(value1, value2);
      case eAbsolute:
        return Verify<utl::CloseAbs>(value1, value2, fTolerance);
      case eRelative:
        return Verify<utl::CloseRel>(value1, value2, fTolerance);
      default:
        return false;
    }
  }

  bool
  Unpack::Compare(const string& item1, const string& item2) const {
    try {
      switch (fType) {
        case 'd':
          return Compare(boost::lexical_cast<double>(item1), boost::lexical_cast<double>(item2));
        case 'i':
          return Compare(boost::lexical_cast<int64_t>(item1), boost::lexical_cast<int64_t>(item2));
        case 'u':
          return Compare(boost::lexical_cast<uint64_t>(item1),
                         boost::lexical_cast<uint64_t>(item2));
        case 't':
          return Verify<utl::Equal>(item1, item2);
        default:
          return false;
      }
    } catch (const boost::bad_lexical_cast&) {
      // a word that is not a number of the record's type is a mismatch of the
      // streams, not a fault of the program reading them
      cerr << "Failure: cannot read \"" << item1 << "\" and \"" << item2 << "\" as values of type "
           << fType << endl;
      return false;
    }
  }

  bool
  Unpack::operator==(const Unpack& u) const {
    if (fType != u.fType || fCompareType != u.fCompareType || fN != u.fN) return false;

    if (fTolerance != u.fTolerance)
      cerr << " Unpack::operator== WARNING: tolerance mismatch at label "
           << (fItems.empty() ? string() : fItems.front()) << ", fTolerance = " << fTolerance
           << " u.fTolerance = " << u.fTolerance << endl;

    if (fItems.size() != u.fItems.size()) return false;
    for (vector<string>::size_type i = 0; i < fItems.size(); ++i)
      if (!Compare(fItems[i], u.fItems[i])) return false;
    return true;
  }

  istream&
  operator>>(istream& is, Unpack& u) {
    u.Clear();
    string word;
    if (!(is >> word)) return is;
    if (!u.Tag(word)) throw DoesNotComputeException("Failed to process tag!");
    // The items are read one by one: the count comes from the stream and must
    // not decide how much memory is taken before the items are there.
    const size_t n = u.GetN();
    for (size_t i = 0; i < n; ++i) {
      if (!(is >> word)) throw DoesNotComputeException("Premature end of file!");
      u.PushBack(word);
    }
    return is;
  }

  bool
  Compare(istream& is1, istream& is2, const bool failOnFirst) {
    Unpack u1;
    Unpack u2;
    // both reads are made before the check, as in the loop below
    const bool ok1 = bool(is1 >> u1);
    const bool ok2 = bool(is2 >> u2);
    if (!ok1 || !ok2) throw DoesNotComputeException("Premature end of file!");

    bool result = true;
    string label;
    if (u1.IsLabel()) label = u1.GetLabel();

    for (;;) {
      if (u1 != u2) {
        cerr << "Validation failure encountered after label \"" << label << '"' << endl;
        if (failOnFirst) return false;
        result = false;
      }
      const bool more1 = bool(is1 >> u1);
      const bool more2 = bool(is2 >> u2);
      // The streams match only if they run out of records together; the state
      // of the end-of-input flag alone cannot tell, because reading a last
      // word without a trailing newline sets it as well.
      if (!more1 || !more2) return result && !more1 && !more2;
      if (u1.IsLabel()) label = u1.GetLabel();
    }
  }

}  // namespace tst::Validatrix
