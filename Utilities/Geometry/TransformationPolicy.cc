/*
 * Keeps a matrix paired with the system it is written in, and rewrites the pair whenever an
 * operation needs another system. Products and distances first bring the right-hand side into this
 * object's system and then work on the bare matrices. The pair is mutable, so even const calls can
 * change the stored numbers of their argument.
 */
#include <utl/TransformationPolicy.h>

#include <utl/AxialVector.h>
#include <utl/CoordinateTransformer.h>
#include <utl/GeometryException.h>
#include <utl/Point.h>
#include <utl/TransformerConstructor.h>
#include <utl/Vector.h>

namespace utl {

  TransformationPolicy::TransformationPolicy() :
    fCoordinateSystem(CoordinateTransformer::GetRootCoordinateSystem())
  { }


  TransformationPolicy::TransformationPolicy(const TransformationMatrix& theTransformation,
                                             const CoordinateSystemPtr& theCS) :
    fTransformation(theTransformation),
    fCoordinateSystem(theCS)
  {
    if (!fCoordinateSystem)
      throw CoordinateSystemException("NULL coordinate system pointer;");
  }


  void
  TransformationPolicy::UncheckedTransformTo(const CoordinateSystemPtr& newCoordinateSystem)
    const
  {
    if (!newCoordinateSystem)
      throw CoordinateSystemException("NULL coordinate system pointer;");
    // copies: the second query may replace what the first one returned
    const TransformationMatrix toNew = fCoordinateSystem->GetTransformationTo(newCoordinateSystem);
    const TransformationMatrix fromNew = fCoordinateSystem->GetInverseTransformationTo(newCoordinateSystem);
    // Read from the right: new coordinates go to the old system, are moved there, and come back.
    // If the old origin lies at (5, 0, 0) of a parallel new system, a half turn about the old z
    // axis gains the translation (10, 0, 0).
    fTransformation = toNew * fTransformation * fromNew;
    // Matrix and system must change together, and only after both queries above have used the old
    // system.
    fCoordinateSystem = newCoordinateSystem;
  }


  double
  TransformationPolicy::Distance(const TransformationPolicy& theTransformation)
    const
  {
    theTransformation.TransformTo(fCoordinateSystem);
    // Translation elements depend on the origin, so a.Distance(b) and b.Distance(a) can differ
    // when the two systems do.
    return fTransformation.Distance(theTransformation.fTransformation);
  }


  TransformationPolicy&
  TransformationPolicy::operator*=(const TransformationPolicy& rhs)
  {
    rhs.TransformTo(fCoordinateSystem);
    fTransformation *= rhs.fTransformation;
    return *this;
  }


  // The type of fVector selects the matrix operator, and with it the rule for the kind.
  template<class V>
  V
  TransformationPolicy::Apply(const V& rhs)
    const
  {
    rhs.TransformTo(fCoordinateSystem);
    return V(fTransformation * rhs.fVector, fCoordinateSystem);
  }


  // ProductType's constructor is private and reachable here through its friend declaration for the
  // policy.
  TransformationPolicy::ProductType
  TransformationPolicy::FromTransformation(const TransformationMatrix& theTrafo, const CoordinateSystemPtr& theCS)
  {
    return ProductType(theTrafo, theCS);
  }


  Point TransformationPolicy::operator*(const Point& rhs) const { return Apply(rhs); }
  Vector TransformationPolicy::operator*(const Vector& rhs) const { return Apply(rhs); }
  AxialVector TransformationPolicy::operator*(const AxialVector& rhs) const { return Apply(rhs); }

}
