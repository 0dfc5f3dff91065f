#include <gtest/gtest.h>
#include <utl/AnalyticFilter.h>
#include <utl/MathConstants.h>
#include <utl/RectangleFilter.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <cmath>
#include <complex>
#include <limits>

using namespace utl;

namespace {

  typedef std::complex<double> Complex;

  // The transmissivity is a rounded complex exponential: a few ulp of 1.
  constexpr double kRounding = 1e-15;

  TEST(RectangleFilter, PassesTheBandWithThePhaseOfTheDelay) {
    struct Case {
      const char* fName;
      double fLower;
      double fUpper;
      double fDelay;
      double fFrequency;
      Complex fExpected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        // 50 MHz x 10 ns is half a turn
        {"middle of the band", 30 * MHz, 80 * MHz, 10 * nanosecond, 50 * MHz, -1},
        // 62.5 MHz x 4 ns is a quarter turn, clockwise
        {"quarter turn", 30 * MHz, 80 * MHz, 4 * nanosecond, 62.5 * MHz, Complex(0, -1)},
        {"negative delay turns the other way", 30 * MHz, 80 * MHz, -4 * nanosecond, 62.5 * MHz,
         Complex(0, 1)},
        {"lower edge belongs to the band", 30 * MHz, 80 * MHz, 10 * nanosecond, 30 * MHz,
         std::polar(1.0, -0.6 * kPi)},
        {"upper edge belongs to the band", 30 * MHz, 80 * MHz, 10 * nanosecond, 80 * MHz,
         std::polar(1.0, -1.6 * kPi)},
        {"above the band", 30 * MHz, 80 * MHz, 10 * nanosecond, 100 * MHz, 0},
        {"below the band", 30 * MHz, 80 * MHz, 10 * nanosecond, 29.999 * MHz, 0},
        {"not a number", 30 * MHz, 80 * MHz, 10 * nanosecond, nan, 0},
        {"inverted band is empty", 80 * MHz, 30 * MHz, 10 * nanosecond, 50 * MHz, 0},
    };
    for (const Case& c : cases) {
      const RectangleFilter filter(c.fLower, c.fUpper, c.fDelay);
      const AnalyticFilter& base = filter;
      const Complex t = base.TransmissivityAtFrequency(c.fFrequency);
      EXPECT_NEAR(t.real(), c.fExpected.real(), kRounding) << c.fName;
      EXPECT_NEAR(t.imag(), c.fExpected.imag(), kRounding) << c.fName;
    }
  }

  TEST(RectangleFilter, WithoutDelayTransmitsExactlyOne) {
    const RectangleFilter filter(30 * MHz, 80 * MHz, 0);
    for (const double f : {30 * MHz, 55.5 * MHz, 80 * MHz})
      EXPECT_EQ(filter.TransmissivityAtFrequency(f), Complex(1)) << f;
  }

  TEST(RectangleFilter, KeepsItsBandAndMeasuresItsWidth) {
    const RectangleFilter filter(0.03, 0.08, 10);
    const AnalyticFilter& base = filter;
    EXPECT_EQ(base.LowerCutoffFrequency(), 0.03);
    EXPECT_EQ(base.UpperCutoffFrequency(), 0.08);
    EXPECT_EQ(base.EffectiveBandwidth(), 0.08 - 0.03);
    EXPECT_NEAR(base.EffectiveBandwidth(), 50 * MHz, 1e-17);
  }

  TEST(RectangleFilter, OpenBandPassesEverythingAboveItsLowerEdge) {
    const double inf = std::numeric_limits<double>::infinity();
    const RectangleFilter filter(30 * MHz, inf, 0);
    EXPECT_EQ(filter.TransmissivityAtFrequency(1e6), Complex(1));
    EXPECT_EQ(filter.TransmissivityAtFrequency(20 * MHz), Complex(0));
    EXPECT_EQ(filter.EffectiveBandwidth(), inf);
  }

  TEST(RectangleFilter, RefusesWhatGivesNoTransmissivity) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][3] = {
        {30 * MHz, 80 * MHz, inf}, {30 * MHz, 80 * MHz, -inf}, {30 * MHz, 80 * MHz, nan},
        {nan, 80 * MHz, 10},       {30 * MHz, nan, 10},
    };
    for (const auto& c : cases)
      EXPECT_THROW(RectangleFilter(c[0], c[1], c[2]), DoesNotComputeException)
          << c[0] << ", " << c[1] << ", " << c[2];
  }

}  // namespace
