#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/Moyal.h>

#include <boost/math/special_functions/lambert_w.hpp>
#include <cmath>
#include <limits>
#include <string>

using namespace utl;

namespace {

  class InverseMoyalTest : public LogCaptureTest {};

  // y for which λ + e^-λ = t.
  double
  Shape(const double t) {
    return std::exp(-t / 2);
  }

  double
  Invert(const int branch, const double y, const double epsilon) {
    return branch == 1 ? InverseMoyal<1>(y, epsilon) : InverseMoyal<-1>(y, epsilon);
  }

  TEST_F(InverseMoyalTest, GivesBothRootsOfAValue) {
    // both satisfy λ + e^-λ = -2 ln 0.1
    EXPECT_NEAR(InverseMoyal<1>(0.1, 1e-10), 4.595068658789552, 1e-9 * 4.6);
    EXPECT_NEAR(InverseMoyal<-1>(0.1, 1e-10), -1.8676049384059132, 1e-9 * 1.9);
    EXPECT_EQ(GetLog(), "");
  }

  // With λ = t + w the equation becomes w e^w = -e^-t, so the roots are
  // t + W0(-e^-t) and t + W-1(-e^-t); boost.math gives them while e^-t is a
  // normal double, beyond that the residual of the equation is checked. Near
  // t = 1 the root, about ±sqrt(2(t - 1)), is ill-conditioned: Newton's steps
  // carry a rounding noise of about 1e-16/λ², so a tighter epsilon than 1e-10
  // there can end in the warning, and one ulp of t moves the root by 2e-16/λ.
  TEST_F(InverseMoyalTest, ConvergesOnBothBranchesUpToAThousand) {
    const double epsilon = 1e-10;
    for (const int branch : {1, -1})
      for (double grid = 1 + 1e-9; grid <= 1000;
           grid = grid < 2 ? 1 + (grid - 1) * 1.3 : grid * 1.01) {
        // the t that the inversion sees
        const double y = Shape(grid);
        const double t = -2 * std::log(y);
        const double lambda = Invert(branch, y, epsilon);
        ASSERT_TRUE(branch * lambda >= 0) << "branch " << branch << ", t = " << t << ": " << lambda;
        const double residual = lambda + std::exp(-lambda) - t;
        EXPECT_LE(std::fabs(residual), 4e-15 * t) << "branch " << branch << ", t = " << t;
        if (t < 700) {
          const double w = branch == 1 ? boost::math::lambert_w0(-std::exp(-t))
                                       : boost::math::lambert_wm1(-std::exp(-t));
          EXPECT_NEAR(lambda, t + w, 1e-10 * std::fabs(t + w) + 1e-15 / std::fabs(t + w))
              << "branch " << branch << ", t = " << t;
        }
      }
    EXPECT_EQ(GetLog(), "") << "no inversion may run out of rounds";
  }

  // Beyond t of about 21.7 the series about the maximum no longer leads the
  // lower branch to its root: these must be negative and right.
  TEST_F(InverseMoyalTest, FindsTheNegativeRootBeyondTheSeriesRange) {
    for (const double t : {21.0, 21.5, 21.8, 22.0, 25.0, 30.0, 31.9, 32.0, 33.0}) {
      const double lambda = InverseMoyal<-1>(Shape(t), 1e-12);
      const double expected = t + boost::math::lambert_wm1(-std::exp(-t));
      EXPECT_NEAR(lambda, expected, 1e-11 * std::fabs(expected)) << "t = " << t;
    }
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(InverseMoyalTest, IsZeroAtTheMaximum) {
    const double maximum = std::exp(-0.5);
    ASSERT_EQ(-2 * std::log(maximum), 1);
    EXPECT_EQ(InverseMoyal<1>(maximum, 1e-10), 0);
    EXPECT_EQ(InverseMoyal<-1>(maximum, 1e-10), 0);
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(InverseMoyalTest, IsNotANumberWithoutARoot) {
    const double above = std::nextafter(std::exp(-0.5), 1.);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double y : {0., -0.1, above, 0.7, 1., 2., nan})
      for (const int branch : {1, -1})
        EXPECT_TRUE(std::isnan(Invert(branch, y, 1e-10))) << "branch " << branch << ", y = " << y;
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(InverseMoyalTest, WarnsAndGivesTheLastIterateWhenNotConverged) {
    for (const int branch : {1, -1}) {
      ClearLog();
      // an accuracy of 0 is never met
      const double lambda = Invert(branch, 0.1, 0);
      EXPECT_EQ(GetLog(), "convergence not reached.\n") << "branch " << branch;
      EXPECT_NEAR(lambda, Invert(branch, 0.1, 1e-14), 1e-13) << "branch " << branch;
    }
  }

}  // namespace
