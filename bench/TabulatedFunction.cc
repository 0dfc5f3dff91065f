// Linear table lookup: TabulatedFunction::Y against a hand-written binary
// search and interpolation on the same 1000-point table and the same random
// abscissae, in one run, so that the ratio of the two is what one reads.

#include <utl/TabulatedFunction.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Fastest.h"

namespace {

  constexpr int kPoints = 1000;
  // Far more queries than a branch predictor can learn by heart: a short
  // query list, repeated every iteration, is partly memorised, which makes the
  // search look faster than it is and the figures depend on code placement.
  constexpr int kQueries = 1 << 16;

  struct Data {
    Data()
    {
      std::mt19937_64 engine(12345);
      // irregular spacing, as in measured response tables
      std::uniform_real_distribution<double> step(0.5, 1.5);
      double x = 0;
      for (int i = 0; i < kPoints; ++i) {
        fX.push_back(x);
        fY.push_back(std::sin(0.01 * x) + 0.001 * x);
        x += step(engine);
      }
      std::uniform_real_distribution<double> where(fX.front(), fX.back());
      for (int i = 0; i < kQueries; ++i)
        fQueries.push_back(where(engine));
      for (int i = 0; i < kPoints; ++i)
        fTable.PushBack(fX[i], fY[i]);
    }

    std::vector<double> fX;
    std::vector<double> fY;
    std::vector<double> fQueries;
    utl::TabulatedFunction fTable{ 1, 0.001 };
  };


  void
  Settings(benchmark::internal::Benchmark* const b)
  {
    b->Repetitions(9)->ComputeStatistics("min", Fastest);
  }


  const Data&
  GetData()
  {
    static const Data data;
    return data;
  }


  double
  Lerp(const std::vector<double>& x, const std::vector<double>& y, const double v)
  {
    const auto k = std::upper_bound(x.begin(), x.end(), v) - x.begin();
    if (k == long(x.size()))
      return y.back();
    const auto i = k - 1;
    return y[i] + (y[k] - y[i]) * (v - x[i]) / (x[k] - x[i]);
  }


  void
  Ours_LinearY(benchmark::State& state)
  {
    const auto& data = GetData();
    const auto& table = data.fTable;
    for (auto _ : state)
      for (const double q : data.fQueries)
        benchmark::DoNotOptimize(table.Y(q));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ours_LinearY)->Name("Ours/LinearY/1000")->Apply(Settings);


  void
  Ref_UpperBoundLerp(benchmark::State& state)
  {
    const auto& data = GetData();
    for (auto _ : state)
      for (const double q : data.fQueries)
        benchmark::DoNotOptimize(Lerp(data.fX, data.fY, q));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ref_UpperBoundLerp)->Name("Ref/UpperBoundLerp/1000")->Apply(Settings);


  // Monotonic sweeps are the other common pattern (tabulating along a trace).
  void
  Ours_LinearYSweep(benchmark::State& state)
  {
    const auto& data = GetData();
    const auto& table = data.fTable;
    const double step = (data.fX.back() - data.fX.front()) / kQueries;
    for (auto _ : state)
      for (int i = 0; i < kQueries; ++i)
        benchmark::DoNotOptimize(table.Y(data.fX.front() + i * step));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ours_LinearYSweep)->Name("Ours/LinearYSweep/1000")->Apply(Settings);


  void
  Ref_UpperBoundLerpSweep(benchmark::State& state)
  {
    const auto& data = GetData();
    const double step = (data.fX.back() - data.fX.front()) / kQueries;
    for (auto _ : state)
      for (int i = 0; i < kQueries; ++i)
        benchmark::DoNotOptimize(Lerp(data.fX, data.fY, data.fX.front() + i * step));
    state.SetItemsProcessed(state.iterations() * kQueries);
  }
  BENCHMARK(Ref_UpperBoundLerpSweep)->Name("Ref/UpperBoundLerpSweep/1000")->Apply(Settings);

}

BENCHMARK_MAIN();
