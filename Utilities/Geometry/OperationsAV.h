#ifndef _utl_OperationsAV_h_
#define _utl_OperationsAV_h_

// The scalar product of a vector and an axial vector, in either order. The
// right operand is first converted in place into the system of the left one
// (each by its own rule).

#include <utl/AxialVector.h>

namespace utl {

  class Vector;

  double operator*(const Vector& l, const AxialVector& r);
  double operator*(const AxialVector& l, const Vector& r);

}

#endif
