#include <gtest/gtest.h>
#include <utl/LambertW.h>

#include <boost/math/special_functions/lambert_w.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace utl;

namespace {

  constexpr double kBranchPoint = -0.36787944117144233;
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  const double kInf = std::numeric_limits<double>::infinity();

  double
  RelativeError(const double value, const double reference) {
    return reference == 0 ? std::fabs(value) : std::fabs(value / reference - 1);
  }

  TEST(LambertW, GivesKnownValues) {
    struct Case {
      std::string fName;
      double fValue;
      double fExpected;
      double fTolerance;  // relative
    };
    const double ln2 = std::log(2.);
    const Case cases[] = {
        // the omega constant, W(1) e^W(1) = 1
        {"W0(1)", LambertW<0>(1), 0.5671432904097838, 2 * kEpsilon},
        {"W0(e)", LambertW<0>(M_E), 1, 2 * kEpsilon},
        // (-ln 2) e^(-ln 2) = (-2 ln 2) e^(-2 ln 2) = -ln 2 / 2
        {"W0(-ln2/2)", LambertW<0>(-ln2 / 2), -ln2, 4 * kEpsilon},
        {"W-1(-ln2/2)", LambertW<-1>(-ln2 / 2), -2 * ln2, 4 * kEpsilon},
        {"W-1(-0.1)", LambertW<-1>(-0.1), -3.577152063957297, 4 * kEpsilon},
        {"W0(-1/e)", LambertW<0>(kBranchPoint), -1, 0},
        {"W-1(-1/e)", LambertW<-1>(kBranchPoint), -1, 0},
        {"W0(0)", LambertW<0>(0), 0, 0},
        {"W0(inf)", LambertW<0>(kInf), kInf, 0},
    };
    for (const Case& c : cases)
      EXPECT_TRUE(c.fValue == c.fExpected || RelativeError(c.fValue, c.fExpected) <= c.fTolerance)
          << c.fName << " = " << c.fValue << ", expected " << c.fExpected;
  }

  TEST(LambertW, IsNotANumberOutsideItsBranch) {
    const double belowBranchPoint = std::nextafter(kBranchPoint, -kInf);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
      std::string fName;
      double fValue;
    };
    const Case cases[] = {
        {"W0(-0.5)", LambertW<0>(-0.5)},
        {"W0 below -1/e", LambertW<0>(belowBranchPoint)},
        {"W0(-inf)", LambertW<0>(-kInf)},
        {"W0(nan)", LambertW<0>(nan)},
        {"W-1(0.5)", LambertW<-1>(0.5)},
        {"W-1 below -1/e", LambertW<-1>(belowBranchPoint)},
        {"W-1(nan)", LambertW<-1>(nan)},
        {"approximation W0(-0.5)", LambertWApproximation<0>(-0.5)},
        {"approximation W-1(0.5)", LambertWApproximation<-1>(0.5)},
    };
    for (const Case& c : cases) EXPECT_TRUE(std::isnan(c.fValue)) << c.fName << " = " << c.fValue;
  }

  // The start is exactly -infinity at 0; a refinement step would make it NaN.
  TEST(LambertW, LowerBranchIsMinusInfinityAtZero) {
    EXPECT_EQ(LambertW<-1>(0), -kInf);
    EXPECT_EQ(LambertW<-1>(-0.), -kInf);
    EXPECT_EQ(LambertWApproximation<-1>(0), -kInf);
    // just below 0 the branch is finite and refined
    const double tiny = -1e-300;
    EXPECT_LE(RelativeError(LambertW<-1>(tiny), boost::math::lambert_wm1(tiny)), 4 * kEpsilon);
  }

  // n + 1 points from a to b (same sign), equally spaced in ln|x|.
  std::vector<double>
  Geometric(const double a, const double b, const int n) {
    const double sign = a < 0 ? -1 : 1;
    const double la = std::log(std::fabs(a));
    const double lb = std::log(std::fabs(b));
    std::vector<double> x;
    for (int i = 0; i <= n; ++i) x.push_back(sign * std::exp(la + (lb - la) * i / n));
    return x;
  }

  // n + 1 points from a to b, crowded at a.
  std::vector<double>
  CrowdedAtStart(const double a, const double b, const int n) {
    std::vector<double> x;
    for (int i = 0; i <= n; ++i) {
      const double s = double(i) / n;
      x.push_back(a + (b - a) * s * s);
    }
    return x;
  }

  // Relative error against boost.math over the whole of each branch. Near the
  // branch point W is ill-conditioned (dW/dx diverges), and both sides round
  // x·e + 1 before the square root, so the bound is wider there. For |x| up to
  // 1e-6 the principal branch returns its start unrefined, which is good to
  // about 2.2e-6·|x|.
  TEST(LambertW, MatchesBoostOverBothBranches) {
    struct Region {
      std::string fName;
      int fBranch;
      std::vector<double> fX;
      double fTolerance;
    };
    const Region regions[] = {
        {"W0 near -1/e", 0, CrowdedAtStart(kBranchPoint, -0.3, 3000), 3e-14},
        {"W0 on (-0.3, -1e-6)", 0, Geometric(-0.3, -1.0001e-6, 3000), 8 * kEpsilon},
        {"W0 on [-1e-6, 1e-6]", 0, CrowdedAtStart(-1e-6, 1e-6, 3000), 2.2e-12},
        {"W0 on (1e-6, 1e300)", 0, Geometric(1.0001e-6, 1e300, 3000), 8 * kEpsilon},
        {"W-1 near -1/e", -1, CrowdedAtStart(kBranchPoint, -0.3, 3000), 3e-14},
        {"W-1 on (-0.3, 0)", -1, Geometric(-0.3, -1e-300, 3000), 8 * kEpsilon},
    };
    for (const Region& r : regions) {
      double worst = 0;
      double worstX = 0;
      for (const double x : r.fX) {
        const double value = r.fBranch == 0 ? LambertW<0>(x) : LambertW<-1>(x);
        const double reference =
            r.fBranch == 0 ? boost::math::lambert_w0(x) : boost::math::lambert_wm1(x);
        const double error = RelativeError(value, reference);
        if (!(error <= worst)) {
          worst = error;
          worstX = x;
        }
      }
      EXPECT_LE(worst, r.fTolerance) << r.fName << ": worst at x = " << worstX;
    }
  }

  // Within 1e-5 of the branch point the series is returned unrefined; it has to
  // be good on its own, on both sides of the branch point.
  TEST(LambertW, IsAccurateNextToTheBranchPoint) {
    for (double d = 1e-16; d < 1e-3; d *= 1.7) {
      const double x = kBranchPoint + d;
      const double w0 = LambertW<0>(x);
      const double wm1 = LambertW<-1>(x);
      EXPECT_LE(RelativeError(w0, boost::math::lambert_w0(x)), 1e-13) << "W0, x = -1/e + " << d;
      EXPECT_LE(RelativeError(wm1, boost::math::lambert_wm1(x)), 1e-13) << "W-1, x = -1/e + " << d;
      EXPECT_GE(w0, -1) << d;
      EXPECT_LE(wm1, -1) << d;
    }
  }

  // The starting approximations carry the coefficients; the refinement would
  // hide a wrong digit in them, so they are checked on their own: the
  // refinement triples the digits, so each start has to be good to 5e-4.
  TEST(LambertW, ApproximationIsCloseAndIsTheResultWhereNotRefined) {
    for (double x = kBranchPoint; x < 1e6; x = x < 0 ? x + 1e-3 : x * 1.05 + 1e-3) {
      const double w = LambertW<0>(x);
      EXPECT_LE(RelativeError(LambertWApproximation<0>(x), w), 5e-4) << "W0, x = " << x;
    }
    for (double x = kBranchPoint; x < -1e-300; x = x < -0.1 ? x + 1e-3 : x * 0.9) {
      const double w = LambertW<-1>(x);
      EXPECT_LE(RelativeError(LambertWApproximation<-1>(x), w), 5e-4) << "W-1, x = " << x;
    }

    const std::vector<double> unrefined0 = {kBranchPoint, kBranchPoint + 5e-6, -1e-6, 0, 1e-7,
                                            1e-6};
    for (const double x : unrefined0) EXPECT_EQ(LambertW<0>(x), LambertWApproximation<0>(x)) << x;
    for (const double x : {kBranchPoint, kBranchPoint + 5e-6})
      EXPECT_EQ(LambertW<-1>(x), LambertWApproximation<-1>(x)) << x;
  }

}  // namespace
