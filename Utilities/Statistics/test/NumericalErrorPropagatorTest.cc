/*
 * Checks the propagation of a covariance matrix through a transformation that a subclass supplies
 * as Transform. The call operator of the base class runs Transform at the input and at shifted
 * inputs, takes derivatives from the results and fills the output vector and its covariance. The
 * quality chooses between two and four shifted calls per input. Transformation wraps any function
 * and records its inputs, so the tests can check both the result and the calls that led to it.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/CovarianceMatrix.h>
#include <utl/NumericalErrorPropagator.h>
#include <utl/TovraException.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace utl;
using std::vector;

namespace {

  class NumericalErrorPropagatorTest : public LogCaptureTest {};

  typedef vector<vector<double>> Matrix;
  typedef NumericalErrorPropagator::Quality Quality;

  // Any transformation, keeping every input it was called with.
  class Transformation : public NumericalErrorPropagator {
  public:
    template <class Function>
    explicit Transformation(Function f) : fF(std::move(f)) {}

    void
    Transform(vector<double>& out, const vector<double>& in) const override {
      fCalls.push_back(in);
      // The function returns a new vector before out is assigned, so out and in may be the same
      // object.
      out = fF(in);
    }

    // Public and mutable: Transform is const, and the tests read the record directly.
    mutable vector<vector<double>> fCalls;

  private:
    const std::function<vector<double>(const vector<double>&)> fF;
  };

  Transformation
  Linear(const Matrix& a) {
    // The matrix is captured by value, because callers pass temporaries that are gone by the time
    // the transformation runs.
    return Transformation([a](const vector<double>& x) {
      vector<double> y(a.size(), 0);
      for (std::size_t k = 0; k < a.size(); ++k)
        for (std::size_t i = 0; i < x.size(); ++i) y[k] += a[k][i] * x[i];
      return y;
    });
  }

  CovarianceMatrix
  Covariance(const Matrix& v) {
    CovarianceMatrix cov(v.size());
    // Reads the diagonal and what is above it; entries of v below the diagonal have no effect.
    for (std::size_t i = 0; i < v.size(); ++i)
      for (std::size_t j = i; j < v.size(); ++j) cov(i, j) = v[i][j];
    return cov;
  }

  // A V Aᵀ, the exact result for a linear transformation.
  TEST_F(NumericalErrorPropagatorTest, PropagatesALinearTransformationWithBothQualities) {
    struct Case {
      std::string fName;
      Matrix fA;
      vector<double> fX;
      Matrix fV;
    };
    const Case cases[] = {
        {"one to one", {{-3}}, {2}, {{0.25}}},
        {"two to two", {{1, 1}, {1, -1}}, {1, 2}, {{0.04, 0.01}, {0.01, 0.09}}},
        {"three to two",
         {{1, 2, -1}, {0.5, 0, 3}},
         {1, -4, 10},
         {{1, 0.3, -0.2}, {0.3, 2, 0.5}, {-0.2, 0.5, 4}}},
    };
    for (const Quality quality :
         {NumericalErrorPropagator::eFaster, NumericalErrorPropagator::eBetter})
      for (const Case& c : cases) {
        const Transformation t = Linear(c.fA);
        vector<double> y;
        // Starts with the wrong extent and filled with 99, so that an output which is not resized,
        // or is added to instead of overwritten, fails the comparison.
        CovarianceMatrix w(7);
        w = 99;
        t(y, w, c.fX, Covariance(c.fV), quality);
        const std::size_t m = c.fA.size();
        ASSERT_EQ(w.GetExtent(), m) << c.fName;
        vector<double> expectedY;
        t.Transform(expectedY, c.fX);
        EXPECT_EQ(y, expectedY) << c.fName;
        for (std::size_t k = 0; k < m; ++k)
          for (std::size_t l = k; l < m; ++l) {
            // For "two to two" the sum has the variance 0.04 + 0.09 + 2 · 0.01 = 0.15, the
            // difference 0.13 - 0.02 = 0.11, and their covariance is 0.04 - 0.09 = -0.05.
            double expected = 0;
            for (std::size_t i = 0; i < c.fX.size(); ++i)
              for (std::size_t j = 0; j < c.fX.size(); ++j)
                expected += c.fA[k][i] * c.fA[l][j] * c.fV[i][j];
            EXPECT_NEAR(w(k, l), expected, 1e-12 * (1 + std::fabs(expected)))
                << c.fName << ", quality " << quality << ", element " << k << ", " << l;
          }
      }
    EXPECT_EQ(GetLog(), "");
  }

  // y = x³ at x = 1 with unit variance, so h = 0.1: the central difference
  // gives 3 + h², the five-point one the derivative 3 itself.
  TEST_F(NumericalErrorPropagatorTest, FivePointDerivativeIsExactForACubic) {
    const Transformation t(
        [](const vector<double>& x) { return vector<double>{x[0] * x[0] * x[0]}; });
    vector<double> y;
    CovarianceMatrix w;
    t(y, w, {1}, Covariance({{1}}), NumericalErrorPropagator::eBetter);
    EXPECT_NEAR(w(0, 0), 9, 1e-12);
    t(y, w, {1}, Covariance({{1}}), NumericalErrorPropagator::eFaster);
    // The central difference is (1.331 - 0.729) / 0.2 = 3.01, so the deviation from 9 is that of
    // the method and not rounding.
    EXPECT_NEAR(w(0, 0), 3.01 * 3.01, 1e-12);
  }

  // 1 + 2 or 1 + 4 calls per input with a positive variance, each moving
  // that input only, by ±h (and ±2h), h a tenth of its standard deviation.
  TEST_F(NumericalErrorPropagatorTest, VariesOneInputWithAPositiveVarianceAtATime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const vector<double> x = {1, 2, 3, 4};
    // variances 0.04, 0, -1 and 0.25
    CovarianceMatrix v =
        Covariance({{0.04, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 0.25}});
    struct Case {
      Quality fQuality;
      vector<double> fSteps;
    };
    const Case cases[] = {{NumericalErrorPropagator::eFaster, {1, -1}},
                          {NumericalErrorPropagator::eBetter, {2, 1, -1, -2}}};
    // Both values must make input 2 drop out. A not-a-number is neither positive nor at most 0, so
    // the input has to be chosen by a variance above 0; skipping those at most 0 would let it in.
    for (const double variance2 : {-1., nan}) {
      v(2, 2) = variance2;
      for (const Case& c : cases) {
        const Transformation t = Linear({{1, 1, 1, 1}});
        vector<double> y;
        CovarianceMatrix w;
        t(y, w, x, v, c.fQuality);
        const std::size_t steps = c.fSteps.size();
        // Two of the four inputs count, which makes 5 calls for eFaster and 9 for eBetter.
        ASSERT_EQ(t.fCalls.size(), 1 + 2 * steps) << c.fQuality;
        EXPECT_EQ(t.fCalls[0], x);
        const int varied[] = {0, 3};
        for (int n = 0; n < 2; ++n) {
          const int i = varied[n];
          const double h = std::sqrt(v(i, i)) * 0.1;
          for (std::size_t s = 0; s < steps; ++s) {
            vector<double> expected = x;
            expected[i] += c.fSteps[s] * h;
            // For eBetter with n = 1 and s = 0 this is call 5: h is 0.1 · 0.5 = 0.05, and input 3
            // moves from 4 to 4.1.
            const vector<double>& call = t.fCalls[1 + n * steps + s];
            for (int j = 0; j < 4; ++j)
              EXPECT_DOUBLE_EQ(call[j], expected[j])
                  << "quality " << c.fQuality << ", call " << 1 + n * steps + s << ", entry " << j;
          }
        }
        // The sum of the two positive variances, 0.04 + 0.25.
        EXPECT_NEAR(w(0, 0), 0.29, 1e-12) << "quality " << c.fQuality;
      }
    }
  }

  // The covariances of an input that does not count may be anything, even
  // not-a-number: they must not reach the output.
  TEST_F(NumericalErrorPropagatorTest, IgnoresTheCovariancesOfAnInputThatDoesNotCount) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Transformation t = Linear({{1, 1}, {2, -1}});
    for (const double variance : {nan, 0., -2.}) {
      // A derivative of 0 for the first input would not be enough, as 0 times not-a-number is
      // still not-a-number: its terms have to be left out of the sum. What remains is the variance
      // 0.5 of the second input times its coefficients 1 and -1, giving 0.5, -0.5 and 0.5.
      const CovarianceMatrix v = Covariance({{variance, nan}, {nan, 0.5}});
      vector<double> y;
      CovarianceMatrix w;
      t(y, w, {1, 1}, v, NumericalErrorPropagator::eBetter);
      EXPECT_NEAR(w(0, 0), 0.5, 1e-12) << variance;
      EXPECT_NEAR(w(0, 1), -0.5, 1e-12) << variance;
      EXPECT_NEAR(w(1, 1), 0.5, 1e-12) << variance;
    }
  }

  TEST_F(NumericalErrorPropagatorTest, WritesIntoItsOwnInput) {
    const Transformation t = Linear({{2, 0}, {0, 3}});
    vector<double> x = {1, 1};
    CovarianceMatrix v = Covariance({{1, 0.5}, {0.5, 1}});
    // Outputs and inputs are the same objects, so x and v must not be overwritten while their old
    // contents are still needed. The expected covariance is 2 · 3 · 0.5 = 3.
    t(x, v, x, v, NumericalErrorPropagator::eBetter);
    EXPECT_EQ(x, vector<double>({2, 3}));
    EXPECT_NEAR(v(0, 0), 4, 1e-12);
    EXPECT_NEAR(v(0, 1), 3, 1e-12);
    EXPECT_NEAR(v(1, 1), 9, 1e-12);
  }

  TEST_F(NumericalErrorPropagatorTest, RefusesACovarianceOfAnotherExtent) {
    const Transformation t = Linear({{1, 1}});
    vector<double> y;
    CovarianceMatrix w;
    try {
      t(y, w, {1, 2}, CovarianceMatrix(3), NumericalErrorPropagator::eFaster);
      FAIL() << "no exception";
    } catch (const OutOfBoundException& e) {
      const std::string message = "ERROR #input: 2 is different from extent of covariance matrix 3";
      EXPECT_EQ(e.GetMessage(), message);
      EXPECT_EQ(GetLog(), message + "\n");
    }
    // The extent is compared before the first call of Transform.
    EXPECT_TRUE(t.fCalls.empty());
  }

  TEST_F(NumericalErrorPropagatorTest, RefusesATransformationWhoseOutputChangesLength) {
    const Transformation t(
        [](const vector<double>& x) { return vector<double>(x[0] < 1 ? 1 : 2, x[0]); });
    for (const Quality quality :
         {NumericalErrorPropagator::eFaster, NumericalErrorPropagator::eBetter}) {
      ClearLog();
      vector<double> y;
      CovarianceMatrix w;
      try {
        t(y, w, {1}, Covariance({{1}}), quality);
        FAIL() << "no exception, quality " << quality;
      } catch (const OutOfBoundException& e) {
        const std::string message =
            "ERROR #transformed: 1 is different from size of first result 2";
        EXPECT_EQ(e.GetMessage(), message) << quality;
        EXPECT_EQ(GetLog(), message + "\n") << quality;
      }
    }
  }

}  // namespace
