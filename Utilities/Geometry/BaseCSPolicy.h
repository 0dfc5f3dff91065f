#ifndef _utl_BaseCSPolicy_h_
#define _utl_BaseCSPolicy_h_

// A coordinate-system node under which further systems hang directly (the
// root is one). Systems are made through TransformerConstructor<BaseCSPolicy>;
// the matrix given there is the active placement of the new axes, stored
// inverted as the passive transformation.

#include <utl/CoordinateTransformer.h>

namespace utl {

  class BaseCSPolicy : public CoordinateTransformer {
  protected:
    typedef CoordinateSystemPtr ProductType;

    BaseCSPolicy() = default;
    BaseCSPolicy(const TransformationMatrix& theTransformation, const CoordinateSystemPtr& theReference)
      : CoordinateTransformer(theTransformation, theReference) { }

    const CoordinateSystemPtr GetReferenceForNewCS() const override { return GetThis(); }
    const TransformationMatrix
    GetTransformationForNewCS(const TransformationMatrix& theTransformation) const override
    { return theTransformation; }

    // a new node placed by theTrafo (active) in theCS
    static CoordinateSystemPtr FromTransformation(const TransformationMatrix& theTrafo,
                                                  const CoordinateSystemPtr& theCS);

    // makes the root
    friend class CoordinateTransformer;
  };

}

#endif
