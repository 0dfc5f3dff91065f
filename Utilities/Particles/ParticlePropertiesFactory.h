#ifndef _utl_ParticlePropertiesFactory_h_
#define _utl_ParticlePropertiesFactory_h_

// The particle-properties registry: Create(code) gives the shared properties
// of a registered type, filling in the standard table at the first miss while
// nothing is registered (see UnregisteredParticlePropertyPolicy), or new
// properties of a nucleus. Lookups may come from several threads once the
// table is filled; the first one must not.

#include <utl/ObjectFactory.h>
#include <utl/ParticlePropertiesCreator.h>
#include <utl/UnregisteredParticlePropertyPolicy.h>
#include <utl/VParticleProperties.h>

namespace utl {

  typedef ObjectFactory<ParticlePropertiesPtr, int, const ParticlePropertiesCreator,
                        UnregisteredParticlePropertyPolicy>
      ParticlePropertiesFactory;

}

#endif
