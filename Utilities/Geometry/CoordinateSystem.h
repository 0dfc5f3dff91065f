#ifndef _utl_CoordinateSystem_h_
#define _utl_CoordinateSystem_h_

// The ordinary way to make a coordinate system: CoordinateSystem::Translation,
// Rotation, RotationX/Y/Z and FromTransformation relative to an existing
// system, each giving the active placement of the new axes there.
// TransformerConstructor<BaseCSPolicy> makes systems under which others hang.

#include <utl/BaseCSPolicy.h>
#include <utl/CoordinateSystemPtr.h>
#include <utl/CoordinateTransformer.h>
#include <utl/DerivedCSPolicy.h>
#include <utl/TransformerConstructor.h>

namespace utl {

  typedef TransformerConstructor<DerivedCSPolicy> CoordinateSystem;

}

#endif
