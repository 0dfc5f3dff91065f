#include <CLHEP/Random/RandomEngine.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/Noise.h>
#include <utl/PhysicalConstants.h>
#include <utl/RandomEngine.h>
#include <utl/TovraException.h>

#include <cmath>

namespace utl {

  namespace {

    // Half the Boltzmann constant in eV per kelvin. Every amplitude's last bits
    // depend on it, so a change of kBoltzmann has to be a deliberate one.
    constexpr double kHalfBoltzmann = kBoltzmann / 2;
    static_assert(kHalfBoltzmann == 4.308685578216279e-05);

  }  // namespace

  Noise::Noise(RandomEngine* const parRandomEngine) : fRandomEngine(parRandomEngine) {}

  double
  Noise::SpectralFieldAmplitudeOfNoiseTemperature(const double temperature,
                                                  const double /*frequency*/,
                                                  const double /*bandwidth*/) const {
    return 100 * std::sqrt(temperature * kHalfBoltzmann * kMuZero / kSpeedOfLight);
  }

  double
  Noise::DrawPhaseFraction() const {
    if (!fRandomEngine)
      LogAndThrow<NonExistentComponentException>(
          "The noise model has no random engine to draw from.");
    return fRandomEngine->GetEngine().flat();
  }

  std::complex<double>
  Noise::WithPhase(const double amplitude, const double u) {
    return amplitude * std::exp(std::complex<double>(0, 2 * kPi * u));
  }

}  // namespace utl
