/*
 * Combines raw components once both operands share a system; the result types follow geometry, a
 * displaced point staying a point and two points giving a vector.
 */
#include <utl/OperationsPV.h>

namespace utl {

  Point
  operator+(const Point& p, const Vector& v)
  {
    v.TransformTo(p.fCoordinateSystem);
    return Point(p.fVector + v.fVector, p.fCoordinateSystem);
  }


  Point
  operator-(const Point& p, const Vector& v)
  {
    v.TransformTo(p.fCoordinateSystem);
    return Point(p.fVector - v.fVector, p.fCoordinateSystem);
  }


  Vector
  operator-(const Point& l, const Point& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    return Vector(l.fVector - r.fVector, l.fCoordinateSystem);
  }

}
