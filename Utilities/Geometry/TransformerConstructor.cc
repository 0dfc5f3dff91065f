/*
 * Turns the geometric input of each factory into a matrix and passes it, with its system, to the
 * policy's FromTransformation, which decides what gets built. The template bodies are defined in
 * this source file, so the explicit instantiations at its end supply the code that callers link
 * against.
 */
#include <utl/TransformerConstructor.h>

#include <utl/BaseCSPolicy.h>
#include <utl/DerivedCSPolicy.h>
#include <utl/Transformation.h>
#include <utl/TransformationMatrix.h>
#include <utl/Vector.h>

namespace utl {

  template<class Policy>
  typename TransformerConstructor<Policy>::type
  TransformerConstructor<Policy>::Translation(const Vector& theTranslation,
                                              const CoordinateSystemPtr& theCS)
  {
    // The matrix acts on coordinates of theCS, so the components must be read there. A vector (1,
    // 0, 0) written in a system turned by pi/2 about the z axis of theCS reads (0, 1, 0) here and
    // shifts along y.
    theTranslation.TransformTo(theCS);
    return Policy::FromTransformation(TransformationMatrix::Translation(theTranslation.GetX(theCS),
                                                                        theTranslation.GetY(theCS),
                                                                        theTranslation.GetZ(theCS)),
                                      theCS);
  }


  template<class Policy>
  typename TransformerConstructor<Policy>::type
  TransformerConstructor<Policy>::Rotation(const double angle, const Vector& theAxis,
                                           const CoordinateSystemPtr& theCS)
  {
    theAxis.TransformTo(theCS);
    // The axis supplies a direction only; the amount of turning comes from angle alone, not from
    // the axis length.
    return Policy::FromTransformation(TransformationMatrix::Rotation(angle, theAxis.GetCoordinates(theCS)),
                                      theCS);
  }


  template<class Policy>
  typename TransformerConstructor<Policy>::type
  TransformerConstructor<Policy>::RotationX(const double angle, const CoordinateSystemPtr& theCS)
  {
    return Policy::FromTransformation(TransformationMatrix::RotationX(angle), theCS);
  }


  template<class Policy>
  typename TransformerConstructor<Policy>::type
  TransformerConstructor<Policy>::RotationY(const double angle, const CoordinateSystemPtr& theCS)
  {
    return Policy::FromTransformation(TransformationMatrix::RotationY(angle), theCS);
  }


  template<class Policy>
  typename TransformerConstructor<Policy>::type
  TransformerConstructor<Policy>::RotationZ(const double angle, const CoordinateSystemPtr& theCS)
  {
    return Policy::FromTransformation(TransformationMatrix::RotationZ(angle), theCS);
  }


  // These lines must follow the definitions above, since an explicit instantiation covers only
  // members already defined. A further policy needs a line here as well as a place in the header's
  // static_assert.
  template class TransformerConstructor<BaseCSPolicy>;
  template class TransformerConstructor<DerivedCSPolicy>;
  template class TransformerConstructor<TransformationPolicy>;

}
