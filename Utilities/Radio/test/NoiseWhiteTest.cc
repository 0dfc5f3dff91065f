#include <CLHEP/Random/MTwistEngine.h>
#include <gtest/gtest.h>
#include <utl/MathConstants.h>
#include <utl/NoiseWhite.h>
#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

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
