/*
 * Pins down how a correlation matrix stores, checks and reports its values. Set writes one
 * off-diagonal pair, and operator() or Get reads it back in either index order, while the diagonal
 * reads as 1. The tests compare the captured log as a whole string, so a test with several steps
 * calls ClearLog before a step whose messages are to be judged alone.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/CorrelationMatrix.h>
#include <utl/TovraException.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace utl;

namespace {

  class CorrelationMatrixTest : public LogCaptureTest {};

  TEST_F(CorrelationMatrixTest, StartsAsTheIdentity) {
    const CorrelationMatrix corr(3);
    EXPECT_EQ(corr.GetNParameter(), 3u);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(corr(i, j), i == j ? 1 : 0) << i << ", " << j;
        EXPECT_EQ(corr.Get(i, j), corr(i, j)) << i << ", " << j;
      }
  }

  // Every pair has its own place in the triangle, shared with its mirror.
  TEST_F(CorrelationMatrixTest, KeepsEveryPairApartAndSymmetric) {
    const int n = 6;
    CorrelationMatrix corr(n);
    const auto value = [](const int i, const int j) { return (10 * i + j) / 100.; };
    // Writes with the larger index first and reads in both orders below. The values run from 0.01
    // for (0, 1) to 0.45 for (4, 5), all different and within the unit interval, so two pairs
    // sharing a place would show.
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) corr.Set(j, i, value(i, j));
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        EXPECT_EQ(corr(i, j), value(i, j)) << i << ", " << j;
        EXPECT_EQ(corr(j, i), value(i, j)) << j << ", " << i;
      }
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(CorrelationMatrixTest, ReplacesAnInvalidValueByZero) {
    CorrelationMatrix corr(3);
    corr.Set(2, 1, 0.2);
    // The valid 0.2 comes first: a 0 read back then proves that the bad value replaced the entry,
    // which a new matrix, already 0 there, could not show.
    corr.Set(2, 1, 1.5);
    EXPECT_EQ(GetLog(), "Value 1.5 is invalid (-1 <= correlation <= 1), convert to 0 (!)\n");
    EXPECT_EQ(corr(1, 2), 0);

    ClearLog();
    corr.Set(0, 1, -1);
    corr.Set(0, 2, 1);
    EXPECT_EQ(corr(1, 0), -1);
    EXPECT_EQ(corr(2, 0), 1);
    EXPECT_EQ(GetLog(), "");

    // A not-a-number passes the range check: it is stored as it is and nothing is logged, unlike
    // 1.5 above.
    corr.Set(0, 1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(corr(0, 1)));
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(CorrelationMatrixTest, RefusesTheDiagonalAndIndicesOutside) {
    struct Case {
      std::string fName;
      std::function<void(CorrelationMatrix&)> fCall;
      std::string fMessage;
      // Selects the expected exception type: true for OutOfBoundException, false for
      // DoesNotComputeException. The log differs too, as an index that is too large is only
      // thrown, while a negative one is also logged.
      bool fOutOfBound;
      std::string fLog;
    };
    const std::string tooLarge = "iPar or jPar too large";
    const std::string negative = "iPar or jPar negative";
    const Case cases[] = {
        {"set (1, 1)", [](CorrelationMatrix& c) { c.Set(1, 1, 0.3); },
         "Setting diagonal elements of correlation matrix makes no sense", false, ""},
        {"read (3, 0)", [](CorrelationMatrix& c) { c(3, 0); }, tooLarge, true, ""},
        {"read (0, 3)", [](CorrelationMatrix& c) { c.Get(0, 3); }, tooLarge, true, ""},
        {"set (3, 0)", [](CorrelationMatrix& c) { c.Set(3, 0, 0.1); }, tooLarge, true, ""},
        // the value is judged first
        {"set (0, 7) to 2", [](CorrelationMatrix& c) { c.Set(0, 7, 2); }, tooLarge, true,
         "Value 2 is invalid (-1 <= correlation <= 1), convert to 0 (!)\n"},
        {"read (-1, 0)", [](CorrelationMatrix& c) { c(-1, 0); }, negative, true, negative + "\n"},
        {"read (2, -3)", [](CorrelationMatrix& c) { c.Get(2, -3); }, negative, true,
         negative + "\n"},
        {"set (0, -1)", [](CorrelationMatrix& c) { c.Set(0, -1, 0.2); }, negative, true,
         negative + "\n"},
    };
    for (const Case& c : cases) {
      CorrelationMatrix corr(3);
      ClearLog();
      try {
        c.fCall(corr);
        ADD_FAILURE() << c.fName << " did not throw";
      } catch (const OutOfBoundException& e) {
        EXPECT_TRUE(c.fOutOfBound) << c.fName;
        EXPECT_EQ(e.GetMessage(), c.fMessage) << c.fName;
      } catch (const DoesNotComputeException& e) {
        EXPECT_FALSE(c.fOutOfBound) << c.fName;
        EXPECT_EQ(e.GetMessage(), c.fMessage) << c.fName;
      }
      EXPECT_EQ(GetLog(), c.fLog) << c.fName;
      // A refused call must leave no trace, so the matrix is still the identity.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          EXPECT_EQ(corr(i, j), i == j ? 1 : 0) << c.fName << " changed " << i << ", " << j;
    }
  }

  // Equal indices give 1 before their range matters: (5, 5) is outside a matrix of 3, and an empty
  // matrix has no (0, 0) at all, yet neither read throws.
  TEST_F(CorrelationMatrixTest, ReadsOneOnTheDiagonalWithoutARangeTest) {
    const CorrelationMatrix corr(3);
    EXPECT_EQ(corr(5, 5), 1);
    EXPECT_EQ(CorrelationMatrix(0).Get(0, 0), 1);
  }

}  // namespace
