#include <utl/CoordinateTransformer.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/Probability.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "internal/RadioMath.h"

namespace utl {

  namespace {

    // stands in for a probability of exactly 0
    constexpr double kSmallestNormal = 2.2250738585072014e-308;
    // above this exp(kappa) overflows
    constexpr double kLargeKappa = 709;

  }  // namespace

  Probability::Probability() : fRand(std::make_unique<radiomath::MersenneTwister>(0)) {}

  Probability::~Probability() = default;

  double
  Probability::GetNormalPDF(const double x, const double mu, const double sigma) {
    return 1 / std::sqrt(kTwoPi * sigma * sigma) *
           std::exp(-(x - mu) * (x - mu) / ((sigma + sigma) * sigma));
  }

  double
  Probability::GetRayleighPDF(const double x, const double sigma) {
    if (x < 0) return kSmallestNormal;
    return x / (sigma * sigma) * std::exp(-x * x / ((sigma + sigma) * sigma));
  }

  double
  Probability::GetRayleighCDF(const double x, const double sigma) {
    if (x > 0) return 1 - std::exp(-x * x / ((sigma + sigma) * sigma));
    return kSmallestNormal;
  }

  long double
  Probability::GetVonMisesPDF(const double x, const double mu, const double kappa) {
    if (kappa > kLargeKappa) return GetNormalPDF(x, mu, std::sqrt(1 / kappa));
    const double density =
        std::exp(kappa * std::cos(x - mu)) / (kTwoPi * radiomath::BesselI0(kappa));
    return density;
  }

  double
  Probability::GetFisherPDF(const double x, const double kappa) {
    // 2 sinh(kappa) = exp(kappa) (1 - exp(-2 kappa)): dividing exp(kappa)
    // out keeps the large-kappa density finite
    const double p =
        kappa > kLargeKappa
            ? kappa * std::sin(x) * std::exp(kappa * (std::cos(x) - 1)) / (1 - std::exp(-2 * kappa))
            : std::sin(x) * kappa / (2 * std::sinh(kappa)) * std::exp(kappa * std::cos(x));
    return p != 0 ? p : kSmallestNormal;
  }

  double
  Probability::GetFisherCDF(const double x, const double kappa) {
    const double c =
        kappa > kLargeKappa
            ? (1 - std::exp(kappa * (std::cos(x) - 1))) / (1 - std::exp(-2 * kappa))
            : (std::exp(kappa) - std::exp(kappa * std::cos(x))) / (2 * std::sinh(kappa));
    return c != 0 ? c : kSmallestNormal;
  }

  void
  Probability::SetSeed(const unsigned int seed) {
    fRand->SetSeed(seed);
  }

  double
  Probability::GetRandomRayleigh(const double sigma) {
    const double u = fRand->Uniform(1.0);
    return std::sqrt(-2 * sigma * sigma * std::log(1 - u));
  }

  double
  Probability::GetRandomFisher(const double k) {
    const double u = fRand->Uniform(1.0);
    // Below k = 1e-6 the plain form keeps fewer than eleven digits of 1 - e^-2k
    // (at 1e-16 only three angles come out), so take the logarithm through
    // log1p and expm1 there; above, the plain form stands as callers know it.
    // Rounding can carry the cosine just past -1 when u is close to 1.
    const double logarithm =
        k < 1e-6 ? std::log1p(u * std::expm1(-2 * k)) : std::log(1 - u * (1 - std::exp(-2 * k)));
    const double cosine = (1 / k) * logarithm + 1;
    return std::acos(std::clamp(cosine, -1.0, 1.0));
  }

  radiomath::ThreeVector
  Probability::GetRandomVectorOnSphere() {
    const double c = fRand->Uniform(-1, 1);
    const double phi = fRand->Uniform(-kPi, kPi);
    const double s = std::sqrt(1 - c * c);
    return radiomath::ThreeVector(s * std::cos(phi), s * std::sin(phi), c);
  }

  Vector
  Probability::GetFisher(const Vector& meanDirection, const double alpha) {
    const CoordinateSystemPtr root = CoordinateTransformer::GetRootCoordinateSystem();
    const Vector::Triple c = meanDirection.GetCoordinates(root);
    const radiomath::ThreeVector m(c.get<0>(), c.get<1>(), c.get<2>());
    if (!std::isfinite(m.X()) || !std::isfinite(m.Y()) || !std::isfinite(m.Z()) ||
        !std::isfinite(alpha)) {
      std::ostringstream message;
      message << "cannot turn the direction (" << m.X() << ", " << m.Y() << ", " << m.Z()
              << ") by the angle " << alpha << ": not finite";
      LogAndThrow<DoesNotComputeException>(message.str());
    }
    const radiomath::ThreeVector r = GetRandomVectorOnSphere();
    // Rotate takes the axis's unit vector itself
    const radiomath::ThreeVector result = radiomath::Rotate(m, alpha, m.Cross(r));
    return Vector(result.X(), result.Y(), result.Z(), root);
  }

  Vector
  Probability::GetRandomFisher(const Vector& meanDirection, const double k) {
    return GetFisher(meanDirection, GetRandomFisher(k));
  }

}  // namespace utl
