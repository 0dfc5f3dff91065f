/*
 * Pins down a band-pass filter that transmits exp(-2 pi i f delay) inside its band, both edges
 * included, and 0 outside. Frequencies and delays are in internal units, in which 50 MHz is 0.05
 * and 10 ns is 10, so their product counts turns directly. The first tests cover accepted bands,
 * among them zero-width and open-ended ones; the last covers arguments the constructor must
 * refuse, with the exact message for each.
 */
#include <gtest/gtest.h>
#include <utl/AnalyticFilter.h>
#include <utl/MathConstants.h>
#include <utl/RectangleFilter.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "RadioFailureTest.h"

using namespace utl;

namespace {

  typedef std::complex<double> Complex;

  // The transmissivity is a rounded complex exponential: a few ulp of 1.
  constexpr double kRounding = 1e-15;

  // The phase is -2 pi times frequency times delay. At the lower edge, 30 MHz x 10 ns is 0.3 of a
  // turn, hence -0.6 pi; at the upper edge 0.8 of a turn gives -1.6 pi.
  TEST(RectangleFilter, PassesTheBandWithThePhaseOfTheDelay) {
    struct Case {
      const char* fName;
      double fLower;
      double fUpper;
      double fDelay;
      double fFrequency;
      Complex fExpected;
    };
    // Every ordered comparison with NaN is false, so a filter that only rejected f < lower or f >
    // upper would let it through. The expected 0 requires the band test to ask whether f lies
    // inside.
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
        {"one-frequency band passes its frequency", 50 * MHz, 50 * MHz, 10 * nanosecond, 50 * MHz,
         -1},
        {"one-frequency band passes nothing else", 50 * MHz, 50 * MHz, 10 * nanosecond,
         50.001 * MHz, 0},
        {"band from 0 passes 0", 0, 80 * MHz, 10 * nanosecond, 0, 1},
    };
    for (const Case& c : cases) {
      const RectangleFilter filter(c.fLower, c.fUpper, c.fDelay);
      // The calls go through the base class, as in code that knows only the AnalyticFilter
      // interface.
      const AnalyticFilter& base = filter;
      const Complex t = base.TransmissivityAtFrequency(c.fFrequency);
      EXPECT_NEAR(t.real(), c.fExpected.real(), kRounding) << c.fName;
      EXPECT_NEAR(t.imag(), c.fExpected.imag(), kRounding) << c.fName;
    }
  }

  // With no delay the phase is 0 at every finite frequency, so the result must equal 1 exactly,
  // without a rounding tolerance.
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
    // The same subtraction is done here, so both sides round alike and can be compared exactly.
    // Against 50 MHz the rounded difference may be off by one ulp, about 7e-18, which the 1e-17
    // below allows.
    EXPECT_EQ(base.EffectiveBandwidth(), 0.08 - 0.03);
    EXPECT_NEAR(base.EffectiveBandwidth(), 50 * MHz, 1e-17);
  }

  TEST(RectangleFilter, OpenBandPassesEverythingAboveItsLowerEdge) {
    const double inf = std::numeric_limits<double>::infinity();
    const RectangleFilter filter(30 * MHz, inf, 0);
    // 1e6 in internal units is 1e9 MHz, far above the lower edge but finite.
    EXPECT_EQ(filter.TransmissivityAtFrequency(1e6), Complex(1));
    EXPECT_EQ(filter.TransmissivityAtFrequency(20 * MHz), Complex(0));
    EXPECT_EQ(filter.EffectiveBandwidth(), inf);
  }

  TEST(RectangleFilter, AcceptsEveryBandFromZeroUp) {
    const double inf = std::numeric_limits<double>::infinity();
    // Equal cut-offs are a valid band of width 0. Negative zero counts as zero, since -0.0 < 0 is
    // false, and an infinite upper cut-off gives an infinite width.
    const double cases[][3] = {
        // lower, upper, bandwidth
        {50 * MHz, 50 * MHz, 0}, {0, 80 * MHz, 80 * MHz}, {-0.0, 0, 0},
        {0, inf, inf},           {30 * MHz, inf, inf},    {1e-300, 1e-300, 0},
    };
    for (const auto& c : cases)
      EXPECT_EQ(RectangleFilter(c[0], c[1], 10).EffectiveBandwidth(), c[2])
          << c[0] << " to " << c[1];
  }

  // The fixture brings in ExpectLoggedThrow, which the table of refusals below runs on.
  class RectangleFilterRefusal : public RadioFailureTest {};

  TEST_F(RectangleFilterRefusal, RefusesWhatGivesNoTransmissivity) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
      double fLower;
      double fUpper;
      double fDelay;
      std::string fMessage;
    };
    const std::string noTransmissivity =
        " gives no transmissivity: the delay has to be finite and the cut-offs numbers.";
    // Where an input breaks several rules, the message tells which check comes first. The band
    // from 30 MHz to -inf is both reversed and negative, and is reported as negative. From inf to
    // inf is neither, as the lower cut-off does not exceed the upper, so it needs the finiteness
    // check of its own. The messages print MHz and ns, not the internal numbers.
    const Case cases[] = {
        {30 * MHz, 80 * MHz, inf,
         "A band pass from 30 MHz to 80 MHz with delay inf ns" + noTransmissivity},
        {30 * MHz, 80 * MHz, -inf,
         "A band pass from 30 MHz to 80 MHz with delay -inf ns" + noTransmissivity},
        {30 * MHz, 80 * MHz, nan,
         "A band pass from 30 MHz to 80 MHz with delay nan ns" + noTransmissivity},
        {nan, 80 * MHz, 10,
         "A band pass from nan MHz to 80 MHz with delay 10 ns" + noTransmissivity},
        {30 * MHz, nan, 10,
         "A band pass from 30 MHz to nan MHz with delay 10 ns" + noTransmissivity},
        {80 * MHz, 30 * MHz, 10,
         "A band pass from 80 MHz to 30 MHz transmits nothing: its lower cut-off lies above its "
         "upper one."},
        {30 * MHz, 29.999 * MHz, 0,
         "A band pass from 30 MHz to 29.999 MHz transmits nothing: its lower cut-off lies above "
         "its upper one."},
        {-10 * MHz, 30 * MHz, 10,
         "A band pass from -10 MHz to 30 MHz has a negative cut-off: frequencies begin at 0 MHz."},
        {-30 * MHz, -10 * MHz, 10,
         "A band pass from -30 MHz to -10 MHz has a negative cut-off: frequencies begin at 0 "
         "MHz."},
        {30 * MHz, -inf, 10,
         "A band pass from 30 MHz to -inf MHz has a negative cut-off: frequencies begin at 0 MHz."},
        {-inf, 80 * MHz, 10,
         "A band pass from -inf MHz to 80 MHz has a negative cut-off: frequencies begin at 0 MHz."},
        {inf, inf, 10,
         "A band pass from inf MHz to inf MHz transmits no finite frequency: its lower cut-off "
         "has to be finite."},
    };
    // The filter is built inside the lambda, so that the constructor throws within
    // ExpectLoggedThrow and not in the loop. The text made by to_string is in internal units: 30
    // MHz to 80 MHz reads "0.030000 to 0.080000".
    for (const Case& c : cases)
      ExpectLoggedThrow<DoesNotComputeException>(
          std::to_string(c.fLower) + " to " + std::to_string(c.fUpper),
          [&c] { RectangleFilter(c.fLower, c.fUpper, c.fDelay); }, c.fMessage);
  }

}  // namespace
