// Linear table lookup: TabulatedFunction::Y against a hand-written binary
// search and interpolation on the same 1000-point table and the same random
// abscissae, in one run, so that the ratio of the two is what one reads. Also
// building a complex table from 20 000 unsorted points against std::stable_sort
// of the (x, value) pairs and their copy into two vectors.

#include <utl/ComplexLgAmpPhase.h>
#include <utl/TabulatedFunction.h>
#include <utl/TabulatedFunctionComplexLgAmpPhase.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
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


  constexpr int kUnsortedPoints = 20000;

  struct UnsortedData {
    UnsortedData()
    {
      std::mt19937_64 engine(12345);
      std::uniform_real_distribution<double> where(0, 1e6);
      std::normal_distribution<double> value(0, 1);
      for (int i = 0; i < kUnsortedPoints; ++i) {
        fX.push_back(where(engine));
        fY.emplace_back(value(engine), value(engine));
      }
    }

    std::vector<double> fX;
    std::vector<utl::ComplexLgAmpPhase> fY;
  };


  const UnsortedData&
  GetUnsortedData()
  {
    static const UnsortedData data;
    return data;
  }


  void
  Ours_ComplexTableUnsorted(benchmark::State& state)
  {
    const auto& data = GetUnsortedData();
    for (auto _ : state) {
      const utl::TabulatedFunctionComplexLgAmpPhase table(data.fX, data.fY, 0.001);
      benchmark::DoNotOptimize(table.XFront());
    }
    state.SetItemsProcessed(state.iterations() * kUnsortedPoints);
  }
  BENCHMARK(Ours_ComplexTableUnsorted)->Name("Ours/ComplexTableUnsorted/20000")->Apply(Settings);


  void
  Ref_StableSortPairs(benchmark::State& state)
  {
    const auto& data = GetUnsortedData();
    for (auto _ : state) {
      std::vector<std::pair<double, utl::ComplexLgAmpPhase>> points;
      points.reserve(kUnsortedPoints);
      for (int i = 0; i < kUnsortedPoints; ++i)
        points.emplace_back(data.fX[i], data.fY[i]);
      std::stable_sort(points.begin(), points.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<double> x;
      std::vector<utl::ComplexLgAmpPhase> y;
      x.reserve(kUnsortedPoints);
      y.reserve(kUnsortedPoints);
      for (const auto& p : points) {
        x.push_back(p.first);
        y.push_back(p.second);
      }
      benchmark::DoNotOptimize(x.data());
      benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * kUnsortedPoints);
  }
  BENCHMARK(Ref_StableSortPairs)->Name("Ref/StableSortPairs/20000")->Apply(Settings);

}

BENCHMARK_MAIN();
