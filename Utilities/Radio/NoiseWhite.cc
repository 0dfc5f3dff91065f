/*
 * Gives every frequency the same amplitude modulus, set by the temperature checked at
 * construction, and a fresh random phase per call. Frequency and bandwidth are only handed on to
 * the base formula.
 */
#include <utl/LogAndThrow.h>
#include <utl/NoiseWhite.h>
#include <utl/TovraException.h>

#include <cmath>
#include <sstream>

namespace utl {

  NoiseWhite::NoiseWhite(const double parTemperature, RandomEngine* const parRandomEngine)
      : Noise(parRandomEngine), fNoiseTemperature(parTemperature) {
    // The amplitude, a square root of the temperature, would be not a number or
    // infinite.
    if (!(std::isfinite(parTemperature) && parTemperature >= 0)) {
      std::ostringstream msg;
      msg << "The noise temperature " << parTemperature
          << " K is not a finite temperature of at least 0 K.";
      LogAndThrow<DoesNotComputeException>(msg.str());
    }
  }

  std::complex<double>
  NoiseWhite::GetSpectralFieldNoiseAtFrequency(const double frequency,
                                               const double bandwidth) const {
    // At 0 K the modulus is 0, yet the draw is still taken, so the engine advances alike for any
    // temperature.
    const double u = DrawPhaseFraction();
    return WithPhase(
        SpectralFieldAmplitudeOfNoiseTemperature(fNoiseTemperature, frequency, bandwidth), u);
  }

}  // namespace utl
