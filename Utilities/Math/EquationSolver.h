#ifndef _utl_EquationSolver_h_
#define _utl_EquationSolver_h_

// In-place inversion of a dense n x n matrix, addressed as a[row][column], by Gauss-Jordan
// elimination with full pivoting: n^3 operations, no extra matrix. A pivot of exactly 0 throws
// DoesNotComputeException "InvertMatrix: matrix is singular" (not logged) and leaves the matrix
// partly transformed; NaN elements are never chosen as pivots and are not reported.

#include <utl/TovraException.h>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace utl {

  template <class Matrix>
  void
  InvertMatrix(const std::size_t n, Matrix& a) {
    std::vector<std::size_t> indxr(n, 0);
    std::vector<std::size_t> indxc(n, 0);
    std::vector<std::size_t> ipiv(n, 0);
    std::size_t irow = 0;
    std::size_t icol = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // With >=, the last of equal maxima in row-major order is the pivot, also when all are 0.
      double big = 0;
      for (std::size_t j = 0; j < n; ++j) {
        if (ipiv[j] == 1) continue;
        for (std::size_t k = 0; k < n; ++k)
          if (ipiv[k] == 0 && std::fabs(a[j][k]) >= big) {
            big = std::fabs(a[j][k]);
            irow = j;
            icol = k;
          }
      }
      ++ipiv[icol];
      if (irow != icol)
        for (std::size_t l = 0; l < n; ++l) std::swap(a[irow][l], a[icol][l]);
      indxr[i] = irow;
      indxc[i] = icol;
      if (a[icol][icol] == 0.0) throw DoesNotComputeException("InvertMatrix: matrix is singular");
      const double q = 1.0 / a[icol][icol];
      a[icol][icol] = 1.0;
      for (std::size_t l = 0; l < n; ++l) a[icol][l] *= q;
      for (std::size_t r = 0; r < n; ++r) {
        if (r == icol) continue;
        const double f = a[r][icol];
        a[r][icol] = 0;
        for (std::size_t l = 0; l < n; ++l) a[r][l] -= a[icol][l] * f;
      }
    }
    for (std::size_t l = n; l-- > 0;)
      if (indxr[l] != indxc[l])
        for (std::size_t r = 0; r < n; ++r) std::swap(a[r][indxr[l]], a[r][indxc[l]]);
  }

}  // namespace utl

#endif
