/*
 * Tests a table of points with errors, kept as four parallel arrays: x, x error, y and y error.
 * Table() builds one from a Columns value and Of() copies its arrays back out, so a test can
 * compare a whole table in one EXPECT_EQ. The first tests call the interface that knows the
 * errors. Later ones change or move the table through a TabulatedFunction reference and check that
 * the error arrays still match the points. The log is compared as a whole string, so a loop that
 * checks it has to clear it first.
 */
#include <utl/TabulatedFunctionErrors.h>

#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>

#include <LogCaptureTest.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  // The four arrays of a table, for whole-table comparisons.
  struct Columns {
    vector<double> fX;
    vector<double> fXErr;
    vector<double> fY;
    vector<double> fYErr;
    // Compares the vectors element by element without a tolerance, so expected values have to be
    // the same literals that went in. Arrays of different length are unequal.
    bool operator==(const Columns&) const = default;
  };

  // googletest finds this operator when it reports a failed comparison; without it the message
  // would not show the values as four bracketed lists, in the order x, xErr, y, yErr.
  std::ostream&
  operator<<(std::ostream& os, const Columns& c)
  {
    // Pointers, because an initializer list of the vectors themselves would copy them.
    for (const auto* const a : { &c.fX, &c.fXErr, &c.fY, &c.fYErr }) {
      os << "[";
      for (const double v : *a)
        os << ' ' << v;
      os << " ] ";
    }
    return os;
  }

  // Each array is copied by its own begin and end, so an error array that is too short or too long
  // shows up as a mismatch instead of being hidden behind a common point count.
  Columns
  Of(const TabulatedFunctionErrors& tf)
  {
    return { vector<double>(tf.XBegin(), tf.XEnd()), vector<double>(tf.XErrBegin(), tf.XErrEnd()),
             vector<double>(tf.YBegin(), tf.YEnd()), vector<double>(tf.YErrBegin(), tf.YErrEnd()) };
  }

  // The constructor sorts by x and throws when the lengths differ, so the result can be ordered
  // differently from c. The interpolation order is 1 and the boundary tolerance 0.001.
  TabulatedFunctionErrors
  Table(const Columns& c)
  {
    return TabulatedFunctionErrors(c.fX, c.fXErr, c.fY, c.fYErr, 1, 0.001);
  }


  // Log lines with their severity tag, for the tests that check them.
  class TabulatedFunctionErrorsTest : public LogCaptureTest {
  protected:
    TabulatedFunctionErrorsTest() : LogCaptureTest(Verbosity::eSeverity) { }
    static string Log() { return GetLog(); }
  };


  TEST_F(TabulatedFunctionErrorsTest, PushBackAppendsWithoutChecks)
  {
    TabulatedFunctionErrors tf(1, 0.001);
    // A repeated x and then a smaller one: both are stored as given, neither refused nor sorted
    // into place.
    tf.PushBack(1, 0.1, 2, 0.2);
    tf.PushBack(1, 0.1, 2, 0.2);
    tf.PushBack(0, 0.3, 5, 0.4);
    EXPECT_EQ(Of(tf), (Columns{ { 1, 1, 0 }, { 0.1, 0.1, 0.3 }, { 2, 2, 5 }, { 0.2, 0.2, 0.4 } }));
    EXPECT_EQ(Log(), "") << "the table with errors does not warn on a repeated x";
  }


  TEST_F(TabulatedFunctionErrorsTest, FillTableSortsTheFourArraysTogether)
  {
    EXPECT_EQ(Of(Table({ { 2, 1 }, { 0.2, 0.1 }, { 20, 10 }, { 2, 1 } })),
              (Columns{ { 1, 2 }, { 0.1, 0.2 }, { 10, 20 }, { 1, 2 } }));
    // The two points with x = 3 carry xErr 1 and 3. After the stable sort they are last, still in
    // that order, and their y values 5 and 7 have moved with them.
    EXPECT_EQ(Of(Table({ { 3, 1, 3, 2 }, { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 9, 10, 11, 12 } })),
              (Columns{ { 1, 2, 3, 3 }, { 2, 4, 1, 3 }, { 6, 8, 5, 7 }, { 10, 12, 9, 11 } }))
      << "equal x keep their order";

    const string text = "size of x, xErr, y, yErr arrays are different";
    // Each row breaks the length of one array against x: xErr too short, y too short, yErr too
    // long. A check that left out one of the arrays would let its row through.
    const Columns bad[] = {
      { { 1, 2 }, { 1 }, { 1, 2 }, { 1, 2 } },
      { { 1, 2 }, { 1, 2 }, { 1 }, { 1, 2 } },
      { { 1, 2 }, { 1, 2 }, { 1, 2 }, { 1, 2, 3 } },
    };
    for (const auto& c : bad) {
      // The comparison below takes the whole log, so the line of the previous row has to go.
      ClearLog();
      try {
        Table(c);
        // Records the failure without leaving the loop, so the remaining rows still run.
        ADD_FAILURE() << "nothing thrown for " << c;
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), text) << c;
      }
      EXPECT_EQ(Log(), "[ERROR] FillTable: " + text + "\n") << c;
    }
  }


  TEST_F(TabulatedFunctionErrorsTest, InsertPutsThePointWhereItIsAsked)
  {
    auto tf = Table({ { 1, 2 }, { 0.1, 0.2 }, { 10, 20 }, { 1, 2 } });
    // Insert with a position does not look at x. End() appends, and Begin() below puts 9 in front
    // of 1.
    tf.Insert(tf.End(), 3, 0.3, 30, 3);
    const auto first = tf.Insert(tf.Begin(), 9, 0.9, 90, 9);
    EXPECT_EQ(first->X(), 9);
    EXPECT_EQ(first->YErr(), 9);
    // Taken after the two inserts, so that the steps count the new front point: they pass 9 and 1,
    // and 1.5 lands before 2.
    auto second = tf.Begin();
    ++second;
    ++second;
    tf.Insert(second, 1.5, 0.15, 15, 1.5);
    EXPECT_EQ(Of(tf), (Columns{ { 9, 1, 1.5, 2, 3 }, { 0.9, 0.1, 0.15, 0.2, 0.3 },
                                { 90, 10, 15, 20, 30 }, { 9, 1, 1.5, 2, 3 } }));

    // a position of another table appends
    auto other = tf;
    // The copy has equal contents, but its Begin() is not a position in tf. The point therefore
    // goes to the back, where it has index 5 of six points.
    tf.Insert(other.Begin(), 4, 0.4, 40, 4);
    EXPECT_EQ(tf.XBack(), 4);
    EXPECT_EQ(tf.GetXErr(5), 0.4);
  }


  TEST_F(TabulatedFunctionErrorsTest, FindReturnsAllFourValues)
  {
    const auto tf = Table({ { 0, 1, 2 }, { 0.5, 0.6, 0.7 }, { 5, 7, 5 }, { 1, 2, 3 } });
    const auto it = tf.FindX(1);
    ASSERT_TRUE(it != tf.End());
    EXPECT_EQ(it->X(), 1);
    EXPECT_EQ(it->XErr(), 0.6);
    EXPECT_EQ(it->Y(), 7);
    EXPECT_EQ(it->YErr(), 2);
    // The search is exact: 1.5 lies between two nodes and is not found.
    EXPECT_TRUE(tf.FindX(1.5) == tf.End());
    // y = 5 occurs at x = 0 and x = 2; the x error 0.5 shows that the first one was returned.
    EXPECT_EQ(tf.FindY(5)->XErr(), 0.5) << "FindY returns the first match";
    EXPECT_TRUE(tf.FindY(6) == tf.End());

    const PairErr p = tf[2];
    EXPECT_EQ(p.X(), 2);
    EXPECT_EQ(p.XErr(), 0.7);
    EXPECT_EQ(p.Y(), 5);
    EXPECT_EQ(p.YErr(), 3);
  }


  TEST_F(TabulatedFunctionErrorsTest, InterpolatesAndComparesLikeThePlainTable)
  {
    const auto tf = Table({ { 0, 2 }, { 1, 1 }, { 0, 10 }, { 3, 3 } });
    // A quarter of the way from 0 to 2, so a quarter of 10. The errors do not enter.
    EXPECT_DOUBLE_EQ(tf.Y(0.5), 2.5);
    auto other = Table({ { 0, 2 }, { 9, 9 }, { 0, 10 }, { 9, 9 } });
    EXPECT_TRUE(tf == other) << "equality looks at x and y only";
    other.GetYErr(0) = 1;
    EXPECT_EQ(other.GetYErr(0), 1);
  }


  TEST_F(TabulatedFunctionErrorsTest, CopiesSwapAndClearKeepTheErrors)
  {
    const Columns a = { { 1, 2 }, { 0.1, 0.2 }, { 10, 20 }, { 1, 2 } };
    const Columns b = { { 5 }, { 0.5 }, { 50 }, { 5 } };
    // The tables have two points and one, so the assignments below have to both grow and shrink
    // the four arrays.
    auto ta = Table(a);
    auto tb = Table(b);
    const auto copy = ta;
    EXPECT_EQ(Of(copy), a);
    tb = ta;
    EXPECT_EQ(Of(tb), a);
    tb = Table(b);
    EXPECT_EQ(Of(tb), b);
    ta.Swap(tb);
    EXPECT_EQ(Of(ta), b);
    EXPECT_EQ(Of(tb), a);
    ta.Clear();
    EXPECT_EQ(Of(ta), Columns());
  }


  // Code that knows only TabulatedFunction (a reader filling a table, a
  // generic algorithm) must not leave the error arrays behind.
  TEST_F(TabulatedFunctionErrorsTest, ChangesThroughThePlainInterfaceKeepTheArraysInStep)
  {
    const Columns start = { { 1, 3 }, { 0.1, 0.3 }, { 10, 30 }, { 1, 3 } };
    struct Case {
      const char* fName;
      // The table is passed as its plain base, so the overloads taking errors are out of reach.
      // Points added this way get errors of zero.
      void (*fChange)(TabulatedFunction&);
      Columns fExpected;
    };
    // The Insert case shows why the place matters: the zero errors must go to index 1 like the
    // point itself, or 0.3 would no longer belong to x = 3. In the refused PushBack the error
    // arrays must not grow either.
    const Case cases[] = {
      { "PushBack",
        [](TabulatedFunction& tf) { tf.PushBack(4, 40); },
        { { 1, 3, 4 }, { 0.1, 0.3, 0 }, { 10, 30, 40 }, { 1, 3, 0 } } },
      { "refused PushBack",
        [](TabulatedFunction& tf) { tf.PushBack(3, 99); },
        start },
      { "Insert",
        [](TabulatedFunction& tf) { tf.Insert(2, 20); },
        { { 1, 2, 3 }, { 0.1, 0, 0.3 }, { 10, 20, 30 }, { 1, 0, 3 } } },
      { "Clear and refill",
        [](TabulatedFunction& tf) { tf.Clear(); tf.PushBack(7, 70); },
        { { 7 }, { 0 }, { 70 }, { 0 } } },
      { "assignment of a plain table",
        [](TabulatedFunction& tf) { tf = TabulatedFunction({ 8, 9, 7 }, { 80, 90, 70 }, 1, 0.001); },
        { { 7, 8, 9 }, { 0, 0, 0 }, { 70, 80, 90 }, { 0, 0, 0 } } },
      { "assignment of a table with errors",
        [](TabulatedFunction& tf) {
          const TabulatedFunctionErrors other({ 6 }, { 0.6 }, { 60 }, { 6 }, 1, 0.001);
          // Both sides of the assignment are now seen as plain tables, and yet the errors 0.6 and
          // 6 have to arrive.
          const TabulatedFunction& plain = other;
          tf = plain;
        },
        { { 6 }, { 0.6 }, { 60 }, { 6 } } },
      { "swap with a plain table",
        [](TabulatedFunction& tf) {
          TabulatedFunction other({ 5, 6 }, { 50, 60 }, 1, 0.001);
          tf.Swap(other);
          EXPECT_EQ(other.GetNPoints(), 2u);
        },
        { { 5, 6 }, { 0, 0 }, { 50, 60 }, { 0, 0 } } },
      { "plain table swapping with it",
        [](TabulatedFunction& tf) {
          TabulatedFunction other({ 5 }, { 50 }, 1, 0.001);
          // Here the table with errors is the argument and not the object called, so the swap has
          // to look after the error arrays of its argument too.
          other.Swap(tf);
        },
        { { 5 }, { 0 }, { 50 }, { 0 } } },
      { "swap with a table with errors",
        [](TabulatedFunction& tf) {
          TabulatedFunctionErrors other({ 2 }, { 0.2 }, { 20 }, { 2 }, 1, 0.001);
          TabulatedFunction& plain = other;
          plain.Swap(tf);
          // The errors have to travel in both directions; the expected column of this case covers
          // tf.
          EXPECT_EQ(Of(other), (Columns{ { 1, 3 }, { 0.1, 0.3 }, { 10, 30 }, { 1, 3 } }));
        },
        { { 2 }, { 0.2 }, { 20 }, { 2 } } },
      { "move assignment",
        [](TabulatedFunction& tf) {
          TabulatedFunctionErrors other({ 4 }, { 0.4 }, { 40 }, { 4 }, 1, 0.001);
          static_cast<TabulatedFunction&>(other) = std::move(tf);
          EXPECT_EQ(Of(other), (Columns{ { 1, 3 }, { 0.1, 0.3 }, { 10, 30 }, { 1, 3 } }));
          // tf has been moved from. Errors left behind in it would show up next to this single
          // point, which should have zeros.
          tf.PushBack(1, 10);
        },
        { { 1 }, { 0 }, { 10 }, { 0 } } },
    };
    for (const auto& c : cases) {
      auto tf = Table(start);
      c.fChange(tf);
      EXPECT_EQ(Of(tf), c.fExpected) << c.fName;
    }
  }


  // A table moved from, also through its plain part only (into a container of
  // plain tables), stays a table: its four arrays of one length, usable again.
  TEST_F(TabulatedFunctionErrorsTest, MovedFromTableKeepsItsArraysInStep)
  {
    // so that containers still move tables when they grow
    static_assert(std::is_nothrow_move_constructible_v<TabulatedFunction>);
    // std::vector copies its elements on reallocation when their move constructor may throw.
    static_assert(std::is_nothrow_move_constructible_v<TabulatedFunctionErrors>);

    const Columns start = { { 1, 2, 3 }, { 0.1, 0.2, 0.3 }, { 10, 20, 30 }, { 1, 2, 3 } };
    struct Case {
      const char* fName;
      // moves tf away and returns the four arrays of the table that received it
      Columns (*fMove)(TabulatedFunctionErrors& tf);
      // A plain table has no error arrays, so its expected error columns are emptied before the
      // comparison.
      bool fReceiverKeepsErrors;
    };
    const Case cases[] = {
      { "move construction of a plain table",
        [](TabulatedFunctionErrors& tf) {
          // The vector holds plain tables, so push_back moves only the base part out of tf.
          vector<TabulatedFunction> plain;
          plain.push_back(std::move(tf));
          const TabulatedFunction& t = plain.front();
          return Columns{ { t.XBegin(), t.XEnd() }, {}, { t.YBegin(), t.YEnd() }, {} };
        },
        false },
      { "move assignment of a plain table",
        [](TabulatedFunctionErrors& tf) {
          // Starts with one default table, so that there is something to assign to.
          vector<TabulatedFunction> plain(1);
          plain.front() = std::move(tf);
          const TabulatedFunction& t = plain.front();
          return Columns{ { t.XBegin(), t.XEnd() }, {}, { t.YBegin(), t.YEnd() }, {} };
        },
        false },
      { "move construction",
        [](TabulatedFunctionErrors& tf) {
          const TabulatedFunctionErrors other(std::move(tf));
          return Of(other);
        },
        true },
      { "move assignment",
        [](TabulatedFunctionErrors& tf) {
          // The receiver has a point of its own, which the assignment has to replace.
          auto other = Table({ { 4 }, { 0.4 }, { 40 }, { 4 } });
          other = std::move(tf);
          return Of(other);
        },
        true },
    };
    for (const auto& c : cases) {
      auto tf = Table(start);
      Columns expected = start;
      if (!c.fReceiverKeepsErrors) {
        expected.fXErr.clear();
        expected.fYErr.clear();
      }
      EXPECT_EQ(c.fMove(tf), expected) << c.fName;

      // The size checks accept any common length; the PushBack after them then requires that
      // length to be zero.
      const Columns moved = Of(tf);
      EXPECT_EQ(moved.fXErr.size(), moved.fX.size()) << c.fName << ": " << moved;
      EXPECT_EQ(moved.fY.size(), moved.fX.size()) << c.fName << ": " << moved;
      EXPECT_EQ(moved.fYErr.size(), moved.fX.size()) << c.fName << ": " << moved;

      const Columns pushed = { { 5 }, { 0.5 }, { 50 }, { 5 } };
      tf.PushBack(5, 0.5, 50, 5);
      EXPECT_EQ(Of(tf), pushed) << c.fName << ", pushed onto what was left";
      tf.Clear();
      tf.PushBack(5, 0.5, 50, 5);
      EXPECT_EQ(Of(tf), pushed) << c.fName;
      // An assertion that ends the test, because the iterator reads all four arrays at each step.
      ASSERT_EQ(Of(tf).fXErr.size(), 1u) << c.fName << ": the walk below would leave the arrays";
      vector<double> seen;
      for (auto it = tf.Begin(); it != tf.End(); ++it)
        for (const double v : { it->X(), it->XErr(), it->Y(), it->YErr() })
          seen.push_back(v);
      EXPECT_EQ(seen, (vector<double>{ 5, 0.5, 50, 5 })) << c.fName;
    }
  }


  TEST_F(TabulatedFunctionErrorsTest, IteratorsWalkTheFourArraysInStep)
  {
    auto tf = Table({ { 1, 2 }, { 0.1, 0.2 }, { 10, 20 }, { 1, 2 } });
    vector<double> seen;
    // Naming the type requires that what Begin() returns for a non-const table converts to the
    // const iterator and can be compared with End().
    for (TabulatedFunctionErrors::ConstIteratorErr it = tf.Begin(); it != tf.End(); ++it)
      for (const double v : { it->X(), it->XErr(), it->Y(), it->YErr() })
        seen.push_back(v);
    EXPECT_EQ(seen, (vector<double>{ 1, 0.1, 10, 1, 2, 0.2, 20, 2 }));

    auto it = tf.Begin();
    // The postfix form returns the old position: old stays at x = 1 while it moves to 2, and one
    // more step reaches the end.
    const auto old = it++;
    EXPECT_EQ((*old).X(), 1);
    EXPECT_TRUE(it != tf.End());
    EXPECT_TRUE(++it == tf.End());

    const PairErr zero;
    EXPECT_EQ(zero.X() + zero.Y() + zero.XErr() + zero.YErr(), 0);
  }

}
