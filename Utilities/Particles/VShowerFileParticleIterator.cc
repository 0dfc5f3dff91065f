/*
 * Keeps the coordinate system that the concrete reader derives from the one it is given, and
 * refuses to hand it out while none is stored.
 */
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>
#include <utl/VShowerFileParticleIterator.h>

namespace utl {

  void
  VShowerFileParticleIterator::SetExternalShowerCoordinateSystem(
      const CoordinateSystemPtr& theCoordinateSystem) {
    fExternalShowerCS = ComputeExternalShowerCoordinateSystem(theCoordinateSystem);
  }

  CoordinateSystemPtr
  VShowerFileParticleIterator::GetExternalShowerCoordinateSystem() const {
    // A null result from the reader's computation is refused here too.
    if (!fExternalShowerCS)
      LogAndThrow<IOFailureException>(
          "Cannot get External Shower Coordinate system in shower particle iterator - not set");
    return fExternalShowerCS;
  }

}  // namespace utl
