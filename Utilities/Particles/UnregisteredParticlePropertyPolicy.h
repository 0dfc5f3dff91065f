#ifndef _utl_UnregisteredParticlePropertyPolicy_h_
#define _utl_UnregisteredParticlePropertyPolicy_h_

// What the particle-properties registry does with a code it does not hold:
// while the registry is empty it registers the 51 standard types and looks
// again; otherwise a nucleus code yields new, unstored NucleusProperties, and
// any other code is logged at fatal severity and thrown as
// ParticleTypeException.

#include <utl/ParticleTypeException.h>
#include <utl/VParticleProperties.h>

namespace utl {

  class UnregisteredParticlePropertyPolicy {
  public:
    static ParticlePropertiesPtr Unregistered(int theType);
  };

}  // namespace utl

#endif
