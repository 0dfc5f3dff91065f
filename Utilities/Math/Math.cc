/*
 * Evaluates the special functions through a few shared pieces. LogGamma supplies the normalising
 * factor of the incomplete beta and gamma functions, which multiply it by a series or continued
 * fraction that converges quickly for the given x, or take one minus the complementary function.
 * The public gamma functions check their arguments first, because the helpers in the unnamed
 * namespace do not. PropagateAxisErrors stands apart: it is plain linear error propagation. No
 * state is kept between calls.
 */
#include <utl/ErrorLogger.h>
#include <utl/Math.h>

#include <cmath>

namespace utl {

  namespace {

    // The continued fractions replace a vanishing denominator by this, and stop
    // when a step changes the value by less than kFractionAccuracy.
    constexpr double kTiny = 1e-30;
    constexpr double kFractionAccuracy = 3e-7;
    constexpr int kMaxRounds = 100;

    inline double
    AvoidZero(const double d) {
      // The replacement is positive for a tiny negative d too. It keeps the reciprocals finite, at
      // most 1e30 in size, so the recurrence can go on.
      return std::fabs(d) < kTiny ? kTiny : d;
    }

    // e^-x x^a / Γ(a), the factor common to both forms of P and Q.
    inline double
    GammaPrefactor(const double a, const double x) {
      // The factors are combined as logarithms, since x^a and Γ(a) could each overflow although
      // their quotient is moderate.
      return std::exp(a * std::log(x) - x - LogGamma(a));
    }

    // P(a, x) by its series, for a > 0 and x > 0.
    double
    GammaPSeries(const double a, const double x) {
      double ap = a;
      double del = 1 / a;
      double sum = del;
      for (int i = 0; i < kMaxRounds; ++i) {
        ap += 1;
        del *= x / ap;
        sum += del;
        // Stops once the last term is below 1e-12 of the sum. For a = 1 and x = 1 the terms 1,
        // 1/2, 1/6, ... add up to e - 1, and the prefactor 1/e gives P = 0.632.
        if (std::fabs(sum) * 1e-12 > std::fabs(del)) return sum * GammaPrefactor(a, x);
      }
      ERROR("Too many iterations in function IncompleteGammaPSeries()");
      return 0;
    }

    // Q(a, x) by its continued fraction (modified Lentz), for a > 0 and x > 0.
    double
    GammaQContinuedFraction(const double a, const double x) {
      double b = x + 1 - a;
      // The huge start makes an / c negligible in the first round, so c begins there as b alone.
      double c = 1 / kTiny;
      double d = 1 / b;
      double h = d;
      bool converged = false;
      for (int i = 1; i <= kMaxRounds && !converged; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = 1 / AvoidZero(an * d + b);
        c = AvoidZero(b + an / c);
        const double del = d * c;
        h *= del;
        converged = std::fabs(del - 1) < kFractionAccuracy;
      }
      if (!converged) ERROR("Too many iterations in function IncompleteGammaPCF()");
      // Without convergence the last value of h is still used, after the error has been logged.
      return GammaPrefactor(a, x) * h;
    }

    // The series converges in few terms below a + 1 and the fraction above,
    // where its first denominator x + 1 - a cannot vanish.
    inline bool
    UseGammaSeries(const double a, const double x) {
      return x < a + 1;
    }

  }  // namespace

  double
  LogGamma(const double x) {
    const double s = 1.000000000190015 + 76.18009172947146 / (x + 1) - 86.50532032941678 / (x + 2) +
                     24.01409824083091 / (x + 3) - 1.231739572450155 / (x + 4) +
                     0.001208650973866179 / (x + 5) - 5.395239384953e-06 / (x + 6);
    // The sum s belongs to Γ(x + 1), and the division by x brings it back to Γ(x). At x = 1, s is
    // about 16.01 and the two parts, both about 3.69, cancel to ln Γ(1) = 0.
    return std::log(2.5066282746310007 * s / x) - ((x + 5.5) - (x + 0.5) * std::log(x + 5.5));
  }

  double
  BetaCF(const double a, const double b, const double x) {
    const double qab = a + b;
    const double qap = a + 1;
    const double qam = a - 1;
    double c = 1;
    double d = 1 / AvoidZero(1 - qab * x / qap);
    double h = d;
    for (int m = 1; m <= kMaxRounds; ++m) {
      const int m2 = 2 * m;
      // Each round applies two coefficients of the fraction, the even one here and the odd one
      // below. Convergence is judged on the odd step alone.
      double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
      d = 1 / AvoidZero(1 + aa * d);
      c = AvoidZero(1 + aa / c);
      h *= d * c;
      aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
      d = 1 / AvoidZero(1 + aa * d);
      c = AvoidZero(1 + aa / c);
      const double del = d * c;
      h *= del;
      if (std::fabs(del - 1) < kFractionAccuracy) return h;
    }
    ERROR("Too many iterations in BetaCF()");
    return h;
  }

  double
  IncompleteBeta(const double a, const double b, const double x) {
    if (x < 0 || x > 1) ERROR("Bad x in routine incompleteBeta");
    // At the end points the factor is set to 0 without taking log(0). For positive a and b the
    // returns below then give exactly 0 at x = 0 and 1 at x = 1.
    const double bt = (x == 0 || x == 1) ? 0
                                         : std::exp(LogGamma(a + b) - LogGamma(a) - LogGamma(b) +
                                                    a * std::log(x) + b * std::log(1 - x));
    // The fraction converges fast below this bound; above it I_x(a, b) = 1 - I_(1-x)(b, a) is
    // used, and bt is the same for both. With a = 2 and b = 3 the bound is 3/7, so x = 0.6
    // evaluates BetaCF(3, 2, 0.4).
    if (x < (a + 1) / (a + b + 2)) return bt * BetaCF(a, b, x) / a;
    return 1 - bt * BetaCF(b, a, 1 - x) / b;
  }

  double
  IncompleteGammaPSeries(const double a, const double x) {
    if (x == 0) return 0;
    if (x < 0) {
      ERROR("x less than 0 in function IncompleteGammaPSeries()");
      return 0;
    }
    if (a <= 0) {
      ERROR("Invalid arguments in function IncompleteGammaP()");
      return 0;
    }
    return UseGammaSeries(a, x) ? GammaPSeries(a, x) : 1 - GammaQContinuedFraction(a, x);
  }

  double
  IncompleteGammaPCF(const double a, const double x) {
    if (x < 0 || a <= 0) {
      ERROR("Invalid arguments in function IncompleteGammaP()");
      return 0;
    }
    // x = 0 needs no special case: the logarithm in the prefactor is minus infinity, P becomes 0
    // and Q is 1.
    return UseGammaSeries(a, x) ? 1 - GammaPSeries(a, x) : GammaQContinuedFraction(a, x);
  }

  void
  PropagateAxisErrors(const boost::tuple<double, double, double>& u_v_w,
                      const boost::tuple<double, double, double>& sigma_u2_uv_v2,
                      double& thetaError, double& phiError, double& thetaPhiCorrelation) {
    const double u = u_v_w.get<0>();
    const double v = u_v_w.get<1>();
    const double w = u_v_w.get<2>();
    const double vuu = sigma_u2_uv_v2.get<0>();
    const double vuv = sigma_u2_uv_v2.get<1>();
    const double vvv = sigma_u2_uv_v2.get<2>();
    const double u2 = u * u;
    const double v2 = v * v;
    const double uv = u * v;
    // s is the squared sine of the zenith angle. It and w are divisors below, so a horizontal
    // direction is excluded as well as a vertical one. For (0.6, 0, 0.8) with both variances 1e-4
    // and no covariance, the errors are 0.01/0.8 = 0.0125 in zenith and 0.006/0.36 = 0.0167 in
    // azimuth.
    const double s = u2 + v2;
    thetaError = std::sqrt((vuu * u2 + vvv * v2 + 2 * uv * vuv) / s) / w;
    phiError = std::sqrt(vuu * v2 + vvv * u2 - 2 * uv * vuv) / s;
    thetaPhiCorrelation =
        (-uv * vuu + (u2 - v2) * vuv + uv * vvv) / (std::pow(s, 1.5) * w * thetaError * phiError);
  }

}  // namespace utl
