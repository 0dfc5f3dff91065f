/*
 * Implements the conversions, angles and comparisons shared by the three geometry types. Reads go
 * through TransformTo, which calls UncheckedTransformTo when the system differs and so rewrites
 * the mutable components and system even of a const object. Concurrent reads of one object
 * therefore need a lock.
 */
#include <utl/BasicVector.h>

#include <utl/GeometryException.h>
#include <utl/TransformationMatrix.h>

#include <CLHEP/Geometry/Normal3D.h>
#include <CLHEP/Geometry/Point3D.h>
#include <CLHEP/Geometry/Vector3D.h>

#include <sstream>

using namespace std;

namespace utl {

  namespace {

    [[noreturn]] void
    ThrowNullCoordinateSystem()
    {
      throw CoordinateSystemException("NULL coordinate system pointer;");
    }

  }


  // constinit: the tags exist before any dynamic initialiser of any
  // translation unit runs, whatever the order of initialisation
  template<class T>
  constinit const typename BasicVector<T>::cCartesian BasicVector<T>::kCartesian{};
  template<class T>
  constinit const typename BasicVector<T>::cCylindrical BasicVector<T>::kCylindrical{};
  template<class T>
  constinit const typename BasicVector<T>::cSpherical BasicVector<T>::kSpherical{};


  template<class T>
  const typename BasicVector<T>::CoordinateType&
  BasicVector<T>::CoordinateType::Create(const Kind k)
  {
    switch (k) {
    case eCartesian:
      return kCartesian;
    case eCylindrical:
      return kCylindrical;
    case eSpherical:
      return kSpherical;
    }
    // Reached only for a value outside the three enumerators, such as Kind(3), since each case
    // returns.
    ostringstream msg;
    msg << "No conversion from enum value " << int(k)
        << " to utl::BasicVector<HepVector>::CoordinateType";
    throw CoordinateSystemException(msg.str());
  }


  template<class T>
  BasicVector<T>::BasicVector() :
    fCoordinateSystem(CoordinateTransformer::GetRootCoordinateSystem()),
    fVector(0, 0, 0)
  { }


  template<class T>
  BasicVector<T>::BasicVector(const double x, const double y, const double z,
                              const CoordinateSystemPtr& theCoordinateSystem) :
    fCoordinateSystem(theCoordinateSystem),
    fVector(x, y, z)
  {
    // Throwing here ends construction, so no object with an empty system comes out of it.
    if (!fCoordinateSystem)
      ThrowNullCoordinateSystem();
  }


  template<class T>
  BasicVector<T>::BasicVector(const double p1, const double p2, const double p3,
                              const CoordinateSystemPtr& theCoordinateSystem,
                              const CoordinateType& theType) :
    fCoordinateSystem(theCoordinateSystem),
    fVector(theType.x(p1, p2, p3), theType.y(p1, p2, p3), theType.z(p1, p2, p3))
  {
    if (!fCoordinateSystem)
      ThrowNullCoordinateSystem();
  }


  template<class T>
  BasicVector<T>::BasicVector(const T& theVector, const CoordinateSystemPtr& theCoordinateSystem) :
    fCoordinateSystem(theCoordinateSystem),
    fVector(theVector)
  {
    if (!fCoordinateSystem)
      ThrowNullCoordinateSystem();
  }


  template<class T>
  T
  BasicVector<T>::TransformedVector(const CoordinateSystemPtr& newCoordinateSystem)
    const
  {
    if (!newCoordinateSystem)
      ThrowNullCoordinateSystem();
    // The matrix is a reference into the cache of fCoordinateSystem, used at once, before another
    // query on that node can replace it.
    return fCoordinateSystem->GetTransformationTo(newCoordinateSystem) * fVector;
  }


  template<class T>
  void
  BasicVector<T>::UncheckedTransformTo(const CoordinateSystemPtr& newCoordinateSystem)
    const
  {
    // computed before anything is assigned, so a failure leaves the object alone
    fVector = TransformedVector(newCoordinateSystem);
    fCoordinateSystem = newCoordinateSystem;
  }


  template<class T>
  double
  BasicVector<T>::GetPhi(const CoordinateSystemPtr& cs)
    const
  {
    TransformTo(cs);
    const double x = fVector.x();
    const double y = fVector.y();
    // The test also covers negative zero: atan2(0, -0.0) would give pi, not 0.
    return (x == 0 && y == 0) ? 0 : atan2(y, x);
  }


  template<class T>
  double
  BasicVector<T>::GetTheta(const CoordinateSystemPtr& cs)
    const
  {
    TransformTo(cs);
    const double x = fVector.x();
    const double y = fVector.y();
    const double z = fVector.z();
    // The first argument is never negative, which keeps the angle in [0, pi]: x = 1, y = 0, z = -1
    // gives 3pi/4.
    return (x == 0 && y == 0 && z == 0) ? 0 : atan2(sqrt(x*x + y*y), z);
  }


  template<class T>
  double
  BasicVector<T>::GetCosTheta(const CoordinateSystemPtr& cs)
    const
  {
    // GetR must run first: it converts to cs, the system in which z is then read.
    const double r = GetR(cs);
    return r == 0 ? 1 : fVector.z() / r;
  }


  template<class T>
  typename BasicVector<T>::Triple
  BasicVector<T>::GetCylindricalCoordinates(const CoordinateSystemPtr& cs)
    const
  {
    // The evaluation order of the arguments does not matter: the first getter to run converts, and
    // the others find cs already in place.
    return Triple(GetRho(cs), GetPhi(cs), GetZ(cs));
  }


  template<class T>
  typename BasicVector<T>::Triple
  BasicVector<T>::GetSphericalCoordinates(const CoordinateSystemPtr& cs)
    const
  {
    return Triple(GetR(cs), GetTheta(cs), GetPhi(cs));
  }


  template<class T>
  bool
  BasicVector<T>::operator==(const BasicVector& v)
    const
  {
    // Rounding in this conversion can make the exact comparison fail for one vector expressed in
    // two systems; IsCloseTo allows for that.
    v.TransformTo(fCoordinateSystem);
    return fVector.x() == v.fVector.x() && fVector.y() == v.fVector.y() && fVector.z() == v.fVector.z();
  }


  template<class T>
  bool
  BasicVector<T>::IsCloseTo(const BasicVector& v, const double eps)
    const
  {
    v.TransformTo(fCoordinateSystem);
    const double d2 = (fVector - v.fVector).mag2();
    const double eps2 = eps*eps;
    // With eps = 0.01, two lengths of 100 and a distance of 0.5, the absolute test fails (0.0001
    // against 0.25), but 0.25 / 20000 = 0.0000125 passes the relative one. With eps = 0 the result
    // is always false.
    return eps2 > d2 || eps2 > d2 / (fVector.mag2() + v.fVector.mag2());
  }


  template<class T>
  void
  BasicVector<T>::Normalize()
  {
    const double mag = fVector.mag();
    if (mag > 0)
      fVector /= mag;
  }


  // The member bodies are visible only here, so other translation units link against these
  // instantiations; a further T needs a line here as well as in the static_assert.
  template class BasicVector<HepGeom::Point3D<double>>;
  template class BasicVector<HepGeom::Vector3D<double>>;
  template class BasicVector<HepGeom::Normal3D<double>>;

}
