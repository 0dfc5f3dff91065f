#ifndef _utl_ShowerParticleList_h_
#define _utl_ShowerParticleList_h_

// A light handle on a shower-file reader (not owned; the reader must outlive
// the list and its iterators): hands out begin and end iterators, each begin
// starting the file again, and passes the shower core's local coordinate
// system on to the reader. Without a reader the range is empty.

#include <utl/CoordinateSystemPtr.h>
#include <utl/ShowerParticleIterator.h>

namespace utl {

  class VShowerFileParticleIterator;

  class ShowerParticleList {
  public:
    explicit ShowerParticleList(VShowerFileParticleIterator* const theInterface = nullptr)
        : fFileInterface(theInterface) {}
    virtual ~ShowerParticleList() = default;

    void
    SetFileInterface(VShowerFileParticleIterator* const theInterface) {
      fFileInterface = theInterface;
    }

    ShowerParticleIterator
    ParticlesBegin() const {
      return ShowerParticleIterator(fFileInterface);
    }
    ShowerParticleIterator
    ParticlesEnd() const {
      return ShowerParticleIterator(nullptr);
    }

    // nothing without a reader
    void SetCoreLocalCoordinateSystem(const CoordinateSystemPtr& theCoordinateSystem);

  private:
    VShowerFileParticleIterator* fFileInterface;
  };

}  // namespace utl

#endif
