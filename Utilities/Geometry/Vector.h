#ifndef _utl_Vector_h_
#define _utl_Vector_h_

// A free vector bound to a coordinate system: under a change of system it
// takes the linear part of the transformation only (no translation). Reading
// it in another system converts it there in place (see BasicVector).

#include <utl/BasicVector.h>

#include <CLHEP/Geometry/Vector3D.h>

namespace utl {

  class AxialVector;
  class Point;
  class TransformationPolicy;

  class Vector : public BasicVector<HepGeom::Vector3D<double>> {
  public:
    Vector() = default;
    Vector(const double x, const double y, const double z, const CoordinateSystemPtr& theCoordinateSystem)
      : BasicVector(x, y, z, theCoordinateSystem) { }
    Vector(const double p1, const double p2, const double p3, const CoordinateSystemPtr& theCoordinateSystem,
           const CoordinateType& theType)
      : BasicVector(p1, p2, p3, theCoordinateSystem, theType) { }

    // of the stored components
    double GetMag() const { return fVector.mag(); }
    double GetMag2() const { return fVector.mag2(); }

    // as BasicVector's, but yielding the Vector itself
    Vector& operator*=(const double a) { BasicVector::operator*=(a); return *this; }
    Vector& operator/=(const double a) { BasicVector::operator/=(a); return *this; }

    // in this vector's system
    Vector operator-() const { return Vector(-fVector, fCoordinateSystem); }
    // v is converted in place into this system first
    Vector& operator+=(const Vector& v);
    Vector& operator-=(const Vector& v);

  private:
    Vector(const HepGeom::Vector3D<double>& theVector, const CoordinateSystemPtr& theCoordinateSystem)
      : BasicVector(theVector, theCoordinateSystem) { }

    friend class AxialVector;
    friend class TransformationPolicy;
    friend Point operator+(const Point& p, const Vector& v);
    friend Point operator-(const Point& p, const Vector& v);
    friend Vector operator-(const Point& l, const Point& r);
    friend Vector operator+(const Vector& l, const Vector& r);
    friend Vector operator-(const Vector& l, const Vector& r);
    friend Vector operator*(double a, const Vector& v);
    friend double operator*(const Vector& l, const Vector& r);
    friend double operator*(const Vector& l, const AxialVector& r);
    friend double operator*(const AxialVector& l, const Vector& r);
    friend AxialVector Cross(const Vector& l, const Vector& r);
  };

}

#include <utl/OperationsVV.h>

#endif
