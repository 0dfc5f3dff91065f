#ifndef _utl_CoordinateSystemPtr_h_
#define _utl_CoordinateSystemPtr_h_

// The handle on a node of the coordinate-system tree. Nodes never change after
// creation and are shared; two systems are the same exactly when the pointers
// are equal. Geometry operations refuse an empty one.

#include <boost/shared_ptr.hpp>

namespace utl {

  class CoordinateTransformer;

  typedef boost::shared_ptr<const CoordinateTransformer> CoordinateSystemPtr;

}

#endif
