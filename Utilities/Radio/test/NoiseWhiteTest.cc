#include <CLHEP/Random/MTwistEngine.h>
#include <gtest/gtest.h>
#include <utl/FFTDataContainer.h>
#include <utl/MathConstants.h>
#include <utl/NoiseWhite.h>
#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/RectangleFilter.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>
#include <utl/Trace.h>
#include <utl/TraceAlgorithm.h>

#include <cmath>
#include <complex>
#include <limits>

using namespace utl;

namespace {

  constexpr long kSeed = 20261230;

  // 100 sqrt(T k/2 mu0 / c) with the library's constants in internal units.
  double
  Amplitude(const double temperature) {
    return 100 *
           std::sqrt(temperature * 4.308685578216279e-05 * 2.0133543211094745e-07 / 0.299792458);
  }

  TEST(NoiseWhite, GivesTheAmplitudeOfItsTemperatureWithThePhaseOfOneDraw) {
    for (const double temperature : {290.0, 0.0, 2.5, 1e4, 6e6}) {
      RandomEngineOwner owner(kSeed);
      CLHEP::MTwistEngine reference(kSeed);
      const NoiseWhite noise(temperature, &owner.GetRandomEngine());
      for (int call = 0; call < 5; ++call) {
        const std::complex<double> a = noise.GetSpectralFieldNoiseAtFrequency(50 * MHz, 1 * MHz);
        const std::complex<double> expected =
            std::polar(Amplitude(temperature), 2 * kPi * reference.flat());
        // a rounded sine and cosine, scaled
        const double tolerance = 4e-16 * Amplitude(temperature);
        EXPECT_NEAR(a.real(), expected.real(), tolerance) << temperature << " K, call " << call;
        EXPECT_NEAR(a.imag(), expected.imag(), tolerance) << temperature << " K, call " << call;
      }
      // each call drew exactly one number
      EXPECT_EQ(owner.GetRandomEngine().GetEngine().flat(), reference.flat()) << temperature;
    }
  }

  TEST(NoiseWhite, IsTheSameAtEveryFrequencyAndBandwidth) {
    RandomEngineOwner a(kSeed);
    RandomEngineOwner b(kSeed);
    const NoiseWhite first(40, &a.GetRandomEngine());
    const NoiseWhite second(40, &b.GetRandomEngine());
    const double frequencies[][2] = {{30 * MHz, 1 * MHz}, {0, 0}, {20, -3}, {-1, 1e9}};
    for (const auto& f : frequencies)
      EXPECT_EQ(first.GetSpectralFieldNoiseAtFrequency(f[0], f[1]),
                second.GetSpectralFieldNoiseAtFrequency(55 * MHz, 2 * MHz))
          << f[0] << ", " << f[1];
  }

  typedef FFTDataContainer<Trace, double, std::complex<double>> ChannelContainer;

  // The noise of a band on n samples of the given spacing, as Noise.h says to
  // fill a spectrum: the amplitude density over the square root of the bin
  // width in every bin strictly between 0 and the Nyquist frequency. Returns
  // the number of bins the band passes.
  unsigned int
  FillBandNoise(ChannelContainer& channel, const unsigned int samples, const double spacing,
                const Noise& noise, const AnalyticFilter& band) {
    channel.GetTimeSeries() = Trace<double>(samples, spacing);
    Trace<std::complex<double>>& spectrum = channel.GetFrequencySpectrum();
    const double binWidth = spectrum.GetBinning();
    unsigned int passed = 0;
    for (unsigned int k = 1; k + 1 < spectrum.GetSize(); ++k) {
      const double f = channel.GetFrequencyOfBin(k);
      const std::complex<double> h = band.TransmissivityAtFrequency(f);
      spectrum[k] = h * noise.GetSpectralFieldNoiseAtFrequency(f, binWidth) / std::sqrt(binWidth);
      passed += h != 0.0;
    }
    return passed;
  }

  // The band RMS depends on the temperature and the band only:
  // 100 sqrt(k T B mu0 / c), that is A sqrt(2 B).
  TEST(NoiseWhite, FillsASpectrumWhoseBandRMSDependsOnlyOnTemperatureAndBand) {
    const double temperature = 5000;
    const double lower = 30 * MHz;
    const double upper = 80 * MHz;
    const RectangleFilter band(lower, upper, 0);
    const double closedForm = Amplitude(temperature) * std::sqrt(2 * (upper - lower));
    // 500 ns hold about 2 B t = 50 independent values of a 50 MHz band, so the
    // mean square over them scatters by about 1 / sqrt(B t) = 20 %; over 200
    // traces that is 1.4 %, and 6 % is four times as much.
    const double window = 500 * ns;
    const int traces = 200;
    const double statistics = 0.06;

    struct Case {
      unsigned int fSamples;
      double fSpacing;
    };
    const Case cases[] = {{1400, 1 * ns}, {16384, 1 * ns}, {1400, 0.5 * ns}, {16384, 0.5 * ns}};
    for (const Case& c : cases) {
      RandomEngineOwner owner(kSeed);
      const NoiseWhite noise(temperature, &owner.GetRandomEngine());
      const double binWidth = 1 / (c.fSamples * c.fSpacing);
      const unsigned int windowSamples = window / c.fSpacing;
      double windowMeanSquare = 0;
      for (int trace = 0; trace < traces; ++trace) {
        ChannelContainer channel;
        const unsigned int passed = FillBandNoise(channel, c.fSamples, c.fSpacing, noise, band);
        // The band's bins cover passed x bin width, which differs from B by at
        // most one bin (both edges belong to the band).
        const double bandOfBins = passed * binWidth;
        ASSERT_LE(std::fabs(bandOfBins - (upper - lower)), binWidth) << c.fSamples;
        const double expected = Amplitude(temperature) * std::sqrt(2 * bandOfBins);

        const Trace<double>& series = channel.GetConstTimeSeries();
        ASSERT_EQ(series.GetSize(), c.fSamples);
        // every bin has the same modulus: over the whole trace the mean square
        // is the sum over the bins (Parseval), whatever the phases, to rounding
        const double rms = TraceAlgorithm::RootMeanSquare(series, 0, c.fSamples - 1);
        EXPECT_NEAR(rms / expected, 1, 1e-12) << c.fSamples << " x " << c.fSpacing << " ns";
        EXPECT_NEAR(rms / closedForm, 1, binWidth / (upper - lower))
            << c.fSamples << " x " << c.fSpacing << " ns";

        // the phases spread the noise evenly over the trace
        const double r = TraceAlgorithm::RootMeanSquare(series, 0, windowSamples - 1);
        windowMeanSquare += r * r / (expected * expected) / traces;
      }
      EXPECT_NEAR(windowMeanSquare, 1, statistics) << c.fSamples << " x " << c.fSpacing << " ns";
    }
  }

  TEST(NoiseWhite, RefusesATemperatureThatGivesNoAmplitude) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RandomEngineOwner owner(kSeed);
    for (const double temperature : {-1.0, -1e-300, nan, inf, -inf})
      EXPECT_THROW(NoiseWhite(temperature, &owner.GetRandomEngine()), DoesNotComputeException)
          << temperature;
  }

  TEST(NoiseWhite, WithoutAnEngineRefusesToDraw) {
    const NoiseWhite noise(290, nullptr);
    EXPECT_THROW(noise.GetSpectralFieldNoiseAtFrequency(50 * MHz, 1 * MHz),
                 NonExistentComponentException);
  }

}  // namespace
