#include <utl/ErrorLogger.h>
#include <utl/NormalDistribution.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace utl {

  namespace {

    // Acklam's coefficients: central numerator (in r²), central denominator,
    // tail numerator and tail denominator, highest power first.
    constexpr double kA[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                             1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double kB[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                             6.680131188771972e+01, -1.328068155288572e+01};
    constexpr double kC[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                             -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double kD[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                             3.754408661907416e+00};

    constexpr double kCentralLimit = 0.02425;

    // The quantile of q <= 1/2, before refinement.
    inline double
    LowerQuantileApproximation(const double q) {
      if (q > kCentralLimit) {
        const double r = q - 0.5;
        const double r2 = r * r;
        return (((((kA[0] * r2 + kA[1]) * r2 + kA[2]) * r2 + kA[3]) * r2 + kA[4]) * r2 + kA[5]) *
               r / (((((kB[0] * r2 + kB[1]) * r2 + kB[2]) * r2 + kB[3]) * r2 + kB[4]) * r2 + 1);
      }
      const double t = std::sqrt(-2 * std::log(q));
      return (((((kC[0] * t + kC[1]) * t + kC[2]) * t + kC[3]) * t + kC[4]) * t + kC[5]) /
             ((((kD[0] * t + kD[1]) * t + kD[2]) * t + kD[3]) * t + 1);
    }

  }  // namespace

  double
  InverseNormalCDF(const double p) {
    if (!(p >= 0 && p <= 1)) {
      ERROR("Bad p in routine InverseNormalCDF");
      return std::numeric_limits<double>::quiet_NaN();
    }
    if (p == 0) return -std::numeric_limits<double>::infinity();
    if (p == 1) return std::numeric_limits<double>::infinity();

    // The lower tail is worked on for both halves: 1 - p is exact for p >= 1/2,
    // and the cumulative distribution is relatively accurate only there.
    const double q = std::min(p, 1 - p);
    double x = LowerQuantileApproximation(q);
    // One step of Halley's method on the residual e = NormalCDF(x) - q. In the
    // central region it is taken as erf(x/√2)/2 - (q - 1/2), where q - 1/2 is
    // exact once it is small: the plain difference of two numbers near 1/2
    // would lose the relative accuracy of a small x, leaving it worse than the
    // start.
    const double e =
        q > kCentralLimit ? 0.5 * std::erf(x / std::sqrt(2.)) - (q - 0.5) : NormalCDF(x) - q;
    const double u = e * 2.5066282746310002 * std::exp(x * x / 2);
    // Below about 1e-308 exp(x²/2) overflows, and the residual has lost its
    // digits to the subnormal q anyway: the start is the better value there.
    if (std::isfinite(u)) x = x - u / (1 + x * u / 2);
    return p <= 0.5 ? x : -x;
  }

}  // namespace utl
