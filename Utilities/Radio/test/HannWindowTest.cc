#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/AnalyticWindow.h>
#include <utl/HannWindow.h>
#include <utl/MathConstants.h>
#include <utl/TovraException.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace utl;

namespace {

  // A weight is one rounded cosine.
  constexpr double kRounding = 1e-15;

  // 0.5 (1 - cos(2 pi y / (size - 1))), the Hann window of size bins at y.
  double
  Hann(const double y, const long size) {
    return 0.5 * (1 - std::cos(2 * kPi * y / (size - 1)));
  }

  std::vector<double>
  Weights(const AnalyticWindow& window) {
    std::vector<double> weights;
    for (long bin = 0; bin < window.GetTraceLength(); ++bin)
      weights.push_back(window.GetWeightAtBin(bin));
    return weights;
  }

  TEST(HannWindow, WeighsShortTracesBinByBin) {
    struct Case {
      const char* fName;
      double fWidth;
      long fLength;
      std::vector<double> fWeights;
    };
    const Case cases[] = {
        // rise 2.5: the flanks are halves of a 4-bin window, and the falling one
        // is shifted so that the last bin is not tapered
        {"rise not a whole bin", 0.1, 25, {0, 0.75, 0.75, 1, 1, 1, 1, 1, 1, 1, 1, 1,   1,
                                           1, 1,    1,    1, 1, 1, 1, 1, 1, 1, 0, 0.75}},
        // rise 2: the rising flank is the first half of a 4-bin window; the
        // falling one begins after bin 18 and gives only the window's last bin
        {"rise of two bins", 0.1, 20, {0, 0.75, 1, 1, 1, 1, 1, 1, 1, 1,
                                       1, 1,    1, 1, 1, 1, 1, 1, 1, 0}},
        // rise 0.4 truncates to an empty Hann window: the first bin alone is
        // on the rising flank
        {"rise below one bin", 0.1, 4, {0, 1, 1, 1}},
        {"no flanks", 0, 5, {1, 1, 1, 1, 1}},
        // the widest flanks meet in the middle, where the falling one begins
        {"flanks of half the trace",
         0.5,
         10,
         {Hann(0, 10), Hann(1, 10), Hann(2, 10), Hann(3, 10), Hann(4, 10), 1, Hann(6, 10),
          Hann(7, 10), Hann(8, 10), Hann(9, 10)}},
        {"one bin without flanks", 0, 1, {1}},
    };
    for (const Case& c : cases) {
      const HannWindow window(c.fWidth, c.fLength);
      const std::vector<double> weights = Weights(window);
      ASSERT_EQ(weights.size(), c.fWeights.size()) << c.fName;
      for (std::size_t bin = 0; bin < weights.size(); ++bin)
        EXPECT_NEAR(weights[bin], c.fWeights[bin], kRounding) << c.fName << ", bin " << bin;
    }
  }

  TEST(HannWindow, HasHalfHannFlanksOnAHundredBins) {
    const HannWindow window(0.1, 100);
    EXPECT_EQ(window.GetRelativeWidth(), 0.1);
    EXPECT_EQ(window.GetTraceLength(), 100);
    // the flanks are the halves of a Hann window of 20 bins
    for (long bin = 0; bin < 10; ++bin)
      EXPECT_NEAR(window.GetWeightAtBin(bin), Hann(bin, 20), kRounding) << bin;
    for (long bin = 10; bin <= 90; ++bin) EXPECT_EQ(window.GetWeightAtBin(bin), 1) << bin;
    for (long bin = 91; bin < 100; ++bin)
      EXPECT_NEAR(window.GetWeightAtBin(bin), Hann(bin - 80, 20), kRounding) << bin;
    EXPECT_NEAR(window.GetWeightAtBin(0), 0, kRounding);
    EXPECT_NEAR(window.GetWeightAtBin(99), 0, kRounding);
    // the falling flank leaves out the Hann window's bin 10, so bin 9 has no
    // mirror image
    for (long bin = 0; bin < 9; ++bin)
      EXPECT_NEAR(window.GetWeightAtBin(bin), window.GetWeightAtBin(99 - bin), kRounding) << bin;
  }

  // A bin outside the trace is thrown without a log line; a width that gives
  // no flank is logged as it is thrown.
  class HannWindowRefusal : public LogCaptureTest {};

  TEST_F(HannWindowRefusal, RefusesBinsOutsideTheTraceWithoutChangeOrLog) {
    HannWindow window(0.1, 25);
    for (const long bin : {-1L, 25L, 1000L}) {
      try {
        window.GetWeightAtBin(bin);
        ADD_FAILURE() << "bin " << bin << " gave a weight";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Bin is outside of trace.") << bin;
      }
    }
    EXPECT_EQ(GetLog(), "");
    EXPECT_DOUBLE_EQ(window.GetRenormalizationFactor(), 25 / 22.25);
  }

  TEST_F(HannWindowRefusal, LogsAWidthThatGivesNoFlank) {
    try {
      HannWindow(std::numeric_limits<double>::quiet_NaN(), 10);
      ADD_FAILURE() << "a width that is not a number was accepted";
    } catch (const OutOfBoundException& e) {
      EXPECT_EQ(GetLog(), e.GetMessage() + "\n");
    }
  }

  TEST(HannWindow, RenormalisesToTheMeanLevel) {
    struct Case {
      const char* fName;
      double fWidth;
      long fLength;
      double fFactor;
    };
    const Case cases[] = {
        // 20 full weights and three of 0.75
        {"rise 2.5", 0.1, 25, 25 / 22.25},
        // the 20-bin Hann window sums to 9.5; the flanks leave out its bin 10,
        // 0.5 (1 + cos(pi / 19)), and 81 bins lie between them
        {"rise 10", 0.1, 100, 100 / (90 - 0.5 * std::cos(kPi / 19))},
        {"no flanks", 0, 7, 1},
    };
    for (const Case& c : cases) {
      HannWindow window(c.fWidth, c.fLength);
      EXPECT_NEAR(window.GetRenormalizationFactor(), c.fFactor, 4 * kRounding) << c.fName;
    }
  }

  TEST(HannWindow, NewLengthGivesNewFlanksAndFactor) {
    HannWindow window(0.1, 25);
    EXPECT_DOUBLE_EQ(window.GetRenormalizationFactor(), 25 / 22.25);
    window.SetTraceLength(100);
    EXPECT_EQ(window.GetTraceLength(), 100);
    EXPECT_NEAR(window.GetWeightAtBin(5), Hann(5, 20), kRounding);
    EXPECT_EQ(window.GetWeightAtBin(90), 1);
    EXPECT_NEAR(window.GetRenormalizationFactor(), 100 / (90 - 0.5 * std::cos(kPi / 19)),
                4 * kRounding);
    EXPECT_EQ(HannWindow(0.1, 100).GetRenormalizationFactor(), window.GetRenormalizationFactor());
  }

  TEST(HannWindow, EmptyTraceHasAFactorThatIsNotANumber) {
    HannWindow window(0.1, 0);
    EXPECT_TRUE(std::isnan(window.GetRenormalizationFactor()));
    EXPECT_THROW(window.GetWeightAtBin(0), OutOfBoundException);
    window.SetTraceLength(10);
    EXPECT_EQ(window.GetRenormalizationFactor(), 10 / 9.0);
  }

  // No bin has a weight, so the factor is the length over a sum of 0.
  TEST(HannWindow, NegativeLengthGivesAnInfiniteFactor) {
    HannWindow window(0.1, -5);
    EXPECT_EQ(window.GetTraceLength(), -5);
    EXPECT_THROW(window.GetWeightAtBin(0), OutOfBoundException);
    EXPECT_EQ(window.GetRenormalizationFactor(), -std::numeric_limits<double>::infinity());
  }

  TEST(HannWindow, AcceptsEveryWidthFromNoFlanksToHalfTheTrace) {
    for (const double width : {0.0, -0.0, 1e-300, 0.1, 0.25, std::nextafter(0.5, 0.0), 0.5})
      for (const long length : {0L, 1L, 10L, 1001L}) {
        const HannWindow window(width, length);
        EXPECT_EQ(window.GetRelativeWidth(), width);
        for (const double weight : Weights(window)) {
          EXPECT_GE(weight, 0) << width << " on " << length << " bins";
          EXPECT_LE(weight, 1) << width << " on " << length << " bins";
        }
      }
  }

  TEST_F(HannWindowRefusal, RefusesAWidthOutsideHalfTheTrace) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
      double fWidth;
      const char* fShown;
    };
    // overlapping flanks, no flanks, and no width at all
    const Case cases[] = {
        {0.6, "0.6"},   {std::nextafter(0.5, 1.0), "0.5"},
        {1, "1"},       {1e300, "1e+300"},
        {-0.1, "-0.1"}, {-1e-300, "-1e-300"},
        {inf, "inf"},   {-inf, "-inf"},
        {nan, "nan"},
    };
    for (const Case& c : cases)
      for (const long length : {0L, 10L, 1000L}) {
        ClearLog();
        try {
          HannWindow(c.fWidth, length);
          ADD_FAILURE() << "width " << c.fShown << " on " << length << " bins was accepted";
        } catch (const OutOfBoundException& e) {
          EXPECT_EQ(e.GetMessage(), std::string("Relative flank width ") + c.fShown +
                                        " of a Hann window out of range [0 .. 0.5]: each flank "
                                        "takes that fraction of the trace, and the two must not "
                                        "overlap.");
          EXPECT_EQ(GetLog(), e.GetMessage() + "\n") << c.fShown;
        }
      }
  }

  TEST(HannWindow, RefusesALengthThatGivesNoFiniteFlank) {
    HannWindow window(0.5, 0);
    EXPECT_THROW(window.SetTraceLength(std::numeric_limits<long>::max()), OutOfBoundException);
    EXPECT_EQ(window.GetTraceLength(), 0);
    EXPECT_THROW(window.GetWeightAtBin(0), OutOfBoundException);
  }

}  // namespace
