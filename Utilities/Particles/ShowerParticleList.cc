/*
 * Passes the core's coordinate system to the reader, and does nothing when there is none.
 */
#include <utl/ShowerParticleList.h>
#include <utl/VShowerFileParticleIterator.h>

namespace utl {

  void
  ShowerParticleList::SetCoreLocalCoordinateSystem(const CoordinateSystemPtr& theCoordinateSystem) {
    if (fFileInterface) fFileInterface->SetExternalShowerCoordinateSystem(theCoordinateSystem);
  }

}  // namespace utl
