/*
 * Tests that AnalyticWindow computes its renormalization factor, the trace length over the sum of
 * the weights, on demand and then keeps it. A subclass with simple weights counts the weight
 * requests, which shows whether a call summed again.
 */
#include <gtest/gtest.h>
#include <utl/AnalyticWindow.h>
#include <utl/TovraException.h>

#include <cmath>

using namespace utl;

namespace {

  // Weights 1, 2, 3, ... that count how often they are asked for; a bin at or
  // beyond fFailingBin throws.
  class CountingWindow : public AnalyticWindow {
  public:
    explicit CountingWindow(const long length) : AnalyticWindow(0.25, length) {}

    double
    GetWeightAtBin(const long bin) const override {
      ++fCalls;
      if (bin >= fFailingBin) throw OutOfBoundException("no weight");
      return bin + 1;
    }

    void
    SetTraceLength(const long length) override {
      fTraceLength = length;
      // Zero marks the factor as not computed. Without this reset a window shortened from 4 to 3
      // bins would keep 0.4 instead of 3 / (1 + 2 + 3) = 0.5.
      fRenormalizationFactor = 0;
    }

    // Mutable because the const GetWeightAtBin counts here.
    mutable long fCalls = 0;
    long fFailingBin = 1000;
  };

  TEST(AnalyticWindow, ComputesTheFactorOnceUntilTheLengthChanges) {
    CountingWindow window(4);
    EXPECT_EQ(window.GetRelativeWidth(), 0.25);
    EXPECT_EQ(window.GetTraceLength(), 4);
    // 4 / (1 + 2 + 3 + 4)
    EXPECT_EQ(window.GetRenormalizationFactor(), 0.4);
    EXPECT_EQ(window.fCalls, 4);
    EXPECT_EQ(window.GetRenormalizationFactor(), 0.4);
    EXPECT_EQ(window.fCalls, 4);

    window.SetTraceLength(3);
    EXPECT_EQ(window.GetRenormalizationFactor(), 0.5);
    EXPECT_EQ(window.fCalls, 7);
  }

  TEST(AnalyticWindow, KeepsAFactorThatIsNotANumber) {
    // With no bins the factor is 0 / 0.
    CountingWindow window(0);
    EXPECT_TRUE(std::isnan(window.GetRenormalizationFactor()));
    EXPECT_TRUE(std::isnan(window.GetRenormalizationFactor()));
    EXPECT_EQ(window.fCalls, 0);
  }

  TEST(AnalyticWindow, WeightThatThrowsLeavesNoFactorBehind) {
    CountingWindow window(4);
    // Bins 0 and 1 deliver their weights before bin 2 throws; that partial sum must not be kept.
    window.fFailingBin = 2;
    EXPECT_THROW(window.GetRenormalizationFactor(), OutOfBoundException);
    window.fFailingBin = 1000;
    EXPECT_EQ(window.GetRenormalizationFactor(), 0.4);
  }

}  // namespace
