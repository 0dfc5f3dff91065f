/*
 * Normalises the direction once, so the planes and propagated points derived from it need no
 * scaling.
 */
#include <utl/ErrorLogger.h>
#include <utl/Line.h>
#include <utl/Plane.h>

#include <cmath>

namespace utl {

  Line::Line(const Point& anchor, const Vector& direction) : fAnchor(anchor) {
    const double m2 = direction.GetMag2();
    if (m2 == 0) {
      ERROR("Line class initialized with invalid direction!");
      return;
    }
    fDirection = direction;
    // Unit length makes Propagate's argument a true distance: (0, 3, 4) is stored as (0, 0.6,
    // 0.8).
    fDirection /= std::sqrt(m2);
  }

  Plane
  Line::GetPerpendicularPlane() const {
    return Plane(fAnchor, fDirection);
  }

  Plane
  Line::GetPerpendicularPlane(const Point& point) const {
    return Plane(point, fDirection);
  }

  Point
  Line::Propagate(const double distance) const {
    return fAnchor + distance * fDirection;
  }

}  // namespace utl
