#include "TableLookup.h"

#include <boost/format.hpp>

namespace utl::tablelookup {

  std::string
  OutOfRangeMessage(const std::vector<double>& a, const double x) {
    return (boost::format("Value x=%.10f is out of table bounds [%.10f, %.12f].") % x % a.front() %
            a.back())
        .str();
  }

}  // namespace utl::tablelookup
