/*
 * Multiplies components only after conversion, since a dot product has meaning only within one
 * common coordinate system.
 */
#include <utl/OperationsAV.h>

#include <utl/Vector.h>

namespace utl {

  double
  operator*(const Vector& l, const AxialVector& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    return l.fVector.dot(r.fVector);
  }


  double
  operator*(const AxialVector& l, const Vector& r)
  {
    r.TransformTo(l.fCoordinateSystem);
    return l.fVector.dot(r.fVector);
  }

}
