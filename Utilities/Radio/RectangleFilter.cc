#include <utl/MathConstants.h>
#include <utl/RectangleFilter.h>
#include <utl/TovraUnits.h>

namespace utl {

  RectangleFilter::RectangleFilter(const double lowerCutoff, const double upperCutoff,
                                   const double delay)
      : AnalyticFilter(lowerCutoff, upperCutoff, delay) {}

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
