/*
 * Checks the packed storage of a symmetric matrix, addressed by one index or by row and column in
 * either order.
 */
#include <gtest/gtest.h>
#include <utl/CovarianceMatrix.h>

#include <cmath>

using namespace utl;

namespace {

  TEST(CovarianceMatrix, StoresTheUpperTriangleRowByRow) {
    CovarianceMatrix cov(3);
    EXPECT_EQ(cov.GetExtent(), 3u);
    for (unsigned int k = 0; k < 6; ++k) EXPECT_EQ(cov[k], 0) << k;

    struct Case {
      unsigned int fRow;
      unsigned int fColumn;
      unsigned int fIndex;
    };
    const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 1, 3}, {1, 2, 4}, {2, 2, 5}};
    for (const Case& c : cases) {
      cov(c.fRow, c.fColumn) = 10 + c.fIndex;
      EXPECT_EQ(cov[c.fIndex], 10 + c.fIndex) << c.fRow << ", " << c.fColumn;
      const CovarianceMatrix& constant = cov;
      EXPECT_EQ(constant(c.fColumn, c.fRow), 10 + c.fIndex)
          << "mirror of " << c.fRow << ", " << c.fColumn;
    }
    // The loop left 10 + 5 in element (2, 2).
    EXPECT_EQ(cov.Std(2), std::sqrt(15.));
  }

  TEST(CovarianceMatrix, KeepsStoredEntriesWhenResizedAndFillsNewOnesWithZero) {
    CovarianceMatrix cov(2);
    cov = 4;
    EXPECT_EQ(cov(1, 0), 4);
    // Entries are kept by packed index, not by row and column: the 4 at index 2 was (1, 1) of the
    // smaller matrix and is now (0, 2), while (1, 1) has moved to index 3 and is 0.
    cov.SetExtent(3);
    EXPECT_EQ(cov.GetExtent(), 3u);
    for (unsigned int k = 0; k < 3; ++k) EXPECT_EQ(cov[k], 4) << k;
    for (unsigned int k = 3; k < 6; ++k) EXPECT_EQ(cov[k], 0) << k;
    cov.SetExtent(1);
    EXPECT_EQ(cov(0, 0), 4);
  }

}  // namespace
