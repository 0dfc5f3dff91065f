#include <utl/ErrorLogger.h>
#include <utl/Moyal.h>

#include <cmath>
#include <limits>

namespace utl {

  namespace {

    constexpr int kMaxRounds = 30;

    // λ about the maximum, from the expansion of λ + e^-λ = t in s = ±sqrt(2(t - 1)).
    template <int branch>
    double
    InverseMoyalBranchPointExpansion(const double t) {
      const double s = branch * std::sqrt(2 * (t - 1));
      return s + s * s * 0.16666666666666666 + s * s * s * 0.027777777777777776 +
             s * s * s * s * 0.003703703703703704;
    }

    // Far from the maximum the root is about t (branch 1) or -ln t (branch -1).
    // The expansion leaves the basin of the negative root at about t = 21.7,
    // so branch -1 switches well before.
    template <int branch>
    double
    InverseMoyalApproximation(const double t) {
      if constexpr (branch == 1) return t > 4.2 ? t : InverseMoyalBranchPointExpansion<1>(t);
      return t > 21 ? -std::log(t) : InverseMoyalBranchPointExpansion<-1>(t);
    }

  }  // namespace

  template <int branch>
  requires InverseMoyalBranch<branch>
  double
  InverseMoyal(const double y, const double epsilon) {
    const double t = -2 * std::log(y);
    // also refuses a not-a-number y
    if (!(y > 0) || !(t >= 1)) return std::numeric_limits<double>::quiet_NaN();
    // the first Newton step would divide 0 by 0 at the maximum
    if (t == 1) return 0;

    double lambda = InverseMoyalApproximation<branch>(t);
    for (int i = 0; i < kMaxRounds; ++i) {
      const double e = std::exp(-lambda);
      const double d = (lambda + e - t) / (1 - e);
      lambda -= d;
      if (std::fabs(d) < epsilon * std::fabs(lambda)) return lambda;
    }
    WARNING("convergence not reached.");
    return lambda;
  }

  template double InverseMoyal<1>(const double y, const double epsilon);
  template double InverseMoyal<-1>(const double y, const double epsilon);

}  // namespace utl
