#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/NormalDistribution.h>

#include <boost/math/special_functions/erf.hpp>
#include <cmath>
#include <limits>
#include <vector>

using namespace utl;

namespace {

  class InverseNormalCDFTest : public LogCaptureTest {};

  const double kInf = std::numeric_limits<double>::infinity();

  // The quantile of p from boost.math, accurate in both halves.
  double
  ReferenceQuantile(const double p) {
    return p <= 0.5 ? -std::sqrt(2.) * boost::math::erfc_inv(2 * p)
                    : std::sqrt(2.) * boost::math::erfc_inv(2 * (1 - p));
  }

  TEST(NormalCDF, GivesKnownValues) {
    struct Case {
      double fX;
      double fExpected;
    };
    const Case cases[] = {
        {0, 0.5},
        {1, 0.8413447460685429},
        {-1, 0.15865525393145707},
        {1.959963984540054, 0.975},
        {-5, 2.866515718791939e-07},
    };
    // the rounding of x/√2 is amplified by x² in the tail
    for (const Case& c : cases)
      EXPECT_NEAR(NormalCDF(c.fX), c.fExpected, 2e-16 * (1 + c.fX * c.fX) * c.fExpected) << c.fX;
    EXPECT_EQ(NormalCDF(-kInf), 0);
    EXPECT_EQ(NormalCDF(kInf), 1);
  }

  TEST_F(InverseNormalCDFTest, GivesKnownQuantiles) {
    EXPECT_EQ(InverseNormalCDF(0.5), 0);
    EXPECT_NEAR(InverseNormalCDF(0.975), 1.959963984540054, 1e-15 * 1.96);
    EXPECT_NEAR(InverseNormalCDF(0.025), -1.95996398454005, 1e-14);
    EXPECT_NEAR(InverseNormalCDF(0.8413447460685429), 1, 1e-15);
    EXPECT_EQ(InverseNormalCDF(0), -kInf);
    EXPECT_EQ(InverseNormalCDF(1), kInf);
    EXPECT_EQ(GetLog(), "");
  }

  // After the Halley step the quantile is within a few ulps, from the deep
  // lower tail through the centre (where p - 1/2 is tiny) to p = 1 - 2^-53.
  TEST_F(InverseNormalCDFTest, MatchesBoostWithinAFewUlps) {
    std::vector<double> ps;
    for (double p = 1e-307; p < 0.5; p *= 1.01) ps.push_back(p);
    for (double d = 1e-300; d < 0.5; d *= 1.05) {
      ps.push_back(0.5 - d);
      ps.push_back(0.5 + d);
    }
    for (double d = 1.1e-16; d < 0.5; d *= 1.01) ps.push_back(1 - d);
    double worst = 0;
    double worstP = 0;
    for (const double p : ps) {
      const double reference = ReferenceQuantile(p);
      const double error = std::fabs(InverseNormalCDF(p) - reference) / std::fabs(reference);
      if (!(error <= worst)) {
        worst = error;
        worstP = p;
      }
    }
    EXPECT_LE(worst, 1e-15) << "worst at p = " << worstP;
    EXPECT_EQ(GetLog(), "");
  }

  // There exp(x²/2) overflows and the start is returned unrefined; it is
  // beyond the range its error bound of 1.15e-9 was made for, but within 2e-9.
  TEST_F(InverseNormalCDFTest, IsFiniteForSubnormalProbabilities) {
    for (const double p : {2e-308, 1e-310, 1e-315, 1e-320, 5e-324}) {
      const double x = InverseNormalCDF(p);
      EXPECT_NEAR(x, ReferenceQuantile(p), 2e-9 * std::fabs(x)) << p;
    }
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(InverseNormalCDFTest, LogsAProbabilityOutsideTheUnitInterval) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double p : {-0.1, 1.5, -kInf, kInf, nan}) {
      ClearLog();
      EXPECT_TRUE(std::isnan(InverseNormalCDF(p))) << p;
      EXPECT_EQ(GetLog(), "Bad p in routine InverseNormalCDF\n") << p;
    }
  }

}  // namespace
