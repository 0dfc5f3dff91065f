#ifndef _utl_GeometryUtilities_h_
#define _utl_GeometryUtilities_h_

// Intersections and distances of lines, planes and the Earth ellipsoid, and
// the reduction of angles to [-pi, pi]. Lengths in the internal unit, angles in
// radians. Arguments may be converted in place into another coordinate system
// (their value never changes). Parallel planes, or a line parallel to a plane,
// divide by zero: the inputs are not checked.

#include <vector>

namespace utl {

  class Line;
  class Plane;
  class Point;
  class ReferenceEllipsoid;

  namespace GeometryUtilities {

    // into [-pi, pi]; pi and -pi stay as they are, 3 pi gives -pi; an infinite
    // angle gives NaN
    double NormalizeAngle(const double angle);

    // The points where the line meets the ellipsoid raised by height, in the
    // ellipsoid's ECEF system: none, one (a tangent within 1e-6 of the
    // discriminant) or two, the farther one along the direction first.
    std::vector<Point> Intersection(const ReferenceEllipsoid& ellipsoid, const double height,
                                    const Line& line);

    // the common line of two planes, anchored at the point of it nearest to the
    // midpoint of the two anchors
    Line Intersection(const Plane& p1, const Plane& p2);

    Point Intersection(const Plane& plane, const Line& line);

    // the distance of the point from the line, never negative
    double Distance(const Point& point, const Line& line);

    // Parallel lines: their distance, never negative (0 for coincident lines).
    // Other lines: the offset along the common normal s1 x s2, so its sign
    // flips when one direction is reversed (not when the lines are swapped).
    double Distance(const Line& line1, const Line& line2);

  }  // namespace GeometryUtilities

}  // namespace utl

#endif
