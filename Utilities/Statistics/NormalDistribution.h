// The standard normal distribution: its cumulative distribution and quantile.
// InverseNormalCDF refines Acklam's rational approximation (relative error
// below 1.15e-9) by one Halley step, to about 1e-15 (2e-9 for a subnormal p,
// where the step cannot be taken). p outside [0, 1] or not-a-number logs "Bad p
// in routine InverseNormalCDF" at error severity and gives not-a-number.
#ifndef _utl_NormalDistribution_h_
#define _utl_NormalDistribution_h_

#include <cmath>

namespace utl {

  inline double
  NormalCDF(const double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.));
  }

  double InverseNormalCDF(const double p);

}  // namespace utl

#endif
