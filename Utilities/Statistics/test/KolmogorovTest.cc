#include <gtest/gtest.h>
#include <utl/Kolmogorov.h>

#include <cmath>

using namespace utl;

namespace {

  // The distance at which the statistic reaches λ for a sample of n.
  double
  Distance(const double n, const double lambda) {
    const double r = std::sqrt(n);
    return lambda / (r + 0.12 + 0.11 / r);
  }

  TEST(KolmogorovProbability, GivesKnownSignificances) {
    EXPECT_NEAR(KolmogorovProbability(10.0, 0.3), 0.27526886726742134, 1e-15);

    // the tabulated critical values of the Kolmogorov distribution, given to
    // five digits (hence the tolerance)
    struct Case {
      double fLambda;
      double fSignificance;
    };
    const Case cases[] = {
        {1.22385, 0.10}, {1.35810, 0.05}, {1.62762, 0.01}, {1.73082, 0.005}, {1.94947, 0.001},
    };
    for (const Case& c : cases)
      for (const double n : {20., 500.})
        EXPECT_NEAR(KolmogorovProbability(n, Distance(n, c.fLambda)), c.fSignificance, 1e-5)
            << "lambda = " << c.fLambda << ", n = " << n;
  }

  // With no distance the series does not settle; the significance is 1, not
  // twice an unsettled partial sum.
  TEST(KolmogorovProbability, NeverExceedsOne) {
    EXPECT_EQ(KolmogorovProbability(10.0, 0), 1);
    EXPECT_EQ(KolmogorovProbability(25, 0.), 1);
    EXPECT_EQ(KolmogorovProbability(3, 4, 0.), 1);
    double previous = 1;
    for (double d = 1e-6; d < 2; d *= 1.1) {
      const double p = KolmogorovProbability(50.0, d);
      EXPECT_LE(p, 1) << d;
      // up to the rounding of a settled sum near 1
      EXPECT_LE(p, previous + 1e-15) << "falls with the distance, d = " << d;
      EXPECT_GE(p, 0) << d;
      previous = p;
    }
    EXPECT_LT(KolmogorovProbability(50.0, 2), 1e-150);
    EXPECT_EQ(KolmogorovProbability(50.0, 10), 0);
  }

  TEST(KolmogorovProbability, IsNotANumberForMeaninglessArguments) {
    EXPECT_TRUE(std::isnan(KolmogorovProbability(10.0, std::nan(""))));
    // a negative size has no square root
    EXPECT_TRUE(std::isnan(KolmogorovProbability(-10.0, 0.1)));
  }

  TEST(KolmogorovProbability, IntegerFormsUseTheEffectiveSize) {
    EXPECT_EQ(KolmogorovProbability(40, 0.2), KolmogorovProbability(40.0, 0.2));
    EXPECT_EQ(KolmogorovProbability(30, 60, 0.2), KolmogorovProbability(20.0, 0.2));
    // n1·n2 is taken in floating point: it would overflow an int
    EXPECT_EQ(KolmogorovProbability(100000, 100000, 0.003), KolmogorovProbability(50000.0, 0.003));
  }

}  // namespace
