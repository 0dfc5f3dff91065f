// Cubic B-spline evaluation: Interpolator1D beside boost.math's cardinal_cubic_b_spline on the
// same 1000 samples, end slopes and random abscissae, in one run, so that the ratio is what one
// reads; and the 2-D and 3-D interpolators per call, at random points and along one axis, where
// the basis values of the unchanged coordinates are reused.

#include <benchmark/benchmark.h>
#include <utl/SplineInterpolator.h>

#include <algorithm>
#include <boost/math/interpolators/cardinal_cubic_b_spline.hpp>
#include <boost/multi_array.hpp>
#include <cmath>
#include <random>
#include <vector>

#include "Fastest.h"

namespace {

  constexpr int kSamples = 1000;
  // Far more queries than a branch predictor can learn by heart.
  constexpr int kQueries = 1 << 16;
  constexpr double kStart = 0;
  constexpr double kStop = 10;

  double
  F(const double x) {
    return std::sin(x) * std::exp(-0.1 * x);
  }
  // Derivative of F by the product rule. It supplies the end slopes of both 1-D splines, so it
  // must be changed together with F.
  double
  FPrime(const double x) {
    return (std::cos(x) - 0.1 * std::sin(x)) * std::exp(-0.1 * x);
  }

  // Returns kQueries points as one flat list with the coordinates interleaved: for two dimensions,
  // 131072 numbers with point i at 2i and 2i + 1. The seed depends on the dimension, so the lists
  // differ between dimensions but repeat from run to run.
  std::vector<double>
  Queries(const int dimensions) {
    std::mt19937_64 engine(12345 + dimensions);
    std::uniform_real_distribution<double> where(kStart, kStop);
    std::vector<double> queries(kQueries * dimensions);
    for (double& q : queries) q = where(engine);
    return queries;
  }

  std::vector<double>
  Samples() {
    std::vector<double> samples;
    // A thousand samples span 999 intervals, so h = 10/999 and the last sample falls on kStop, up
    // to rounding.
    const double h = (kStop - kStart) / (kSamples - 1);
    for (int i = 0; i < kSamples; ++i) samples.push_back(F(kStart + i * h));
    return samples;
  }

  // Members are initialised in declaration order, and both splines read fSamples, so it must stay
  // above them.
  struct Data1D {
    std::vector<double> fSamples = Samples();
    std::vector<double> fQueries = Queries(1);
    utl::Spline::Interpolator1D fOurs{
        kStart, kStop, fSamples,
        Spline::BoundaryCondition(Spline::eFirstDerivative, FPrime(kStart), FPrime(kStop))};
    // Boost takes the start and the step where our constructor takes both ends; the step has to
    // equal h in Samples, or the two would interpolate different curves.
    boost::math::interpolators::cardinal_cubic_b_spline<double> fRef{
        fSamples.begin(), fSamples.end(), kStart, (kStop - kStart) / (kSamples - 1),
        FPrime(kStart),   FPrime(kStop)};
  };

  const Data1D&
  GetData1D() {
    // Built once, on the first call, which the benchmarks make before their timed loops; both then
    // read the same samples and queries.
    static const Data1D data;
    return data;
  }


  void
  Settings(benchmark::internal::Benchmark* const b) {
    // Nine repetitions are run, and the statistic "min" is reported beside the library's own
    // aggregates.
    b->Repetitions(9)->ComputeStatistics("min", Fastest);
  }

  void
  Ours_Eval1D(benchmark::State& state) {
    const auto& data = GetData1D();
    for (auto _ : state)
      for (const double x : data.fQueries) benchmark::DoNotOptimize(data.fOurs(x));
    // One iteration evaluates the whole query list, so the time per item is that of a single call.
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ours_Eval1D)->Name("Ours/Eval1D/1000")->Apply(Settings);

  void
  Ref_BoostCardinalCubic(benchmark::State& state) {
    const auto& data = GetData1D();
    for (auto _ : state)
      for (const double x : data.fQueries) benchmark::DoNotOptimize(data.fRef(x));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ref_BoostCardinalCubic)->Name("Ref/BoostCardinalCubic/1000")->Apply(Settings);

  template <std::size_t N>
  boost::multi_array<double, N>
  Grid(const std::size_t n) {
    boost::array<std::size_t, N> shape;
    shape.fill(n);
    boost::multi_array<double, N> grid(shape);
    double* const values = grid.data();
    // Fills by flat index, whatever N is. The argument cycles through 97 values from 0 to 96/9.7 =
    // 9.90, and as 97 shares no factor with 64 or 32, consecutive rows start at different phases:
    // in the 64x64 grid row 1 starts at F(6.60), not F(0).
    for (std::size_t i = 0; i < grid.num_elements(); ++i) values[i] = F(double(i % 97) / 9.7);
    return grid;
  }

  void
  Ours_Eval2D(benchmark::State& state) {
    // Static, because the library enters this function several times and the spline need not be
    // rebuilt for each.
    static const utl::Spline::Interpolator2D spline(kStart, kStop, kStart, kStop, Grid<2>(64));
    static const std::vector<double> queries = Queries(2);
    for (auto _ : state)
      for (std::size_t i = 0; i < queries.size(); i += 2)
        benchmark::DoNotOptimize(spline(queries[i], queries[i + 1]));
    // Counts points, not coordinates: the inner loop takes two numbers per call, so it makes
    // kQueries calls.
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ours_Eval2D)->Name("Ours/Eval2D/64x64")->Apply(Settings);

  void
  Ours_Eval3D(benchmark::State& state) {
    static const utl::Spline::Interpolator3D spline(kStart, kStop, kStart, kStop, kStart, kStop,
                                                    Grid<3>(32));
    static const std::vector<double> queries = Queries(3);
    // The stride must match the 3 given to Queries; all three coordinates change from call to
    // call, in contrast to the sweep below.
    for (auto _ : state)
      for (std::size_t i = 0; i < queries.size(); i += 3)
        benchmark::DoNotOptimize(spline(queries[i], queries[i + 1], queries[i + 2]));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ours_Eval3D)->Name("Ours/Eval3D/32x32x32")->Apply(Settings);

  // A sweep along z at fixed x and y: only the z basis is computed per call.
  void
  Ours_Eval3DSweep(benchmark::State& state) {
    static const utl::Spline::Interpolator3D spline(kStart, kStop, kStart, kStop, kStart, kStop,
                                                    Grid<3>(32));
    // About 0.00015 per call. The last abscissa is kStop minus one step, so the sweep stays inside
    // the range.
    const double step = (kStop - kStart) / kQueries;
    for (auto _ : state)
      for (int i = 0; i < kQueries; ++i)
        benchmark::DoNotOptimize(spline(3.3, 6.1, kStart + i * step));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ours_Eval3DSweep)->Name("Ours/Eval3DSweepZ/32x32x32")->Apply(Settings);

}  // namespace

BENCHMARK_MAIN();
