#ifndef _utl_TovraCoordinateSystem_h_
#define _utl_TovraCoordinateSystem_h_

// Factories of local site systems: the new system's origin is the given point
// and its x, y and z axes point east, north and up there on the given ellipsoid.
// The system hangs below the reference system of theReferenceCS (like every
// derived system). The variant over BaseCSPolicy makes systems that further
// systems can hang below. An empty theReferenceCS throws CoordinateSystemException.

#include <utl/CoordinateSystemPtr.h>
#include <utl/ReferenceEllipsoid.h>

#include <type_traits>

namespace utl {

  class BaseCSPolicy;
  class DerivedCSPolicy;
  class Point;
  class UTMPoint;

  template <class P>
  class TovraCoordinateSystemConstructor : public P {
    static_assert(
        std::is_same_v<P, BaseCSPolicy> || std::is_same_v<P, DerivedCSPolicy>,
        "TovraCoordinateSystemConstructor supports BaseCSPolicy and DerivedCSPolicy only");

  public:
    typedef CoordinateSystemPtr type;

    static CoordinateSystemPtr Create(const Point& theOrigin,
                                      const ReferenceEllipsoid& theEllipsoid,
                                      const CoordinateSystemPtr& theReferenceCS);

    static CoordinateSystemPtr Create(const Point& theOrigin,
                                      const ReferenceEllipsoid::EllipsoidID& theEllipsoidID,
                                      const CoordinateSystemPtr& theReferenceCS);

    // on the UTM point's own ellipsoid
    static CoordinateSystemPtr Create(const UTMPoint& theOrigin,
                                      const CoordinateSystemPtr& theReferenceCS);

  protected:
    virtual ~TovraCoordinateSystemConstructor() = default;
  };

}  // namespace utl

#endif
