/*
 * Turns samples on a uniform grid into the coefficients of an interpolating cubic B-spline. The
 * public constructors only pack their arguments into arrays ordered x, y, z and pass them to the
 * BasicInterpolator constructor. That one sets up the knots, gives them to a solver, copies the
 * samples into the coefficient array and lets the solver work on that array in place. Vector
 * interpolators repeat the last two steps for each component.
 */
#include <utl/SplineInterpolator.h>
#include <utl/SplineSolver.h>

#include <cstddef>

namespace utl::Spline {

  namespace {

    using ::Spline::Uniform::BasisFunction;
    using ::Spline::Uniform::KnotVector;

    // Copies the samples of one quantity (of `component` when the first index of values counts
    // components) to their places in the coefficient array: x fastest, n_d + 2 places along each
    // dimension. The samples are read as if every index started at 0, whatever the index bases
    // and storage order of the array.
    template <std::size_t D, std::size_t N>
    void
    PlaceSamples(const boost::const_multi_array_ref<double, D>& values, const std::size_t component,
                 const std::array<std::size_t, N>& n, std::vector<double>& coefficients) {
      // The position of the first grid index: 0 for scalar samples, 1 when a component index comes
      // before it.
      constexpr std::size_t kFirstGrid = D - N;
      const auto* const strides = values.strides();
      std::ptrdiff_t first = 0;
      // origin() refers to the element whose indices are all 0, which need not exist when the
      // index bases differ from 0. Adding base times stride for each index leads to the first real
      // element.
      for (std::size_t k = 0; k < D; ++k) first += values.index_bases()[k] * strides[k];
      if constexpr (kFirstGrid == 1) first += std::ptrdiff_t(component) * strides[0];
      const double* const samples = values.origin() + first;

      // Unused dimensions keep extent 1, so the same three loops serve one, two and three
      // dimensions.
      std::array<std::size_t, 3> extent = {1, 1, 1};
      std::array<std::ptrdiff_t, 3> from = {0, 0, 0};
      std::array<std::size_t, 3> to = {0, 0, 0};
      std::size_t places = 1;
      for (std::size_t d = 0; d < N; ++d) {
        extent[d] = n[d];
        from[d] = strides[d + kFirstGrid];
        // The stride is the product of the padded sizes so far. For n = (4, 3) the strides are 1
        // and 6, so sample (2, 1) goes to place 8 of 30. The last two places along each dimension
        // receive no sample and keep their initial 0.
        to[d] = places;
        places *= n[d] + 2;
      }
      for (std::size_t i2 = 0; i2 < extent[2]; ++i2)
        for (std::size_t i1 = 0; i1 < extent[1]; ++i1)
          for (std::size_t i0 = 0; i0 < extent[0]; ++i0)
            coefficients[i0 * to[0] + i1 * to[1] + i2 * to[2]] =
                samples[std::ptrdiff_t(i0) * from[0] + std::ptrdiff_t(i1) * from[1] +
                        std::ptrdiff_t(i2) * from[2]];
    }

  }  // namespace

  // The number of knots along each dimension is taken from the shape of values, so samples and
  // knots correspond one to one.
  template <dim_t N, bool kIsVector>
  BasicInterpolator<N, kIsVector>::BasicInterpolator(const std::array<double, 2 * N>& range,
                                                     const Samples& values,
                                                     const std::array<BoundaryCondition, N>& bcs) {
    std::array<std::size_t, N> n;
    std::size_t size = 1;
    for (dim_t d = 0; d < N; ++d) {
      // kIsVector counts as 1 here and skips the component index.
      n[d] = values.shape()[d + kIsVector];
      // range holds a start and a stop for each dimension in turn, so y uses range[2] and
      // range[3].
      fSpline.Configure(d, KnotVector(n[d], range[2 * d], range[2 * d + 1]));
      size *= n[d] + 2;
    }
    ::Spline::Solver<N, KnotVector, BasisFunction> solver;
    // The solver takes the knots and basis functions from fSpline, so the spline must be
    // configured before this loop.
    for (dim_t d = 0; d < N; ++d)
      solver.Configure(d, fSpline.GetKnotVector(d), fSpline.GetBasisVector(d), bcs[d]);
    if constexpr (kIsVector) {
      // Every component gets its own coefficient array of the full padded size, while one solver
      // serves them all because they share grid and boundary conditions.
      fData.assign(values.shape()[0], Coefficients(size, 0.0));
      for (std::size_t c = 0; c < fData.size(); ++c) {
        PlaceSamples(values, c, n, fData[c]);
        // The samples must be in place before this call, as the solver is handed nothing but this
        // array.
        solver(fData[c].data());
      }
    } else {
      fData.assign(size, 0.0);
      PlaceSamples(values, 0, n, fData);
      solver(fData.data());
    }
  }

  // The vector is wrapped in a one-dimensional view without copying. The view is needed only while
  // the base constructor runs, since the samples are copied into fData there.
  Interpolator1D::Interpolator1D(const double xStart, const double xStop,
                                 const std::vector<double>& values, const BoundaryCondition& bcX)
      : BasicInterpolator({xStart, xStop}, Samples(values.data(), boost::extents[values.size()]),
                          {bcX}) {}

  Interpolator2D::Interpolator2D(const double xStart, const double xStop, const double yStart,
                                 const double yStop, const boost::multi_array<double, 2>& values,
                                 const BoundaryCondition bcX, const BoundaryCondition bcY)
      : BasicInterpolator({xStart, xStop, yStart, yStop}, values, {bcX, bcY}) {}

  Interpolator3D::Interpolator3D(const double xStart, const double xStop, const double yStart,
                                 const double yStop, const double zStart, const double zStop,
                                 const boost::multi_array<double, 3>& values,
                                 const BoundaryCondition bcX, const BoundaryCondition bcY,
                                 const BoundaryCondition bcZ)
      : BasicInterpolator({xStart, xStop, yStart, yStop, zStart, zStop}, values, {bcX, bcY, bcZ}) {}

  // The first index of values counts components and the second runs along x: a shape of 3 by 10
  // gives three splines on 10 knots, each with 12 coefficients.
  VectorInterpolator1D::VectorInterpolator1D(const double xStart, const double xStop,
                                             const boost::multi_array<double, 2>& values,
                                             const BoundaryCondition& bcX)
      : BasicInterpolator({xStart, xStop}, values, {bcX}) {}

  VectorInterpolator2D::VectorInterpolator2D(const double xStart, const double xStop,
                                             const double yStart, const double yStop,
                                             const boost::multi_array<double, 3>& values,
                                             const BoundaryCondition& bcX,
                                             const BoundaryCondition& bcY)
      : BasicInterpolator({xStart, xStop, yStart, yStop}, values, {bcX, bcY}) {}

  // values is indexed by component, x, y, z. A shape of 2, 4, 3, 5 gives two arrays of 6 * 5 * 7 =
  // 210 coefficients.
  VectorInterpolator3D::VectorInterpolator3D(
      const double xStart, const double xStop, const double yStart, const double yStop,
      const double zStart, const double zStop, const boost::multi_array<double, 4>& values,
      const BoundaryCondition& bcX, const BoundaryCondition& bcY, const BoundaryCondition& bcZ)
      : BasicInterpolator({xStart, xStop, yStart, yStop, zStart, zStop}, values, {bcX, bcY, bcZ}) {}

}  // namespace utl::Spline
