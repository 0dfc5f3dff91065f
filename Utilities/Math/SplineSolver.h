#ifndef _utl_SplineSolver_h_
#define _utl_SplineSolver_h_

// Turns samples on the knots of one to three dimensions into the coefficients of the cubic
// B-spline through them (SplineFunction.h), in place, with one boundary condition per dimension.
// Each dimension's (n + 2) x (n + 2) collocation matrix is dense and inverted once: memory grows
// as n^2 and set-up time as n^3 (about 0.2 s for 500 knots, 1.5 s for 1000, 13 s for 2000), so a
// dimension is meant for up to about a thousand knots. A singular matrix throws
// DoesNotComputeException.

#include <utl/EquationSolver.h>
#include <utl/UniformBSpline.h>

#include <algorithm>
#include <array>
#include <boost/multi_array.hpp>
#include <cstddef>
#include <vector>

namespace Spline {

  template <dim_t N, class KnotVector, class BasisFunction>
  class Solver {
    static_assert(N >= 1 && N <= 3, "splines have one to three dimensions");

  public:
    // Builds and inverts the matrix of dimension idim: one collocation row per knot, then the
    // two rows of the boundary condition.
    void
    Configure(const dim_t idim, const KnotVector& xs, const std::vector<BasisFunction>& bs,
              const BoundaryCondition& bc) {
      const std::size_t n = bs.size();
      fBCs[idim] = bc;
      fSizes[idim] = n;
      if (fBuffer.size() < n) fBuffer.resize(n, 0);
      auto& a = fInv[idim];
      a.resize(boost::extents[n][n]);
      std::fill_n(a.data(), a.num_elements(), 0.0);
      for (std::size_t i = 0; i + 2 < n; ++i)
        for (std::size_t k = i; k < i + 3; ++k) a[i][k] = bs[k](xs[i], 0);
      const double first = xs[0];
      const double last = xs[n - 3];
      switch (bc.fType) {
        case eFirstDerivative:
        case eNatural:
        case eSecondDerivative: {
          const char order = bc.fType == eFirstDerivative ? 1 : 2;
          for (std::size_t k = 0; k < 3; ++k) {
            a[n - 2][k] = bs[k](first, order);
            a[n - 1][n - 3 + k] = bs[n - 3 + k](last, order);
          }
          break;
        }
        case ePeriodic:
          // With two or three knots the first-knot and last-knot columns overlap; both terms
          // belong to the difference, so they add up.
          for (std::size_t k = 0; k < 3; ++k)
            for (const char order : {1, 2}) {
              auto&& row = a[n - 3 + order];
              row[k] += bs[k](first, order);
              row[n - 3 + k] -= bs[n - 3 + k](last, order);
            }
          break;
      }
      utl::InvertMatrix(n, a);
    }

    // Replaces the samples in data (n_d - 2 along each dimension of n_d places, first dimension
    // fastest) by the coefficients, solving every line of one dimension after the other.
    void
    operator()(double* const data) const {
      std::array<std::size_t, N> strides;
      strides[0] = 1;
      for (dim_t d = 1; d < N; ++d) strides[d] = strides[d - 1] * fSizes[d - 1];
      for (dim_t idim = 0; idim < N; ++idim) {
        // Solved dimensions span all their places, the others only their samples.
        std::array<std::size_t, 3> lines = {1, 1, 1};
        for (dim_t d = 0; d < N; ++d)
          if (d != idim) lines[d] = d < idim ? fSizes[d] : fSizes[d] - 2;
        for (std::size_t i2 = 0; i2 < lines[2]; ++i2)
          for (std::size_t i1 = 0; i1 < lines[1]; ++i1)
            for (std::size_t i0 = 0; i0 < lines[0]; ++i0) {
              std::size_t offset = i0 * strides[0];
              if constexpr (N > 1) offset += i1 * strides[1];
              if constexpr (N > 2) offset += i2 * strides[2];
              SolveLine(idim, data + offset, strides[idim]);
            }
      }
    }

  protected:
    void
    SolveLine(const dim_t idim, double* const line, const std::size_t stride) const {
      const std::size_t n = fSizes[idim];
      const auto& inv = fInv[idim];
      const BoundaryCondition& bc = fBCs[idim];
      for (std::size_t r = 0; r < n; ++r) {
        const double* const row = &inv[r][0];
        double sum = 0;
        for (std::size_t k = 0; k + 2 < n; ++k) sum += row[k] * line[k * stride];
        sum += row[n - 2] * bc.fLeft;
        sum += row[n - 1] * bc.fRight;
        fBuffer[r] = sum;
      }
      for (std::size_t r = 0; r < n; ++r) line[r * stride] = fBuffer[r];
    }

    std::array<BoundaryCondition, N> fBCs;
    std::array<std::size_t, N> fSizes{};
    // Scratch line of the largest dimension, written by the constant solve.
    mutable std::vector<double> fBuffer;
    std::array<boost::multi_array<double, 2>, N> fInv;
  };

}  // namespace Spline

#endif
