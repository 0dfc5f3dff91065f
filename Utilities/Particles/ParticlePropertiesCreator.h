#ifndef _utl_ParticlePropertiesCreator_h_
#define _utl_ParticlePropertiesCreator_h_

// What the registry keeps per registered type: the one shared properties
// object, handed out by every call.

#include <utl/VParticleProperties.h>

namespace utl {

  class ParticlePropertiesCreator {
  public:
    // takes sole ownership of properties
    explicit ParticlePropertiesCreator(const VParticleProperties* const properties)
        : fProperties(properties) {}

    ParticlePropertiesPtr
    operator()() const {
      return fProperties;
    }

  private:
    ParticlePropertiesPtr fProperties;
  };

}  // namespace utl

#endif
