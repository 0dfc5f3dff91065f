/*
 * Checks vector algebra, rotation, random draws and a Bessel function against values known by hand
 * or from a second source. The vector tests run tables of named cases, and the name is streamed
 * into each failure so that a broken row can be found. The generator tests pair two generators
 * with equal seeds, or one with the standard library's twister, and depend on both being advanced
 * in step. Exact comparison is used where the arithmetic is reproducible bit for bit, a tolerance
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "../internal/RadioMath.h"

using namespace utl::radiomath;

namespace {

  constexpr double kPi = std::numbers::pi;
  // a few ulps of results of order 1
  constexpr double kRounding = 1e-15;

  void
  ExpectNear(const ThreeVector& expected, const ThreeVector& actual, const char* const name) {
    EXPECT_NEAR(expected.X(), actual.X(), kRounding) << name;
    EXPECT_NEAR(expected.Y(), actual.Y(), kRounding) << name;
    EXPECT_NEAR(expected.Z(), actual.Z(), kRounding) << name;
  }

  TEST(ThreeVector, PhiMagAndUnit) {
    struct Case {
      const char* name;
      ThreeVector v;
      double phi;
      double mag;
      ThreeVector unit;
    };
    // Phi depends on x and y alone: "minus x" has z = 5 and still gives pi. On the z axis and for
    // the zero vector it is 0, and the unit of the zero vector is zero again; a NaN from 0/0 would
    // fail the comparison.
    const std::vector<Case> cases = {
        {"x axis", {2, 0, 0}, 0, 2, {1, 0, 0}},
        {"y axis", {0, 3, 0}, kPi / 2, 3, {0, 1, 0}},
        {"minus x", {-1, 0, 5}, kPi, std::sqrt(26.), {-1 / std::sqrt(26.), 0, 5 / std::sqrt(26.)}},
        {"minus y", {0, -4, 3}, -kPi / 2, 5, {0, -0.8, 0.6}},
        {"z axis", {0, 0, -7}, 0, 7, {0, 0, -1}},
        {"zero", {0, 0, 0}, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
      EXPECT_DOUBLE_EQ(c.v.Phi(), c.phi) << c.name;
      EXPECT_DOUBLE_EQ(c.v.Mag(), c.mag) << c.name;
      ExpectNear(c.unit, c.v.Unit(), c.name);
    }
  }

  TEST(ThreeVector, CrossIsRightHanded) {
    const ThreeVector x(1, 0, 0);
    const ThreeVector y(0, 1, 0);
    const ThreeVector z(0, 0, 1);
    EXPECT_EQ(x.Cross(y), z);
    EXPECT_EQ(y.Cross(z), x);
    EXPECT_EQ(z.Cross(x), y);
    EXPECT_EQ(y.Cross(x), ThreeVector(0, 0, -1));
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    EXPECT_EQ(ThreeVector(1, 2, 3).Cross(ThreeVector(4, 5, 6)), ThreeVector(-3, 6, -3));
    EXPECT_DOUBLE_EQ(ThreeVector(1, 2, 3).Dot(ThreeVector(4, 5, 6)), 32);
  }

  TEST(ThreeVector, RotateIsActiveAndRightHanded) {
    struct Case {
      const char* name;
      ThreeVector v;
      double angle;
      ThreeVector axis;
      ThreeVector expected;
    };
    // Axes of length 3 and 5 show that only the direction of the axis counts. The turn by 120
    // degrees about (1,1,1) permutes the axes cyclically, so x lands on y. A zero axis has no
    // direction and leaves the vector as it is.
    const std::vector<Case> cases = {
        {"x about z by 90 deg", {1, 0, 0}, kPi / 2, {0, 0, 1}, {0, 1, 0}},
        {"y about x by 90 deg", {0, 1, 0}, kPi / 2, {1, 0, 0}, {0, 0, 1}},
        {"z about y by 90 deg", {0, 0, 1}, kPi / 2, {0, 3, 0}, {1, 0, 0}},
        {"x about z by -90 deg", {2, 0, 0}, -kPi / 2, {0, 0, 5}, {0, -2, 0}},
        {"along the axis", {1, 1, 1}, 1.234, {2, 2, 2}, {1, 1, 1}},
        {"x about (1,1,1) by 120 deg", {1, 0, 0}, 2 * kPi / 3, {1, 1, 1}, {0, 1, 0}},
        {"zero angle", {1, 2, 3}, 0, {0, 1, 0}, {1, 2, 3}},
        {"zero axis", {1, 2, 3}, 1, {0, 0, 0}, {1, 2, 3}},
    };
    for (const Case& c : cases) ExpectNear(c.expected, Rotate(c.v, c.angle, c.axis), c.name);
  }

  TEST(MersenneTwister, SeededDrawIsTheTwistersOutputScaledIntoTheOpenInterval) {
    MersenneTwister twister(4357);
    std::mt19937 reference(4357);
    for (int i = 0; i < 1000; ++i) {
      const double u = twister.Uniform();
      // A 32-bit output times 2^-32 is exact in a double, so equality is fair. The largest output
      // gives 1 - 2^-32, still below 1.
      ASSERT_EQ(u, reference() * 0x1p-32) << "draw " << i;
      ASSERT_GT(u, 0) << "draw " << i;
      ASSERT_LT(u, 1) << "draw " << i;
    }
  }

  TEST(MersenneTwister, RangesComeFromOneDrawEach) {
    MersenneTwister a(11);
    MersenneTwister b(11);
    // Both generators share a seed, and b supplies the raw draw behind each ranged draw of a. If a
    // range took two draws, a would run ahead of b and the next comparison would fail.
    for (int i = 0; i < 100; ++i) {
      const double u = b.Uniform();
      ASSERT_EQ(a.Uniform(2.5), 2.5 * u);
      const double w = b.Uniform();
      ASSERT_EQ(a.Uniform(-kPi, kPi), -kPi + 2 * kPi * w);
    }
  }

  TEST(MersenneTwister, SetSeedRestartsTheSequence) {
    MersenneTwister twister(5);
    std::vector<double> first(50);
    for (double& u : first) u = twister.Uniform();
    twister.SetSeed(5);
    for (const double u : first) ASSERT_EQ(twister.Uniform(), u);
  }

  TEST(MersenneTwister, SeedZeroIsFreshOnEveryCall) {
    MersenneTwister a;
    MersenneTwister b;
    EXPECT_NE(a.Uniform(), b.Uniform());
    std::vector<double> first(4);
    a.SetSeed(0);
    for (double& u : first) u = a.Uniform();
    a.SetSeed(0);
    std::vector<double> second(4);
    for (double& u : second) u = a.Uniform();
    // Fails only if all four draws agree, so one chance match does no harm.
    EXPECT_NE(first, second);
  }

  TEST(MersenneTwister, DrawsAreUniform) {
    // mean and variance of 1e5 uniform draws: 1/2 and 1/12, each within
    // about five standard errors
    MersenneTwister twister(2024);
    const int n = 100000;
    double sum = 0;
    double sum2 = 0;
    for (int i = 0; i < n; ++i) {
      const double u = twister.Uniform();
      sum += u;
      sum2 += u * u;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.5, 5 * std::sqrt(1. / 12 / n));
    // The variance of (u - 1/2)^2 is 1/80 - 1/144 = 1/180, which sets the error of the measured
    // variance: the tolerance is about 0.0012 here and 0.0046 for the mean. The fixed seed makes
    // the outcome repeatable.
    EXPECT_NEAR(sum2 / n - mean * mean, 1. / 12, 5 * std::sqrt(1. / 180 / n));
  }

  TEST(BesselI0, ValuesAndSymmetry) {
    struct Case {
      double x;
      double expected;
    };
    // reference values of I0 to 17 digits; the library function is good to a
    // few ulps
    const std::vector<Case> cases = {
        {0, 1},
        {1, 1.2660658777520082},
        {-1, 1.2660658777520082},
        {10, 2815.7166284662544},
    };
    for (const Case& c : cases)
      EXPECT_NEAR(BesselI0(c.x), c.expected, 1e-14 * c.expected) << "x = " << c.x;
    // exp(709) is about 8e307, just under the largest double, while exp(710) overflows. I0 has to
    // stay finite up to there.
    EXPECT_TRUE(std::isfinite(BesselI0(709)));
  }

}  // namespace
