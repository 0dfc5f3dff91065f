#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/RectangleFilter.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <cmath>
#include <sstream>

namespace utl {

  RectangleFilter::RectangleFilter(const double lowerCutoff, const double upperCutoff,
                                   const double delay)
      : AnalyticFilter(lowerCutoff, upperCutoff, delay) {
    // An infinite cut-off is an open band, but a delay that is not finite
    // would make every transmissivity in the band not a number.
    if (!std::isfinite(delay) || std::isnan(lowerCutoff) || std::isnan(upperCutoff)) {
      std::ostringstream msg;
      msg << "A band pass from " << lowerCutoff << " to " << upperCutoff << " with delay " << delay
          << " gives no transmissivity: the delay has to be finite and the cut-offs numbers.";
      LogAndThrow<DoesNotComputeException>(msg.str());
    }
  }

  std::complex<double>
  RectangleFilter::TransmissivityAtFrequency(const double frequency) const {
    if (fLowerCutoff <= frequency && frequency <= fUpperCutoff) {
      // The frequency in Hz times the delay in s, evaluated left to right: the
      // last bit of the phase depends on that order. The real part is a signed
      // zero.
      const double real = -0.0 * frequency / hertz * fDelay / second;
      const double imag = -2 * kPi * frequency / hertz * fDelay / second;
      return std::exp(std::complex<double>(real, imag));
    }
    return std::complex<double>(0);
  }

  double
  RectangleFilter::EffectiveBandwidth() const {
    return fUpperCutoff - fLowerCutoff;
  }

}  // namespace utl
