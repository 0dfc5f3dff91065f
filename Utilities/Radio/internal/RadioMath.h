#ifndef _utl_RadioMath_h_
#define _utl_RadioMath_h_

// The small numerical toolkit of the radio code, not part of the public API
// (the area includes it as "internal/RadioMath.h"). It promises:
// - ThreeVector: CLHEP's Hep3Vector; Unit() of the zero vector is the
//   zero vector (one with a NaN component comes back unchanged); Phi() is
//   atan2(y, x) in (-pi, pi], 0 for x = y = 0.
// - Rotate: the right-handed, active rotation of a vector by an angle about an
//   axis (CLHEP's axis-angle rotation, the axis need not be unit); a zero axis leaves
//   the vector unchanged.
// - MersenneTwister: MT19937 giving one 32-bit output per draw, mapped into the
//   open interval (0, 1) (a zero output is redrawn, so 0 is never returned).
//   A non-zero seed gives a reproducible sequence; seed 0 reseeds the whole
//   state from std::random_device, afresh on every call. One thread at a time.
// - BesselI0: the modified Bessel function I0, even in its argument.

#include <CLHEP/Vector/ThreeVector.h>

#include <random>

namespace utl::radiomath {

  // CLHEP's three-vector under the names the radio code uses.
  class ThreeVector {
  public:
    ThreeVector() = default;
    ThreeVector(const double x, const double y, const double z) : fV(x, y, z) {}
    explicit ThreeVector(const CLHEP::Hep3Vector& v) : fV(v) {}

    double
    X() const {
      return fV.x();
    }
    double
    Y() const {
      return fV.y();
    }
    double
    Z() const {
      return fV.z();
    }

    double
    Mag() const {
      return fV.mag();
    }
    double
    Phi() const {
      return fV.phi();
    }
    ThreeVector
    Unit() const {
      return ThreeVector(fV.unit());
    }
    double
    Dot(const ThreeVector& v) const {
      return fV.dot(v.fV);
    }
    ThreeVector
    Cross(const ThreeVector& v) const {
      return ThreeVector(fV.cross(v.fV));
    }
    const CLHEP::Hep3Vector&
    GetHep3Vector() const {
      return fV;
    }

    bool
    operator==(const ThreeVector& v) const {
      return fV == v.fV;
    }

  private:
    CLHEP::Hep3Vector fV;
  };

  // v turned by angle (radians, right-handed) about axis.
  ThreeVector Rotate(const ThreeVector& v, double angle, const ThreeVector& axis);

  class MersenneTwister {
  public:
    explicit MersenneTwister(unsigned int seed = 0);

    void SetSeed(unsigned int seed);

    // A draw in (0, 1).
    double Uniform();
    // bound * u and a + (b - a) * u, each from one draw u.
    double
    Uniform(const double bound) {
      return bound * Uniform();
    }
    double
    Uniform(const double a, const double b) {
      return a + (b - a) * Uniform();
    }

  private:
    std::mt19937 fEngine;
  };

  double BesselI0(double x);

}  // namespace utl::radiomath

#endif
