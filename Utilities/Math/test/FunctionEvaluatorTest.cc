/*
 * Checks FunctionEvaluator, which holds a formula and the name of its variable as strings and
 * evaluates the formula when called with a number. Formulas that cannot be evaluated make the call
 * throw DoesNotComputeException and write a report on standard error, so the tests capture that
 * stream around calls expected to fail. The object stays usable afterwards and takes a new formula
 * or variable name.
 */
#include <utl/FunctionEvaluator.h>
#include <utl/MathConstants.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace utl;

namespace {

  TEST(FunctionEvaluator, EvaluatesFormulasInInternalUnits)
  {
    struct Case {
      const char* fFormula;
      const char* fVariable;
      double fX;
      double fExpected;
      // Scaled by the expected value: for 1*s it allows 1e9 * 1e-15 = 1e-6. A case lists a fifth
      // value only to override it.
      double fRelativeTolerance = 1e-15;
    };
    const Case cases[] = {
      { "x*x", "x", 3, 9 },
      { "x^2 + 1", "x", -2, 5 },
      { "sin(t)", "t", kPi / 2, 1 },
      { "exp(energy)", "energy", 0, 1 },
      { "2*m", "x", 0, 2 * meter },
      { "1*s", "x", 0, 1e9 },
      { "1*ns", "x", 0, 1 },
      { "1*km + x*m", "x", 5, 1005 * meter },
      { "1*kg", "x", 0, kilogram },
      { "1*ampere", "x", 0, ampere },
      // the evaluator derives the electronvolt from kg, m, s, A and its own,
      // older elementary charge: 1 up to the difference of the two charges
      { "1*eV", "x", 0, 1, 1e-6 },
      { "30*degree", "x", 0, 30 * degree },
    };
    for (const Case& c : cases) {
      FunctionEvaluator f(c.fFormula, c.fVariable);
      EXPECT_NEAR(f(c.fX), c.fExpected, c.fRelativeTolerance * std::abs(c.fExpected))
        << c.fFormula;
    }
  }


  // Redefining the variable is reported by the evaluator as a warning; it must
  // not be taken for a failure of the second and later calls.
  TEST(FunctionEvaluator, EvaluatesRepeatedly)
  {
    FunctionEvaluator f("3*x + 1", "x");
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(f(i), 3 * i + 1) << "call " << i;
  }


  TEST(FunctionEvaluator, RefusesFormulasItCannotEvaluate)
  {
    const char* const formulas[] = { "x*", "(x+1", "y*2", "nosuchfunction(x)", "x $ 2", "" };
    for (const char* const formula : formulas) {
      // Built outside the try block: the exception is expected from the call, not from the
      // constructor.
      FunctionEvaluator f(formula, "x");
      testing::internal::CaptureStderr();
      try {
        f(1);
        ADD_FAILURE() << "no exception for \"" << formula << '"';
      } catch (const DoesNotComputeException& e) {
        EXPECT_EQ(e.GetMessage(), std::string("Error processing function: ") + formula);
      }
      // Ends the capture whether or not the call threw; googletest allows one stderr capture at a
      // time, so the next round could not start its own otherwise.
      testing::internal::GetCapturedStderr();
    }
  }


  TEST(FunctionEvaluator, WritesTheEvaluatorReportOnStandardError)
  {
    FunctionEvaluator f("x*", "x");
    testing::internal::CaptureStderr();
    EXPECT_THROW(f(1), DoesNotComputeException);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
  }


  TEST(FunctionEvaluator, RecoversAfterAFailureAndFollowsChanges)
  {
    FunctionEvaluator f("x*", "x");
    // Captured only to keep the expected report out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_THROW(f(1), DoesNotComputeException);
    testing::internal::GetCapturedStderr();

    // The same object goes on after the failure: 2 + 1 = 3.
    f.SetFunction("x + 1");
    EXPECT_EQ(f.GetFunction(), "x + 1");
    EXPECT_EQ(f(2), 3);

    // Both setters run before the next call, since the old formula still names x.
    f.SetIndependentVariableName("z");
    f.SetFunction("10*z");
    EXPECT_EQ(f.GetIndependentVariableName(), "z");
    EXPECT_EQ(f(4), 40);
  }

}  // namespace
