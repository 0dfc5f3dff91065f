#ifndef _utl_ParticleProperties_h_
#define _utl_ParticleProperties_h_

// The properties of an elementary particle type as the registry holds them:
// code, name and mass (eV) stored as given, without any check. The registry
// itself (ObjectFactory over ParticlePropertiesCreator and
// UnregisteredParticlePropertyPolicy) comes with this header.

#include <utl/ParticlePropertiesFactory.h>
#include <utl/VParticleProperties.h>

#include <string>

namespace utl {

  class ParticleProperties : public VParticleProperties {
  public:
    ParticleProperties(int type, const std::string& name, double mass);

    int
    GetType() const override {
      return fType;
    }
    std::string
    GetName() const override {
      return fName;
    }
    double
    GetMass() const override {
      return fMass;
    }

  private:
    int fType;
    std::string fName;
    double fMass;
  };

}  // namespace utl

#endif
