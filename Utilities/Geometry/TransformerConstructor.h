#ifndef _utl_TransformerConstructor_h_
#define _utl_TransformerConstructor_h_

// The factories of coordinate systems and transformations, over a policy:
// BaseCSPolicy and DerivedCSPolicy make CoordinateSystemPtr (the matrix is the
// active placement of the new axes and is stored inverted), TransformationPolicy
// makes Transformation (the matrix is stored as given). Angles in radians,
// right-handed. An empty system throws CoordinateSystemException.

#include <utl/CoordinateSystemPtr.h>

#include <type_traits>

namespace utl {

  class BaseCSPolicy;
  class DerivedCSPolicy;
  class TransformationMatrix;
  class TransformationPolicy;
  class Vector;

  template<class Policy>
  class TransformerConstructor : public Policy {
    static_assert(std::is_same_v<Policy, BaseCSPolicy> || std::is_same_v<Policy, DerivedCSPolicy> ||
                      std::is_same_v<Policy, TransformationPolicy>,
                  "TransformerConstructor supports BaseCSPolicy, DerivedCSPolicy and "
                  "TransformationPolicy only");

  public:
    typedef typename Policy::ProductType type;

    // theTranslation is converted into theCS in place first
    static type Translation(const Vector& theTranslation, const CoordinateSystemPtr& theCS);
    // about theAxis through the origin of theCS; theAxis is converted into theCS in place first
    static type Rotation(double angle, const Vector& theAxis, const CoordinateSystemPtr& theCS);
    static type RotationX(double angle, const CoordinateSystemPtr& theCS);
    static type RotationY(double angle, const CoordinateSystemPtr& theCS);
    static type RotationZ(double angle, const CoordinateSystemPtr& theCS);
    static type FromTransformation(const TransformationMatrix& theTrafo, const CoordinateSystemPtr& theCS)
    { return Policy::FromTransformation(theTrafo, theCS); }

  private:
    // only the policy's factory makes objects of this class
    TransformerConstructor(const TransformationMatrix& theTransformation, const CoordinateSystemPtr& theCS)
      : Policy(theTransformation, theCS) { }

    friend Policy;
  };

}

#endif
