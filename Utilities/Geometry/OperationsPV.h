#ifndef _utl_OperationsPV_h_
#define _utl_OperationsPV_h_

// Free operations of points and vectors. The right operand is first converted
// in place into the system of the left one; results lie in the left one's system.

#include <utl/Point.h>
#include <utl/Vector.h>

namespace utl {

  Point operator+(const Point& p, const Vector& v);
  Point operator-(const Point& p, const Vector& v);
  // the vector from r to l
  Vector operator-(const Point& l, const Point& r);

}

#endif
