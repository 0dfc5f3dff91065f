/*
 * Builds particles and converts between momentum and the stored direction and kinetic energy. Both
 * constructors fetch the type properties first, since the mass used by SetMomentum and GetMomentum
 * comes from them. Parent and production point are optional, and reading an absent one throws.
 */
#include <utl/LogAndThrow.h>
#include <utl/NucleusProperties.h>
#include <utl/Particle.h>
#include <utl/ParticlePropertiesFactory.h>
#include <utl/TovraException.h>

#include <cmath>

namespace utl {

  Particle::Particle(const int type, const Source& source, const Point& position,
                     const Vector& direction, const TimeInterval& time, const double weight,
                     const double kineticEnergy)
      : fProperties(ParticlePropertiesFactory::Create(type)),
        fSource(source),
        fPosition(position),
        fDirection(direction),
        fTime(time),
        fWeight(weight),
        fKineticEnergy(kineticEnergy) {}

  Particle::Particle(const int type, const Source& source, const Point& position,
                     const Vector& momentum, const TimeInterval& time, const double weight)
      : fProperties(ParticlePropertiesFactory::Create(type)),
        fSource(source),
        fPosition(position),
        fTime(time),
        fWeight(weight),
        fKineticEnergy(0) {
    // Fills the direction and replaces the placeholder energy; it needs fProperties, which is
    // already set here.
    SetMomentum(momentum);
  }

  int
  Particle::NucleusCode(const int theCharge, const int theAtomicNumber) {
    // Negative arguments wrap to unsigned and are not refused. Charge 26 and atomic number 56 give
    // 1000026056, the value of eIron.
    return NucleusProperties::TypeCode(theCharge, theAtomicNumber);
  }

  Vector
  Particle::GetMomentum() const {
    // sqrt(E^2 - m^2) with E = KE + m, without subtracting two near numbers
    const double momentum = std::sqrt(fKineticEnergy * (fKineticEnergy + 2 * GetMass()));
    return momentum * fDirection;
  }

  void
  Particle::SetMomentum(const Vector& momentum) {
    const double p = momentum.GetMag();
    if (p == 0) {
      // the formula below is 0/0 for a massless particle
      fDirection = Vector(0, 0, 0, momentum.GetCoordinateSystem());
      fKineticEnergy = 0;
      return;
    }
    fDirection = momentum;
    fDirection /= p;
    // sqrt(p^2 + m^2) - m without cancellation; hypot also keeps p^2 from
    // overflowing
    const double m = GetMass();
    // For p = 3 and m = 4 this is 3 * (3 / (5 + 4)) = 1, equal to 5 - 4.
    fKineticEnergy = p * (p / (std::hypot(p, m) + m));
  }

  const Particle&
  Particle::GetParent() const {
    if (!fParent) LogAndThrow<NonExistentComponentException>("Particle has no parent.");
    return *fParent;
  }

  Particle&
  Particle::GetParent() {
    // The cast is valid because fParent points to a non-const Particle.
    return const_cast<Particle&>(static_cast<const Particle&>(*this).GetParent());
  }

  void
  Particle::SetParent(Particle& parent) {
    // A new object replaces the pointer, so copies of this particle sharing the old parent keep
    // it, and later changes to the argument do not show here.
    fParent.reset(new Particle(parent));
  }

  const Point&
  Particle::GetProductionPoint() const {
    if (!fProductionPoint)
      LogAndThrow<NonExistentComponentException>("Particle has no production point.");
    return *fProductionPoint;
  }

  void
  Particle::SetProductionPoint(const Point& productionPoint) {
    // As with the parent, copies sharing the old point are unaffected.
    fProductionPoint.reset(new Point(productionPoint));
  }

}  // namespace utl
