#ifndef _utl_TableLookup_h_
#define _utl_TableLookup_h_

// The lookup pieces that the real and the complex tabulated functions share,
// so that both sort, search, clamp, refuse duplicates and word their range
// failure alike: abscissae in a std::vector<double>, ascending as far as the
// searches are concerned. Nothing here logs or throws; the callers do.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace utl::tablelookup {

  // Two abscissae closer than this are the same point for PushBack. It is
  // the double with the bit pattern 0x37F0000010000010.
  inline constexpr double kSameX = std::bit_cast<double>(std::uint64_t(0x37F0000010000010));

  // Whether x repeats the last abscissa of a table for PushBack.
  inline bool
  IsSameX(const double last, const double x) {
    return std::abs(last - x) < kSameX;
  }

  // The standard halving searches: their probes never leave [begin, end), so
  // an unsorted table or a NaN gives some position in [0, n] and never a read
  // outside the array. Their branches are well predicted in the frequent
  // monotonic sweeps, where a branch-free search measured twice as slow.
  inline std::size_t
  UpperBound(const std::vector<double>& a, const double x) {
    return std::upper_bound(a.begin(), a.end(), x) - a.begin();
  }

  inline std::size_t
  LowerBound(const std::vector<double>& a, const double x) {
    return std::lower_bound(a.begin(), a.end(), x) - a.begin();
  }

  // For a table of at least two points: moves an x outside the table by less
  // than tolerance times the end interval onto that end and returns true;
  // returns false for an x further out or not a number.
  inline bool
  ClampToRange(const std::vector<double>& a, const double tolerance, double& x) {
    const std::size_t n = a.size();
    const double front = a.front();
    const double back = a.back();
    // r >= 0 holds for every ascending table; it fails only when the end
    // interval is not ascending, where a tolerance has no meaning.
    if (x < front) {
      const double r = (front - x) / (a[1] - front);
      if (r >= 0 && tolerance > r) {
        x = front;
        return true;
      }
      return false;
    }
    if (x > back) {
      const double r = (x - back) / (back - a[n - 2]);
      if (r >= 0 && tolerance > r) {
        x = back;
        return true;
      }
      return false;
    }
    return !std::isnan(x);
  }

  // The text of an x outside a non-empty table, with the table's ends.
  std::string OutOfRangeMessage(const std::vector<double>& a, double x);

  // The order that sorts x ascending, stably (equal abscissae keep their
  // order, NaN goes last); empty when x is sorted already.
  std::vector<std::size_t> SortOrder(const std::vector<double>& x);

  // Rearranges a so that a[i] becomes the old a[order[i]].
  template <typename T>
  void
  Permute(std::vector<T>& a, const std::vector<std::size_t>& order) {
    std::vector<T> permuted;
    permuted.reserve(a.size());
    for (const auto i : order) permuted.push_back(a[i]);
    a.swap(permuted);
  }

}  // namespace utl::tablelookup

#endif
