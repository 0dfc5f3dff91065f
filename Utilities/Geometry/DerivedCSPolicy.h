#ifndef _utl_DerivedCSPolicy_h_
#define _utl_DerivedCSPolicy_h_

// An ordinary coordinate-system node. A system made relative to it is
// re-expressed relative to this node's own reference, so chains of derived
// systems stay one level deep and a parent may be released before its
// children. Made through CoordinateSystem (TransformerConstructor<DerivedCSPolicy>).

#include <utl/CoordinateTransformer.h>

namespace utl {

  class DerivedCSPolicy : public CoordinateTransformer {
  protected:
    typedef CoordinateSystemPtr ProductType;

    DerivedCSPolicy() = default;
    DerivedCSPolicy(const TransformationMatrix& theTransformation, const CoordinateSystemPtr& theReference)
      : CoordinateTransformer(theTransformation, theReference) { }

    const CoordinateSystemPtr GetReferenceForNewCS() const override { return GetReferenceSystem(); }
    // this node's own transformation acts first
    const TransformationMatrix
    GetTransformationForNewCS(const TransformationMatrix& theTransformation) const override
    { return theTransformation * GetTransformation(); }

    // a new node placed by theTrafo (active) in theCS
    static CoordinateSystemPtr FromTransformation(const TransformationMatrix& theTrafo,
                                                  const CoordinateSystemPtr& theCS);
  };

}

#endif
