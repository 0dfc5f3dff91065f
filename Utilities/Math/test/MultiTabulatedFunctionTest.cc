/*
 * Checks the labelled sets of tabulated functions, with and without errors: they hold copies,
 * iterate by ascending label, compare by labels and points, and log what they replace or cannot
 * find. The tests share a fixture that captures the log, and where one test provokes several
 * messages it clears the log in between, so that each expected text stands alone.
 */
#include <utl/MultiTabulatedFunction.h>
#include <utl/MultiTabulatedFunctionErrors.h>

#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>

#include <LogCaptureTest.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  // Log lines with their severity tag, for the tests that check them.
  class MultiTabulatedFunctionTest : public LogCaptureTest {
  protected:
    MultiTabulatedFunctionTest() : LogCaptureTest(Verbosity::eSeverity) { }
    static string Log() { return GetLog(); }
  };


  // A table of two points, (0, 0) and (1, slope), so that Y(1) reads the slope back and tells the
  // tables of a set apart.
  TabulatedFunction
  Line(const double slope)
  {
    return TabulatedFunction({ 0, 1 }, { 0, slope }, 1, 0.001);
  }


  TEST_F(MultiTabulatedFunctionTest, HoldsCopiesInLabelOrder)
  {
    MultiTabulatedFunction set;
    auto mine = Line(2);
    // The labels go in as 5, -3, 2, so an iteration in order of insertion would fail below.
    set.AddTabulatedFunction(mine, 5);
    set.AddTabulatedFunction(Line(-3), -3);
    set.AddTabulatedFunction(Line(1), 2);
    // This turns the caller's Y(1) from 2 into 20, while the table in the set must still give 2.
    mine.ScaleY(10);
    EXPECT_EQ(set.GetTabulatedFunction(5).Y(1), 2) << "the set holds a copy";

    vector<int> labels;
    vector<double> slopes;
    for (auto it = set.Begin(); it != set.End(); ++it) {
      labels.push_back(it->GetLabel());
      slopes.push_back(it->GetTabulatedFunction().Y(1));
    }
    EXPECT_EQ(labels, (vector<int>{ -3, 2, 5 }));
    EXPECT_EQ(slopes, (vector<double>{ -3, 1, 2 }));
  }


  TEST_F(MultiTabulatedFunctionTest, MessagesNameTheTableType)
  {
    MultiTabulatedFunction set;
    set.RemoveTabulatedFunction(4);
    EXPECT_EQ(Log(), "[ERROR] RemoveObject: Object 'utl::TabulatedFunction' with label 4 not found\n");

    ClearLog();
    EXPECT_THROW(set.GetTabulatedFunction(4), NonExistentComponentException);
    EXPECT_EQ(Log(), "[ERROR] GetObject: No object 'utl::TabulatedFunction' with label 4 found\n");

    MultiTabulatedFunctionErrors errors;
    errors.AddTabulatedFunctionErrors(TabulatedFunctionErrors(1, 0.001), 1);
    // Drops whatever the first insertion logged: the replacement message belongs to the second
    // one, which finds label 1 taken.
    ClearLog();
    errors.AddTabulatedFunctionErrors(TabulatedFunctionErrors(1, 0.001), 1);
    EXPECT_EQ(Log(), "[INFO] AddObject: Replacing object 'utl::TabulatedFunctionErrors'\n");
    EXPECT_EQ(errors.GetNLabels(), 1u);
  }


  TEST_F(MultiTabulatedFunctionTest, SetsCompareLabelsAndPoints)
  {
    MultiTabulatedFunction a;
    a.AddTabulatedFunction(Line(1), 1);
    MultiTabulatedFunction b = a;
    b.GetTabulatedFunction(1).SetInterpolationOrder(2);
    EXPECT_TRUE(a == b) << "settings are not compared";
    b.GetTabulatedFunction(1).GetY(1) = 7;
    EXPECT_TRUE(a != b);
    EXPECT_EQ(a.GetTabulatedFunction(1).Y(1), 1) << "the copy is deep";

    MultiTabulatedFunction c;
    // The same table as in a but under another label, which alone must make the sets differ.
    c.AddTabulatedFunction(Line(1), 2);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(MultiTabulatedFunction() == MultiTabulatedFunction());
  }


  TEST_F(MultiTabulatedFunctionTest, CopiesOfTablesWithErrorsKeepTheErrors)
  {
    MultiTabulatedFunctionErrors set;
    set.AddTabulatedFunctionErrors(
      TabulatedFunctionErrors({ 2, 1 }, { 0.2, 0.1 }, { 20, 10 }, { 2, 1 }, 1, 0.001), 3);
    const MultiTabulatedFunctionErrors copy = set;
    set.Clear();
    ASSERT_TRUE(copy.HasLabel(3));
    const auto& tf = copy.GetTabulatedFunctionErrors(3);
    // The lists began with x = 2, yet index 0 gives the x error 0.1 of the point x = 1: errors
    // move along with their points into ascending order.
    EXPECT_EQ(tf.GetXErr(0), 0.1);
    EXPECT_EQ(tf.GetYErr(1), 2);
    for (auto it = copy.Begin(); it != copy.End(); ++it)
      EXPECT_EQ(it->GetTabulatedFunctionErrors().GetNPoints(), 2u);

    // Assignment must copy as deeply as construction does, so the removal from set leaves copy
    // with its label.
    set = copy;
    set.RemoveTabulatedFunctionErrors(3);
    EXPECT_EQ(set.GetNLabels(), 0u);
    EXPECT_EQ(copy.GetNLabels(), 1u);
  }

}
