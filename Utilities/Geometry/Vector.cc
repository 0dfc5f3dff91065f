/*
 * Both compound operators work on stored components, which correspond only once the right operand
 * is in this vector's system.
 */
#include <utl/Vector.h>

namespace utl {

  Vector&
  Vector::operator+=(const Vector& v)
  {
    v.TransformTo(fCoordinateSystem);
    fVector += v.fVector;
    return *this;
  }


  Vector&
  Vector::operator-=(const Vector& v)
  {
    v.TransformTo(fCoordinateSystem);
    fVector -= v.fVector;
    return *this;
  }

}
