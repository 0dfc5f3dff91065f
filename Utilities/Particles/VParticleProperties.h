#ifndef _utl_VParticleProperties_h_
#define _utl_VParticleProperties_h_

// The constant properties of one particle type: its code (Monte Carlo
// numbering, nuclei 1000000000 + 1000 Z + A), a name and the rest mass in eV.
// One object is shared by every particle of a registered type through
// ParticlePropertiesPtr.

#include <boost/shared_ptr.hpp>
#include <string>

namespace utl {

  class VParticleProperties {
  public:
    virtual ~VParticleProperties() = default;
    virtual int GetType() const = 0;
    virtual std::string GetName() const = 0;
    virtual double GetMass() const = 0;
  };

  typedef boost::shared_ptr<const VParticleProperties> ParticlePropertiesPtr;

}  // namespace utl

#endif
