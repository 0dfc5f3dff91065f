#ifndef _utl_UblasMatrix_h_
#define _utl_UblasMatrix_h_

// The one dense matrix type of the library: a row-major uBLAS matrix of
// doubles. Its storage is a std::vector because uBLAS's default unbounded
// array calls std::allocator::construct, which C++20 no longer has.

#include <boost/numeric/ublas/matrix.hpp>

#include <vector>

namespace utl {

  typedef boost::numeric::ublas::matrix<double, boost::numeric::ublas::row_major,
                                        std::vector<double>>
    UblasMatrix;

}

#endif
