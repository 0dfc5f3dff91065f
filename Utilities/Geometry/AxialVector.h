#ifndef _utl_AxialVector_h_
#define _utl_AxialVector_h_

// An axial vector (cross product, normal) bound to a coordinate system: under
// a change of system it takes the cofactor matrix of the linear part, which
// is the rotation itself for a proper rotation and flips its sign under a
// reflection; translations do not act. Reading it in another system converts
// it there in place (see BasicVector).

#include <utl/BasicVector.h>

#include <CLHEP/Geometry/Normal3D.h>

namespace utl {

  class TransformationPolicy;
  class Vector;

  class AxialVector : public BasicVector<HepGeom::Normal3D<double>> {
  public:
    AxialVector() = default;
    AxialVector(const double x, const double y, const double z, const CoordinateSystemPtr& theCoordinateSystem)
      : BasicVector(x, y, z, theCoordinateSystem) { }
    AxialVector(const double p1, const double p2, const double p3,
                const CoordinateSystemPtr& theCoordinateSystem, const CoordinateType& theType)
      : BasicVector(p1, p2, p3, theCoordinateSystem, theType) { }
    // same components, same system
    AxialVector(const Vector& v);

    // same components, same system
    operator Vector() const;

    // of the stored components
    double GetMag() const { return fVector.mag(); }
    double GetMag2() const { return fVector.mag2(); }

    // as BasicVector's, but yielding the AxialVector itself
    AxialVector& operator*=(const double a) { BasicVector::operator*=(a); return *this; }
    AxialVector& operator/=(const double a) { BasicVector::operator/=(a); return *this; }

  private:
    AxialVector(const HepGeom::Normal3D<double>& theVector, const CoordinateSystemPtr& theCoordinateSystem)
      : BasicVector(theVector, theCoordinateSystem) { }

    friend class TransformationPolicy;
    friend AxialVector Cross(const Vector& l, const Vector& r);
    friend double operator*(const Vector& l, const AxialVector& r);
    friend double operator*(const AxialVector& l, const Vector& r);
  };

}

#include <utl/OperationsAV.h>
#include <utl/Vector.h>

#endif
