/*
 * Turns an origin on or near an ellipsoid into a local east-north-up coordinate system. The
 * overloads taking an ellipsoid identifier or a UTM point end in the first one, which chains the
 * transformations and leaves node creation to the policy P.
 */
#include <utl/BaseCSPolicy.h>
#include <utl/CoordinateTransformer.h>
#include <utl/DerivedCSPolicy.h>
#include <utl/GeometryException.h>
#include <utl/Point.h>
#include <utl/TovraCoordinateSystem.h>
#include <utl/TransformationMatrix.h>
#include <utl/UTMPoint.h>

namespace utl {

  template <class P>
  CoordinateSystemPtr
  TovraCoordinateSystemConstructor<P>::Create(const Point& theOrigin,
                                              const ReferenceEllipsoid& theEllipsoid,
                                              const CoordinateSystemPtr& theReferenceCS) {
    // checked first: the reference system of an empty pointer cannot be asked for
    if (!theReferenceCS) throw CoordinateSystemException("NULL coordinate system pointer;");

    const boost::tuple<TransformationMatrix, TransformationMatrix> local =
        theEllipsoid.TransformECEFToLocalSystem(theOrigin);
    const CoordinateSystemPtr ecef = theEllipsoid.GetECEF();
    // The new node hangs on the reference of theReferenceCS, not on theReferenceCS itself, so the
    // matrix must lead there too.
    const CoordinateSystemPtr baseCSToUse = theReferenceCS->GetReferenceSystem();
    const TransformationMatrix ecefToReferenceCS = ecef->GetTransformationTo(baseCSToUse);
    // The rightmost factor acts first: the rotation turns local axes into ECEF directions, the
    // translation moves them to the origin, then ECEF maps into baseCSToUse.
    return P::FromTransformation(
        ecefToReferenceCS * local.template get<0>() * local.template get<1>(), baseCSToUse);
  }

  template <class P>
  CoordinateSystemPtr
  TovraCoordinateSystemConstructor<P>::Create(const Point& theOrigin,
                                              const ReferenceEllipsoid::EllipsoidID& theEllipsoidID,
                                              const CoordinateSystemPtr& theReferenceCS) {
    // This lookup may create the registry, after which InitWithECEF throws.
    return Create(theOrigin, ReferenceEllipsoid::Get(theEllipsoidID), theReferenceCS);
  }

  template <class P>
  CoordinateSystemPtr
  TovraCoordinateSystemConstructor<P>::Create(const UTMPoint& theOrigin,
                                              const CoordinateSystemPtr& theReferenceCS) {
    // an empty system leaves the point in the ellipsoid's own ECEF system
    return Create(theOrigin.GetPoint(CoordinateSystemPtr()), theOrigin.GetEllipsoid(),
                  theReferenceCS);
  }

  // The member templates are defined here, so each policy in use needs its own instantiation.
  template class TovraCoordinateSystemConstructor<BaseCSPolicy>;
  template class TovraCoordinateSystemConstructor<DerivedCSPolicy>;

}  // namespace utl
