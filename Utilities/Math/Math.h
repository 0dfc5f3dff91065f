// Special functions without state: the logarithm of the gamma function (the
// six-term Lanczos series, absolute error about 2e-10), the regularised
// incomplete beta and gamma functions (continued fractions good to 3e-7, the
// gamma series to 1e-12), and the zenith and azimuth errors of a direction.
// On bad arguments and when an iteration does not settle they log at error
// severity and return the fallback each function names; they never throw.
#ifndef _utl_Math_h_
#define _utl_Math_h_

#include <boost/tuple/tuple.hpp>

namespace utl {

  // ln Γ(x) for x > 0.
  double LogGamma(const double x);

  // The continued fraction of the incomplete beta function (modified Lentz,
  // at most 100 rounds, else "Too many iterations in BetaCF()").
  double BetaCF(const double a, const double b, const double x);

  // The regularised incomplete beta function I_x(a, b); x outside [0, 1] logs
  // "Bad x in routine incompleteBeta" and gives not-a-number.
  double IncompleteBeta(const double a, const double b, const double x);

  // The regularised lower incomplete gamma function P(a, x), by its series
  // where that converges fast (x < a + 1) and as 1 - Q beyond. x < 0 or a <= 0
  // log and give 0, as does a series that needs more than 100 terms (a in the
  // thousands with x close to a).
  double IncompleteGammaPSeries(const double a, const double x);

  // The regularised upper incomplete gamma function Q(a, x) = 1 - P(a, x), by
  // its continued fraction where that converges fast (x >= a + 1) and as 1 - P
  // below. x < 0 or a <= 0 log and give 0.
  double IncompleteGammaPCF(const double a, const double x);

  // Zenith and azimuth errors and their correlation from the direction cosines
  // (u, v, w), w the cosine of the zenith angle, and the variances of u and v
  // with their covariance (Vuu, Vuv, Vvv). The direction must not be vertical.
  void PropagateAxisErrors(const boost::tuple<double, double, double>& u_v_w,
                           const boost::tuple<double, double, double>& sigma_u2_uv_v2,
                           double& thetaError, double& phiError, double& thetaPhiCorrelation);

}  // namespace utl

#endif
