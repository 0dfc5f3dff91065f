/*
 * Builds the properties object from three values, accepting them unchecked.
 */
#include <utl/ParticleProperties.h>

namespace utl {

  ParticleProperties::ParticleProperties(const int type, const std::string& name, const double mass)
      : fType(type), fName(name), fMass(mass) {}

}  // namespace utl
