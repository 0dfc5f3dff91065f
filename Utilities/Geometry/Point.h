#ifndef _utl_Point_h_
#define _utl_Point_h_

// A position bound to a coordinate system: under a change of system it takes
// the rotation and the translation. Reading it in another system converts it
// there in place (see BasicVector).

#include <utl/BasicVector.h>
#include <utl/Vector.h>

#include <CLHEP/Geometry/Point3D.h>

namespace utl {

  class TransformationPolicy;

  class Point : public BasicVector<HepGeom::Point3D<double>> {
  public:
    Point() = default;
    Point(const double x, const double y, const double z, const CoordinateSystemPtr& theCoordinateSystem)
      : BasicVector(x, y, z, theCoordinateSystem) { }
    Point(const double p1, const double p2, const double p3, const CoordinateSystemPtr& theCoordinateSystem,
          const CoordinateType& theType)
      : BasicVector(p1, p2, p3, theCoordinateSystem, theType) { }

  private:
    Point(const HepGeom::Point3D<double>& thePoint, const CoordinateSystemPtr& theCoordinateSystem)
      : BasicVector(thePoint, theCoordinateSystem) { }

    friend class TransformationPolicy;
    friend Point operator+(const Point& p, const Vector& v);
    friend Point operator-(const Point& p, const Vector& v);
    friend Vector operator-(const Point& l, const Point& r);
  };

}

#include <utl/OperationsPV.h>

#endif
