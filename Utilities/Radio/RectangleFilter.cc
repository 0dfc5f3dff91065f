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
    // An infinite upper cut-off is an open band, but a delay that is not
    // finite would make every transmissivity in the band not a number.
    const bool noNumbers =
        !std::isfinite(delay) || std::isnan(lowerCutoff) || std::isnan(upperCutoff);
    const char* reason = nullptr;
    if (noNumbers)
      reason = " gives no transmissivity: the delay has to be finite and the cut-offs numbers.";
    else if (lowerCutoff < 0 || upperCutoff < 0)
      reason = " has a negative cut-off: frequencies begin at 0 MHz.";
    else if (lowerCutoff > upperCutoff)
      reason = " transmits nothing: its lower cut-off lies above its upper one.";
    else if (std::isinf(lowerCutoff))
      reason = " transmits no finite frequency: its lower cut-off has to be finite.";
    else
      return;

    std::ostringstream msg;
    msg << "A band pass from " << lowerCutoff / MHz << " MHz to " << upperCutoff / MHz << " MHz";
    if (noNumbers) msg << " with delay " << delay / ns << " ns";
    msg << reason;
    LogAndThrow<DoesNotComputeException>(msg.str());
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
