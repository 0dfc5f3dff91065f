/*
 * Converts between Vector and AxialVector by copying the stored components and the system handle,
 * without any coordinate transformation.
 */
#include <utl/AxialVector.h>

#include <utl/Vector.h>

namespace utl {

  AxialVector::AxialVector(const Vector& v) :
    BasicVector(HepGeom::Normal3D<double>(v.fVector.x(), v.fVector.y(), v.fVector.z()),
                v.fCoordinateSystem)
  { }


  AxialVector::operator Vector()
    const
  {
    return Vector(HepGeom::Vector3D<double>(fVector.x(), fVector.y(), fVector.z()), fCoordinateSystem);
  }

}
