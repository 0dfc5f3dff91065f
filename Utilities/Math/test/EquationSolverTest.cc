/*
 * Checks InvertMatrix, which overwrites a square boost multi_array with its inverse and throws
 * DoesNotComputeException for a singular one. The tests build their input from nested rows through
 * MakeMatrix, apart from the 0 x 0 case. Results are checked through the product with a kept copy
 * of the input, or element by element where small integers make exact comparison possible. Two
 * tests also pin down the pivot choice and the handling of NaN.
 */
#include <gtest/gtest.h>
#include <utl/EquationSolver.h>
#include <utl/TovraException.h>

#include <boost/multi_array.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using utl::InvertMatrix;

namespace {

  typedef boost::multi_array<double, 2> Matrix;

  // The number of rows sets both dimensions, so each row must hold at least that many values; a
  // shorter one would be read past its end.
  Matrix
  MakeMatrix(const std::vector<std::vector<double>>& rows) {
    Matrix m(boost::extents[rows.size()][rows.size()]);
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < rows.size(); ++j) m[i][j] = rows[i][j];
    return m;
  }

  TEST(InvertMatrix, ProductWithTheInverseIsTheIdentity) {
    // In the third case the largest element, 3, sits at (2, 0), off the diagonal.
    const struct {
      const char* fName;
      std::vector<std::vector<double>> fRows;
    } cases[] = {
        {"1 x 1", {{4}}},
        {"permutation: equal maxima", {{0, 1}, {1, 0}}},
        {"needs row and column exchanges", {{0, 2, 1}, {1, 0, 0}, {3, 1, 0}}},
        {"collocation-like", {{1, 4, 1, 0}, {0, 1, 4, 1}, {1, -2, 1, 0}, {0, 1, -2, 1}}},
        {"dense", {{2, -1, 0.5, 3}, {1, 5, -2, 0}, {-3, 0.25, 4, 1}, {0, 2, 1, -6}}},
    };
    for (const auto& c : cases) {
      const Matrix a = MakeMatrix(c.fRows);
      // The inversion works in place, so a stays untouched for the product below.
      Matrix inverse = a;
      const std::size_t n = c.fRows.size();
      InvertMatrix(n, inverse);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
          double product = 0;
          for (std::size_t k = 0; k < n; ++k) product += a[i][k] * inverse[k][j];
          // i == j converts to 1 on the diagonal and 0 elsewhere, the identity; the tolerance is
          // absolute.
          EXPECT_NEAR(product, i == j, 1e-14) << c.fName << " (" << i << ", " << j << ")";
        }
    }
  }

  TEST(InvertMatrix, PermutationIsItsOwnInverse) {
    Matrix a = MakeMatrix({{0, 1}, {1, 0}});
    InvertMatrix(2, a);
    EXPECT_EQ(a[0][0], 0);
    EXPECT_EQ(a[0][1], 1);
    EXPECT_EQ(a[1][0], 1);
    EXPECT_EQ(a[1][1], 0);
  }

  TEST(InvertMatrix, RefusesSingularMatrices) {
    const struct {
      const char* fName;
      std::vector<std::vector<double>> fRows;
    } cases[] = {
        {"1 x 1 zero", {{0}}},
        {"zero row", {{1, 2}, {0, 0}}},
        {"dependent rows", {{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}},
    };
    for (const auto& c : cases) {
      Matrix a = MakeMatrix(c.fRows);
      // Caught by hand because the message is compared as well as the type.
      try {
        InvertMatrix(c.fRows.size(), a);
        ADD_FAILURE() << c.fName << ": no exception";
      } catch (const utl::DoesNotComputeException& e) {
        EXPECT_EQ(e.GetMessage(), "InvertMatrix: matrix is singular") << c.fName;
      }
    }
  }

  // Of equal maxima the last in row-major order is the pivot: here (1, 1), whose elimination
  // leaves a zero at (0, 0) for the second step. The first of them would leave row 1 zero.
  TEST(InvertMatrix, TakesTheLastOfEqualMaximaAsPivot) {
    Matrix a = MakeMatrix({{1, 1}, {1, 1}});
    EXPECT_THROW(InvertMatrix(2, a), utl::DoesNotComputeException);
    // The matrix is left half eliminated by the exception: (0, 0) became 1 - 1 * 1 = 0, and the
    // other elements show that (1, 1) was the pivot.
    EXPECT_EQ(a[0][0], 0);
    EXPECT_EQ(a[0][1], -1);
    EXPECT_EQ(a[1][0], 1);
    EXPECT_EQ(a[1][1], 1);
  }

  TEST(InvertMatrix, EmptyAndNaNMatricesStayInsideTheMatrix) {
    Matrix empty(boost::extents[0][0]);
    EXPECT_NO_THROW(InvertMatrix(0, empty));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so the diagonal cannot be ranked by size; only a normal
    // return is required, and no element is checked.
    Matrix a = MakeMatrix({{nan, 1}, {1, nan}});
    EXPECT_NO_THROW(InvertMatrix(2, a));
  }

}  // namespace
