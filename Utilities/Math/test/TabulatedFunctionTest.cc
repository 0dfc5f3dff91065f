/*
 * Tests a table of x and y points: linear and polynomial interpolation, the limits of the valid
 * range, and the operations that change or search the points. Table() and Sampled() fill a table
 * by PushBack, which keeps the given order, and Xs() and Ys() copy the arrays back for comparison.
 * Failure() turns an expected exception into its message, so that one comparison checks both that
 * a call threw and what it said. Log checks compare against everything captured so far, so their
 * place between the failing calls matters.
 */
#include <utl/TabulatedFunction.h>

#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>

#include <LogCaptureTest.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  // Ordered comparisons with NaN are false, so a range check that only asks whether x is too small
  // or too large would let it pass.
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();

  // Captures the log lines without file and line.
  // Log lines with their severity tag, for the tests that check them.
  class TabulatedFunctionTest : public LogCaptureTest {
  protected:
    TabulatedFunctionTest() : LogCaptureTest(Verbosity::eSeverity) { }
    static string Log() { return GetLog(); }
  };


  // FillTable is for derived tables; this one shows it.
  class FillableTable : public TabulatedFunction {
  public:
    using TabulatedFunction::FillTable;
  };


  // Points are not sorted, which the tests of unordered tables rely on. An x equal to the one just
  // before it is dropped with a warning. y needs at least as many values as x.
  TabulatedFunction
  Table(const vector<double>& x, const vector<double>& y)
  {
    TabulatedFunction tf(1, 0.001);
    for (unsigned int i = 0; i < x.size(); ++i)
      tf.PushBack(x[i], y[i]);
    return tf;
  }


  // Evaluates f at each x, with the same order of points, interpolation order and tolerance as
  // Table().
  TabulatedFunction
  Sampled(const std::function<double(double)>& f, const vector<double>& x)
  {
    TabulatedFunction tf(1, 0.001);
    for (const double xi : x)
      tf.PushBack(xi, f(xi));
    return tf;
  }


  vector<double>
  Xs(const TabulatedFunction& tf)
  {
    return vector<double>(tf.XBegin(), tf.XEnd());
  }


  vector<double>
  Ys(const TabulatedFunction& tf)
  {
    return vector<double>(tf.YBegin(), tf.YEnd());
  }


  // The message of the OutOfBoundException thrown by f, or "" when none.
  string
  Failure(const std::function<void()>& f)
  {
    // Other exception types are not caught here and fail the test that called.
    try {
      f();
    } catch (const OutOfBoundException& e) {
      return e.GetMessage();
    }
    return "";
  }


  TEST_F(TabulatedFunctionTest, LinearInterpolationInsideAndWithinTheTolerance)
  {
    const auto tf = Table({ 0, 1 }, { 0, 10 });
    // The end intervals have lengths 2 and 3, which shows that the tolerance is a fraction of the
    // interval next to the bound: 0.001 * 3 = 0.003 admits 4.002, and 0.001 * 2 = 0.002 admits
    // -2.0015.
    const auto wide = Table({ -2, 0, 1, 4 }, { 4, 0, 1, 16 });
    struct Case {
      const char* fName;
      // A reference, so the tables have to outlive the array of cases.
      const TabulatedFunction& fTable;
      double fX;
      double fY;
    };
    // Within the tolerance the result is the y of the end node and not an extrapolation: 1.0005
    // gives 10, where the line would give 10.005. In the last interval of wide, 2.5 is halfway
    // from 1 to 4, so y is halfway from 1 to 16, which is 8.5.
    const Case cases[] = {
      { "middle", tf, 0.5, 5 },
      { "first node", tf, 0, 0 },
      { "last node", tf, 1, 10 },
      { "above, within tolerance", tf, 1.0005, 10 },
      { "below, within tolerance", tf, -0.0005, 0 },
      { "first interval", wide, -1, 2 },
      { "inner node", wide, 0, 0 },
      { "last interval", wide, 2.5, 8.5 },
      { "above, tolerance of the last interval", wide, 4.002, 16 },
      { "below, tolerance of the first interval", wide, -2.0015, 4 },
    };
    for (const auto& c : cases) {
      EXPECT_DOUBLE_EQ(c.fTable.Y(c.fX), c.fY) << c.fName;
      EXPECT_DOUBLE_EQ(c.fTable(c.fX), c.fY) << c.fName;
      EXPECT_TRUE(c.fTable.IsInValidRange(c.fX)) << c.fName;
    }
    // Using the tolerance is not reported.
    EXPECT_EQ(Log(), "");
  }


  TEST_F(TabulatedFunctionTest, BeyondTheToleranceLogsAndThrows)
  {
    const auto tf = Table({ 0, 1 }, { 0, 10 });
    // Bounds with many digits show the format of the message: ten decimals for x and the lower
    // bound, twelve for the upper one.
    const auto odd = Table({ -0.125, 1.0 / 3 }, { 0, 1 });
    struct Case {
      const TabulatedFunction& fTable;
      double fX;
      const char* fText;
    };
    // The interval of tf has length 1, so its tolerance is 0.001, and 1.002 exceeds the bound by
    // twice that.
    const Case cases[] = {
      { tf, 1.002, "Value x=1.0020000000 is out of table bounds [0.0000000000, 1.000000000000]." },
      { tf, -0.01, "Value x=-0.0100000000 is out of table bounds [0.0000000000, 1.000000000000]." },
      // the tolerance is exclusive: exactly on it is outside
      { tf, -0.001, "Value x=-0.0010000000 is out of table bounds [0.0000000000, 1.000000000000]." },
      { odd, 2, "Value x=2.0000000000 is out of table bounds [-0.1250000000, 0.333333333333]." },
      { tf, kInf, "Value x=inf is out of table bounds [0.0000000000, 1.000000000000]." },
    };
    for (const auto& c : cases) {
      // Leaves only the line of this case for the comparison of the whole log.
      ClearLog();
      EXPECT_EQ(Failure([&] { c.fTable.Y(c.fX); }), c.fText) << "x = " << c.fX;
      EXPECT_EQ(Log(), "[ERROR] LinearInterpolateY: " + string(c.fText) + "\n") << "x = " << c.fX;
      EXPECT_FALSE(c.fTable.IsInValidRange(c.fX)) << "x = " << c.fX;
    }
  }


  // Below two points every degree fails, except a single point hit exactly.
  TEST_F(TabulatedFunctionTest, EmptyAndOnePointTables)
  {
    const string text = "Not enough points in table or wrong polynomial degree.";
    const TabulatedFunction empty(1, 0.001);
    EXPECT_EQ(Failure([&] { empty.Y(0); }), text);
    // Has to come before the next failing call, which would add a second line. The prefix shows
    // that the number of points is checked before the linear path is entered, which logs as
    // LinearInterpolateY.
    EXPECT_EQ(Log(), "[ERROR] InterpolateY: " + text + "\n");
    EXPECT_EQ(Failure([&] { empty.InterpolateY(0, 2); }), text);
    EXPECT_FALSE(empty.IsInValidRange(0));

    const auto one = Table({ 2 }, { 7 });
    // With one point there is no interval to interpolate in, but an exact hit returns its y, even
    // when degree 3 is asked for.
    EXPECT_EQ(one.Y(2), 7);
    EXPECT_EQ(one.InterpolateY(2, 3), 7);
    EXPECT_TRUE(one.IsInValidRange(2));
    // NaN compares unequal to the stored x, so it is not an exact hit.
    for (const double x : { 2.5, -100.0, kNaN }) {
      EXPECT_EQ(Failure([&] { one.Y(x); }), text) << "x = " << x;
      EXPECT_EQ(Failure([&] { one.InterpolateY(x, 3); }), text) << "x = " << x;
      EXPECT_FALSE(one.IsInValidRange(x)) << "x = " << x;
    }

    const auto two = Table({ 0, 1 }, { 0, 1 });
    // Two points would be enough here; it is degree 0 that is refused.
    EXPECT_EQ(Failure([&] { two.InterpolateY(0.5, 0); }), text);
  }


  TEST_F(TabulatedFunctionTest, PolynomialsUpToTheDegreeAreReproduced)
  {
    // Uneven spacing, so that a formula assuming equal steps would fail.
    const vector<double> x = { -1, 0, 0.5, 2, 3, 4.5, 6, 7 };
    const vector<std::function<double(double)>> polynomials = {
      [](double t) { return 3 - 2 * t; },
      [](double t) { return 1 + t - 0.5 * t * t; },
      [](double t) { return -2 + t * (0.5 + t * (-1 + 0.25 * t)); },
    };
    // A polynomial of this degree is fixed by degree + 1 points, so the result must not depend on
    // which nodes the table picks.
    for (unsigned int degree = 1; degree <= 3; ++degree) {
      const auto& p = polynomials[degree - 1];
      const auto tf = Sampled(p, x);
      // inside, at the nodes, and beyond the last point, where it extrapolates
      for (const double t : { -1.0, -0.7, 0.0, 0.2, 1.1, 2.0, 2.9, 4.5, 5.0, 6.99, 7.0, 8.0 }) {
        if (degree == 1 && t > 7)
          continue;  // the linear path does not extrapolate
        // The allowed difference grows with the size of the value; the added 1 keeps it usable
        // where p(t) is close to zero.
        EXPECT_NEAR(tf.InterpolateY(t, degree), p(t), 1e-12 * (1 + std::abs(p(t))))
          << "degree " << degree << ", x = " << t;
      }
      // Exact equality: at a node the stored y has to come back without rounding.
      for (unsigned int i = 0; i < x.size(); ++i)
        EXPECT_EQ(tf.InterpolateY(x[i], degree), tf.GetY(i)) << "node " << i;
      // a higher degree reproduces a lower-degree polynomial too
      EXPECT_NEAR(tf.InterpolateY(1.3, degree + 1), p(1.3), 1e-12) << "degree " << degree;
    }
  }


  // Newton's form has to agree with Lagrange's through the nodes the table
  // picks around the interval of x.
  double
  Lagrange(const TabulatedFunction& tf, const vector<unsigned int>& nodes, const double x)
  {
    // Each y is weighted by a product that is 1 at its own node and 0 at the others. The nodes
    // need distinct x, or a factor divides by zero. Their order affects only the rounding.
    double sum = 0;
    for (const auto i : nodes) {
      double term = tf.GetY(i);
      for (const auto j : nodes)
        if (j != i)
          term *= (x - tf.GetX(j)) / (tf.GetX(i) - tf.GetX(j));
      sum += term;
    }
    return sum;
  }


  TEST_F(TabulatedFunctionTest, NodesAreChosenAroundTheInterval)
  {
    // Not a polynomial, so different sets of nodes give different values and a wrong choice shows.
    const auto tf = Sampled([](double t) { return std::exp(t) + 1 / (1 + t * t); },
                            { 0, 0.5, 1.5, 2, 3, 3.5, 5, 6 });
    struct Case {
      const char* fName;
      unsigned int fDegree;
      double fX;
      // Indices into the x values above, starting with the nodes of the interval in most rows. For
      // x = 2.5 the interval is 3 to 4. Degree 3 adds one node on each side, 2 and 5. Degree 2 has
      // room for only one of them, so fLeft takes 2, fRight takes 5, and the mean of both is
      // expected.
      vector<unsigned int> fLeft;
      vector<unsigned int> fRight;  // empty: a single interpolant
    };
    // Near the ends one side has run out of nodes, so a single interpolant is left: at x = 0.2
    // there is nothing below index 0, and degree 2 uses 0, 1 and 2. Degree 12 would need 13 nodes;
    // the table has 8, so it becomes degree 7.
    const Case cases[] = {
      { "odd degree, symmetric", 3, 2.5, { 2, 3, 4, 5 }, {} },
      { "even degree, mean of the leaning pair", 2, 2.5, { 3, 4, 2 }, { 3, 4, 5 } },
      { "degree 4", 4, 3.2, { 4, 5, 3, 6, 2 }, { 4, 5, 3, 6, 7 } },
      { "even degree at the first interval", 2, 0.2, { 0, 1, 2 }, {} },
      { "odd degree at the first interval", 3, 0.2, { 0, 1, 2, 3 }, {} },
      { "even degree at the last interval", 2, 5.5, { 6, 7, 5 }, {} },
      { "beyond the last point", 3, 6.5, { 7, 6, 5, 4 }, {} },
      { "degree capped at n - 1", 12, 2.5, { 0, 1, 2, 3, 4, 5, 6, 7 }, {} },
    };
    for (const auto& c : cases) {
      double expected = Lagrange(tf, c.fLeft, c.fX);
      // The mean applies only where both sets of nodes exist.
      if (!c.fRight.empty())
        expected = 0.5 * (expected + Lagrange(tf, c.fRight, c.fX));
      EXPECT_NEAR(tf.InterpolateY(c.fX, c.fDegree), expected, 1e-12 * std::abs(expected))
        << c.fName;
    }
  }


  TEST_F(TabulatedFunctionTest, DegreesAgreeOnCollinearPointsAndAreCapped)
  {
    // The points lie on y = 2x + 1, so the quadratic term vanishes and degree 2 must agree with
    // degree 1.
    const auto line = Table({ 0, 1, 3 }, { 1, 3, 7 });
    for (const double x : { 0.25, 1.0, 2.2, 3.0 })
      EXPECT_NEAR(line.InterpolateY(x, 2), line.InterpolateY(x, 1), 1e-14) << "x = " << x;

    // Five points allow degree 4 at most. The results have to be identical and not just close,
    // since the capped call should do the same arithmetic.
    const auto five = Sampled([](double t) { return std::sin(t); }, { 0, 1, 2, 3, 4 });
    for (const double x : { 0.3, 1.7, 3.9 })
      EXPECT_EQ(five.InterpolateY(x, 12), five.InterpolateY(x, 4)) << "x = " << x;

    // Y() uses the order stored in the table, while InterpolateY() takes it as an argument.
    // Changing the copy leaves five as it was.
    auto ordered = five;
    ordered.SetInterpolationOrder(3);
    EXPECT_EQ(ordered.Y(1.7), five.InterpolateY(1.7, 3));
  }


  TEST_F(TabulatedFunctionTest, PolynomialPathBelowTheTableUsesTheTolerance)
  {
    // Values of x * x + 1. At -0.0005 the parabola would give 1.00000025, so the exact 1 shows
    // that the first y is returned within the tolerance. Further below, the polynomial path
    // throws, although it extrapolates beyond the last point.
    const auto tf = Table({ 0, 1, 2 }, { 1, 2, 5 });
    EXPECT_EQ(tf.InterpolateY(-0.0005, 2), 1);
    EXPECT_EQ(Failure([&] { tf.InterpolateY(-0.5, 2); }),
              "Value x=-0.5000000000 is out of table bounds [0.0000000000, 2.000000000000].");
    EXPECT_EQ(Log(), "[ERROR] InterpolateY: Value x=-0.5000000000 is out of table bounds "
                     "[0.0000000000, 2.000000000000].\n");
  }


  TEST_F(TabulatedFunctionTest, NaNIsOutOfRangeForEveryDegree)
  {
    const auto tf = Table({ 0, 1, 2, 3 }, { 0, 1, 4, 9 });
    // Covers the linear path and the polynomial one; both have to throw instead of returning NaN.
    for (unsigned int degree = 1; degree <= 3; ++degree)
      EXPECT_EQ(Failure([&] { tf.InterpolateY(kNaN, degree); }),
                "Value x=nan is out of table bounds [0.0000000000, 3.000000000000].")
        << "degree " << degree;
    EXPECT_FALSE(tf.IsInValidRange(kNaN));
  }


  TEST_F(TabulatedFunctionTest, EqualAbscissaeAmongThePolynomialNodesThrow)
  {
    TabulatedFunction tf(2, 0.001);
    for (const double x : { 0.0, 1.0, 2.0, 3.0 })
      tf.Insert(x, x * x);
    // Insert accepts an x that is already there, so the table now holds 0, 1, 2, 2, 3.
    tf.Insert(2, 4);
    const string text = "Not enough points in table or wrong polynomial degree.";
    // The interval is 1 to 2. The quadratic that leans left uses 0, 1 and 2, but the one leaning
    // right takes in both points at 2, whose zero distance cannot be divided by, so the whole call
    // fails.
    EXPECT_EQ(Failure([&] { tf.Y(1.5); }), text);
    EXPECT_EQ(Failure([&] { tf.InterpolateY(2.5, 3); }), text);
    // Only the start is compared, because the log holds the lines of both failures.
    EXPECT_EQ(Log().find("[ERROR] InterpolateY: " + text), 0u);
    // where the doubled point is not among the nodes the table still works
    EXPECT_NO_THROW(tf.InterpolateY(0.5, 1));
  }


  // A table whose x is not ascending: evaluation must stay inside the arrays
  // (the sanitizer build shows any read past them) and fail for x outside.
  TEST_F(TabulatedFunctionTest, TablesOutOfOrderNeverReadOutsideTheArrays)
  {
    auto descending = Table({ 0, 1, 2, 3, 4 }, { 0, 1, 4, 9, 16 });
    // Turns 0 to 4 into 0 to -4 without reordering the points. The first x becomes negative zero,
    // which is why the messages below print -0.0000000000.
    descending.ScaleX(-1);
    auto shuffled = Table({ 3, 0, 4, 1, 2 }, { 9, 0, 16, 1, 4 });
    auto edited = Table({ 0, 1, 2, 3 }, { 0, 1, 4, 9 });
    // GetX() gives write access and does not sort again, so the last x, 0.5, is now smaller than
    // the two before it.
    edited.GetX(3) = 0.5;
    const TabulatedFunction* const tables[] = { &descending, &shuffled, &edited };
    for (const auto* const tf : tables)
      for (const double x : { -10.0, -4.0, -2.5, -0.5, 0.0, 0.7, 1.5, 2.5, 3.5, 4.0, 10.0, kInf,
                              -kInf, kNaN })
        for (unsigned int degree = 1; degree <= 4; ++degree)
          try {
            // The value is ignored: for these tables a number and an OutOfBoundException are both
            // acceptable, and another exception type would fail the test.
            tf->InterpolateY(x, degree);
          } catch (const OutOfBoundException&) {
          }

    // whatever the order, an x beyond every point fails
    EXPECT_EQ(Failure([&] { descending.Y(-5); }),
              "Value x=-5.0000000000 is out of table bounds [-0.0000000000, -4.000000000000].");
    EXPECT_EQ(Failure([&] { descending.Y(1); }),
              "Value x=1.0000000000 is out of table bounds [-0.0000000000, -4.000000000000].");
    // The bounds in the message are the first and last stored x, not the smallest and largest:
    // here 3 and 2, although the table reaches from 0 to 4.
    EXPECT_EQ(Failure([&] { shuffled.Y(5); }),
              "Value x=5.0000000000 is out of table bounds [3.0000000000, 2.000000000000].");
    // 3 was a node before the edit; now the largest x is 2.
    EXPECT_EQ(Failure([&] { edited.Y(3); }),
              "Value x=3.0000000000 is out of table bounds [0.0000000000, 0.500000000000].");
    EXPECT_EQ(Failure([&] { edited.Y(-1); }),
              "Value x=-1.0000000000 is out of table bounds [0.0000000000, 0.500000000000].");
  }


  TEST_F(TabulatedFunctionTest, PushBackRefusesOnlyARepeatedLastX)
  {
    TabulatedFunction tf(1, 0.001);
    tf.PushBack(1, 2);
    // The first point wins: y stays 2, and the refused y = 3 appears only in the warning.
    tf.PushBack(1, 3);
    EXPECT_EQ(tf.GetNPoints(), 1u);
    EXPECT_EQ(tf.GetY(0), 2);
    EXPECT_EQ(Log(), "[WARN] PushBack: Refusing to push the same x value 1 twice (y = 3)\n");

    ClearLog();
    TabulatedFunction unordered(1, 0.001);
    unordered.PushBack(2, 0);
    unordered.PushBack(1, 0);
    // Only the last x is compared. That is 1 here, so the second 2 is accepted without a warning.
    unordered.PushBack(2, 5);
    EXPECT_EQ(Xs(unordered), (vector<double>{ 2, 1, 2 }));
    EXPECT_EQ(Log(), "");

    TabulatedFunction tiny(1, 0.001);
    tiny.PushBack(0, 0);
    tiny.PushBack(2e-39, 1);  // closer than the duplicate threshold
    // Compared with 0, since the point before was refused and is not stored. 1e-38 is far enough
    // away, so the threshold lies between it and 2e-39.
    tiny.PushBack(1e-38, 1);
    EXPECT_EQ(Xs(tiny), (vector<double>{ 0, 1e-38 }));
  }


  TEST_F(TabulatedFunctionTest, InsertKeepsTheOrderAndGoesBeforeEqualX)
  {
    TabulatedFunction tf(1, 0.001);
    // Inserted out of order; each point is put at its place by x.
    for (const double x : { 2.0, 0.0, 1.0 })
      tf.Insert(x, x);
    EXPECT_EQ(Xs(tf), (vector<double>{ 0, 1, 2 }));

    // The new point goes in front of the existing x = 1, which gives y values 0, 5, 1, 2. The
    // returned iterator points at the new one.
    const auto it = tf.Insert(1, 5);
    EXPECT_EQ(it->X(), 1);
    EXPECT_EQ(it->Y(), 5);
    EXPECT_EQ(Xs(tf), (vector<double>{ 0, 1, 1, 2 }));
    EXPECT_EQ(Ys(tf), (vector<double>{ 0, 5, 1, 2 }));

    // Below the first and above the last x, so both ends of the arrays are covered.
    tf.Insert(-1, -1);
    tf.Insert(3, 3);
    EXPECT_EQ(tf.XFront(), -1);
    EXPECT_EQ(tf.XBack(), 3);
    EXPECT_EQ(tf.YBack(), 3);
  }


  TEST_F(TabulatedFunctionTest, FindXIsExactAndFindsTheFirstOfEqualX)
  {
    TabulatedFunction tf(1, 0.001);
    for (const double x : { 0.0, 1.0, 2.0 })
      tf.Insert(x, 10 * x);
    // Goes before the point (1, 10), so the search for 1 below has to return 7.
    tf.Insert(1, 7);
    EXPECT_TRUE(tf.FindX(0.5) == tf.End());
    EXPECT_TRUE(tf.FindX(3) == tf.End());
    EXPECT_TRUE(tf.FindX(-1) == tf.End());
    EXPECT_EQ(tf.FindX(1)->Y(), 7);
    EXPECT_EQ((*tf.FindX(2)).Y(), 20);

    // The y values rise and fall again, so FindY() cannot rely on an order. 6 occurs at x = 1 and
    // 2, and 5 at x = 0 and 3; the smaller index is returned.
    const auto values = Table({ 0, 1, 2, 3 }, { 5, 6, 6, 5 });
    EXPECT_EQ(values.FindY(6)->X(), 1);
    EXPECT_EQ(values.FindY(5)->X(), 0);
    EXPECT_TRUE(values.FindY(7) == values.End());
  }


  TEST_F(TabulatedFunctionTest, FillTableSortsStablyAndChecksTheSizes)
  {
    struct Case {
      const char* fName;
      vector<double> fX;
      vector<double> fY;
      vector<double> fSortedX;
      vector<double> fSortedY;
    };
    // In the third row, x = 1 occurs with y = 1, 3 and 5, and a stable sort keeps these three in
    // that order behind -1 and 0.
    const Case cases[] = {
      { "three points", { 3, 1, 2 }, { 30, 10, 20 }, { 1, 2, 3 }, { 10, 20, 30 } },
      { "already sorted", { 1, 2 }, { 5, 6 }, { 1, 2 }, { 5, 6 } },
      { "equal x keep their order", { 1, 0, 1, -1, 1 }, { 1, 2, 3, 4, 5 }, { -1, 0, 1, 1, 1 },
        { 4, 2, 1, 3, 5 } },
      { "one point", { 4 }, { 2 }, { 4 }, { 2 } },
      { "empty", {}, {}, {}, {} },
    };
    for (const auto& c : cases) {
      FillableTable tf;
      tf.FillTable(c.fX, c.fY);
      EXPECT_EQ(Xs(tf), c.fSortedX) << c.fName;
      EXPECT_EQ(Ys(tf), c.fSortedY) << c.fName;
      // The constructor has to sort like FillTable(). The order and tolerance given here do not
      // matter, because equality ignores them.
      const TabulatedFunction constructed(c.fX, c.fY, 1, 0.001);
      EXPECT_TRUE(constructed == tf) << c.fName;
    }

    FillableTable tf;
    // Gives the table contents that the failed fill below must leave alone, so the lengths have to
    // be checked before anything is overwritten.
    tf.FillTable({ 1, 2 }, { 3, 4 });
    EXPECT_EQ(Failure([&] { tf.FillTable({ 1, 2, 3 }, { 1, 2 }); }),
              "Size of x and y arrays are different.");
    EXPECT_EQ(Log(), "[ERROR] FillTable: Size of x and y arrays are different.\n");
    EXPECT_EQ(Xs(tf), (vector<double>{ 1, 2 })) << "a failed fill changed the table";
    EXPECT_THROW(TabulatedFunction({ 1 }, {}, 1, 0.001), OutOfBoundException);
  }


  TEST_F(TabulatedFunctionTest, EqualityComparesThePointsOnly)
  {
    const auto a = Table({ 0, 1 }, { 2, 3 });
    auto b = a;
    // Settings of the interpolation are not part of the comparison, although the two tables may
    // now return different values between their points.
    b.SetInterpolationOrder(3);
    b.SetBoundaryTolerance(0.5);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // The three tables differ from a in one y, in one x, and in the number of points.
    EXPECT_TRUE(a != Table({ 0, 1 }, { 2, 4 }));
    EXPECT_TRUE(a != Table({ 0, 2 }, { 2, 3 }));
    EXPECT_TRUE(a != Table({ 0 }, { 2 }));
  }


  TEST_F(TabulatedFunctionTest, WholeTableOperations)
  {
    auto tf = Table({ 1, 2, 4 }, { 3, 5, 7 });
    EXPECT_EQ(tf.SumX(), 7);
    EXPECT_EQ(tf.SumY(), 15);
    tf.ScaleX(2);
    tf.ScaleY(-1);
    EXPECT_EQ(Xs(tf), (vector<double>{ 2, 4, 8 }));
    EXPECT_EQ(Ys(tf), (vector<double>{ -3, -5, -7 }));
    // 6 is halfway between the scaled x values 4 and 8, so y is halfway between -5 and -7.
    EXPECT_DOUBLE_EQ(tf.Y(6), -6);

    // Has a different order and tolerance, to show that Swap() exchanges these settings along with
    // the points.
    TabulatedFunction other(2, 0.1);
    other.PushBack(9, 9);
    tf.Swap(other);
    EXPECT_EQ(Xs(tf), (vector<double>{ 9 }));
    EXPECT_EQ(tf.GetInterpolationOrder(), 2u);
    EXPECT_EQ(tf.GetBoundaryTolerance(), 0.1);
    EXPECT_EQ(Xs(other), (vector<double>{ 2, 4, 8 }));
    EXPECT_EQ(other.GetInterpolationOrder(), 1u);

    other.Clear();
    EXPECT_EQ(other.GetNPoints(), 0u);
  }


  TEST_F(TabulatedFunctionTest, IteratorsWalkThePointsInStep)
  {
    auto tf = Table({ 1, 2, 3 }, { 10, 20, 30 });
    vector<double> xs;
    vector<double> ys;
    // Begin() is called on a non-const table here, so its result has to convert to ConstIterator.
    for (TabulatedFunction::ConstIterator it = tf.Begin(); it != tf.End(); ++it) {
      xs.push_back(it->X());
      ys.push_back((*it).Y());
    }
    EXPECT_EQ(xs, (vector<double>{ 1, 2, 3 }));
    EXPECT_EQ(ys, (vector<double>{ 10, 20, 30 }));

    auto it = tf.Begin();
    // before keeps the old position, so it must not follow when it moves on to x = 2.
    const auto before = it++;
    EXPECT_EQ(before->X(), 1);
    EXPECT_EQ(it->X(), 2);
    EXPECT_EQ(tf[2].Y(), 30);
    EXPECT_EQ(Pair().X(), 0);

    EXPECT_EQ(vector<double>(tf.XRBegin(), tf.XREnd()), (vector<double>{ 3, 2, 1 }));
    EXPECT_EQ(vector<double>(tf.YRBegin(), tf.YREnd()), (vector<double>{ 30, 20, 10 }));
    // GetY() returns a reference into the table, so the next interpolation at the node x = 2 sees
    // the new value.
    tf.GetY(1) = 25;
    EXPECT_EQ(tf.Y(2), 25);
  }

}
