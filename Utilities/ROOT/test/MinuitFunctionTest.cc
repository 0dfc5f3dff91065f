/*
 * Exercises the parameter table from outside: defaults and setters, reads of an initial value
 * never set, lookup by name, and indices out of range. The failure tests catch a specific
 * exception type and compare its message, and ADD_FAILURE after the call reports a call that
 * returned instead. The captured log then separates the failures that are logged, the bad indices,
 * from those that are only thrown.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/MinuitFunction.h>
#include <utl/TovraException.h>

#include <functional>
#include <iterator>
#include <string>

using namespace utl;

namespace {

  class MinuitFunctionTest : public LogCaptureTest {};

  TEST_F(MinuitFunctionTest, KeepsTheDefinitionOfEachParameter) {
    MinuitFunction f(3);
    EXPECT_EQ(f.GetNumParameters(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(f.GetParameterName(i), "") << i;
      EXPECT_EQ(f.GetLowerBound(i), 0) << i;
      EXPECT_EQ(f.GetUpperBound(i), 0) << i;
      EXPECT_FALSE(f.IsParameterFixed(i)) << i;
    }

    f.SetParameterName(1, "slope");
    f.SetInitialValueStep(1, 2.5, 0.01);
    f.SetLowerUpperBound(1, -10, 10);
    f.SetIsParameterFixed(1, true);
    EXPECT_STREQ(f.GetParameterName(1), "slope");
    EXPECT_EQ(f.GetInitialValue(1), 2.5);
    EXPECT_EQ(f.GetInitialStep(1), 0.01);
    EXPECT_EQ(f.GetLowerBound(1), -10);
    EXPECT_EQ(f.GetUpperBound(1), 10);
    EXPECT_TRUE(f.IsParameterFixed(1));
    // the others are untouched
    EXPECT_STREQ(f.GetParameterName(0), "");
    EXPECT_FALSE(f.IsParameterFixed(2));

    // A second call replaces value and step together, and a negative start value is taken as it
    // is.
    f.SetInitialValueStep(1, -1, 0.5);
    EXPECT_EQ(f.GetInitialValue(1), -1);
    EXPECT_EQ(f.GetInitialStep(1), 0.5);
  }

  TEST_F(MinuitFunctionTest, RefusesToReadAnInitialValueOrStepNeverSet) {
    MinuitFunction f(2);
    f.SetParameterName(0, "amplitude");
    // Parameter 1 is set so that the read after the loop shows that the missing value of parameter
    // 0 does not affect it.
    f.SetInitialValueStep(1, 1, 0.1);
    const std::string message =
        "Initial value and step size of parameter 'amplitude' has not been set yet.";
    for (const bool step : {false, true}) {
      try {
        step ? f.GetInitialStep(0) : f.GetInitialValue(0);
        ADD_FAILURE() << (step ? "step" : "value") << " read without exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), message);
      }
    }
    EXPECT_EQ(f.GetInitialValue(1), 1);
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(MinuitFunctionTest, FindsTheFirstParameterOfAName) {
    MinuitFunction f(4);
    f.SetParameterName(0, "a");
    f.SetParameterName(1, "Amp");
    f.SetParameterName(2, "phase");
    // The repeated name pins the search order: from the front it yields 1, from the back it would
    // yield 3.
    f.SetParameterName(3, "Amp");
    EXPECT_EQ(f.GetParameterIndex("a"), 0);
    EXPECT_EQ(f.GetParameterIndex("Amp"), 1);
    EXPECT_EQ(f.GetParameterIndex("phase"), 2);
  }

  TEST_F(MinuitFunctionTest, RefusesANameNotThereExactly) {
    struct Case {
      int fParameters;
      std::string fName;
    };
    // With four parameters the names become p0, Amp, p2 and p3, so the first three cases miss Amp
    // by case, by a trailing space and by a missing letter, and the empty name matches none. With
    // no parameters the search loop does not run at all.
    const Case cases[] = {{4, "amp"}, {4, "Amp "}, {4, "Am"}, {4, ""}, {0, "Amp"}, {0, ""}};
    for (const Case& c : cases) {
      MinuitFunction f(c.fParameters);
      for (int i = 0; i < c.fParameters; ++i)
        f.SetParameterName(i, i == 1 ? "Amp" : "p" + std::to_string(i));
      try {
        f.GetParameterIndex(c.fName);
        ADD_FAILURE() << "'" << c.fName << "' found among " << c.fParameters;
      } catch (const NonExistentComponentException& e) {
        EXPECT_EQ(e.GetMessage(), "No such parameter: " + c.fName);
      }
    }
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(MinuitFunctionTest, RefusesAnIndexOutsideTheParameters) {
    MinuitFunction f(2);
    const std::function<void(int)> calls[] = {
        [&](const int i) { f.GetParameterName(i); },
        [&](const int i) { f.GetInitialValue(i); },
        [&](const int i) { f.GetLowerBound(i); },
        [&](const int i) { f.IsParameterFixed(i); },
        [&](const int i) { f.SetParameterName(i, "x"); },
        [&](const int i) { f.SetInitialValueStep(i, 1, 1); },
        [&](const int i) { f.SetLowerUpperBound(i, 1, 2); },
        [&](const int i) { f.SetIsParameterFixed(i, true); },
    };
    // -1 is just below the range and 2, the count itself, is the first index above it.
    for (const int i : {-1, 2, 100})
      for (std::size_t c = 0; c < std::size(calls); ++c) {
        // Emptied before each call, since the comparison below expects the message of this call
        // alone.
        ClearLog();
        const std::string message =
            "No parameter with index " + std::to_string(i) + " (there are 2)";
        try {
          calls[c](i);
          ADD_FAILURE() << "accessor " << c << " took index " << i;
        } catch (const OutOfBoundException& e) {
          EXPECT_EQ(e.GetMessage(), message) << "accessor " << c;
        }
        EXPECT_EQ(GetLog(), message + "\n") << "accessor " << c;
      }
  }

}  // namespace
