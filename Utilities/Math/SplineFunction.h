#ifndef _utl_SplineFunction_h_
#define _utl_SplineFunction_h_

// A cubic B-spline in one, two or three dimensions (the tensor product of the one-dimensional
// bases), evaluated on an external coefficient array with the first dimension fastest: n_d + 2
// coefficients along a dimension of n_d knots. Outside the knots the end pieces are continued.
// The 2-D and 3-D evaluation keeps the basis values of the previous point per dimension, so an
// object is for one thread at a time. Copies own their knots. No index is range-checked.

#include <utl/UniformBSpline.h>

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

namespace Spline {

  namespace detail {

    // The n + 2 basis functions on n knots, indices -3 ... n - 2, living on `knots`.
    template <class KnotVector, class BasisFunction>
    std::vector<BasisFunction>
    MakeBasisVector(const KnotVector& knots) {
      std::vector<BasisFunction> basis;
      basis.reserve(knots.GetSize() + 2);
      for (int k = 0; k < int(knots.GetSize()) + 2; ++k) basis.emplace_back(&knots, k - 3);
      return basis;
    }

  }  // namespace detail

  template <class KnotVector, class BasisFunction>
  class Function<1, KnotVector, BasisFunction> {
  public:
    Function() = default;
    explicit Function(const KnotVector& knots) { Configure(0, knots); }
    Function(const Function& f) : fKnotVector(f.fKnotVector) { Rebuild(); }

    Function&
    operator=(const Function& f) {
      fKnotVector = f.fKnotVector;
      Rebuild();
      return *this;
    }

    void
    Configure(const dim_t /*dim*/, const KnotVector& knots) {
      fKnotVector = knots;
      Rebuild();
    }

    // The spline (derivative 0), its derivatives 1 to 3 or its integral from the first knot
    // (derivative -1) at x.
    double
    operator()(const double* const coefficients, const double x, const char derivative) const {
      const std::size_t idx = fKnotVector.Locate(x);
      double sum = 0.0;
      if (derivative == -1) {
        // The basis functions that end before x's interval contribute their whole integrals.
        for (std::size_t k = 0; k < idx + 4; ++k)
          sum += fBasisVector[k].Internal(idx, x, -1) * coefficients[k];
        return sum;
      }
      double basis[4];
      BasisFunction::IntervalValues(fKnotVector, idx, x, derivative, basis);
      for (std::size_t a = 0; a < 4; ++a) sum += basis[a] * coefficients[idx + a];
      return sum;
    }

    const BasisFunction&
    operator[](const std::size_t k) const {
      return fBasisVector[k];
    }

    const KnotVector&
    GetKnotVector(const dim_t = 0) const {
      return fKnotVector;
    }
    const std::vector<BasisFunction>&
    GetBasisVector(const dim_t = 0) const {
      return fBasisVector;
    }
    // The number of basis functions, two more than knots.
    std::size_t
    GetSize(const dim_t = 0) const {
      return fBasisVector.size();
    }
    double
    GetStart(const dim_t = 0) const {
      return fKnotVector.GetStart();
    }
    double
    GetStop(const dim_t = 0) const {
      return fKnotVector.GetStop();
    }

  protected:
    // The basis functions point at this object's own knot vector, also after a copy.
    void
    Rebuild() {
      fBasisVector = detail::MakeBasisVector<KnotVector, BasisFunction>(fKnotVector);
    }

    KnotVector fKnotVector;
    std::vector<BasisFunction> fBasisVector;
  };

  template <dim_t N, class KnotVector, class BasisFunction>
  class Function {
    static_assert(N == 2 || N == 3, "splines have one to three dimensions");

  public:
    Function() { fCacheX.fill(std::numeric_limits<double>::quiet_NaN()); }

    Function(const Function& f)
        : fKnotVectors(f.fKnotVectors),
          fStrides(f.fStrides),
          fCacheX(f.fCacheX),
          fCacheBasis(f.fCacheBasis) {
      Rebuild();
    }

    Function&
    operator=(const Function& f) {
      fKnotVectors = f.fKnotVectors;
      fStrides = f.fStrides;
      fCacheX = f.fCacheX;
      fCacheBasis = f.fCacheBasis;
      Rebuild();
      return *this;
    }

    void
    Configure(const dim_t dim, const KnotVector& knots) {
      fKnotVectors[dim] = knots;
      fBasisVectors[dim] = detail::MakeBasisVector<KnotVector, BasisFunction>(fKnotVectors[dim]);
      fStrides[0] = 0;
      // The cached values belong to the old knots.
      fCacheX[dim] = std::numeric_limits<double>::quiet_NaN();
    }

    // The spline at the point x (x[0] along the first dimension). A dimension whose coordinate
    // equals that of the previous call reuses its four basis values; NaN never equals, so it
    // never poisons a later call.
    double
    operator()(const double* const coefficients, const double* const x) const {
      if (fStrides[0] == 0) {
        fStrides[0] = 1;
        for (dim_t d = 1; d < N; ++d) fStrides[d] = fStrides[d - 1] * GetSize(d - 1);
      }
      std::size_t offset = 0;
      for (dim_t d = 0; d < N; ++d) {
        const std::size_t idx = fKnotVectors[d].Locate(x[d]);
        offset += idx * fStrides[d];
        if (!(x[d] == fCacheX[d]))
          BasisFunction::IntervalValues(fKnotVectors[d], idx, x[d], 0, fCacheBasis[d].data());
      }
      const auto& b = fCacheBasis;
      double sum = 0.0;
      if constexpr (N == 2) {
        for (std::size_t a1 = 0; a1 < 4; ++a1) {
          const double* const c = coefficients + offset + a1 * fStrides[1];
          for (std::size_t a0 = 0; a0 < 4; ++a0) sum += (b[0][a0] * b[1][a1]) * c[a0];
        }
      } else {
        // The products of the first two dimensions repeat for every a2: same bits, once.
        double b01[4][4];
        for (std::size_t a1 = 0; a1 < 4; ++a1)
          for (std::size_t a0 = 0; a0 < 4; ++a0) b01[a1][a0] = b[0][a0] * b[1][a1];
        for (std::size_t a2 = 0; a2 < 4; ++a2)
          for (std::size_t a1 = 0; a1 < 4; ++a1) {
            const double* const c = coefficients + offset + a1 * fStrides[1] + a2 * fStrides[2];
            for (std::size_t a0 = 0; a0 < 4; ++a0) sum += (b01[a1][a0] * b[2][a2]) * c[a0];
          }
      }
      for (dim_t d = 0; d < N; ++d) fCacheX[d] = x[d];
      return sum;
    }

    const KnotVector&
    GetKnotVector(const dim_t dim) const {
      return fKnotVectors[dim];
    }
    const std::vector<BasisFunction>&
    GetBasisVector(const dim_t dim) const {
      return fBasisVectors[dim];
    }
    // The number of basis functions along dim, two more than knots.
    std::size_t
    GetSize(const dim_t dim) const {
      return fBasisVectors[dim].size();
    }
    double
    GetStart(const dim_t dim) const {
      return fKnotVectors[dim].GetStart();
    }
    double
    GetStop(const dim_t dim) const {
      return fKnotVectors[dim].GetStop();
    }

  protected:
    void
    Rebuild() {
      for (dim_t d = 0; d < N; ++d)
        fBasisVectors[d] = detail::MakeBasisVector<KnotVector, BasisFunction>(fKnotVectors[d]);
    }

    std::array<KnotVector, N> fKnotVectors;
    std::array<std::vector<BasisFunction>, N> fBasisVectors;
    // Evaluation state, written by the constant evaluation.
    mutable std::array<std::size_t, N> fStrides{};
    mutable std::array<double, N> fCacheX;
    mutable std::array<std::array<double, 4>, N> fCacheBasis{};
  };

}  // namespace Spline

#endif
