#include "TableLookup.h"

#include <boost/format.hpp>
#include <numeric>

namespace utl::tablelookup {

  std::string
  OutOfRangeMessage(const std::vector<double>& a, const double x) {
    return (boost::format("Value x=%.10f is out of table bounds [%.10f, %.12f].") % x % a.front() %
            a.back())
        .str();
  }

  std::vector<std::size_t>
  SortOrder(const std::vector<double>& x) {
    // NaN sorts last, so that the comparison stays a strict weak ordering
    // whatever the input holds.
    const auto less = [](const double a, const double b) {
      return a < b || (!std::isnan(a) && std::isnan(b));
    };
    if (std::is_sorted(x.begin(), x.end(), less)) return {};
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(
        order.begin(), order.end(),
        [&x, &less](const std::size_t a, const std::size_t b) { return less(x[a], x[b]); });
    return order;
  }

}  // namespace utl::tablelookup
