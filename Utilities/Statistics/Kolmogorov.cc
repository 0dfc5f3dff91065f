#include <utl/Kolmogorov.h>

#include <algorithm>
#include <cmath>

namespace utl {

  double
  KolmogorovProbability(const double effectiveN, const double kolmogorovDistance) {
    constexpr int kMaxTerms = 49;
    const double r = std::sqrt(effectiveN);
    const double lambda = (r + 0.12 + 0.11 / r) * kolmogorovDistance;
    double sum = 0;
    double sign = 1;
    for (int j = 1; j <= kMaxTerms; ++j) {
      const double previous = sum;
      sum += sign * std::exp(-2 * j * j * lambda * lambda);
      if (sum == previous) break;
      sign = -sign;
    }
    // The partial sums of an unsettled series exceed 1/2. In this order a
    // not-a-number sum stays one.
    return std::min(2 * sum, 1.);
  }

  double
  KolmogorovProbability(const int n1, const int n2, const double kolmogorovDistance) {
    return KolmogorovProbability(double(n1) * double(n2) / (n1 + n2), kolmogorovDistance);
  }

  double
  KolmogorovProbability(const int n, const double kolmogorovDistance) {
    return KolmogorovProbability(double(n), kolmogorovDistance);
  }

}  // namespace utl
