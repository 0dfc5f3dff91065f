#ifndef _utl_Plane_h_
#define _utl_Plane_h_

// A plane: an anchor point and a unit normal, each bound to its coordinate
// system. A zero normal is logged as an error and kept as the zero vector of
// the root system (nothing is thrown).

#include <utl/Point.h>
#include <utl/Vector.h>

namespace utl {

  class Plane {
  public:
    Plane(const Point& anchor, const Vector& normal);

    const Point&
    GetAnchor() const {
      return fAnchor;
    }
    const Vector&
    GetNormal() const {
      return fNormal;
    }

  private:
    Point fAnchor;
    Vector fNormal;
  };

}  // namespace utl

#endif
