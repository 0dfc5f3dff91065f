#ifndef _tst_Validatrix_h_
#define _tst_Validatrix_h_

// Validation streams: whitespace-separated records, each a tag and its items.
// A tag is "t" (one label word follows) or type letter d/i/u, an optional count
// "[N]", a compare letter e/a/r and an optional "@tolerance" (default 1e-6).
// Compare() reads two streams record by record, reports every mismatch on
// standard error with the last label seen, and is true only when all records
// match and both streams end together. Malformed input throws DoesNotComputeException.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace tst::Validatrix {

  enum CompareType { eEqual = 0, eAbsolute = 1, eRelative = 2 };

  constexpr double kDefaultTolerance = 1e-6;

  // the CompareType of a compare letter, -1 for any other character
  int CompareType(const char c);

  // a label record on a line of its own; whitespace in the label becomes '_',
  // an empty label is written as "_", so that the record always has one word
  std::string BeLabel(const std::string& label);

  // One parsed record.
  class Unpack {
  public:
    Unpack() { Clear(); }

    void Clear();

    // parse a tag word; false when it is malformed
    bool Tag(const std::string& tag);

    // compares the items of two records of the same kind, each failing pair
    // written to standard error
    bool operator==(const Unpack& u) const;
    bool
    operator!=(const Unpack& u) const {
      return !operator==(u);
    }

    std::size_t
    GetN() const {
      return fN;
    }
    void
    PushBack(const std::string& item) {
      fItems.push_back(item);
    }
    bool
    IsLabel() const {
      return fType == 't';
    }
    const std::string&
    GetLabel() const {
      return fItems.front();
    }

  private:
    bool Compare(const std::string& item1, const std::string& item2) const;

    template <typename T>
    bool Compare(const T& value1, const T& value2) const;

    char fType;
    int fCompareType;
    std::size_t fN;
    double fTolerance;
    std::vector<std::string> fItems;
  };

  // reads one record; a failed stream (end of input) is returned as it is
  std::istream& operator>>(std::istream& is, Unpack& u);

  bool Compare(std::istream& is1, std::istream& is2, const bool failOnFirst);

}  // namespace tst::Validatrix

#endif
