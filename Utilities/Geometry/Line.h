#ifndef _utl_Line_h_
#define _utl_Line_h_

// A straight line: an anchor point and a unit direction, each bound to its
// coordinate system. A zero direction is logged as an error and kept as the
// zero vector of the root system (nothing is thrown); the line is then a point.

#include <utl/Point.h>
#include <utl/Vector.h>

namespace utl {

  class Plane;

  class Line {
  public:
    Line(const Point& anchor, const Vector& direction);
    ~Line() = default;

    const Point&
    GetAnchor() const {
      return fAnchor;
    }
    const Vector&
    GetDirection() const {
      return fDirection;
    }

    // through the anchor, or the given point, with the direction as normal
    Plane GetPerpendicularPlane() const;
    Plane GetPerpendicularPlane(const Point& point) const;

    // the point at the given distance from the anchor along the direction
    Point Propagate(const double distance) const;

  private:
    Point fAnchor;
    Vector fDirection;
  };

}  // namespace utl

#endif
