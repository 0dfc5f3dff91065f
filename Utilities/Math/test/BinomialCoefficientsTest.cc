#include <utl/BinomialCoefficients.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace utl;

namespace {

  TEST(BinomialCoefficients, GivesTheRowsOfPascalsTriangle)
  {
    const std::vector<std::vector<double>> rows = {
      { 1 }, { 1, 1 }, { 1, 2, 1 }, { 1, 3, 3, 1 }, { 1, 4, 6, 4, 1 }, { 1, 5, 10, 10, 5, 1 },
    };
    BinomialCoefficients& binomial = BinomialCoefficients::GetInstance();
    for (int n = 0; n < int(rows.size()); ++n)
      for (int k = 0; k <= n; ++k)
        EXPECT_EQ(binomial(n, k), rows[n][k]) << n << " over " << k;
  }


  TEST(BinomialCoefficients, GrowsTheTableOnDemand)
  {
    BinomialCoefficients& binomial = BinomialCoefficients::GetInstance();
    EXPECT_EQ(binomial(30, 15), 155117520);
    EXPECT_EQ(binomial(52, 5), 2598960);
    // exact up to the rounding of doubles beyond 2^53
    EXPECT_DOUBLE_EQ(binomial(60, 30), 118264581564861424.);
    // asking for a lower row afterwards keeps the larger table valid
    EXPECT_EQ(binomial(10, 3), 120);
    EXPECT_DOUBLE_EQ(binomial(60, 30), 118264581564861424.);
    EXPECT_EQ(&binomial, &BinomialCoefficients::GetInstance());
  }


  TEST(BinomialCoefficients, IsZeroOutsideTheTriangle)
  {
    struct Case {
      int fN;
      int fK;
    };
    const Case cases[] = { { -1, 0 }, { -5, -2 }, { 3, -1 }, { 3, 4 }, { 0, 1 }, { 2, 100000 } };
    BinomialCoefficients& binomial = BinomialCoefficients::GetInstance();
    for (const Case& c : cases)
      EXPECT_EQ(binomial(c.fN, c.fK), 0) << c.fN << " over " << c.fK;
  }


  TEST(BinomialCoefficients, WarnsWhenGrowingBeyondRow500)
  {
    BinomialCoefficients& binomial = BinomialCoefficients::GetInstance();
    const std::string warning = "Are you sure you know what you're doing?";
    // The table is process-wide and never shrinks: every run of this test
    // (--gtest_repeat) has to ask for rows nobody built yet.
    static int row = 518;
    row += 2;

    testing::internal::CaptureStderr();
    EXPECT_EQ(binomial(row, 1), row);
    const std::string first = testing::internal::GetCapturedStderr();
    EXPECT_NE(first.find(warning), std::string::npos) << first;
    EXPECT_EQ(first.find(warning), first.rfind(warning)) << "warned more than once: " << first;

    // the rows are there now: no growth, no warning
    testing::internal::CaptureStderr();
    EXPECT_EQ(binomial(row, row - 1), row);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_EQ(binomial(row + 1, 0), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(warning), std::string::npos);
  }

}  // namespace
