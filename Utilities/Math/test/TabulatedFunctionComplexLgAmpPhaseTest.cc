/*
 * Checks a table of x against complex values stored as lg amplitude and phase, from arithmetic on
 * single values up to products of whole tables. Multiplying values adds their components, and the
 * table tests build on that: interpolation is linear in both components, Pow scales them, and a
 * product sums two interpolated tables on a merged grid. Errors are checked by exception text
 * through Failure and, for refused pushes and products, also by the captured log, which has to be
 * cleared before the step under test. Sorting is compared with TabulatedFunction as a reference.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/ComplexLgAmpPhase.h>
#include <utl/TabulatedFunction.h>
#include <utl/TabulatedFunctionComplexLgAmpPhase.h>
#include <utl/TovraException.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  typedef ComplexLgAmpPhase C;
  typedef TabulatedFunctionComplexLgAmpPhase Table;

  class TabulatedFunctionComplexLgAmpPhaseTest : public LogCaptureTest {
  protected:
    // The tests compare the captured log as whole strings, such as "[WARN] PushBack: ...", so this
    // verbosity is part of what they expect.
    TabulatedFunctionComplexLgAmpPhaseTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

  // FillTable is for derived tables; this one shows it.
  class FillableTable : public Table {
  public:
    using Table::FillTable;
  };

  vector<double>
  Xs(const Table& t) {
    return vector<double>(t.XBegin(), t.XEnd());
  }

  vector<C>
  Ys(const Table& t) {
    return vector<C>(t.YBegin(), t.YEnd());
  }

  // The message of the OutOfBoundException thrown by f, or "" when none.
  string
  Failure(const std::function<void()>& f) {
    // Other exception types are not caught here and fail the calling test. Comparing the result
    // with "" by EXPECT_NE therefore means that the call has to throw.
    try {
      f();
    } catch (const OutOfBoundException& e) {
      return e.GetMessage();
    }
    return "";
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, ValuesMultiplyBySummingTheirComponents) {
    // These components are exact in binary, so sums and differences carry no rounding and can be
    // compared with EXPECT_EQ; dividing by b after multiplying by it gives back exactly a.
    const C a(1, 0.5);
    const C b(-0.25, 2);
    EXPECT_EQ(a * b, C(0.75, 2.5));
    EXPECT_EQ(a / b, C(1.25, -1.5));
    C c = a;
    c *= b;
    EXPECT_EQ(c, a * b);
    c /= b;
    EXPECT_EQ(c, a);
    // A power multiplies both components: lg amplitude 1 becomes 2 and phase 3 becomes 6. Power 0
    // gives (0, 0), which is the number one, amplitude 10^0 with phase 0, and also the default
    // value.
    EXPECT_EQ(C(1, 3).Pow(2), C(2, 6));
    EXPECT_EQ(C(1, 3).Pow(0), C(0, 0));
    EXPECT_NE(C(1, 0), C(1, 2 * M_PI)) << "phases are compared as stored";
    EXPECT_EQ(C(), C(0, 0));

    // 1e-15: one power of ten and one sine or cosine.
    const C v(std::log10(2.), M_PI / 6);
    EXPECT_NEAR(v.GetAmplitude(), 2, 1e-15);
    EXPECT_NEAR(v.GetReal(), std::sqrt(3.), 1e-15);
    EXPECT_NEAR(v.GetImag(), 1, 1e-15);
    EXPECT_NEAR(std::abs(v.GetComplex() - std::complex<double>(std::sqrt(3.), 1)), 0, 1e-15);
    EXPECT_EQ(v.GetLgAmplitude(), std::log10(2.));
    EXPECT_EQ(v.GetPhase(), M_PI / 6);
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, FillsSortsAndFindsPoints) {
    const Table sorted({3, 1, 2}, {C(3, 30), C(1, 10), C(2, 20)});
    EXPECT_EQ(Xs(sorted), (vector<double>{1, 2, 3}));
    EXPECT_EQ(Ys(sorted), (vector<C>{C(1, 10), C(2, 20), C(3, 30)}));
    EXPECT_EQ(sorted.GetBoundaryTolerance(), 0.001);
    // The point at 1 moves to the front, and the two points at 2 follow in the order they were
    // given.
    const Table equalX({2, 2, 1}, {C(0, 1), C(0, 2), C(0, 3)}, 0.01);
    EXPECT_EQ(Ys(equalX), (vector<C>{C(0, 3), C(0, 1), C(0, 2)})) << "equal x keep their order";
    EXPECT_EQ(equalX.GetBoundaryTolerance(), 0.01);
    EXPECT_EQ(sorted.SumX(), 6);
    EXPECT_EQ(sorted.XFront(), 1);
    EXPECT_EQ(sorted.YBack(), C(3, 30));

    FillableTable fillable;
    // One point is stored first, so that the check after the failed fill can tell an untouched
    // table from a cleared one.
    fillable.PushBack(7, C(7, 7));
    EXPECT_EQ(Failure([&] {
                fillable.FillTable({1, 2}, {C()});
              }),
              "Size of x and y arrays are different.");
    EXPECT_EQ(fillable.GetNPoints(), 1u) << "a refused fill leaves the table";

    ClearLog();
    Table table;
    table.PushBack(0, C(0, 0));
    table.PushBack(1, C(1, 1));
    // Same x as the point before: the new value is dropped, the count stays at 2 and a warning is
    // logged instead of an exception.
    table.PushBack(1, C(5, 5));
    EXPECT_EQ(table.GetNPoints(), 2u);
    EXPECT_EQ(GetLog(), "[WARN] PushBack: Refusing to push the same x value twice.\n");

    // The duplicate threshold is 2.938736052218037e-39, as for the real tables.
    const struct {
      // The threshold applies to the distance from the last x, whatever its sign. It is no order
      // check: -2.94e-39 after 0 counts as a new point although it is smaller.
      double x;
      bool added;
    } nearZero[] = {{2.9e-39, false}, {-2.9e-39, false}, {2.94e-39, true}, {-2.94e-39, true}};
    for (const auto& n : nearZero) {
      Table tiny;
      tiny.PushBack(0, C());
      tiny.PushBack(n.x, C(1, 1));
      EXPECT_EQ(tiny.GetNPoints(), n.added ? 2u : 1u) << n.x;
    }
    table.PushBack(2, C(2, 2));
    // Unlike PushBack, Insert accepts an x that is already present. The new point goes in front of
    // the old one, and the returned iterator refers to it.
    const auto inserted = table.Insert(1, C(9, 9));
    EXPECT_EQ(inserted->X(), 1);
    EXPECT_EQ(inserted->Y(), C(9, 9));
    EXPECT_EQ(Xs(table), (vector<double>{0, 1, 1, 2}));
    EXPECT_EQ(table[1].Y(), C(9, 9)) << "inserted before the equal abscissa";

    // With two points at x = 1 the first is found, which is the inserted one. The search matches
    // stored points and does not interpolate, so 0.5 yields End().
    EXPECT_EQ(table.FindX(1)->Y(), C(9, 9));
    EXPECT_TRUE(table.FindX(0.5) == table.End());
    EXPECT_TRUE(table.FindX(3) == table.End());
    EXPECT_EQ(table.FindY(C(1, 1))->X(), 1);
    // Both components have to match: a point with lg amplitude 1 exists, but its phase is 1.
    EXPECT_TRUE(table.FindY(C(1, 2)) == table.End());

    vector<double> walked;
    for (Table::ConstIterator it = table.Begin(); it != table.End(); ++it)
      walked.push_back(it->X());
    EXPECT_EQ(walked, Xs(table));
    // GetY returns a reference into the table. Index 3 is the point at x = 2 because of the
    // repeated 1, and the change is visible through FindX.
    table.GetY(3) = C(-1, -1);
    EXPECT_EQ((*table.FindX(2)).Y(), C(-1, -1));

    auto copy = table;
    EXPECT_EQ(copy, table);
    copy.GetX(0) = -1;
    EXPECT_NE(copy, table);
    copy.Clear();
    EXPECT_EQ(copy.GetNPoints(), 0u);
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, SortsUnsortedPointsAsTheRealTablesDo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ties and NaN are the delicate inputs. A plain less-than is not a valid sort order once NaN
    // is present, yet the expected result is definite: numbers ascending, then the NaN points in
    // input order.
    const struct {
      const char* name;
      vector<double> x;
      vector<int> order;  // the input index of each sorted point
    } cases[] = {
        {"equal x keep their order", {2, 1, 2, 1, 0}, {4, 1, 3, 0, 2}},
        {"three equal after a smaller one", {1, 0, 1, -1, 1}, {3, 1, 0, 2, 4}},
        {"descending", {3, 2, 1}, {2, 1, 0}},
        {"NaN goes last", {nan, 1, nan, 0}, {3, 1, 0, 2}},
        {"already sorted", {0, 1, 1}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
      vector<C> values;
      vector<double> indices;
      for (size_t i = 0; i < c.x.size(); ++i) {
        // The value carries its input index i as (i, -i), so the sorted table shows where each
        // point came from, and a separated pair of components would be noticed.
        values.emplace_back(double(i), -double(i));
        indices.push_back(i);
      }
      const Table table(c.x, values);
      vector<C> expected;
      for (const int i : c.order) expected.push_back(values[i]);
      EXPECT_EQ(Ys(table), expected) << c.name;

      const TabulatedFunction real(c.x, indices, 1, 0.001);
      // An assertion that stops the test, since the loop below indexes both tables with one count.
      ASSERT_EQ(real.GetNPoints(), table.GetNPoints()) << c.name;
      for (unsigned int i = 0; i < table.GetNPoints(); ++i) {
        EXPECT_EQ(table[i].Y().GetLgAmplitude(), real.GetY(i)) << c.name << ", point " << i;
        // NaN is unequal to itself, so the abscissae are compared by whether they are NaN.
        EXPECT_EQ(std::isnan(table.GetX(i)), std::isnan(real.GetX(i))) << c.name;
      }
    }
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, InterpolatesBothComponentsLinearly) {
    // Intervals of different width, 1 and 2, so the fraction must be taken within the interval: x
    // = 2 lies halfway from 1 to 3 and gives the mean of (2, 4) and (4, 2), which is (3, 3).
    const Table table({0, 1, 3}, {C(0, 0), C(2, 4), C(4, 2)});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Just outside the range the end value is returned without extrapolation. The tolerance of
    // 0.001 is not an absolute distance: 3.0015 is 0.0015 past the last node and still accepted,
    // while 3.01 is refused below.
    const struct {
      const char* name;
      double x;
      C expected;
    } cases[] = {
        {"halfway", 0.5, C(1, 2)},          {"a node", 1, C(2, 4)},
        {"first node", 0, C(0, 0)},         {"last node", 3, C(4, 2)},
        {"second interval", 2, C(3, 3)},    {"clamped below", -0.0005, C(0, 0)},
        {"clamped above", 3.0015, C(4, 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(table.Y(c.x), c.expected) << c.name;

    EXPECT_EQ(Failure([&] { table.Y(3.01); }),
              "Value x=3.0100000000 is out of table bounds [0.0000000000, 3.000000000000].");
    EXPECT_NE(Failure([&] { table.Y(-0.01); }), "");
    // NaN must be refused like a value out of bounds, not passed on as a NaN result.
    EXPECT_NE(Failure([&] { table.Y(nan); }), "");
    EXPECT_EQ(Failure([] { Table().Y(0); }), "No points in table.");
    Table single;
    single.PushBack(2, C(1, 1));
    // With a single point there is nothing to interpolate, and its value holds for any distance,
    // here 102 below the node.
    EXPECT_EQ(single.Y(-100), C(1, 1));

    const struct {
      double x;
      bool valid;
    } ranges[] = {{0, true},      {3, true},         {1.5, true},
                  {-1e-9, false}, {3 + 1e-9, false}, {nan, false}};
    // This check is strict and ignores the tolerance: 3 + 1e-9 is outside here, though Y accepts
    // 3.0015. An empty table answers false, whereas Y throws.
    for (const auto& r : ranges) EXPECT_EQ(table.IsInValidRange(r.x), r.valid) << r.x;
    EXPECT_FALSE(Table().IsInValidRange(0));
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, PowMultipliesEveryComponent) {
    Table table({0, 1}, {C(1, -2), C(0.5, 3)});
    table.Pow(2);
    EXPECT_EQ(Ys(table), (vector<C>{C(2, -4), C(1, 6)}));
    // Power 0 leaves the points in place and turns each value into amplitude one with phase zero.
    table.Pow(0);
    EXPECT_EQ(Ys(table), (vector<C>{C(0, 0), C(0, 0)}));
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, MultipliesOnTheMergedGridOfTheCommonRange) {
    const Table a({0, 1, 2}, {C(0, 0), C(1, 2), C(2, 0)});
    const Table b({0.5, 1.5, 3}, {C(1, 1), C(3, -1), C(0, 2)});
    // The grid runs from the larger first x to the smaller last x and takes the nodes of both
    // tables in between. Abscissae 5e-7 apart count as one, and in these cases the smaller is
    // kept: 1 with 1 + 5e-7 gives 1, and 2 - 5e-7 with 2 gives 2 - 5e-7. Ranges that merely touch
    // leave a single point.
    const struct {
      const char* name;
      Table lhs;
      Table rhs;
      vector<double> grid;
    } cases[] = {
        {"overlapping", a, b, {0.5, 1, 1.5, 2}},
        {"overlapping, other way round", b, a, {0.5, 1, 1.5, 2}},
        {"near-coincident abscissae merge",
         Table({0, 1, 2}, {C(), C(), C()}),
         Table({0.5, 1 + 5e-7, 2}, {C(), C(), C()}),
         {0.5, 1, 2}},
        {"touching ranges", Table({0, 1}, {C(), C()}), Table({1, 2}, {C(), C()}), {1}},
        {"a close pair uses up the right table",
         Table({0, 2 - 5e-7, 3}, {C(), C(1, 1), C()}),
         Table({0, 2}, {C(), C(2, 2)}),
         {0, 2 - 5e-7}},
        {"the other table reaches the range end first",
         a,
         Table({0, 2 - 5e-7}, {C(), C()}),
         {0, 1, 2 - 5e-7}},
        {"inside the other",
         Table({0, 10}, {C(), C()}),
         Table({2, 3, 4}, {C(), C(), C()}),
         {2, 3, 4}},
        {"upper end appended", Table({0, 4}, {C(), C()}), Table({1, 3}, {C(), C()}), {1, 3}},
    };
    for (const auto& c : cases) {
      // The product is formed on a copy, since the untouched left table is needed again for the
      // expected values.
      auto product = c.lhs;
      product *= c.rhs;
      EXPECT_EQ(Xs(product), c.grid) << c.name;
      for (unsigned int i = 0; i < product.GetNPoints(); ++i) {
        const double x = product.GetX(i);
        const C expected = c.rhs.Y(x) * c.lhs.Y(x);
        EXPECT_EQ(product.GetY(i), expected) << c.name << " at " << x;
      }
    }

    auto product = a;
    product *= b;
    // At x = 1 the right table is halfway between (1, 1) and (3, -1), so (1, 2) + (2, 0) = (3, 2).
    // At x = 2 it is a third of the way from (3, -1) to (0, 2), so (2, 0) + (2, 0) = (4, 0).
    EXPECT_EQ(Ys(product), (vector<C>{C(1.5, 2), C(3, 2), C(4.5, 0), C(4, 0)}));
    EXPECT_EQ(product.GetBoundaryTolerance(), 0.001);
  }

  TEST_F(TabulatedFunctionComplexLgAmpPhaseTest, RefusesProductsItCannotForm) {
    const Table two({0, 1}, {C(1, 1), C(2, 2)});
    const Table one({0}, {C(1, 1)});
    const Table disjoint({2, 3}, {C(), C()});
    // The point counts are tested before the ranges, as an empty table has no range to report. The
    // range message names the left table first, so swapping the operands swaps the intervals.
    const struct {
      const char* name;
      Table lhs;
      Table rhs;
      string message;
    } cases[] = {
        {"one point on the left", one, two,
         "LHS TabulatedFunctionComplexLgAmpPhase has less than 2 elements, cannot be "
         "multiplied."},
        {"one point on the right", two, one,
         "RHS TabulatedFunctionComplexLgAmpPhase has less than 2 elements, cannot be "
         "multiplied."},
        {"empty on the right", two, Table(),
         "RHS TabulatedFunctionComplexLgAmpPhase has less than 2 elements, cannot be "
         "multiplied."},
        {"disjoint ranges", two, disjoint,
         "TabulatedFunctionComplexLgAmpPhase ranges [0, 1] and [2, 3] do not overlap, cannot "
         "be multiplied."},
        {"disjoint ranges, other way round", disjoint, two,
         "TabulatedFunctionComplexLgAmpPhase ranges [2, 3] and [0, 1] do not overlap, cannot "
         "be multiplied."},
    };
    for (const auto& c : cases) {
      ClearLog();
      auto lhs = c.lhs;
      EXPECT_EQ(Failure([&] { lhs *= c.rhs; }), c.message) << c.name;
      // A refused product must leave the left table as it was, so the checks have to precede any
      // change to it.
      EXPECT_EQ(lhs, c.lhs) << c.name << ": the table stays as it was";
      // Exactly one log entry per refusal, with the same text as the exception; the log is cleared
      // at the start of each case for this.
      EXPECT_EQ(GetLog(), "[ERROR] operator*=: " + c.message + "\n") << c.name;
    }
  }

}  // namespace
