/*
 * Solves interpolating splines through sampled functions and compares values, derivatives and
 * integrals with closed forms. Spline1D and Spline2D do the shared work: they configure a function
 * with knots, store samples in a coefficient array, and let a solver turn that array into
 * coefficients in place. Evaluation then passes the array back to the function, which does not
 * hold it. The order is fixed: knots first, then samples and solver setup, then the solve, then
 * evaluation. Other tests cover copies that outlive their source, repeated evaluation on one
 * object, and a boundary condition of unknown type.
 */
#include <gtest/gtest.h>
#include <utl/MathConstants.h>
#include <utl/SplineFunction.h>
#include <utl/SplineSolver.h>
#include <utl/TovraException.h>
#include <utl/UniformBSpline.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Spline::BoundaryCondition;
using Spline::Uniform::BasisFunction;
using Spline::Uniform::KnotVector;

namespace {

  typedef Spline::Function<1, KnotVector, BasisFunction> Function1D;
  typedef Spline::Function<2, KnotVector, BasisFunction> Function2D;
  typedef Spline::Solver<1, KnotVector, BasisFunction> Solver1D;
  typedef Spline::Solver<2, KnotVector, BasisFunction> Solver2D;

  const double kNaN = std::numeric_limits<double>::quiet_NaN();

  // A one-dimensional spline through f at n knots from start to stop.
  struct Spline1D {
    // The knots come from the configured function and go to the solver together with its basis, so
    // the solve and later evaluations use the same grid. The solver is needed just for this one
    // solve and is dropped afterwards.
    Spline1D(const std::function<double(double)>& f, const std::size_t n, const double start,
             const double stop, const BoundaryCondition& bc) {
      fFunction.Configure(0, KnotVector(n, start, stop));
      const KnotVector& knots = fFunction.GetKnotVector();
      for (std::size_t i = 0; i < n; ++i) fCoefficients.push_back(f(knots[i]));
      // A cubic spline on n knots has n + 2 coefficients: n conditions come from the samples and
      // two from the boundary. The solver overwrites the array, so the samples are gone after the
      // solve; 9 knots give 11 coefficients.
      fCoefficients.resize(n + 2);
      Solver1D solver;
      solver.Configure(0, knots, fFunction.GetBasisVector(), bc);
      solver(fCoefficients.data());
    }

    // Derivative 0 is the value, 1 to 3 are derivatives, and -1 is the integral from the first
    // knot.
    double
    operator()(const double x, const char derivative = 0) const {
      return fFunction(fCoefficients.data(), x, derivative);
    }

    // Holds knots and basis but no coefficients; it is meaningful here only together with
    // fCoefficients, whose length must match its knots.
    Function1D fFunction;
    std::vector<double> fCoefficients;
  };

  double
  Cubic(const double x) {
    // Horner form of 0.5 x^3 - 1.25 x^2 + 2 x - 3. The slope and curvature functions below are its
    // exact derivatives and must change with it; the third derivative is the constant 3 used in
    // the cubic test.
    return ((0.5 * x - 1.25) * x + 2) * x - 3;
  }
  double
  CubicSlope(const double x) {
    return (1.5 * x - 2.5) * x + 2;
  }
  double
  CubicCurvature(const double x) {
    return 3 * x - 2.5;
  }

  TEST(SplineSolver, MeetsSamplesAndBoundaryConditions) {
    const double a = -1;
    const double b = 2.5;
    // Two and three knots are the smallest systems, where the boundary rows at both ends meet or
    // nearly meet, so they are listed separately from the ordinary case of nine.
    const struct {
      const char* fName;
      BoundaryCondition fBC;
      std::size_t fN;
    } cases[] = {
        {"natural", BoundaryCondition(), 9},
        {"natural, two knots", BoundaryCondition(), 2},
        {"second derivative", BoundaryCondition(Spline::eSecondDerivative, 1.5, -2), 9},
        {"first derivative", BoundaryCondition(Spline::eFirstDerivative, 0.3, -0.7), 9},
        {"first derivative, two knots", BoundaryCondition(Spline::eFirstDerivative, 1, 2), 2},
        {"periodic", BoundaryCondition(Spline::ePeriodic), 9},
        {"periodic with offsets", BoundaryCondition(Spline::ePeriodic, 0.5, -1), 9},
        {"periodic, two knots", BoundaryCondition(Spline::ePeriodic), 2},
        {"periodic, three knots", BoundaryCondition(Spline::ePeriodic), 3},
        {"periodic, three knots with offsets", BoundaryCondition(Spline::ePeriodic, 1, 2), 3},
    };
    // The samples at the two ends differ, about -0.81 at -1 and -0.33 at 2.5. The periodic cases
    // still hold, because that condition ties slopes and curvatures, not values.
    const auto f = [](const double x) { return std::sin(2 * x) + 0.1 * x * x; };
    for (const auto& c : cases) {
      const Spline1D s(f, c.fN, a, b, c.fBC);
      const KnotVector& knots = s.fFunction.GetKnotVector();
      for (std::size_t i = 0; i < c.fN; ++i)
        EXPECT_NEAR(s(knots[i]), f(knots[i]), 1e-13) << c.fName << " at knot " << i;
      const BoundaryCondition& bc = c.fBC;
      // Derivatives scale with the knot spacing: the tolerance is relative to that.
      const double tolerance = 1e-12;
      // The meaning of fLeft and fRight depends on the type. For slopes and curvatures they are
      // the values at the left and right end; for the periodic type fLeft is the jump in slope and
      // fRight the jump in curvature, both taken as start minus end.
      switch (bc.fType) {
        case Spline::eFirstDerivative:
          EXPECT_NEAR(s(a, 1), bc.fLeft, tolerance) << c.fName;
          EXPECT_NEAR(s(b, 1), bc.fRight, tolerance) << c.fName;
          break;
        // The natural type is checked against the stored numbers too, not against a literal zero.
        case Spline::eNatural:
        case Spline::eSecondDerivative:
          EXPECT_NEAR(s(a, 2), bc.fLeft, tolerance) << c.fName;
          EXPECT_NEAR(s(b, 2), bc.fRight, tolerance) << c.fName;
          break;
        case Spline::ePeriodic:
          EXPECT_NEAR(s(a, 1) - s(b, 1), bc.fLeft, tolerance) << c.fName;
          EXPECT_NEAR(s(a, 2) - s(b, 2), bc.fRight, tolerance) << c.fName;
          break;
      }
    }
  }

  // A cubic is in the spline space; it is the solution wherever the conditions hold for it.
  TEST(SplineSolver, ReproducesACubicExactlyWhereTheConditionAllows) {
    const double a = -1;
    const double b = 3;
    // Each condition gets numbers computed from the cubic itself, since otherwise the solution
    // would be a different spline. For the natural type this means nonzero curvatures: 3 * -1 -
    // 2.5 = -5.5 on the left and 3 * 3 - 2.5 = 6.5 on the right.
    const struct {
      const char* fName;
      BoundaryCondition fBC;
    } cases[] = {
        {"first derivative",
         BoundaryCondition(Spline::eFirstDerivative, CubicSlope(a), CubicSlope(b))},
        {"second derivative",
         BoundaryCondition(Spline::eSecondDerivative, CubicCurvature(a), CubicCurvature(b))},
        {"natural with the cubic's curvature",
         BoundaryCondition(Spline::eNatural, CubicCurvature(a), CubicCurvature(b))},
        {"periodic with the cubic's differences",
         BoundaryCondition(Spline::ePeriodic, CubicSlope(a) - CubicSlope(b),
                           CubicCurvature(a) - CubicCurvature(b))},
    };
    for (const auto& c : cases)
      for (const std::size_t n : {2, 3, 7, 40}) {
        const Spline1D s(Cubic, n, a, b, c.fBC);
        // Also outside the knots: the end pieces are the cubic itself. The rounding of the
        // solve grows with the distance from the knots and with each derivative by 1/h.
        for (double x = a - 1; x <= b + 1; x += 0.0625) {
          // Relative to the size of the cubic, with 1 added so that it does not vanish near a
          // root. At x = -2 the cubic is -16, which allows 17 * 2e-13 = 3.4e-12.
          const double tolerance = 2e-13 * (1 + std::fabs(Cubic(x)));
          EXPECT_NEAR(s(x), Cubic(x), tolerance) << c.fName << ", " << n << " knots, x = " << x;
          // The spacing is h = 4 / (n - 1), so a factor n stands in for 1/h, once per derivative.
          // With 40 knots the third derivative is allowed 64000 times the tolerance of the value.
          EXPECT_NEAR(s(x, 1), CubicSlope(x), n * tolerance) << c.fName << ", " << n;
          EXPECT_NEAR(s(x, 2), CubicCurvature(x), n * n * tolerance) << c.fName << ", " << n;
          EXPECT_NEAR(s(x, 3), 3, n * n * n * tolerance) << c.fName << ", " << n << " knots";
        }
      }
  }

  TEST(SplineSolver, NaturalSplineOfAStraightLineIsTheLine) {
    const auto line = [](const double x) { return 2 - 0.5 * x; };
    const Spline1D s(line, 6, 0, 5, BoundaryCondition());
    // The range reaches two units beyond the knots at 0 and 5, so the line has to continue in the
    // extrapolated end pieces as well.
    for (double x = -2; x <= 7; x += 0.25) EXPECT_NEAR(s(x), line(x), 1e-13) << x;
  }

  TEST(SplineSolver, IntegralFromTheFirstKnot) {
    const double a = 0.5;
    const double b = 2.5;
    const BoundaryCondition bc(Spline::eFirstDerivative, CubicSlope(a), CubicSlope(b));
    const Spline1D s(Cubic, 9, a, b, bc);
    // An antiderivative of Cubic with no constant term. It is not zero at a, whereas the spline
    // integral starts there, hence the subtraction of primitive(a) below.
    const auto primitive = [](const double x) {
      return (((0.125 * x - 1.25 / 3) * x + 1) * x - 3) * x;
    };
    for (double x = a; x <= b; x += 0.125)
      EXPECT_NEAR(s(x, -1), primitive(x) - primitive(a), 1e-13) << x;
  }

  // Errors of a smooth function fall as h^4, h^3 and h^2 for value, slope and curvature; halving
  // the spacing must reduce each by nearly that power of two.
  TEST(SplineSolver, DerivativesConvergeToTheExpectedOrder) {
    const double a = 0;
    const double b = 2;
    // The exact end slopes keep the boundary from spoiling the order. Natural ends would force
    // zero curvature at 2, where the sine has -0.91, and that error would not shrink at the
    // expected rate.
    const BoundaryCondition bc(Spline::eFirstDerivative, std::cos(a), std::cos(b));
    // Largest deviation over a grid of step 1/512. The step is a power of two, so x reaches b
    // exactly and both ends are included. The choice of exact function covers orders 0, 1 and 2.
    const auto maxError = [&](const std::size_t n, const char order) {
      const Spline1D s([](const double x) { return std::sin(x); }, n, a, b, bc);
      double error = 0;
      for (double x = a; x <= b; x += 1. / 512) {
        const double exact = order == 0 ? std::sin(x) : order == 1 ? std::cos(x) : -std::sin(x);
        error = std::max(error, std::fabs(s(x, order) - exact));
      }
      return error;
    };
    const struct {
      char fOrder;
      double fPower;
    } cases[] = {{0, 4}, {1, 3}, {2, 2}};
    for (const auto& c : cases) {
      // 11 and 21 knots on [0, 2] give spacings 0.2 and 0.1, exactly a factor of two. For the
      // value the ideal ratio is 2^4 = 16 and the accepted band 12.8 to 20.8; for the curvature it
      // is 4 with 3.2 to 5.2.
      const double ratio = maxError(11, c.fOrder) / maxError(21, c.fOrder);
      EXPECT_GT(ratio, 0.8 * std::pow(2, c.fPower)) << "order " << int(c.fOrder);
      EXPECT_LT(ratio, 1.3 * std::pow(2, c.fPower)) << "order " << int(c.fOrder);
    }
  }

  TEST(SplineSolver, PeriodicSplineIsSmoothAcrossTheSeam) {
    const double period = 2 * utl::kPi;
    const auto f = [](const double x) { return std::sin(x) + 0.3 * std::cos(2 * x); };
    const Spline1D s(f, 33, 0, period, BoundaryCondition(Spline::ePeriodic));
    // Equal values follow from the samples, as f is the same at both ends; equal slope and
    // curvature follow from the periodic condition with zero offsets.
    for (const char order : {0, 1, 2})
      EXPECT_NEAR(s(0, order), s(period, order), 1e-12) << int(order);
    // Close to the function on either side of the seam.
    for (const double x : {0.01, 0.1, period - 0.1, period - 0.01})
      EXPECT_NEAR(s(x), f(x), 1e-4) << x;
  }

  TEST(SplineSolver, UnknownConditionIsASingularMatrix) {
    Function1D f;
    f.Configure(0, KnotVector(5, 0, 1));
    Solver1D solver;
    // The cast makes a type value that the solver is expected to have no equations for. The
    // failure must come from Configure, before any coefficients are involved.
    const BoundaryCondition bad(Spline::BoundaryConditionType(7));
    try {
      solver.Configure(0, f.GetKnotVector(), f.GetBasisVector(), bad);
      ADD_FAILURE() << "no exception";
    } catch (const utl::DoesNotComputeException& e) {
      EXPECT_EQ(e.GetMessage(), "InvertMatrix: matrix is singular");
    }
  }

  TEST(SplineFunction, CopiesOwnTheirKnots) {
    const Spline1D s(Cubic, 5, 0, 2, BoundaryCondition());
    // Held by pointer so that the source can be destroyed before its copies are used. A copy that
    // still referred to the source's knots or basis would then read freed memory.
    auto original = std::make_unique<Function1D>(s.fFunction);
    Function1D copy(*original);
    Function1D assigned;
    assigned = *original;
    original.reset();
    for (const Function1D* const f : {&copy, &assigned}) {
      // Both ways of reaching the basis must lead to the same object inside the copy, so addresses
      // are compared rather than values.
      EXPECT_EQ(&(*f)[0], &f->GetBasisVector()[0]);
      for (double x = -0.5; x < 2.5; x += 0.125)
        EXPECT_EQ((*f)(s.fCoefficients.data(), x, 0), s(x)) << x;
    }
  }

  // The samples of g(x) h(y) on a grid, solved in place as a two-dimensional spline.
  struct Spline2D {
    Spline2D(const std::size_t nx, const std::size_t ny) {
      fFunction.Configure(0, KnotVector(nx, 0, 1));
      fFunction.Configure(1, KnotVector(ny, -1, 2));
      // Padded to n + 2 per dimension with x running fastest, so a row has nx + 2 entries. For 6
      // by 4 knots that is 8 * 6 = 48 entries, and sample (2, 1) sits at 2 + 1 * 8 = 10. The
      // padding stays zero until the solve fills it.
      fCoefficients.assign((nx + 2) * (ny + 2), 0);
      for (std::size_t j = 0; j < ny; ++j)
        for (std::size_t i = 0; i < nx; ++i)
          fCoefficients[i + j * (nx + 2)] =
              Sample(fFunction.GetKnotVector(0)[i], fFunction.GetKnotVector(1)[j]);
      Solver2D solver;
      // Both dimensions must be configured before the solve. The left curvature is 0 in x and 0.25
      // in y, so the two dimensions do not share the same condition.
      for (Spline::dim_t d = 0; d < 2; ++d)
        solver.Configure(d, fFunction.GetKnotVector(d), fFunction.GetBasisVector(d),
                         BoundaryCondition(Spline::eSecondDerivative, 0.25 * d, -1));
      solver(fCoefficients.data());
    }

    static double
    Sample(const double x, const double y) {
      return std::exp(x) * std::cos(y);
    }

    double
    operator()(const double x, const double y) const {
      const double point[] = {x, y};
      return fFunction(fCoefficients.data(), point);
    }

    Function2D fFunction;
    std::vector<double> fCoefficients;
  };

  TEST(SplineFunction, TwoDimensionalSplineMeetsItsSamples) {
    // Different knot counts in x and y, so that exchanged dimensions or a wrong row length would
    // show.
    const Spline2D s(6, 4);
    for (std::size_t j = 0; j < 4; ++j)
      for (std::size_t i = 0; i < 6; ++i) {
        const double x = s.fFunction.GetKnotVector(0)[i];
        const double y = s.fFunction.GetKnotVector(1)[j];
        EXPECT_NEAR(s(x, y), Spline2D::Sample(x, y), 1e-13) << i << ", " << j;
      }
  }

  // The basis cache must give what a fresh object gives, whatever came before: repeated and
  // changed coordinates, NaN in either dimension.
  TEST(SplineFunction, CachedEvaluationsEqualFreshOnes) {
    const Spline2D s(7, 5);
    // The order matters, as all points go through the same object. The list changes y alone,
    // repeats a point, changes x alone, returns to finite values after a NaN in either coordinate,
    // leaves the knots in both dimensions, and ends with the first point again.
    const struct {
      double fX;
      double fY;
    } points[] = {{0.3, 0.1}, {0.3, 1.7},  {0.3, 1.7}, {0.8, 1.7},  {kNaN, 1.7},
                  {0.8, 1.7}, {0.8, kNaN}, {0.8, 0.4}, {-0.5, 2.5}, {0.3, 0.1}};
    for (const auto& p : points) {
      const double cached = s(p.fX, p.fY);
      const Spline2D fresh(7, 5);
      const double expected = fresh(p.fX, p.fY);
      // NaN compares unequal to itself, so it needs its own check; finite results must agree bit
      // for bit.
      if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(cached)) << p.fX << ", " << p.fY;
      else
        EXPECT_EQ(cached, expected) << p.fX << ", " << p.fY;
    }
    EXPECT_TRUE(std::isnan(s(kNaN, 0.2)));
  }

  TEST(SplineFunction, TwoDimensionalCopiesOwnTheirKnots) {
    auto original = std::make_unique<Spline2D>(5, 6);
    // Evaluated before copying, so the copies are taken from an object that has already been used
    // at this point.
    const double expected = (*original)(0.4, 0.6);
    Function2D copy(original->fFunction);
    Function2D assigned;
    assigned = original->fFunction;
    // The coefficients live in the Spline2D, not in its function, and must be saved before the
    // reset destroys them.
    const std::vector<double> coefficients = original->fCoefficients;
    original.reset();
    const double point[] = {0.4, 0.6};
    for (const Function2D* const f : {&copy, &assigned}) {
      // The size counts coefficients, not knots: 5 + 2 and 6 + 2.
      EXPECT_EQ(f->GetSize(0), 7u);
      EXPECT_EQ(f->GetSize(1), 8u);
      EXPECT_EQ((*f)(coefficients.data(), point), expected);
      // A new point, so that the basis is computed from the copy's knots.
      const double other[] = {0.9, -0.2};
      EXPECT_TRUE(std::isfinite((*f)(coefficients.data(), other)));
    }
  }

}  // namespace
