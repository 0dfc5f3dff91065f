#ifndef _utl_ComplexLgAmpPhase_h_
#define _utl_ComplexLgAmpPhase_h_

// A complex number held as the decimal logarithm of its amplitude and its
// phase (radians): amplitude 10^lgamp, value 10^lgamp · e^(i phase). A product
// is the sum of both components, a quotient their difference and a power
// their multiple, so products of responses need no exponentials. The phase is
// kept as given, never wrapped.

#include <cmath>
#include <complex>

namespace utl {

  class ComplexLgAmpPhase {
  public:
    ComplexLgAmpPhase() = default;
    ComplexLgAmpPhase(const double lgamp, const double phase)
        : fLgAmplitude(lgamp), fPhase(phase) {}

    double
    GetLgAmplitude() const {
      return fLgAmplitude;
    }
    double
    GetPhase() const {
      return fPhase;
    }
    double
    GetAmplitude() const {
      return std::pow(10., fLgAmplitude);
    }
    std::complex<double>
    GetComplex() const {
      return std::polar(GetAmplitude(), fPhase);
    }
    double
    GetReal() const {
      return GetAmplitude() * std::cos(fPhase);
    }
    double
    GetImag() const {
      return GetAmplitude() * std::sin(fPhase);
    }

    ComplexLgAmpPhase
    operator*(const ComplexLgAmpPhase& rhs) const {
      return ComplexLgAmpPhase(fLgAmplitude + rhs.fLgAmplitude, fPhase + rhs.fPhase);
    }
    ComplexLgAmpPhase
    operator/(const ComplexLgAmpPhase& rhs) const {
      return ComplexLgAmpPhase(fLgAmplitude - rhs.fLgAmplitude, fPhase - rhs.fPhase);
    }
    ComplexLgAmpPhase&
    operator*=(const ComplexLgAmpPhase& rhs) {
      return *this = *this * rhs;
    }
    ComplexLgAmpPhase&
    operator/=(const ComplexLgAmpPhase& rhs) {
      return *this = *this / rhs;
    }

    // Raises the value to power: both components are multiplied by it.
    ComplexLgAmpPhase&
    Pow(const double power) {
      fLgAmplitude *= power;
      fPhase *= power;
      return *this;
    }

    // Both components exactly equal: a phase differing by 2π is another value here.
    bool
    operator==(const ComplexLgAmpPhase& rhs) const {
      return fLgAmplitude == rhs.fLgAmplitude && fPhase == rhs.fPhase;
    }
    bool
    operator!=(const ComplexLgAmpPhase& rhs) const {
      return !operator==(rhs);
    }

  private:
    double fLgAmplitude = 0;
    double fPhase = 0;
  };

}  // namespace utl

#endif
