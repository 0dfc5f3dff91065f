/*
 * Checks how errors and correlations of parameters are carried through a function with several
 * outputs, using numerical derivatives. Constructing a NumericalErrorPropagation does all the
 * work, including the calls of the function and the logging; the getters then hand out values,
 * errors and correlations. LinearFunction records its calls, and LinearCovariance supplies the
 * exact answer to compare with. The later tests feed in inconsistent correlations, undefined
 * results and overflow, where the bad quantity is logged and set to 0 while the other outputs keep
 * their results.
 */
#include <LogCaptureTest.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utl/CorrelationMatrix.h>
#include <utl/NumericalErrorPropagation.h>
#include <utl/TovraException.h>

#include <cmath>
#include <string>
#include <vector>

using namespace utl;
using std::vector;

namespace {

  class NumericalErrorPropagationTest : public LogCaptureTest {};

  typedef vector<vector<double>> Matrix;

  // f(p) = A p, keeping every argument it was called with.
  class LinearFunction : public FCNCalculator {
  public:
    explicit LinearFunction(const Matrix& a) : fA(a) {}

    vector<double>
    operator()(const vector<double>& p) const override {
      fCalls.push_back(p);
      // The number of outputs comes from the rows of the matrix and not from p, so a matrix of
      // empty rows gives zeros for an empty p.
      vector<double> f(fA.size(), 0);
      for (std::size_t k = 0; k < fA.size(); ++k)
        for (std::size_t i = 0; i < p.size(); ++i) f[k] += fA[k][i] * p[i];
      return f;
    }

    const Matrix fA;
    // Mutable because the call operator is const. The tests read the record from their own object
    // afterwards, so the propagation has to call that object and not a copy of it.
    mutable vector<vector<double>> fCalls;
  };

  CorrelationMatrix
  Correlations(const Matrix& c) {
    CorrelationMatrix corr(c.size());
    // Only the part above the diagonal is read, since Set refuses the diagonal and fills the
    // mirror element itself.
    for (std::size_t i = 0; i < c.size(); ++i)
      for (std::size_t j = i + 1; j < c.size(); ++j) corr.Set(i, j, c[i][j]);
    return corr;
  }

  // A V Aᵀ, written out.
  Matrix
  LinearCovariance(const Matrix& a, const vector<Parameter>& par, const Matrix& c) {
    const std::size_t m = a.size();
    const std::size_t n = par.size();
    Matrix w(m, vector<double>(m, 0));
    // The covariance of parameters i and j is their correlation times both errors. Here the whole
    // of c is read, so it must be symmetric with ones on its diagonal. For the case "two
    // independent", the sum and difference of parameters with errors 0.1 and 0.3 both have the
    // variance 0.01 + 0.09 = 0.1 and the covariance 0.01 - 0.09 = -0.08, hence the correlation
    // -0.8.
    for (std::size_t k = 0; k < m; ++k)
      for (std::size_t l = 0; l < m; ++l)
        for (std::size_t i = 0; i < n; ++i)
          for (std::size_t j = 0; j < n; ++j)
            w[k][l] += a[k][i] * a[l][j] * c[i][j] * par[i].error * par[j].error;
    return w;
  }

  // The five-point difference with a step of 1/1000 of the error is exact for
  // a linear function up to rounding amplified by the small step.
  TEST_F(NumericalErrorPropagationTest, PropagatesALinearFunctionExactly) {
    struct Case {
      std::string fName;
      Matrix fA;
      vector<Parameter> fPar;
      Matrix fCorrelation;
    };
    const Case cases[] = {
        {"one to one", {{2}}, {{3, 0.5}}, {{1}}},
        {"two independent", {{1, 1}, {1, -1}}, {{1, 0.1}, {2, 0.3}}, {{1, 0}, {0, 1}}},
        {"three correlated to two",
         {{1, 2, -1}, {0.5, 0, 3}},
         {{1, 0.2}, {-4, 1.5}, {10, 0.01}},
         {{1, 0.3, -0.2}, {0.3, 1, 0.5}, {-0.2, 0.5, 1}}},
        {"two to three",
         {{1, 0}, {0, 1}, {-2, 7}},
         {{100, 3}, {0.001, 2e-4}},
         {{1, -0.7}, {-0.7, 1}}},
    };
    for (const Case& c : cases) {
      const LinearFunction f(c.fA);
      const CorrelationMatrix corr = Correlations(c.fCorrelation);
      const NumericalErrorPropagation propagation(f, c.fPar, corr);
      const Matrix w = LinearCovariance(c.fA, c.fPar, c.fCorrelation);
      const std::size_t m = c.fA.size();

      ASSERT_EQ(propagation.GetFunctionResult().size(), m) << c.fName;
      ASSERT_EQ(propagation.GetPropagatedErrors().size(), m) << c.fName;
      vector<double> values;
      for (const Parameter& p : c.fPar) values.push_back(p.value);
      // Equality is exact because the result comes from a call at the unshifted values, not from
      // an average of the shifted ones.
      EXPECT_EQ(propagation.GetFunctionResult(), f(values)) << c.fName;
      const CorrelationMatrix& propagated = propagation.GetPropagatedCorrelations();
      EXPECT_EQ(propagated.GetNParameter(), m) << c.fName;
      for (std::size_t k = 0; k < m; ++k) {
        const double error = std::sqrt(w[k][k]);
        // The tolerance scales with the error, as the cases differ widely in size; correlations
        // are at most 1 in magnitude and take an absolute one.
        EXPECT_NEAR(propagation.GetPropagatedErrors()[k], error, 1e-9 * error)
            << c.fName << ", output " << k;
        for (std::size_t l = k + 1; l < m; ++l)
          EXPECT_NEAR(propagated(k, l), w[k][l] / std::sqrt(w[k][k] * w[l][l]), 1e-9)
              << c.fName << ", outputs " << k << ", " << l;
      }
    }
    EXPECT_EQ(GetLog(), "");
  }

  // 1 + 4 calls per parameter with an error, each differing from the values
  // in the entry of that parameter only, by ±h and ±2h.
  TEST_F(NumericalErrorPropagationTest, VariesOneParameterWithAnErrorAtATime) {
    const LinearFunction f({{1, 1, 1}});
    const vector<Parameter> par = {{1, 0.5}, {2, 0}, {3, 2}};
    const NumericalErrorPropagation propagation(f, par, CorrelationMatrix(3));

    ASSERT_EQ(f.fCalls.size(), 9u);
    EXPECT_EQ(f.fCalls[0], vector<double>({1, 2, 3}));
    const int varied[] = {0, 2};
    // The order in which FivePointDerivative takes its values. The test fixes the order of the
    // calls as well as their arguments.
    const double steps[] = {2, 1, -1, -2};
    for (int c = 0; c < 2; ++c) {
      const int i = varied[c];
      const double h = par[i].error * 0.001;
      for (int s = 0; s < 4; ++s) {
        vector<double> expected = {1, 2, 3};
        expected[i] += steps[s] * h;
        // Call 0 is the unshifted one, then come four calls for each varied parameter. For c = 1
        // and s = 0 this is call 5, where parameter 2 is moved by 2h = 0.004 from 3 to 3.004.
        const vector<double>& call = f.fCalls[1 + 4 * c + s];
        for (int j = 0; j < 3; ++j)
          EXPECT_DOUBLE_EQ(call[j], expected[j]) << "call " << 1 + 4 * c + s << ", entry " << j;
      }
    }
    // the parameter without error contributes nothing
    EXPECT_NEAR(propagation.GetPropagatedErrors()[0], std::sqrt(0.25 + 4), 1e-12);
  }

  TEST_F(NumericalErrorPropagationTest, CallsOnceWithoutParameters) {
    // Two outputs that depend on nothing. Both variances are 0, so dividing the covariance by the
    // errors would be 0/0; the correlation must come out as 0 without a log line.
    const LinearFunction f({{}, {}});
    const NumericalErrorPropagation propagation(f, {}, CorrelationMatrix(0));
    EXPECT_EQ(f.fCalls.size(), 1u);
    EXPECT_EQ(propagation.GetPropagatedErrors(), vector<double>({0, 0}));
    EXPECT_EQ(propagation.GetPropagatedCorrelations()(0, 1), 0);
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(NumericalErrorPropagationTest, RefusesACorrelationMatrixOfAnotherSize) {
    const LinearFunction f({{1, 1}});
    try {
      NumericalErrorPropagation(f, {{1, 0.1}, {2, 0.2}}, CorrelationMatrix(3));
      FAIL() << "no exception";
    } catch (const OutOfBoundException& e) {
      const std::string message =
          "ERROR #parameter: 2 is different from size of correlation matrix 3";
      EXPECT_EQ(e.GetMessage(), message);
      EXPECT_EQ(GetLog(), message + "\n");
    }
    // The sizes are compared before the function is called for the first time.
    EXPECT_TRUE(f.fCalls.empty());
  }

  // A result that changes length between calls would be read past its end.
  TEST_F(NumericalErrorPropagationTest, RefusesAFunctionWhoseResultChangesLength) {
    class Growing : public FCNCalculator {
    public:
      vector<double>
      operator()(const vector<double>& p) const override {
        // The first call, at p[0] = 1, returns two entries. The next one, at 1 + 2h = 1.0002,
        // returns three, which gives the 3 and the 2 of the message.
        return vector<double>(p[0] > 1 ? 3 : 2, p[0]);
      }
    };
    try {
      NumericalErrorPropagation(Growing(), {{1, 0.1}}, CorrelationMatrix(1));
      FAIL() << "no exception";
    } catch (const OutOfBoundException& e) {
      const std::string message =
          "ERROR #function result: 3 is different from size of first result 2";
      EXPECT_EQ(e.GetMessage(), message);
      EXPECT_EQ(GetLog(), message + "\n");
    }
  }

  // Correlations 0.9, 0.9 and -0.9 do not make a covariance: p0 - p1 - p2
  // gets the variance 3 - 5.4.
  TEST_F(NumericalErrorPropagationTest, ReportsANegativeVarianceAndZeroesIt) {
    // The variance of the first output is 1 + 1 + 1 + 2 (-0.9 - 0.9 - 0.9) = -2.4. The other two
    // outputs are p0 and p1 themselves, so they keep the error 1 and the correlation 0.9.
    const LinearFunction f({{1, -1, -1}, {1, 0, 0}, {0, 1, 0}});
    const vector<Parameter> par = {{0, 1}, {0, 1}, {0, 1}};
    const NumericalErrorPropagation propagation(
        f, par, Correlations({{1, 0.9, 0.9}, {0.9, 1, -0.9}, {0.9, -0.9, 1}}));
    EXPECT_EQ(GetLog(), "ERROR invalid variance -2.4\n");
    const vector<double>& errors = propagation.GetPropagatedErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], 0);
    EXPECT_NEAR(errors[1], 1, 1e-9);
    EXPECT_NEAR(errors[2], 1, 1e-9);
    const CorrelationMatrix& corr = propagation.GetPropagatedCorrelations();
    // Correlations with the output of invalid variance are set to 0 silently; the variance line is
    // the whole log.
    EXPECT_EQ(corr(0, 1), 0);
    EXPECT_EQ(corr(0, 2), 0);
    EXPECT_NEAR(corr(1, 2), 0.9, 1e-9);
  }

  // An output defined at the parameter values only has a not-a-number
  // derivative and variance, which no comparison with 0 catches.
  TEST_F(NumericalErrorPropagationTest, ReportsANotANumberVarianceAndZeroesIt) {
    class PartlyUndefined : public FCNCalculator {
    public:
      vector<double>
      operator()(const vector<double>& p) const override {
        // The comparison holds at the unshifted value 1 and fails at all four shifted ones, so the
        // first output has a value but no derivative. The second is defined everywhere and must
        // keep its error 2 · 0.5 = 1.
        return {p[0] == 1 ? p[0] : std::nan(""), 2 * p[0]};
      }
    };
    const NumericalErrorPropagation propagation(PartlyUndefined(), {{1, 0.5}},
                                                CorrelationMatrix(1));
    EXPECT_EQ(GetLog(), "ERROR invalid variance nan\n");
    const vector<double>& errors = propagation.GetPropagatedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], 0);
    EXPECT_NEAR(errors[1], 1, 1e-9);
    EXPECT_EQ(propagation.GetPropagatedCorrelations()(0, 1), 0);
  }

  // With the same invalid input, p0 - 2 p2 and 2 p1 - p0 have the variances
  // 1.4 and 1.4 but the covariance 6.2.
  TEST_F(NumericalErrorPropagationTest, ReportsACorrelationOutsideTheUnitIntervalAndZeroesIt) {
    // Both variances are 1 + 4 - 4 · 0.9 = 1.4, which is valid, so this input gets past the
    // variance check. The covariance is 1.8 - 1 + 3.6 + 1.8 = 6.2, and 6.2 / 1.4 gives the 4.42857
    // in the log.
    const LinearFunction f({{1, 0, -2}, {-1, 2, 0}});
    const vector<Parameter> par = {{0, 1}, {0, 1}, {0, 1}};
    const NumericalErrorPropagation propagation(
        f, par, Correlations({{1, 0.9, 0.9}, {0.9, 1, -0.9}, {0.9, -0.9, 1}}));
    EXPECT_EQ(GetLog(), "ERROR correlation = 4.42857 is invalid, converted to 0 (!)\n");
    EXPECT_EQ(propagation.GetPropagatedCorrelations()(0, 1), 0);
  }

  // Variances that overflow to infinity make the correlation inf/inf.
  TEST_F(NumericalErrorPropagationTest, ReportsANotANumberCorrelationAndZeroesIt) {
    // The derivative 1e100 times the error 1e100 is 1e200, still a double, but its square is not.
    // The infinite variance is not reported itself; the one log line is about the correlation.
    const LinearFunction f({{1e100}, {1e100}});
    const NumericalErrorPropagation propagation(f, {{0, 1e100}}, CorrelationMatrix(1));
    // The sign of the not-a-number from inf/inf depends on the platform, so the pattern allows
    // both spellings.
    EXPECT_THAT(GetLog(), ::testing::MatchesRegex(
                              "ERROR correlation = -?nan is invalid, converted to 0 \\(!\\)\n"));
    EXPECT_EQ(propagation.GetPropagatedCorrelations()(0, 1), 0);
  }

  // Outputs a·p and b·(a·p) are perfectly correlated; the products round the
  // correlation one ulp past ±1 for these (about one case in seven).
  TEST_F(NumericalErrorPropagationTest, GivesPerfectlyCorrelatedOutputsPlusMinusOne) {
    class Proportional : public FCNCalculator {
    public:
      Proportional(const double a, const double b) : fA(a), fB(b) {}
      vector<double>
      operator()(const vector<double>& p) const override {
        // The second output is built from the already rounded first product, in the same order as
        // in the comment above; regrouping the factors would change the rounding that the cases
        // were picked for.
        return {fA * p[0], fB * (fA * p[0])};
      }

    private:
      const double fA;
      const double fB;
    };
    struct Case {
      double fA;
      double fB;
      Parameter fPar;
    };
    const Case cases[] = {
        {-1.5834661422109848, -0.62051564302434414, {-0.67253555843663371, 1.118476242682283}},
        {2.6132344362280815, 2.077865510069044, {-1.1203589214675205, 0.24728897719441836}},
        {1.6998868361392541, -0.52476692828169202, {-2.7949721398507874, 0.8441799008522336}},
        {2.4626902791833896, -1.2064193343759331, {0.50633474368356168, 0.49547217132527732}},
        {-0.62212027047777552, -2.3558081499866059, {0.058861669192518562, 2.4871886051545697}},
        {1, 1, {0, 1}},
    };
    for (const Case& c : cases) {
      const NumericalErrorPropagation propagation(Proportional(c.fA, c.fB), {c.fPar},
                                                  CorrelationMatrix(1));
      // Compared exactly: an excess of one ulp has to become ±1, not be taken for an invalid
      // correlation and set to 0 like 4.42857 above. The factor a is in both outputs and cancels,
      // so the sign is that of b.
      EXPECT_EQ(propagation.GetPropagatedCorrelations()(0, 1), c.fB > 0 ? 1 : -1)
          << "a = " << c.fA << ", b = " << c.fB;
    }
    EXPECT_EQ(GetLog(), "");
  }

  // Log lines that name their function.
  class NumericalErrorPropagationLogTest : public LogCaptureTest {
  protected:
    // With this verbosity the log lines start with the name of the logging function, which makes
    // those names part of the expected text: renaming one of these functions breaks the test.
    NumericalErrorPropagationLogTest() : LogCaptureTest(Verbosity::eFunction) {}
  };

  TEST_F(NumericalErrorPropagationLogTest, NamesTheFunctionThatLogs) {
    const LinearFunction f({{1, -1, -1}});
    // One parameter against a matrix of size 2. That the function has three coefficients does not
    // matter, since it is not called before the sizes agree.
    EXPECT_THROW(NumericalErrorPropagation(f, {{1, 0.1}}, CorrelationMatrix(2)),
                 OutOfBoundException);
    EXPECT_EQ(GetLog(),
              "NumericalErrorPropagation: ERROR #parameter: 1 is different from size of "
              "correlation matrix 2\n");

    ClearLog();
    CorrelationMatrix corr(3);
    corr.Set(0, 1, 0.9);
    corr.Set(0, 2, 0.9);
    corr.Set(1, 2, -0.9);
    corr.Set(1, 2, -1.9);
    EXPECT_EQ(GetLog(), "Set: Value -1.9 is invalid (-1 <= correlation <= 1), convert to 0 (!)\n");

    ClearLog();
    // The refused -1.9 left a 0 in this pair. Putting -0.9 back restores the inconsistent set
    // whose first output has the variance -2.4.
    corr.Set(1, 2, -0.9);
    const NumericalErrorPropagation propagation(f, {{0, 1}, {0, 1}, {0, 1}}, corr);
    EXPECT_EQ(GetLog(), "Propagate: ERROR invalid variance -2.4\n");
  }

}  // namespace
