#include "RadioMath.h"

#include <array>
#include <cmath>

namespace utl::radiomath {

  ThreeVector
  Rotate(const ThreeVector& v, const double angle, const ThreeVector& axis) {
    if (!(axis.Dot(axis) > 0)) return v;
    CLHEP::Hep3Vector turned = v.GetHep3Vector();
    turned.rotate(angle, axis.GetHep3Vector());
    return ThreeVector(turned);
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
