#include "RadioMath.h"

#include <array>
#include <cmath>

namespace utl::radiomath {

  double
  ThreeVector::Mag() const {
    return std::sqrt(Dot(*this));
  }

  double
  ThreeVector::Phi() const {
    return (fX == 0 && fY == 0) ? 0 : std::atan2(fY, fX);
  }

  ThreeVector
  ThreeVector::Unit() const {
    const double mag2 = Dot(*this);
    if (!(mag2 > 0)) return *this;
    const double inverse = 1 / std::sqrt(mag2);
    return ThreeVector(fX * inverse, fY * inverse, fZ * inverse);
  }

  ThreeVector
  Rotate(const ThreeVector& v, const double angle, const ThreeVector& axis) {
    const double mag2 = axis.Dot(axis);
    if (!(mag2 > 0)) return v;
    const ThreeVector k = axis.Unit();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const ThreeVector kxv = k.Cross(v);
    const double along = k.Dot(v) * (1 - c);
    return ThreeVector(v.X() * c + kxv.X() * s + k.X() * along,
                       v.Y() * c + kxv.Y() * s + k.Y() * along,
                       v.Z() * c + kxv.Z() * s + k.Z() * along);
  }

  MersenneTwister::MersenneTwister(const unsigned int seed) { SetSeed(seed); }

  void
  MersenneTwister::SetSeed(const unsigned int seed) {
    if (seed) {
      fEngine.seed(seed);
      return;
    }
    // The whole state from the system's entropy source, not a clock: two
    // reseedings in quick succession must not coincide.
    std::random_device device;
    std::array<unsigned int, std::mt19937::state_size> words;
    for (auto& w : words) w = device();
    std::seed_seq sequence(words.begin(), words.end());
    fEngine.seed(sequence);
  }

  double
  MersenneTwister::Uniform() {
    // 2^-32: the largest output maps just below 1.
    constexpr double kScale = 2.3283064365386963e-10;
    for (;;) {
      const auto word = fEngine();
      if (word) return word * kScale;
    }
  }

  double
  BesselI0(const double x) {
    return std::cyl_bessel_i(0.0, std::fabs(x));
  }

}  // namespace utl::radiomath
