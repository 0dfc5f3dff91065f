#ifndef _utl_VShowerFileParticleIterator_h_
#define _utl_VShowerFileParticleIterator_h_

// The interface of a shower-file reader, implemented outside this library:
// it hands out the file's particles one by one (keeping ownership of them) and
// names the coordinate system in which the file's coordinates are read, given
// the core-local system of the shower. Asking for that system before one was
// set logs and throws IOFailureException. Errors of the file itself are the
// reader's to throw; the iterators pass them on unchanged.

#include <utl/CoordinateSystemPtr.h>

namespace utl {

  class Particle;
  class ShowerParticleIterator;

  class VShowerFileParticleIterator {
  public:
    virtual ~VShowerFileParticleIterator() = default;

    // the next particle, or null at the end of the file; valid until the next
    // GetOneParticle or Rewind unless the reader promises more
    virtual Particle* GetOneParticle() = 0;
    // back to the first particle
    virtual void Rewind() = 0;
    // the system of the file's coordinates, given the core-local system
    virtual CoordinateSystemPtr ComputeExternalShowerCoordinateSystem(
        const CoordinateSystemPtr& theCoreLocalCS) = 0;

    void SetExternalShowerCoordinateSystem(const CoordinateSystemPtr& theCoordinateSystem);
    CoordinateSystemPtr GetExternalShowerCoordinateSystem() const;

  protected:
    // not used by the library itself
    const ShowerParticleIterator* fAssociatedIterator = nullptr;
    CoordinateSystemPtr fExternalShowerCS;
  };

}  // namespace utl

#endif
