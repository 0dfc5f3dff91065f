/*
 * Checks the uniform knot vector and the cubic basis functions built on it. The KnotVector tests
 * cover refused constructions, the exact rounding of the end knots, the interval found for an
 * abscissa and growth by one knot. The BasisFunction tests call b(x, order), where order 0 is the
 * value, 1 to 3 are derivatives and -1 is the integral from the start of the support. Tables of
 * cases print a name or index when a row fails.
 */
#include <gtest/gtest.h>
#include <utl/TovraException.h>
#include <utl/UniformBSpline.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Spline::Uniform::BasisFunction;
using Spline::Uniform::KnotVector;
using std::string;

namespace {

  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();

  // The message of the InvalidConfigurationException of the construction, or "" when none.
  string
  Refusal(const std::size_t n, const double start, const double stop) {
    // An exception of an unrelated type is not caught here and fails the calling test.
    try {
      KnotVector(n, start, stop);
    } catch (const utl::InvalidConfigurationException& e) {
      return e.GetMessage();
    }
    return "";
  }

  TEST(KnotVector, RefusesTooFewKnotsThenStopBeforeStart) {
    // NaN compares false with everything, so its rows pass only if the constructor refuses
    // whatever fails stop >= start; a plain stop < start test would let NaN through.
    const struct {
      const char* fName;
      std::size_t fN;
      double fStart;
      double fStop;
      string fMessage;
    } cases[] = {
        {"no knot", 0, 0, 1, "KnotVector: size < 2"},
        {"one knot", 1, 0, 1, "KnotVector: size < 2"},
        {"one knot, reversed: the size comes first", 1, 2, 1, "KnotVector: size < 2"},
        {"reversed", 5, 2, 1, "KnotVector: stop < start"},
        {"NaN start", 5, kNaN, 1, "KnotVector: stop < start"},
        {"NaN stop", 5, 0, kNaN, "KnotVector: stop < start"},
        {"start equal to stop", 5, 1, 1, ""},
        {"two knots", 2, -1, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.fN, c.fStart, c.fStop), c.fMessage) << c.fName;
  }

  TEST(KnotVector, RefusesInfiniteEndsAndSpans) {
    // In the last row both ends are finite but stop - start overflows to infinity; two equal
    // infinities give a NaN span instead.
    const struct {
      const char* fName;
      double fStart;
      double fStop;
    } cases[] = {
        {"infinite stop", 0, kInf},
        {"infinite start", -kInf, 0},
        {"both infinite", -kInf, kInf},
        {"both +infinite", kInf, kInf},
        {"span overflows", -DBL_MAX, DBL_MAX},
    };
    for (const auto& c : cases) {
      const string message = Refusal(5, c.fStart, c.fStop);
      // Searching backwards from position 0 matches only a prefix, so the rest of the wording is
      // free. An accepted construction gives "" and fails here.
      EXPECT_EQ(message.rfind("KnotVector: ", 0), 0u) << c.fName << ": " << message;
    }
  }

  TEST(KnotVector, EndKnotsAreStartAndStopExactly) {
    const struct {
      std::size_t fN;
      double fStart;
      double fStop;
    } cases[] = {{5, -1, 0.05}, {2, 0.1, 0.7}, {7, 1e-3, 3.3}, {1001, -2.2, 1e5}};
    for (const auto& c : cases) {
      const KnotVector knots(c.fN, c.fStart, c.fStop);
      EXPECT_EQ(knots[0], c.fStart) << c.fStop;
      EXPECT_EQ(knots.GetStart(), c.fStart) << c.fStop;
      EXPECT_EQ(knots[c.fN - 1], knots.GetStop()) << c.fStop;
      // The stop is the rounded sum, not always the argument: for -1 and 0.05 the span rounds to
      // 1.05, and -1 + 1.05 comes out slightly above 0.05.
      EXPECT_EQ(knots.GetStop(), c.fStart + (c.fStop - c.fStart)) << c.fStop;
      EXPECT_EQ(knots.GetSize(), c.fN);
      // Division first, then the product, then the sum.
      EXPECT_EQ(knots[1], (1. / double(c.fN - 1)) * (c.fStop - c.fStart) + c.fStart);
    }
  }

  TEST(KnotVector, LocatesEveryAbscissaInsideTheIntervals) {
    // Knots lie at 0, 1, 2, 3 and 4. An interval includes its left knot but not its right one, so
    // 2 is in interval 2; the last also includes its right knot, so 4 is in interval 3. Abscissas
    // outside go to the nearest end interval.
    const KnotVector knots(5, 0, 4);
    const KnotVector rounding(5, -1, 0.05);
    const struct {
      const char* fName;
      const KnotVector& fKnots;
      double fX;
      std::size_t fInterval;
    } cases[] = {
        {"far below", knots, -100, 0},
        {"minus infinity", knots, -kInf, 0},
        {"first knot", knots, 0, 0},
        {"inside the first interval", knots, 0.5, 0},
        {"interior knot", knots, 2, 2},
        {"just below an interior knot", knots, std::nextafter(2., 0.), 1},
        {"inside the last interval", knots, 3.5, 3},
        {"last knot", knots, 4, 3},
        {"just past the last knot", knots, std::nextafter(4., 5.), 3},
        {"plus infinity", knots, kInf, 3},
        // The quotient of the caller's own stop rounds onto the last knot.
        {"stop as the caller wrote it", rounding, 0.05, 3},
        {"NaN has no interval", knots, kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fKnots.Locate(c.fX), c.fInterval) << c.fName;
  }

  TEST(KnotVector, PushBackGrowsByOneKnotEndingThere) {
    KnotVector knots(3, 1, 2);
    // Three knots over [1, 2] become four over [1, 4]: the start stays and the argument becomes
    // the new stop.
    knots.PushBack(4);
    EXPECT_EQ(knots.GetSize(), 4u);
    EXPECT_EQ(knots.GetStart(), 1);
    EXPECT_EQ(knots.GetStop(), 4);
    KnotVector empty;
    // A default-constructed vector has no start to grow from, and the refused call must leave its
    // size at 0.
    EXPECT_THROW(empty.PushBack(1), utl::InvalidConfigurationException);
    EXPECT_EQ(empty.GetSize(), 0u);
  }

  // The N + 2 basis functions of a knot vector, as a spline builds them.
  std::vector<BasisFunction>
  Basis(const KnotVector& knots) {
    std::vector<BasisFunction> basis;
    // The cast to int matters: compared with an unsigned size, m = -3 would become huge and the
    // loop would not run. Six knots give m from -3 to 4, eight functions. They are built on the
    // address of knots, so the caller keeps it alive while using them.
    for (int m = -3; m <= int(knots.GetSize()) - 2; ++m) basis.emplace_back(&knots, m);
    return basis;
  }

  TEST(BasisFunction, SumsToOneInsideTheKnotsAndIsOneSixthTwoThirdsAtAKnot) {
    const KnotVector knots(6, -1, 1.5);
    const auto basis = Basis(knots);
    // The step 0.0625 is exact in binary, so x reaches the last knot 1.5 without drift and both
    // ends are tested.
    for (double x = -1; x <= 1.5; x += 0.0625) {
      double sum = 0;
      for (const auto& b : basis) sum += b(x, 0);
      EXPECT_NEAR(sum, 1, 1e-15) << x;
    }
    // With spacing 0.5 this knot is at 0. Functions 2, 3 and 4 start three, two and one knots
    // before it, which gives 1/6, 2/3 and 1/6.
    const double knot = knots[2];
    // Basis k starts at knot k - 3: at knot 2 the functions 2, 3 and 4 are not zero.
    const double expected[] = {0, 0, 1. / 6, 2. / 3, 1. / 6, 0, 0, 0};
    for (std::size_t k = 0; k < basis.size(); ++k)
      EXPECT_NEAR(basis[k](knot, 0), expected[k], 1e-15) << k;
  }

  TEST(BasisFunction, SupportIsCutAtTheEndKnots) {
    // With unit spacing, function m would cover [m, m + 4]; the knots cut this to [0, 5]. So -3
    // keeps [0, 1] and 4 keeps [4, 5].
    const KnotVector knots(6, 0, 5);
    const struct {
      int fIndex;
      double fStart;
      double fStop;
    } cases[] = {{-3, 0, 1}, {-1, 0, 3}, {0, 0, 4}, {1, 1, 5}, {4, 4, 5}};
    for (const auto& c : cases) {
      const BasisFunction b(&knots, c.fIndex);
      EXPECT_EQ(b.GetStart(), c.fStart) << c.fIndex;
      EXPECT_EQ(b.GetStop(), c.fStop) << c.fIndex;
      EXPECT_EQ(b(c.fStart - 0.25, 0), 0) << c.fIndex;
      EXPECT_EQ(b(c.fStop + 0.25, 0), 0) << c.fIndex;
    }
  }

  // Each derivative order against a central difference of the order below it: a wrong factor
  // or coefficient in any of the four pieces shows here.
  TEST(BasisFunction, DerivativesAndIntegralAgreeWithDifferences) {
    const KnotVector knots(7, 0.5, 3.5);
    const double e = 1e-6;
    // The offset 0.01 and step 0.0731 keep x - e and x + e on the same side of every knot. The
    // third derivative jumps at knots, so a difference taken across one would not match it.
    for (const auto& b : Basis(knots))
      for (double x = b.GetStart() + 0.01; x < b.GetStop(); x += 0.0731)
        for (const char order : {0, 1, 2, 3}) {
          const double slope = (b(x + e, order - 1) - b(x - e, order - 1)) / (2 * e);
          // The tolerance is absolute for small slopes and relative for large ones.
          EXPECT_NEAR(b(x, order), slope, 1e-6 * (1 + std::fabs(slope)))
              << "order " << int(order) << " at " << x;
        }
  }

  TEST(BasisFunction, IntegralsOverTheSupportAreFractionsOfTheSpacing) {
    // The four pieces of a full function have areas h/24, 11h/24, 11h/24 and h/24, h in total.
    // Index -3 keeps only the last piece, -2 the last two (h/2) and -1 the last three (23h/24);
    // the right end mirrors this.
    const KnotVector knots(8, 0, 3.5);
    const double h = 0.5;
    const double beyond = 10;
    const struct {
      int fIndex;
      double fIntegral;
    } cases[] = {{-3, h / 24}, {-2, h / 2},      {-1, 23 * h / 24}, {0, h},
                 {3, h},       {4, 23 * h / 24}, {5, h / 2},        {6, h / 24}};
    for (const auto& c : cases) {
      const BasisFunction b(&knots, c.fIndex);
      // Past the support the integral stays at its total instead of falling back to zero.
      EXPECT_NEAR(b(beyond, -1), c.fIntegral, 1e-15) << c.fIndex;
      EXPECT_NEAR(b(b.GetStop(), -1), c.fIntegral, 1e-15) << c.fIndex;
      EXPECT_EQ(b(b.GetStart() - 0.1, -1), 0) << c.fIndex;
    }
  }

  TEST(BasisFunction, UnknownOrdersAreZeroAndNaNStaysNaN) {
    const KnotVector knots(5, 0, 1);
    const BasisFunction b(&knots, 0);
    // 0.4 lies inside the support [0, 1], so the zero comes from the order and not from the
    // position.
    for (const char order : {-2, 4, 7, 100}) EXPECT_EQ(b(0.4, order), 0) << int(order);
    // Order 3 is constant on each piece, yet it must give NaN too.
    for (const char order : {-1, 0, 1, 2, 3}) EXPECT_TRUE(std::isnan(b(kNaN, order))) << int(order);
  }

}  // namespace
