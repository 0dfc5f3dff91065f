/*
 * Checks the spline interpolators in one, two and three dimensions, scalar and vector-valued. A
 * constructor takes samples on an equidistant grid with a boundary condition per dimension and
 * turns them into coefficients, from which the call operator evaluates. The tests build on each
 * other: one-dimensional splines are held against samples and a known cubic, products of them
 * serve as reference for two and three dimensions, and scalar interpolators serve as reference for
 * the vector ones. Refusals are checked by exception type and message, on a fixture that also
 * captures the log.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/ErrorLogger.h>
#include <utl/SplineInterpolator.h>
#include <utl/TovraException.h>

#include <boost/multi_array.hpp>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Spline::BoundaryCondition;
using std::string;
using std::vector;
using namespace utl::Spline;

namespace {

  const double kNaN = std::numeric_limits<double>::quiet_NaN();

  // Zero-valued conditions of every type: with these a grid of products g(x) h(y) solves into a
  // product of one-dimensional splines.
  const BoundaryCondition kZeroConditions[] = {
      BoundaryCondition(Spline::eNatural), BoundaryCondition(Spline::ePeriodic),
      BoundaryCondition(Spline::eFirstDerivative), BoundaryCondition(Spline::eSecondDerivative)};

  // G, H and K are the factors of the product grids. G and H are no cubics, so a spline departs
  // from them between the knots; the product tests therefore compare splines with splines, not
  // with these functions.
  double
  G(const double x) {
    return std::sin(3 * x) + x;
  }
  double
  H(const double y) {
    return std::exp(-y * y);
  }
  // This is 1 + z/2 - z². On [1, 3] it runs from 0.5 to -6.5, so the periodic condition meets
  // samples whose two ends differ.
  double
  K(const double z) {
    return 1 + z * (0.5 - z);
  }

  // n grid points of [start, stop], as the interpolators place them.
  vector<double>
  Grid(const std::size_t n, const double start, const double stop) {
    vector<double> grid;
    // The order of the operations fixes the last bits of a knot: first the quotient, then the
    // scaling, then the shift. Exact comparisons with GetStop() rely on it. n must be at least 2,
    // since n = 1 divides zero by zero.
    for (std::size_t i = 0; i < n; ++i)
      grid.push_back((double(i) / double(n - 1)) * (stop - start) + start);
    return grid;
  }

  // Sample i belongs to grid point i, the order in which the interpolators take their samples.
  vector<double>
  Sampled(const std::function<double(double)>& f, const vector<double>& grid) {
    vector<double> samples;
    for (const double x : grid) samples.push_back(f(x));
    return samples;
  }

  TEST(Interpolator1D, MeetsItsSamplesWhateverTheCondition) {
    // The width 0.05 - (-1) is rounded, and adding the start again can give a last knot that is
    // off 0.05 in its last bits. An interval such as [0, 1] would not show the difference.
    const vector<double> grid = Grid(9, -1, 0.05);
    const vector<double> samples = Sampled(G, grid);
    // The default condition and three with non-zero end values: a condition shapes the curve
    // between the knots but may not pull it off the samples.
    const BoundaryCondition conditions[] = {BoundaryCondition(),
                                            BoundaryCondition(Spline::ePeriodic, 0.5, 2),
                                            BoundaryCondition(Spline::eFirstDerivative, -3, 4),
                                            BoundaryCondition(Spline::eSecondDerivative, 10, -10)};
    for (const auto& bc : conditions) {
      const Interpolator1D spline(-1, 0.05, samples, bc);
      for (std::size_t i = 0; i < grid.size(); ++i)
        EXPECT_NEAR(spline(grid[i]), samples[i], 1e-13) << bc.fType << " at " << i;
      // The stop as written, whose quotient rounds onto the last knot.
      EXPECT_NEAR(spline(0.05), samples.back(), 1e-13) << bc.fType;
      EXPECT_EQ(spline.GetStart(), -1);
      // The stop is that of the computed grid, so it is compared with the last knot and not with
      // the literal 0.05.
      EXPECT_EQ(spline.GetStop(), grid.back());
    }
  }

  // Beyond the grid the end interval's cubic goes on: for a cubic with its own end slopes that is
  // the cubic itself.
  TEST(Interpolator1D, ExtrapolatesTheEndCubics) {
    // The cubic x³ - x² + 2x and its derivative, which is 2 at x = 0 and 10 at x = 2. With these
    // end slopes the interpolating spline is unique and is the cubic itself; a natural spline
    // through the same samples would bend away near the ends.
    const auto cubic = [](const double x) { return ((x - 1) * x + 2) * x; };
    const auto slope = [](const double x) { return (3 * x - 2) * x + 2; };
    const vector<double> samples = Sampled(cubic, Grid(6, 0, 2));
    const Interpolator1D spline(0, 2, samples,
                                BoundaryCondition(Spline::eFirstDerivative, slope(0), slope(2)));
    // The values grow outside the grid, to -42 at x = -3 and 192 at x = 6, so the tolerance grows
    // with them. The added 1 keeps it from vanishing where the cubic is near zero.
    for (const double x : {-3., -0.5, 2.5, 6.})
      EXPECT_NEAR(spline(x), cubic(x), 1e-11 * (1 + std::fabs(cubic(x)))) << x;
    // With natural ends the cubic is not reproduced, so far out, at 500 times the grid's length,
    // the check asks just for a finite value.
    const Interpolator1D natural(0, 2, samples);
    for (const double x : {-1e3, 1e3}) EXPECT_TRUE(std::isfinite(natural(x))) << x;
  }

  TEST(Interpolator1D, NaNGivesNaNAndLeavesNoTrace) {
    const Interpolator1D spline(0, 1, Sampled(G, Grid(5, 0, 1)));
    // Taken before the NaN call as reference for the same point after it: if an evaluation keeps
    // anything for the next one, a NaN must not stay in it.
    const double before = spline(0.3);
    EXPECT_TRUE(std::isnan(spline(kNaN)));
    EXPECT_EQ(spline(0.3), before);
  }

  TEST(Interpolator2D, ProductGridIsTheProductOfOneDimensionalSplines) {
    const vector<double> xs = Grid(7, -1, 1);
    const vector<double> ys = Grid(5, 0, 2);
    // The dimensions have different sizes, 7 and 5, and different intervals, so that exchanged
    // axes cannot go unnoticed.
    boost::multi_array<double, 2> samples(boost::extents[xs.size()][ys.size()]);
    for (std::size_t i = 0; i < xs.size(); ++i)
      for (std::size_t j = 0; j < ys.size(); ++j) samples[i][j] = G(xs[i]) * H(ys[j]);
    // Runs through the 16 pairs of conditions. With zero end values the coefficients depend
    // linearly on the samples, so solving along one dimension leaves the factor of the other
    // untouched and the product form survives.
    for (const auto& bcX : kZeroConditions)
      for (const auto& bcY : kZeroConditions) {
        const Interpolator2D spline(-1, 1, 0, 2, samples, bcX, bcY);
        const Interpolator1D gx(-1, 1, Sampled(G, xs), bcX);
        const Interpolator1D hy(0, 2, Sampled(H, ys), bcY);
        // The steps are powers of two, so the loops hit their ends exactly. They go 0.5 beyond the
        // grid on each side, which checks that the extrapolation factorises too.
        for (double x = -1.5; x <= 1.5; x += 0.125)
          for (double y = -0.5; y <= 2.5; y += 0.25)
            EXPECT_NEAR(spline(x, y), gx(x) * hy(y), 1e-12 * (1 + std::fabs(gx(x) * hy(y))))
                << bcX.fType << bcY.fType << " at " << x << ", " << y;
      }
  }

  TEST(Interpolator3D, ProductGridIsTheProductOfOneDimensionalSplines) {
    const vector<double> xs = Grid(5, 0, 1);
    const vector<double> ys = Grid(4, -2, 2);
    const vector<double> zs = Grid(6, 1, 3);
    boost::multi_array<double, 3> samples(boost::extents[xs.size()][ys.size()][zs.size()]);
    for (std::size_t i = 0; i < xs.size(); ++i)
      for (std::size_t j = 0; j < ys.size(); ++j)
        for (std::size_t k = 0; k < zs.size(); ++k)
          samples[i][j][k] = G(xs[i]) * H(ys[j]) * K(zs[k]);
    const BoundaryCondition& natural = kZeroConditions[0];
    const BoundaryCondition& periodic = kZeroConditions[1];
    const BoundaryCondition& slope = kZeroConditions[2];
    // Each dimension has its own condition as well as its own size, 5, 4 and 6 points. The
    // one-dimensional splines below must pair them the same way: slope with x, natural with y,
    // periodic with z.
    const Interpolator3D spline(0, 1, -2, 2, 1, 3, samples, slope, natural, periodic);
    const Interpolator1D gx(0, 1, Sampled(G, xs), slope);
    const Interpolator1D hy(-2, 2, Sampled(H, ys), natural);
    const Interpolator1D kz(1, 3, Sampled(K, zs), periodic);
    // The probes leave the grid on every side, by 0.25 along x and by 0.5 along y and z.
    for (double x = -0.25; x <= 1.25; x += 0.125)
      for (double y = -2.5; y <= 2.5; y += 0.5)
        for (double z = 0.5; z <= 3.5; z += 0.25) {
          const double expected = gx(x) * hy(y) * kz(z);
          EXPECT_NEAR(spline(x, y, z), expected, 1e-12 * (1 + std::fabs(expected)))
              << x << ", " << y << ", " << z;
        }
  }

  TEST(Interpolator3D, MeetsItsSamplesWithNonZeroConditions) {
    const vector<double> xs = Grid(4, 0, 1);
    const vector<double> ys = Grid(3, 0, 1);
    const vector<double> zs = Grid(5, -1, 0);
    boost::multi_array<double, 3> samples(boost::extents[4][3][5]);
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t k = 0; k < 5; ++k)
          samples[i][j][k] = std::cos(xs[i] + 2 * ys[j]) * (zs[k] - 3);
    // Non-zero end values add a part that does not scale with the samples, so the product form is
    // lost and the samples themselves are the reference.
    const Interpolator3D spline(0, 1, 0, 1, -1, 0, samples,
                                BoundaryCondition(Spline::eFirstDerivative, 1, -2),
                                BoundaryCondition(Spline::eSecondDerivative, 3, 0.5),
                                BoundaryCondition(Spline::ePeriodic, -1, 1));
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t k = 0; k < 5; ++k)
          EXPECT_NEAR(spline(xs[i], ys[j], zs[k]), samples[i][j][k], 1e-13)
              << i << ", " << j << ", " << k;
    // Dimensions count from 0: index 2 is z, which starts at -1, and index 1 is y, which stops at
    // 1.
    EXPECT_EQ(spline.GetStart(2), -1);
    EXPECT_EQ(spline.GetStop(1), 1);
  }

  // The smallest grid, two points per dimension, with every condition type.
  TEST(Interpolator2D, TwoPointGridsWorkWithEveryCondition) {
    // With two points a dimension has 2 + 2 = 4 coefficients, so the end conditions fix as many of
    // them as the samples do.
    boost::multi_array<double, 2> samples(boost::extents[2][2]);
    samples[0][0] = 1;
    samples[0][1] = 2;
    samples[1][0] = -1;
    samples[1][1] = 4;
    const BoundaryCondition conditions[] = {BoundaryCondition(Spline::eNatural, 1, 2),
                                            BoundaryCondition(Spline::ePeriodic),
                                            BoundaryCondition(Spline::eFirstDerivative, 3, 1),
                                            BoundaryCondition(Spline::eSecondDerivative, 0, 5)};
    for (const auto& bcX : conditions)
      for (const auto& bcY : conditions) {
        // The knots are 1 apart along x and 10 apart along y, so the spacing of one dimension
        // cannot stand in for that of the other.
        const Interpolator2D spline(0, 1, 10, 20, samples, bcX, bcY);
        for (std::size_t i = 0; i < 2; ++i)
          for (std::size_t j = 0; j < 2; ++j)
            EXPECT_NEAR(spline(i, 10 + 10 * j), samples[i][j], 1e-12)
                << bcX.fType << bcY.fType << " at " << i << j;
      }
  }

  // The basis cache of the latest point must never show: every call equals a fresh object's.
  TEST(Interpolator2D, SuccessiveEvaluationsEqualFreshOnes) {
    boost::multi_array<double, 2> samples(boost::extents[6][5]);
    for (std::size_t i = 0; i < 6; ++i)
      for (std::size_t j = 0; j < 5; ++j) samples[i][j] = std::sin(double(i * j)) + double(i);
    const Interpolator2D spline(0, 5, 0, 4, samples);
    // The points change y alone, then nothing, then x alone, and then put a NaN into one
    // coordinate at a time. After each NaN the previous finite point comes again and must give its
    // full value, so a basis computed from NaN may not be reused.
    const struct {
      double fX;
      double fY;
    } points[] = {{1.5, 0.5},  {1.5, 3.2}, {1.5, 3.2},  {4.1, 3.2},
                  {kNaN, 3.2}, {4.1, 3.2}, {4.1, kNaN}, {4.1, 3.2}};
    for (const auto& p : points) {
      const double value = spline(p.fX, p.fY);
      const double fresh = Interpolator2D(0, 5, 0, 4, samples)(p.fX, p.fY);
      // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
      if (std::isnan(p.fX) || std::isnan(p.fY))
        EXPECT_TRUE(std::isnan(value)) << p.fX << ", " << p.fY;
      else
        EXPECT_EQ(value, fresh) << p.fX << ", " << p.fY;
    }
  }

  TEST(Interpolator2D, ReadsArraysOfAnyIndexBaseAndStorageOrder) {
    // The same 4 by 3 numbers in three layouts: row by row from index 0, column by column, and
    // with x indices from -2 to 1 and y indices from 5 to 7. Reading the raw memory in sequence
    // would scramble the second, and indexing from 0 would miss the bounds of the third.
    boost::multi_array<double, 2> plain(boost::extents[4][3]);
    boost::multi_array<double, 2> fortran(boost::extents[4][3], boost::fortran_storage_order());
    boost::multi_array<double, 2> shifted(boost::extents[boost::multi_array_types::extent_range(
        -2, 2)][boost::multi_array_types::extent_range(5, 8)]);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) {
        plain[i][j] = fortran[i][j] = shifted[i - 2][j + 5] = i * i - 2 * j;
      }
    const Interpolator2D reference(0, 1, 0, 1, plain);
    const Interpolator2D fromFortran(0, 1, 0, 1, fortran);
    const Interpolator2D fromShifted(0, 1, 0, 1, shifted);
    for (const double x : {0., 0.3, 1.})
      for (const double y : {0., 0.7, 1.}) {
        // The comparison is exact because the layouts may differ in how samples are fetched, not
        // in the arithmetic that follows.
        EXPECT_EQ(fromFortran(x, y), reference(x, y)) << x << ", " << y;
        EXPECT_EQ(fromShifted(x, y), reference(x, y)) << x << ", " << y;
      }
  }

  // Each component is exactly the scalar interpolator of its samples.
  TEST(VectorInterpolator, ComponentsEqualScalarInterpolators) {
    const std::size_t m = 3;
    const BoundaryCondition bc(Spline::eFirstDerivative, 0.5, -1);
    // The component is the first index of a sample array, ahead of x, y and z.
    boost::multi_array<double, 2> samples1(boost::extents[m][6]);
    boost::multi_array<double, 3> samples2(boost::extents[m][6][4]);
    boost::multi_array<double, 4> samples3(boost::extents[m][6][4][3]);
    // The samples of each component follow a different course, so a component computed from the
    // samples of another would show.
    for (std::size_t c = 0; c < m; ++c)
      for (std::size_t i = 0; i < 6; ++i) {
        samples1[c][i] = std::cos(double(c + i));
        for (std::size_t j = 0; j < 4; ++j) {
          samples2[c][i][j] = std::cos(double(c + i)) * double(j + c);
          for (std::size_t k = 0; k < 3; ++k)
            samples3[c][i][j][k] = samples2[c][i][j] - double(k * c);
        }
      }
    const VectorInterpolator1D vector1(0, 1, samples1, bc);
    const VectorInterpolator2D vector2(0, 1, -1, 1, samples2, bc, bc);
    const VectorInterpolator3D vector3(0, 1, -1, 1, 2, 3, samples3, bc, bc, bc);
    vector<Interpolator1D> scalar1;
    vector<Interpolator2D> scalar2;
    vector<Interpolator3D> scalar3;
    for (std::size_t c = 0; c < m; ++c) {
      scalar1.emplace_back(0, 1, vector<double>(samples1[c].begin(), samples1[c].end()), bc);
      // The sub-array of one component is copied into an array of its own, with the 6 by 4 shape
      // of the grid, so that the scalar interpolator sees the same samples.
      scalar2.emplace_back(0, 1, -1, 1, boost::multi_array<double, 2>(samples2[c]), bc, bc);
      scalar3.emplace_back(0, 1, -1, 1, 2, 3, boost::multi_array<double, 3>(samples3[c]), bc, bc,
                           bc);
    }
    // One element more than components: it is left alone.
    const double untouched = 42;
    for (const double x : {-0.2, 0.45, 1.3})
      for (const double y : {-1., 0.1})
        for (const double z : {2.5, 3.}) {
          vector<double> r1(m + 1, untouched), r2(m + 1, untouched), r3(m + 1, untouched);
          vector1(r1, x);
          vector2(r2, x, y);
          vector3(r3, x, y, z);
          for (std::size_t c = 0; c < m; ++c) {
            // Equality is exact: a component must go through the same arithmetic as a scalar
            // interpolator, not merely come close to it.
            EXPECT_EQ(r1[c], scalar1[c](x)) << c;
            EXPECT_EQ(r2[c], scalar2[c](x, y)) << c;
            EXPECT_EQ(r3[c], scalar3[c](x, y, z)) << c;
          }
          EXPECT_EQ(r1[m], untouched);
          EXPECT_EQ(r2[m], untouched);
          EXPECT_EQ(r3[m], untouched);
        }
  }

  TEST(VectorInterpolator, NoComponentsEvaluateToNothing) {
    // The grids themselves are valid, with at least two points per dimension; it is the number of
    // components that is 0.
    const VectorInterpolator1D vector1(0, 1, boost::multi_array<double, 2>(boost::extents[0][4]));
    const VectorInterpolator2D vector2(0, 1, 0, 1,
                                       boost::multi_array<double, 3>(boost::extents[0][4][3]));
    const VectorInterpolator3D vector3(0, 1, 0, 1, 0, 1,
                                       boost::multi_array<double, 4>(boost::extents[0][4][3][2]));
    vector<double> result(2, 7);
    vector<double> empty;
    vector1(result, 0.5);
    vector2(result, 0.5, 0.5);
    vector3(result, 0.5, 0.5, 0.5);
    // An empty result is long enough for no components, so this call must not be refused.
    vector1(empty, 0.5);
    EXPECT_EQ(result, vector<double>(2, 7));
    EXPECT_TRUE(empty.empty());
  }

  // At the terse level a captured line is the bare message and a newline, so the tests can compare
  // the log as a whole.
  class SplineInterpolatorFailure : public LogCaptureTest {
  protected:
    SplineInterpolatorFailure() : LogCaptureTest(utl::Verbosity::eTerse) {}
  };

  TEST_F(SplineInterpolatorFailure, RefusesAShortResultWithoutWriting) {
    boost::multi_array<double, 2> samples1(boost::extents[3][4]);
    boost::multi_array<double, 3> samples2(boost::extents[3][4][4]);
    boost::multi_array<double, 4> samples3(boost::extents[3][4][4][4]);
    std::fill_n(samples1.data(), samples1.num_elements(), 1.0);
    std::fill_n(samples2.data(), samples2.num_elements(), 1.0);
    std::fill_n(samples3.data(), samples3.num_elements(), 1.0);
    const VectorInterpolator1D spline1(0, 1, samples1);
    const VectorInterpolator2D spline2(0, 1, 0, 1, samples2);
    const VectorInterpolator3D spline3(0, 1, 0, 1, 0, 1, samples3);
    // The evaluations below refer to this vector, so each sees the content that the loop assigns
    // just before it.
    vector<double> result;
    const struct {
      string fName;
      std::function<void()> fEvaluate;
    } cases[] = {
        {"VectorInterpolator1D", [&] { spline1(result, 0.5); }},
        {"VectorInterpolator2D", [&] { spline2(result, 0.5, 0.5); }},
        {"VectorInterpolator3D", [&] { spline3(result, 0.5, 0.5, 0.5); }},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.fName);
      ClearLog();
      // Two elements are one short of the three components. Splines through samples of 1 do not
      // give -5, so a value written before the length is checked would show.
      result.assign(2, -5);
      const string message = c.fName + ": the result holds 2 elements, 3 components are needed";
      try {
        c.fEvaluate();
        ADD_FAILURE() << "no exception";
      } catch (const utl::OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), message);
      }
      EXPECT_EQ(result, vector<double>(2, -5));
      // This refusal is logged as well as thrown, unlike the failed constructions tested further
      // down, which must leave the log empty.
      EXPECT_EQ(GetLog(), message + "\n");
    }
  }

  // A default-constructed interpolator can be given content by assignment, as copy2 is in
  // CopiesOwnTheirKnots. Until then there are no coefficients to read, and a call must throw
  // instead.
  TEST_F(SplineInterpolatorFailure, DefaultConstructedInterpolatorsRefuseEvaluation) {
    // Three elements, so that a short result cannot be what causes the exception.
    vector<double> result(3);
    const struct {
      string fName;
      std::function<void()> fEvaluate;
    } cases[] = {
        {"Interpolator1D", [] { Interpolator1D()(0.5); }},
        {"Interpolator2D", [] { Interpolator2D()(0.5, 0.5); }},
        {"Interpolator3D", [] { Interpolator3D()(0.5, 0.5, 0.5); }},
        {"VectorInterpolator1D", [&] { VectorInterpolator1D()(result, 0.5); }},
        {"VectorInterpolator2D", [&] { VectorInterpolator2D()(result, 0.5, 0.5); }},
        {"VectorInterpolator3D", [&] { VectorInterpolator3D()(result, 0.5, 0.5, 0.5); }},
    };
    for (const auto& c : cases) {
      try {
        c.fEvaluate();
        ADD_FAILURE() << c.fName << ": no exception";
      } catch (const utl::InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(),
                  c.fName + ": a default-constructed interpolator has no samples to evaluate");
      }
    }
  }

  TEST_F(SplineInterpolatorFailure, AccessorsRefuseADimensionBeyondTheGrid) {
    const Interpolator2D spline(0, 1, 2, 3, boost::multi_array<double, 2>(boost::extents[2][2]));
    EXPECT_EQ(spline.GetStart(1), 2);
    EXPECT_EQ(spline.GetStop(0), 1);
    try {
      // The grid has the dimensions 0 and 1, so 2 is the first index to be refused.
      spline.GetStop(2);
      ADD_FAILURE() << "no exception";
    } catch (const utl::OutOfBoundException& e) {
      EXPECT_EQ(e.GetMessage(), "Interpolator2D: there is no dimension 2");
    }
  }

  // The message of the construction failure, or "" when none; nothing may be logged.
  template <class Exception>
  string
  Refusal(const std::function<void()>& construct) {
    // An exception of a type other than Exception, or one derived from it, is not caught here and
    // fails the calling test, so the type is checked along with the message.
    try {
      construct();
    } catch (const Exception& e) {
      return e.GetMessage();
    }
    return "";
  }

  TEST_F(SplineInterpolatorFailure, RefusesBadGridsInTheOrderOfTheDimensions) {
    typedef boost::multi_array<double, 2> Array2;
    typedef boost::multi_array<double, 3> Array3;
    // The value 9 is none of the four condition types used in these tests. The grid checks do not
    // look at it; it is expected to surface later, when the matrix of the spline equations is
    // inverted, and with another exception class.
    const BoundaryCondition bad(Spline::BoundaryConditionType(9));
    // Where two dimensions are wrong, the message tells which one was examined first: with x
    // reversed and a single point along y, the complaint must be about the reversal. A NaN stop
    // counts as reversed although every ordering comparison with NaN is false, so a plain stop <
    // start would let it pass.
    const struct {
      const char* fName;
      std::function<void()> fConstruct;
      string fMessage;
    } cases[] = {
        {"1-D, one point", [] { Interpolator1D(0, 1, {1}); }, "KnotVector: size < 2"},
        {"1-D, no point", [] { Interpolator1D(0, 1, {}); }, "KnotVector: size < 2"},
        {"1-D, reversed",
         [] {
           Interpolator1D(1, 0, {1, 2});
         },
         "KnotVector: stop < start"},
        {"2-D, one point along y", [] { Interpolator2D(0, 1, 0, 1, Array2(boost::extents[3][1])); },
         "KnotVector: size < 2"},
        {"2-D, x reversed and y one point: x first",
         [] { Interpolator2D(1, 0, 0, 1, Array2(boost::extents[3][1])); },
         "KnotVector: stop < start"},
        {"2-D, NaN stop along y",
         [] { Interpolator2D(0, 1, 0, kNaN, Array2(boost::extents[3][3])); },
         "KnotVector: stop < start"},
        {"3-D, one point along z",
         [] { Interpolator3D(0, 1, 0, 1, 0, 1, Array3(boost::extents[2][2][1])); },
         "KnotVector: size < 2"},
        {"vector 1-D, one point", [] { VectorInterpolator1D(0, 1, Array2(boost::extents[2][1])); },
         "KnotVector: size < 2"},
        {"vector 2-D, y reversed",
         [] { VectorInterpolator2D(0, 1, 1, 0, Array3(boost::extents[1][2][2])); },
         "KnotVector: stop < start"},
        {"vector 3-D, one point along x",
         [] {
           VectorInterpolator3D(0, 1, 0, 1, 0, 1,
                                boost::multi_array<double, 4>(boost::extents[1][1][2][2]));
         },
         "KnotVector: size < 2"},
    };
    for (const auto& c : cases)
      EXPECT_EQ(Refusal<utl::InvalidConfigurationException>(c.fConstruct), c.fMessage) << c.fName;
    // Both grids are valid here and x takes the default condition, which leaves the condition
    // along y as the cause.
    EXPECT_EQ(Refusal<utl::DoesNotComputeException>(
                  [&] { Interpolator2D(0, 1, 0, 1, Array2(boost::extents[3][3]), {}, bad); }),
              "InvertMatrix: matrix is singular");
    // The log is read once at the end and so covers every construction above.
    EXPECT_EQ(GetLog(), "");
  }

  TEST(SplineInterpolator, CopiesOwnTheirKnots) {
    boost::multi_array<double, 2> samples(boost::extents[5][4]);
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t j = 0; j < 4; ++j) samples[i][j] = double(i) - double(j * j);
    // The originals are on the heap so that they can be destroyed while the copies are still in
    // use. A copy that pointed to the knots of its original would then read freed memory.
    auto original1 = std::make_unique<Interpolator1D>(0, 1, vector<double>{1, 3, 2, 5});
    auto original2 = std::make_unique<Interpolator2D>(0, 1, 0, 1, samples);
    const double expected1 = (*original1)(0.6);
    const double expected2 = (*original2)(0.6, 0.2);
    const Interpolator1D copy1(*original1);
    // This covers assignment onto an object without samples, where copy1 covers the copy
    // constructor.
    Interpolator2D copy2;
    copy2 = *original2;
    original1.reset();
    original2.reset();
    EXPECT_EQ(copy1(0.6), expected1);
    EXPECT_EQ(copy2(0.6, 0.2), expected2);
    // A point not evaluated before makes the copy work from its own knots, instead of reusing a
    // basis that it may have taken over with the latest point.
    EXPECT_TRUE(std::isfinite(copy2(0.1, 0.9)));
  }

  // Classes that extend an interpolator see its coefficients and, in 2-D and 3-D, its latest
  // point.
  template <class Interpolator>
  struct Probe : Interpolator {
    using Interpolator::fData;
    using Interpolator::Interpolator;
  };

  // A layer apart from Probe, so that Probe also serves the one-dimensional interpolator, for
  // which no latest point is looked at.
  template <class Interpolator>
  struct PointProbe : Probe<Interpolator> {
    using Probe<Interpolator>::Probe;
    using Interpolator::fX;
  };

  // A plane a + b x + c y is a spline whose coefficient k along a dimension sits at knot k - 1:
  // the padded array shows where each coefficient lies, x varying fastest.
  TEST(SplineInterpolator, KeepsThePaddedCoefficientsXFastestAndTheLatestPoint) {
    const std::size_t nx = 5;
    const std::size_t ny = 4;
    // A quarter is exact in binary, so the knots i * h carry no rounding of their own.
    const double h = 0.25;
    const auto plane = [](const double x, const double y) { return 1 + 2 * x + 10 * y; };
    boost::multi_array<double, 2> samples(boost::extents[nx][ny]);
    boost::multi_array<double, 3> components(boost::extents[2][nx][ny]);
    for (std::size_t i = 0; i < nx; ++i)
      for (std::size_t j = 0; j < ny; ++j) {
        samples[i][j] = components[1][i][j] = plane(i * h, j * h);
        // Component 0 is the negative of component 1, so exchanged components would show as a
        // wrong sign.
        components[0][i][j] = -samples[i][j];
      }
    PointProbe<Interpolator2D> scalar(0, (nx - 1) * h, 0, (ny - 1) * h, samples);
    PointProbe<VectorInterpolator2D> vector2(0, (nx - 1) * h, 0, (ny - 1) * h, components);
    // One coefficient is added beyond each end of a dimension, which makes 7 · 6 = 42 for the 5 by
    // 4 samples.
    ASSERT_EQ(scalar.fData.size(), (nx + 2) * (ny + 2));
    ASSERT_EQ(vector2.fData.size(), 2u);
    for (std::size_t c = 0; c < 2; ++c) ASSERT_EQ(vector2.fData[c].size(), (nx + 2) * (ny + 2));
    for (std::size_t j = 0; j < ny + 2; ++j)
      for (std::size_t i = 0; i < nx + 2; ++i) {
        // For i = 2 and j = 1 the knot is (0.25, 0), where the plane is 1.5, and the coefficient
        // lies at 2 + 1 · 7 = 9. For i = j = 0 the knot is (-0.25, -0.25), outside the grid, and
        // the value is 1 - 0.5 - 2.5 = -2.
        const double expected = plane((double(i) - 1) * h, (double(j) - 1) * h);
        const std::size_t at = i + j * (nx + 2);
        EXPECT_NEAR(scalar.fData[at], expected, 1e-12) << i << ", " << j;
        EXPECT_NEAR(vector2.fData[0][at], -expected, 1e-12) << i << ", " << j;
        EXPECT_NEAR(vector2.fData[1][at], expected, 1e-12) << i << ", " << j;
      }
    // y = -0.2 lies below the grid; the point must be kept as given and not moved to the edge.
    scalar(0.3, -0.2);
    EXPECT_EQ(scalar.fX[0], 0.3);
    EXPECT_EQ(scalar.fX[1], -0.2);

    // Without components the point is still kept.
    PointProbe<VectorInterpolator3D> none(
        0, 1, 0, 1, 0, 1, boost::multi_array<double, 4>(boost::extents[0][2][3][4]));
    vector<double> result;
    none(result, 0.1, 0.2, 0.3);
    EXPECT_TRUE(none.fData.empty());
    EXPECT_EQ(none.fX[0], 0.1);
    EXPECT_EQ(none.fX[1], 0.2);
    EXPECT_EQ(none.fX[2], 0.3);
    const Probe<Interpolator1D> line(0, 1, vector<double>(6, 1.0));
    // Six samples and one coefficient of padding at each end.
    EXPECT_EQ(line.fData.size(), 8u);
  }

}  // namespace
