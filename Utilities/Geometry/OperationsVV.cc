/*
 * Brings both operands into one system before combining components, and builds normalisation and
 * angles on these operators.
 */
#include <utl/OperationsVV.h>

#include <cmath>

using namespace std;

namespace utl {

  Vector
  operator+(const Vector& l, const Vector& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    return Vector(l.fVector + r.fVector, l.fCoordinateSystem);
  }


  Vector
  operator-(const Vector& l, const Vector& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    return Vector(l.fVector - r.fVector, l.fCoordinateSystem);
  }


  Vector
  operator*(const double a, const Vector& v)
  {
    return Vector(a * v.fVector, v.fCoordinateSystem);
  }


  double
  operator*(const Vector& l, const Vector& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    return l.fVector.dot(r.fVector);
  }


  AxialVector
  Cross(const Vector& l, const Vector& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    // The cross product comes out as an ordinary vector, so its components are repacked as the
    // normal type that AxialVector is built from.
    const HepGeom::Vector3D<double> c = l.fVector.cross(r.fVector);
    return AxialVector(HepGeom::Normal3D<double>(c.x(), c.y(), c.z()), l.fCoordinateSystem);
  }


  Vector
  Normalized(const Vector& v)
  {
    return (1 / v.GetMag()) * v;
  }


  double
  Angle(const Vector& left, const Vector& right)
  {
    // Through the chord |u - w| of the unit vectors instead of acos of their
    // scalar product, which loses all precision near 0 and pi.
    const Vector u = Normalized(left);
    const Vector w = Normalized(right);
    const double d2 = (u - w).GetMag2();
    // Up to 90 degrees the chord is 2 sin(angle / 2); beyond that, the sum's length 2 cos(angle /
    // 2) keeps the argument away from the steep end at 1. At 120 degrees |u + w| is 1 and 2
    // acos(0.5) gives the angle.
    if (d2 <= 2)
      return 2 * asin(sqrt(d2) / 2);
    return 2 * acos((u + w).GetMag() / 2);
  }

}
