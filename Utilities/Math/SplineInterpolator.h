#ifndef _utl_SplineInterpolator_h_
#define _utl_SplineInterpolator_h_

// Cubic B-spline interpolation of samples on a regular grid in one to three dimensions: of one
// quantity (Interpolator1D/2D/3D) or of several components on the same grid
// (VectorInterpolator1D/2D/3D). Grid point i of n along a dimension lies at
// (i / (n - 1)) * (stop - start) + start. The constructor solves for the coefficients once with a
// dense inverse per dimension, n^3 in time and n^2 in memory (1.5 s for 1000 points along a
// dimension, 13 s for 2000: meant for up to about a thousand). A bad grid throws
// InvalidConfigurationException, a singular system DoesNotComputeException (neither logged).
// Evaluation continues the end interval's cubic outside the grid, without error; a NaN coordinate
// gives NaN. The 2-D and 3-D evaluation caches the latest point, so such an object is for one
// thread at a time. Evaluating a default-constructed interpolator throws (logged).

#include <utl/LogAndThrow.h>
#include <utl/SplineFunction.h>
#include <utl/TovraException.h>
#include <utl/UniformBSpline.h>

#include <array>
#include <boost/multi_array.hpp>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace utl::Spline {

  // So that the engine's vocabulary reads the same inside namespace utl.
  using ::Spline::BoundaryCondition;
  using ::Spline::BoundaryConditionType;
  using ::Spline::dim_t;
  using ::Spline::eFirstDerivative;
  using ::Spline::eNatural;
  using ::Spline::ePeriodic;
  using ::Spline::eSecondDerivative;

  namespace detail {

    // The latest point of a 2-D or 3-D evaluation; the 1-D evaluation keeps no state, so the
    // 1-D classes have no such member.
    template <dim_t N>
    class InterpolatorPoint {
    protected:
      mutable std::array<double, N> fX{};
    };

    template <>
    class InterpolatorPoint<1> {};

    template <dim_t N, bool kIsVector>
    std::string
    Name() {
      return std::string(kIsVector ? "VectorInterpolator" : "Interpolator") + char('0' + N) + "D";
    }

  }  // namespace detail

  // What the six interpolators share: the coefficients of one quantity (kIsVector false) or of
  // each component on an N-dimensional grid, and the spline that evaluates them. The classes
  // below only name the constructors.
  template <dim_t N, bool kIsVector>
  class BasicInterpolator : public detail::InterpolatorPoint<N> {
  public:
    typedef ::Spline::Function<N, ::Spline::Uniform::KnotVector, ::Spline::Uniform::BasisFunction>
        SplineFunction;

    double operator()(double x) const requires(N == 1 && !kIsVector);
    double operator()(double x, double y) const requires(N == 2 && !kIsVector);
    double operator()(double x, double y, double z) const requires(N == 3 && !kIsVector);
    // result[c] for every component c; result must hold at least as many elements as there are
    // components (else OutOfBoundException); it is not resized and later elements are kept.
    void operator()(std::vector<double>& result, double x) const requires(N == 1 && kIsVector);
    void operator()(std::vector<double>& result, double x, double y) const
        requires(N == 2 && kIsVector);
    void operator()(std::vector<double>& result, double x, double y, double z) const
        requires(N == 3 && kIsVector);

    // The first and last grid point; dim 0 = x, 1 = y, 2 = z (OutOfBoundException beyond).
    double GetStart() const requires(N == 1);
    double GetStop() const requires(N == 1);
    double GetStart(dim_t dim) const requires(N > 1);
    double GetStop(dim_t dim) const requires(N > 1);

  protected:
    typedef std::vector<double> Coefficients;
    // Samples indexed [component][x][y][z] for vectors, [x][y][z] otherwise.
    typedef boost::const_multi_array_ref<double, N + kIsVector> Samples;

    BasicInterpolator() = default;
    // range holds start and stop of x, then of y and z.
    BasicInterpolator(const std::array<double, 2 * N>& range, const Samples& values,
                      const std::array<BoundaryCondition, N>& bcs);

    double Evaluate(const std::array<double, N>& x) const requires(!kIsVector);
    void Evaluate(std::vector<double>& result, const std::array<double, N>& x) const
        requires(kIsVector);
    // The spline of one coefficient array at x, whose coordinates are already in fX in 2-D, 3-D.
    double Value(const Coefficients& coefficients, const std::array<double, N>& x) const;
    void CheckConfigured() const;
    void CheckDimension(dim_t dim) const;

    std::conditional_t<kIsVector, std::vector<Coefficients>, Coefficients> fData;
    SplineFunction fSpline;
  };

  // The evaluation is defined here, so that each member is made only for the classes whose
  // constraints it meets; the constructor is in the source, used by the six classes alone.

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::operator()(const double x) const requires(N == 1 && !kIsVector) {
    return Evaluate({x});
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::operator()(const double x, const double y) const
      requires(N == 2 && !kIsVector) {
    return Evaluate({x, y});
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::operator()(const double x, const double y, const double z) const
      requires(N == 3 && !kIsVector) {
    return Evaluate({x, y, z});
  }

  template <dim_t N, bool kIsVector>
  void
  BasicInterpolator<N, kIsVector>::operator()(std::vector<double>& result, const double x) const
      requires(N == 1 && kIsVector) {
    Evaluate(result, {x});
  }

  template <dim_t N, bool kIsVector>
  void
  BasicInterpolator<N, kIsVector>::operator()(std::vector<double>& result, const double x,
                                              const double y) const requires(N == 2 && kIsVector) {
    Evaluate(result, {x, y});
  }

  template <dim_t N, bool kIsVector>
  void
  BasicInterpolator<N, kIsVector>::operator()(std::vector<double>& result, const double x,
                                              const double y, const double z) const
      requires(N == 3 && kIsVector) {
    Evaluate(result, {x, y, z});
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::GetStart() const requires(N == 1) {
    return fSpline.GetStart();
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::GetStop() const requires(N == 1) {
    return fSpline.GetStop();
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::GetStart(const dim_t dim) const requires(N > 1) {
    CheckDimension(dim);
    return fSpline.GetStart(dim);
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::GetStop(const dim_t dim) const requires(N > 1) {
    CheckDimension(dim);
    return fSpline.GetStop(dim);
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::Evaluate(const std::array<double, N>& x) const
      requires(!kIsVector) {
    CheckConfigured();
    if constexpr (N > 1) this->fX = x;
    return Value(fData, x);
  }

  template <dim_t N, bool kIsVector>
  void
  BasicInterpolator<N, kIsVector>::Evaluate(std::vector<double>& result,
                                            const std::array<double, N>& x) const
      requires(kIsVector) {
    CheckConfigured();
    if (result.size() < fData.size())
      LogAndThrow<OutOfBoundException>(detail::Name<N, kIsVector>() + ": the result holds " +
                                       std::to_string(result.size()) + " elements, " +
                                       std::to_string(fData.size()) + " components are needed");
    if constexpr (N > 1) this->fX = x;
    // The first component fills the spline's basis cache; the others reuse it.
    for (std::size_t c = 0; c < fData.size(); ++c) result[c] = Value(fData[c], x);
  }

  template <dim_t N, bool kIsVector>
  double
  BasicInterpolator<N, kIsVector>::Value(const Coefficients& coefficients,
                                         [[maybe_unused]] const std::array<double, N>& x) const {
    if constexpr (N == 1)
      return fSpline(coefficients.data(), x[0], 0);
    else
      return fSpline(coefficients.data(), this->fX.data());
  }

  template <dim_t N, bool kIsVector>
  void
  BasicInterpolator<N, kIsVector>::CheckConfigured() const {
    // Without knots even the evaluation outside the grid has no interval to continue.
    if (fSpline.GetBasisVector(0).empty())
      LogAndThrow<InvalidConfigurationException>(detail::Name<N, kIsVector>() +
                                                 ": a default-constructed interpolator has no "
                                                 "samples to evaluate");
  }

  template <dim_t N, bool kIsVector>
  void
  BasicInterpolator<N, kIsVector>::CheckDimension(const dim_t dim) const {
    if (dim >= N)
      LogAndThrow<OutOfBoundException>(detail::Name<N, kIsVector>() + ": there is no dimension " +
                                       std::to_string(int(dim)));
  }

  class Interpolator1D : public BasicInterpolator<1, false> {
  public:
    Interpolator1D() = default;
    Interpolator1D(double xStart, double xStop, const std::vector<double>& values,
                   const BoundaryCondition& bcX = BoundaryCondition());
  };

  class Interpolator2D : public BasicInterpolator<2, false> {
  public:
    Interpolator2D() = default;
    Interpolator2D(double xStart, double xStop, double yStart, double yStop,
                   const boost::multi_array<double, 2>& values,
                   BoundaryCondition bcX = BoundaryCondition(),
                   BoundaryCondition bcY = BoundaryCondition());
  };

  class Interpolator3D : public BasicInterpolator<3, false> {
  public:
    Interpolator3D() = default;
    Interpolator3D(double xStart, double xStop, double yStart, double yStop, double zStart,
                   double zStop, const boost::multi_array<double, 3>& values,
                   BoundaryCondition bcX = BoundaryCondition(),
                   BoundaryCondition bcY = BoundaryCondition(),
                   BoundaryCondition bcZ = BoundaryCondition());
  };

  class VectorInterpolator1D : public BasicInterpolator<1, true> {
  public:
    VectorInterpolator1D() = default;
    VectorInterpolator1D(double xStart, double xStop, const boost::multi_array<double, 2>& values,
                         const BoundaryCondition& bcX = BoundaryCondition());
  };

  class VectorInterpolator2D : public BasicInterpolator<2, true> {
  public:
    VectorInterpolator2D() = default;
    VectorInterpolator2D(double xStart, double xStop, double yStart, double yStop,
                         const boost::multi_array<double, 3>& values,
                         const BoundaryCondition& bcX = BoundaryCondition(),
                         const BoundaryCondition& bcY = BoundaryCondition());
  };

  class VectorInterpolator3D : public BasicInterpolator<3, true> {
  public:
    VectorInterpolator3D() = default;
    VectorInterpolator3D(double xStart, double xStop, double yStart, double yStop, double zStart,
                         double zStop, const boost::multi_array<double, 4>& values,
                         const BoundaryCondition& bcX = BoundaryCondition(),
                         const BoundaryCondition& bcY = BoundaryCondition(),
                         const BoundaryCondition& bcZ = BoundaryCondition());
  };

}  // namespace utl::Spline

#endif
