/*
 * Builds a node from an active placement by storing its inverse relative to theCS.
 */
#include <utl/DerivedCSPolicy.h>

namespace utl {

  CoordinateSystemPtr
  DerivedCSPolicy::FromTransformation(const TransformationMatrix& theTrafo,
                                      const CoordinateSystemPtr& theCS)
  {
    return CoordinateSystemPtr(new DerivedCSPolicy(theTrafo.Inverse(), theCS));
  }

}
