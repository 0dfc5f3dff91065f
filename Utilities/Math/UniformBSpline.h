#ifndef _utl_UniformBSpline_h_
#define _utl_UniformBSpline_h_

// Uniform knot vectors and the cubic B-spline basis on them, the building blocks of the splines
// of SplineFunction.h and SplineSolver.h. Knot i of N lies at (i / (N - 1)) * (stop - start) +
// start, so the first and last knots are start and stop exactly. A basis function is evaluated
// with its four cubic pieces; outside the knot range the end pieces are continued. Bad knot
// vectors throw InvalidConfigurationException (not logged); a NaN abscissa yields NaN values.

#include <utl/TovraException.h>

#include <cmath>
#include <cstddef>

namespace Spline {

  typedef unsigned char dim_t;

  // A fixed underlying type, so that a value outside the four is representable: the solver
  // reports it as a singular system.
  enum BoundaryConditionType : int {
    eNatural = 0,
    ePeriodic = 1,
    eFirstDerivative = 2,
    eSecondDerivative = 3
  };

  // The two extra equations that close the collocation system of one dimension: f'' (natural,
  // second derivative) or f' (first derivative) at the first and last knot equals fLeft and
  // fRight; for periodic, f'(first) - f'(last) = fLeft and f''(first) - f''(last) = fRight.
  struct BoundaryCondition {
    BoundaryCondition(const BoundaryConditionType type = eNatural, const double left = 0,
                      const double right = 0)
        : fType(type), fLeft(left), fRight(right) {}

    bool
    operator==(const BoundaryConditionType t) const {
      return fType == t;
    }

    BoundaryConditionType fType;
    double fLeft;
    double fRight;
  };

  template <dim_t N, class KnotVector, class BasisFunction>
  class Function;

  namespace Uniform {

    class KnotVector {
    public:
      KnotVector() = default;
      // Throws InvalidConfigurationException for n < 2, for stop below start or either of them
      // NaN, and for a span that is not finite.
      KnotVector(const std::size_t n, const double start, const double stop)
          : fN(n), fStart(start), fDelta(stop - start) {
        if (n < 2) throw utl::InvalidConfigurationException("KnotVector: size < 2");
        if (!(start <= stop)) throw utl::InvalidConfigurationException("KnotVector: stop < start");
        if (!std::isfinite(fDelta))
          throw utl::InvalidConfigurationException(
              "KnotVector: start, stop and their span must be finite");
      }

      // Division first, so that knot N - 1 is the stop exactly.
      double
      operator[](const std::size_t i) const {
        return (double(i) / double(fN - 1)) * fDelta + fStart;
      }

      std::size_t
      GetSize() const {
        return fN;
      }
      double
      GetStart() const {
        return fStart;
      }
      double
      GetStop() const {
        return fStart + fDelta;
      }
      // The spacing h of the basis functions, computed from the knots themselves.
      double
      GetSpacing() const {
        return (*this)[1] - (*this)[0];
      }

      // The knot interval 0 ... N - 2 that holds x; x before the first knot gives 0, x on or past
      // the last knot N - 2. The clamp keeps an x that the quotient rounds onto the last knot in
      // the last interval. NaN has no interval: it gives 0, whose pieces yield NaN.
      std::size_t
      Locate(const double x) const {
        if (x < fStart) return 0;
        if (x >= fStart + fDelta) return fN - 2;
        if (std::isnan(x)) return 0;
        const auto i = std::size_t((x - fStart) / fDelta * double(fN - 1));
        return i < fN - 2 ? i : fN - 2;
      }

      // A uniform vector cannot take an arbitrary knot: it grows by one knot and ends at x, the
      // knots respaced over the new span. An empty vector cannot grow to a single knot, so
      // pushing onto it throws like the constructor.
      void
      PushBack(const double x) {
        *this = KnotVector(fN + 1, fN ? fStart : x, x);
      }

    protected:
      std::size_t fN = 0;
      double fStart = 0;
      double fDelta = 1;
    };

    // Cubic B-spline m (fIndex) with support [x_m, x_{m+4}], m = -3 ... N - 2; the three at each
    // end are cut at the end knot. Derivative orders: -1 (integral from the start of the
    // support), 0 (value), 1, 2, 3; any other order yields 0.
    class BasisFunction {
    public:
      BasisFunction() = default;
      BasisFunction(const KnotVector* const knots, const int index)
          : fKnotPtr(knots), fIndex(index) {}

      double
      operator()(const double x, const char derivative) const {
        const double start = GetStart();
        if (start > x) return 0;
        // Also NaN, for which the piece yields NaN.
        if (!(x > GetStop())) return Internal(fKnotPtr->Locate(x), x, derivative);
        // Past the support only the integral is left: all of it inside the knot range.
        return derivative == -1 ? Internal(fKnotPtr->Locate(x), GetStop(), -1) : 0;
      }

      double
      GetStart() const {
        return (*fKnotPtr)[fIndex > 0 ? fIndex : 0];
      }

      double
      GetStop() const {
        const int last = int(fKnotPtr->GetSize()) - 1;
        return (*fKnotPtr)[fIndex + 4 < last ? fIndex + 4 : last];
      }

    protected:
      // The piece of knot interval i at x, with no support check: beyond the piece its cubic
      // is continued, which is how the spline extrapolates.
      double
      Internal(const std::size_t i, const double x, const char derivative) const {
        const double h = fKnotPtr->GetSpacing();
        const double t = (x - (*fKnotPtr)[i]) / h;
        // Unsigned, so that an interval before the support wraps to a piece past 3.
        const std::size_t piece = i - std::size_t(fIndex);
        if (derivative != -1) return Piece(piece, t, h, derivative);
        // Whole pieces before x's interval; only pieces 0 ... 3 are not zero.
        double sum = PieceIntegral(piece, t, h);
        const int end = int(i) < fIndex + 4 ? int(i) : fIndex + 4;
        for (int k = fIndex > 0 ? fIndex : 0; k < end; ++k)
          sum += PieceIntegral(std::size_t(k - fIndex), 1, h);
        return sum;
      }

      // The four basis functions i ... i + 3 of a basis vector (index m = i - 3 ... i) that are
      // not zero in knot interval i, at x: pieces 3, 2, 1 and 0. The local coordinate is shared,
      // so this gives what four calls of Internal give, for a quarter of the cost.
      static void
      IntervalValues(const KnotVector& knots, const std::size_t i, const double x,
                     const char derivative, double* const values) {
        const double h = knots.GetSpacing();
        const double t = (x - knots[i]) / h;
        for (std::size_t a = 0; a < 4; ++a) values[a] = Piece(3 - a, t, h, derivative);
      }

      static double
      Piece(const std::size_t piece, const double t, const double h, const char derivative) {
        const double* const c = Coefficients(piece);
        switch (derivative) {
          case 0:
            return ((t * c[3] + c[2]) * t + c[1]) * t + c[0];
          case 1:
            return ((c[2] + c[2] + (3 * t) * c[3]) * t + c[1]) / h;
          case 2:
            return (c[2] + c[2] + (t * 6) * c[3]) / (h * h);
          case 3:
            // Constant on the piece, but a NaN abscissa has no piece.
            return std::isnan(t) ? t : (6 * c[3]) / ((h * h) * h);
          default:
            return 0;
        }
      }

      // Integral of a piece from its start to local coordinate t; t = 1 (exact products) gives
      // the whole piece: 1/24, 11/24, 11/24 and 1/24 of h.
      static double
      PieceIntegral(const std::size_t piece, const double t, const double h) {
        const double* const c = Coefficients(piece);
        return ((c[1] * 0.5 + (c[2] / 3 + (c[3] * t) * 0.25) * t) * t + c[0]) * t * h;
      }

      // c0 ... c3 of the cubic c0 + c1 t + c2 t^2 + c3 t^3 of pieces 0 ... 3; any other piece is 0.
      static const double*
      Coefficients(const std::size_t piece) {
        static constexpr double kPieces[5][4] = {{0, 0, 0, 1. / 6},
                                                 {1. / 6, 0.5, 0.5, -0.5},
                                                 {2. / 3, 0, -1, 0.5},
                                                 {1. / 6, -0.5, 0.5, -1. / 6},
                                                 {0, 0, 0, 0}};
        return kPieces[piece < 4 ? piece : 4];
      }

      const KnotVector* fKnotPtr = nullptr;
      int fIndex = 0;

      template <dim_t, class, class>
      friend class Spline::Function;
    };

  }  // namespace Uniform

}  // namespace Spline

#endif
