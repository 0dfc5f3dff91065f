#ifndef _utl_OperationsVV_h_
#define _utl_OperationsVV_h_

// Free operations of two vectors. The right operand is first converted in
// place into the system of the left one; results lie in the left one's system.

#include <utl/AxialVector.h>
#include <utl/Vector.h>

namespace utl {

  Vector operator+(const Vector& l, const Vector& r);
  Vector operator-(const Vector& l, const Vector& r);
  // in v's own system, nothing converted
  Vector operator*(double a, const Vector& v);
  inline Vector operator*(const Vector& v, const double a) { return a*v; }
  // the scalar product
  double operator*(const Vector& l, const Vector& r);

  // l x r, right-handed
  AxialVector Cross(const Vector& l, const Vector& r);
  inline AxialVector cross(const Vector& l, const Vector& r) { return Cross(l, r); }

  // v / |v| in v's system, v unchanged; no guard against length 0
  Vector Normalized(const Vector& v);

  // in [0, pi], accurate also for nearly (anti)parallel vectors; NaN for a zero vector
  double Angle(const Vector& left, const Vector& right);

}

#endif
