/*
 * Makes a node by inverting its active placement: axes shifted by +1 store a shift of -1.
 */
#include <utl/BaseCSPolicy.h>

namespace utl {

  CoordinateSystemPtr
  BaseCSPolicy::FromTransformation(const TransformationMatrix& theTrafo,
                                   const CoordinateSystemPtr& theCS)
  {
    return CoordinateSystemPtr(new BaseCSPolicy(theTrafo.Inverse(), theCS));
  }

}
