#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/Math.h>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/tuple/tuple.hpp>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace utl;

namespace {

  class SpecialFunctionTest : public LogCaptureTest {};

  // The six-term series has a relative error of Γ, so an absolute one of
  // ln Γ, of about 2e-10; far out ln Γ is large and its rounding counts.
  TEST(LogGamma, MatchesBoostFromSmallToLargeArguments) {
    for (double x = 1e-6; x < 1e6; x *= 1.02) {
      const double reference = boost::math::lgamma(x);
      EXPECT_NEAR(LogGamma(x), reference, 2e-10 * std::max(1., std::fabs(reference))) << x;
    }
  }

  TEST(LogGamma, GivesKnownValues) {
    EXPECT_NEAR(LogGamma(1), 0, 1e-10);
    EXPECT_NEAR(LogGamma(2), 0, 1e-10);
    EXPECT_NEAR(LogGamma(0.5), std::log(std::sqrt(M_PI)), 1e-10);
    // ln 9! = ln 362880
    EXPECT_NEAR(LogGamma(10), std::log(362880.), 1e-10);
  }

  // The continued fraction stops once a step changes it by less than 3e-7.
  TEST_F(SpecialFunctionTest, IncompleteBetaMatchesBoost) {
    const std::vector<double> shapes = {0.2, 0.5, 1, 2.5, 7, 30, 150};
    for (const double a : shapes)
      for (const double b : shapes)
        for (double x = 0; x <= 1; x += 1. / 64) {
          const double reference = boost::math::ibeta(a, b, x);
          EXPECT_NEAR(IncompleteBeta(a, b, x), reference, 1e-6 * reference)
              << "a = " << a << ", b = " << b << ", x = " << x;
        }
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(SpecialFunctionTest, IncompleteBetaGivesItsEdgeValues) {
    for (const double a : {0.5, 1., 4.})
      for (const double b : {0.5, 1., 4.}) {
        EXPECT_EQ(IncompleteBeta(a, b, 0), 0) << a << ", " << b;
        EXPECT_EQ(IncompleteBeta(a, b, 1), 1) << a << ", " << b;
      }
    for (double x = 0; x <= 1; x += 0.125) EXPECT_NEAR(IncompleteBeta(1, 1, x), x, 1e-15) << x;
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(SpecialFunctionTest, IncompleteBetaLogsAnXOutsideTheUnitInterval) {
    for (const double x : {-0.5, 1.5}) {
      ClearLog();
      EXPECT_TRUE(std::isnan(IncompleteBeta(2, 3, x))) << x;
      EXPECT_EQ(GetLog(), "Bad x in routine incompleteBeta\n") << x;
    }
  }

  // The fraction needs about sqrt(a) rounds near the mean.
  TEST_F(SpecialFunctionTest, BetaFractionLogsWhenItDoesNotSettle) {
    const double value = BetaCF(1e5, 1e5, 0.5);
    EXPECT_EQ(GetLog(), "Too many iterations in BetaCF()\n");
    EXPECT_TRUE(std::isfinite(value));
  }

  // P from the series and Q from the fraction against boost.math over a grid
  // that crosses a - 1 and a + 1, where the two methods meet. The fraction's
  // 3e-7 stop bounds the accuracy.
  TEST_F(SpecialFunctionTest, IncompleteGammaMatchesBoostAcrossTheSwitch) {
    for (const double a : {0.1, 0.5, 1., 1.5, 2., 3., 7.5, 20., 45.}) {
      std::vector<double> xs = {a - 1, a + 1, a, std::nextafter(a + 1, 0.)};
      for (double x = 1e-3; x < 3 * a + 30; x *= 1.05) xs.push_back(x);
      for (const double x : xs) {
        if (x <= 0) continue;
        const double p = boost::math::gamma_p(a, x);
        const double q = boost::math::gamma_q(a, x);
        EXPECT_NEAR(IncompleteGammaPSeries(a, x), p, 1e-6 * p) << "P, a = " << a << ", x = " << x;
        EXPECT_NEAR(IncompleteGammaPCF(a, x), q, 1e-6 * q) << "Q, a = " << a << ", x = " << x;
      }
    }
    EXPECT_EQ(GetLog(), "");
  }

  // The first denominator of the fraction is x + 1 - a: at x = a - 1 the
  // fraction alone would give not-a-number.
  TEST_F(SpecialFunctionTest, IncompleteGammaIsRightAtAMinusOne) {
    for (const double a : {2., 3., 5.5, 10., 31.}) {
      const double x = a - 1;
      EXPECT_NEAR(IncompleteGammaPCF(a, x), boost::math::gamma_q(a, x), 1e-9) << a;
      EXPECT_NEAR(IncompleteGammaPSeries(a, x), boost::math::gamma_p(a, x), 1e-9) << a;
    }
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(SpecialFunctionTest, IncompleteGammaOfShapeOneIsTheExponential) {
    for (double x = 0; x < 40; x += 0.37) {
      EXPECT_NEAR(IncompleteGammaPSeries(1, x), 1 - std::exp(-x), 1e-12) << x;
      EXPECT_NEAR(IncompleteGammaPCF(1, x), std::exp(-x), 3e-7 * std::exp(-x)) << x;
    }
    EXPECT_EQ(IncompleteGammaPSeries(1, 0), 0);
    EXPECT_EQ(IncompleteGammaPCF(1, 0), 1);
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(SpecialFunctionTest, IncompleteGammaLogsBadArgumentsAndGivesZero) {
    struct Case {
      std::string fName;
      std::function<double()> fCall;
      std::string fLog;
    };
    const std::string invalid = "Invalid arguments in function IncompleteGammaP()\n";
    const Case cases[] = {
        {"P, x < 0", [] { return IncompleteGammaPSeries(2, -1); },
         "x less than 0 in function IncompleteGammaPSeries()\n"},
        {"P, a = 0", [] { return IncompleteGammaPSeries(0, 1); }, invalid},
        {"P, a < 0", [] { return IncompleteGammaPSeries(-2, 1); }, invalid},
        {"Q, x < 0", [] { return IncompleteGammaPCF(2, -1); }, invalid},
        {"Q, a = 0", [] { return IncompleteGammaPCF(0, 1); }, invalid},
        {"Q, a < 0", [] { return IncompleteGammaPCF(-2, 5); }, invalid},
        // x = 0 is tested before the shape
        {"P, x = 0 and a = 0", [] { return IncompleteGammaPSeries(0, 0); }, ""},
    };
    for (const Case& c : cases) {
      ClearLog();
      EXPECT_EQ(c.fCall(), 0) << c.fName;
      EXPECT_EQ(GetLog(), c.fLog) << c.fName;
    }
  }

  // With a in the thousands both methods need more than 100 rounds near x = a.
  TEST_F(SpecialFunctionTest, IncompleteGammaLogsWhenItDoesNotSettle) {
    const double a = 1e4;
    EXPECT_EQ(IncompleteGammaPSeries(a, a), 0);
    EXPECT_EQ(GetLog(), "Too many iterations in function IncompleteGammaPSeries()\n");

    ClearLog();
    const double q = IncompleteGammaPCF(a, a + 1);
    EXPECT_EQ(GetLog(), "Too many iterations in function IncompleteGammaPCF()\n");
    // the value of the unfinished fraction is returned all the same
    EXPECT_GT(q, 0);
    EXPECT_LT(q, 1);
  }

  // The errors against the linear propagation through θ = asin(sqrt(u² + v²))
  // and φ = atan2(v, u), with derivatives by central differences (hence 1e-7).
  TEST(PropagateAxisErrors, AgreesWithTheJacobianOfZenithAndAzimuth) {
    struct Case {
      double fU;
      double fV;
      double fVuu;
      double fVuv;
      double fVvv;
    };
    const Case cases[] = {
        {0.6, 0, 0.01, 0, 0.04},     {0.3, 0.4, 1e-4, 2e-5, 3e-4},   {-0.2, 0.7, 4e-4, -1e-4, 1e-4},
        {0.05, -0.1, 1e-6, 0, 1e-6}, {-0.5, -0.5, 2e-3, 1e-3, 2e-3},
    };
    const auto theta = [](const double u, const double v) {
      return std::asin(std::sqrt(u * u + v * v));
    };
    const auto phi = [](const double u, const double v) { return std::atan2(v, u); };
    for (const Case& c : cases) {
      const double w = std::sqrt(1 - c.fU * c.fU - c.fV * c.fV);
      const double h = 1e-6;
      const double tu = (theta(c.fU + h, c.fV) - theta(c.fU - h, c.fV)) / (2 * h);
      const double tv = (theta(c.fU, c.fV + h) - theta(c.fU, c.fV - h)) / (2 * h);
      const double pu = (phi(c.fU + h, c.fV) - phi(c.fU - h, c.fV)) / (2 * h);
      const double pv = (phi(c.fU, c.fV + h) - phi(c.fU, c.fV - h)) / (2 * h);
      const double thetaVariance = tu * tu * c.fVuu + 2 * tu * tv * c.fVuv + tv * tv * c.fVvv;
      const double phiVariance = pu * pu * c.fVuu + 2 * pu * pv * c.fVuv + pv * pv * c.fVvv;
      const double covariance = tu * pu * c.fVuu + (tu * pv + tv * pu) * c.fVuv + tv * pv * c.fVvv;

      double thetaError = 0;
      double phiError = 0;
      double correlation = 0;
      PropagateAxisErrors(boost::make_tuple(c.fU, c.fV, w),
                          boost::make_tuple(c.fVuu, c.fVuv, c.fVvv), thetaError, phiError,
                          correlation);
      const double expectedCorrelation = covariance / std::sqrt(thetaVariance * phiVariance);
      EXPECT_NEAR(thetaError, std::sqrt(thetaVariance), 1e-7 * thetaError) << c.fU << ", " << c.fV;
      EXPECT_NEAR(phiError, std::sqrt(phiVariance), 1e-7 * phiError) << c.fU << ", " << c.fV;
      EXPECT_NEAR(correlation, expectedCorrelation, 1e-7) << c.fU << ", " << c.fV;
    }
  }

  TEST(PropagateAxisErrors, GivesTheErrorsOfADirectionInAPlane) {
    double thetaError = 0;
    double phiError = 0;
    double correlation = 1;
    PropagateAxisErrors(boost::make_tuple(0.6, 0., 0.8), boost::make_tuple(0.01, 0., 0.04),
                        thetaError, phiError, correlation);
    EXPECT_DOUBLE_EQ(thetaError, 0.125);
    EXPECT_DOUBLE_EQ(phiError, 1. / 3);
    EXPECT_EQ(correlation, 0);
  }

}  // namespace
