/*
 * Builds a proton from a kinetic energy and a zenith angle and prints its mass, energy, angle and
 * momentum. Arguments arrive in internal units and are divided by the configured display units
 * only on output.
 */
#include <utl/CoordinateSystemPtr.h>
#include <utl/CoordinateTransformer.h>
#include <utl/Particle.h>
#include <utl/Point.h>
#include <utl/TimeInterval.h>
#include <utl/UnitsConfig.h>
#include <utl/Vector.h>

#include <cmath>
#include <iostream>

#include "RoadSteps.h"

using namespace utl;

// A primary proton coming down at the given zenith angle, azimuth 0.
void
ShowParticleFromRegistry(const double kineticEnergy, const double zenith,
                         const UnitsConfig& units) {
  const CoordinateSystemPtr root = CoordinateTransformer::GetRootCoordinateSystem();
  // The direction of flight, not of origin, hence the minus signs: zenith 0 gives (0, 0, -1). Its
  // length is 1, as sin^2 + cos^2 = 1.
  const Vector down(-std::sin(zenith), 0, -std::cos(zenith), root);
  const Particle proton(Particle::eProton, Particle::eShower, Point(0, 0, 0, root), down,
                        TimeInterval(0), 1, kineticEnergy);

  const double e = units.GetEnergyUnit();
  const Vector p = proton.GetMomentum();
  std::cout << "== a " << proton.GetName() << " from the particle registry ==\n"
            << "  mass " << proton.GetMass() / e << ' ' << units.GetEnergyName()
            << ", kinetic energy " << proton.GetKineticEnergy() / e << ' ' << units.GetEnergyName()
            << ", zenith " << zenith / units.GetAngleUnit() << ' ' << units.GetAngleName()
            << "\n  momentum (" << p.GetX(root) / e << ", " << p.GetY(root) / e << ", "
            << p.GetZ(root) / e << ") " << units.GetEnergyName() << " (c = 1)\n";
}
