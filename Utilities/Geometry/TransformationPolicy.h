#ifndef _utl_TransformationPolicy_h_
#define _utl_TransformationPolicy_h_

// An active transformation (motion or reflection of space) together with the
// system its matrix is written in. Operands are brought into that system in
// place first, so it acts on objects of any system; in a product a * b, b acts
// first. It re-expresses itself in place (the motion stays the same), so one
// thread at a time. An empty system throws CoordinateSystemException.

#include <utl/CoordinateSystemPtr.h>
#include <utl/TransformationMatrix.h>

#include <boost/operators.hpp>

namespace utl {

  template<class Policy> class TransformerConstructor;
  class AxialVector;
  class Point;
  class Vector;

  class TransformationPolicy : public boost::multipliable<TransformationPolicy> {
  public:
    // the identity in the root system
    TransformationPolicy();
    TransformationPolicy(const TransformationMatrix& theTransformation, const CoordinateSystemPtr& theCS);

    // re-expresses the same motion in newCoordinateSystem
    void TransformTo(const CoordinateSystemPtr& newCoordinateSystem) const
    {
      if (newCoordinateSystem != fCoordinateSystem)
        UncheckedTransformTo(newCoordinateSystem);
    }

    const CoordinateSystemPtr& GetCoordinateSystem() const { return fCoordinateSystem; }

    // matrix distance after bringing theTransformation into this system
    double Distance(const TransformationPolicy& theTransformation) const;

    TransformationPolicy& operator*=(const TransformationPolicy& rhs);

    // each kind by its rule: rotation and translation for a point, the linear
    // part for a vector, its cofactor matrix for an axial vector; rhs is
    // brought into this system in place and the result lies there
    Point operator*(const Point& rhs) const;
    Vector operator*(const Vector& rhs) const;
    AxialVector operator*(const AxialVector& rhs) const;

  protected:
    typedef TransformerConstructor<TransformationPolicy> ProductType;

    // exactly this matrix in this system
    static ProductType FromTransformation(const TransformationMatrix& theTrafo, const CoordinateSystemPtr& theCS);

  private:
    // one body for the three kinds
    template<class V>
    V Apply(const V& rhs) const;

    void UncheckedTransformTo(const CoordinateSystemPtr& newCoordinateSystem) const;

    mutable TransformationMatrix fTransformation;
    mutable CoordinateSystemPtr fCoordinateSystem;

  };

}

#endif
