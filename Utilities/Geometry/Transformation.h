#ifndef _utl_Transformation_h_
#define _utl_Transformation_h_

// Transformation::Translation, Rotation, RotationX/Y/Z and FromTransformation
// make an active transformation written in a given system (the matrix is
// stored as given, where a coordinate system stores its inverse). Angles in
// radians, right-handed.

#include <utl/AxialVector.h>
#include <utl/Point.h>
#include <utl/TransformationPolicy.h>
#include <utl/TransformerConstructor.h>
#include <utl/Vector.h>

namespace utl {

  typedef TransformerConstructor<TransformationPolicy> Transformation;

}

#endif
