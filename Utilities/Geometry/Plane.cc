/*
 * Scales the normal to unit length at construction, which the intersection of two planes needs for
 * its determinant.
 */
#include <utl/ErrorLogger.h>
#include <utl/Plane.h>

#include <cmath>

namespace utl {

  Plane::Plane(const Point& anchor, const Vector& normal) : fAnchor(anchor) {
    const double m2 = normal.GetMag2();
    if (m2 == 0) {
      ERROR("Plane initialized with invalid normal!");
      return;
    }
    fNormal = normal;
    fNormal /= std::sqrt(m2);
  }

}  // namespace utl
