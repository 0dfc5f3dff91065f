// The geometry templates whose code the library holds for its own vector
// kinds and policies only refuse others when compiling, naming those they take.
// expect: BasicVector supports HepGeom::Point3D<double>, HepGeom::Vector3D<double> and
// expect: and HepGeom::Normal3D<double> only
// expect: TransformerConstructor supports BaseCSPolicy, DerivedCSPolicy and
// expect: and TransformationPolicy only
// expect: TovraCoordinateSystemConstructor supports BaseCSPolicy and DerivedCSPolicy only
#include <CLHEP/Geometry/Point3D.h>
#include <utl/BasicVector.h>
#include <utl/CoordinateSystemPtr.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/TovraCoordinateSystem.h>
#include <utl/Transformation.h>
#include <utl/TransformerConstructor.h>

using namespace utl;

double
FloatPointX(const CoordinateSystemPtr& cs) {
  return BasicVector<HepGeom::Point3D<float>>(1, 2, 3, cs).GetX(cs);
}

struct OwnPolicy {
  typedef int ProductType;
};

int
OwnRotation(const CoordinateSystemPtr& cs) {
  return TransformerConstructor<OwnPolicy>::RotationX(1, cs);
}

CoordinateSystemPtr
SiteFromTransformationPolicy(const Point& origin, const CoordinateSystemPtr& cs) {
  return TovraCoordinateSystemConstructor<TransformationPolicy>::Create(
      origin, ReferenceEllipsoid::Get(ReferenceEllipsoid::eWGS84), cs);
}
