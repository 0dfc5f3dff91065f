// Window statistics of a 4096-sample trace: TraceAlgorithm's Median (both its
// paths) beside std::nth_element, and its Mean and RootMeanSquare over a
// sliding window and over the whole trace beside std::accumulate, on the same
// samples in one run, so that the ratios are what one reads.

#include <benchmark/benchmark.h>
#include <utl/Trace.h>
#include <utl/TraceAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "Fastest.h"

namespace {

  constexpr unsigned int kSamples = 4096;
  constexpr unsigned int kWindow = 64;

  // A detector trace: noise on a baseline, one pulse; the int form as
  // digitised counts.
  struct Data {
    Data() {
      std::mt19937_64 engine(12345);
      std::normal_distribution<double> noise(0, 2);
      for (unsigned int i = 0; i < kSamples; ++i) {
        const double t = (double(i) - 1000) / 40;
        const double pulse = t > 0 ? 800 * t * std::exp(-t) : 0;
        fSamples.push_back(50 + noise(engine) + pulse);
      }
      fTrace = utl::Trace<double>(kSamples, fSamples.data(), 25);
      for (const double s : fSamples) fCounts.push_back(std::lround(s));
      fIntTrace = utl::Trace<int>(kSamples, fCounts.data(), 25);
    }

    std::vector<double> fSamples;
    std::vector<int> fCounts;
    utl::Trace<double> fTrace;
    utl::Trace<int> fIntTrace;
  };

  const Data&
  GetData() {
    static const Data data;
    return data;
  }


  void
  Settings(benchmark::internal::Benchmark* const b) {
    b->Repetitions(5)->MinTime(0.2)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();
  }

  // The median as the reference computes it: a copy (as Median makes one),
  // one selection, and for an even count the largest of the lower half.
  template <typename T>
  double
  NthElementMedian(const std::vector<T>& samples) {
    std::vector<T> work(samples);
    const auto half = work.begin() + work.size() / 2;
    std::nth_element(work.begin(), half, work.end());
    if (work.size() % 2) return *half;
    return (double(*std::max_element(work.begin(), half)) + *half) * 0.5;
  }

  void
  Ours_MedianIterative(benchmark::State& state) {
    const auto& trace = GetData().fTrace;
    for (auto _ : state)
      benchmark::DoNotOptimize(utl::TraceAlgorithm::Median(trace, 0, kSamples - 1, 0));
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ours_MedianIterative)->Name("Ours/MedianIterative/4096")->Apply(Settings);

  void
  Ours_MedianSelection(benchmark::State& state) {
    const auto& trace = GetData().fTrace;
    for (auto _ : state)
      benchmark::DoNotOptimize(utl::TraceAlgorithm::Median(trace, 0, kSamples - 1, kSamples));
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ours_MedianSelection)->Name("Ours/MedianSelection/4096")->Apply(Settings);

  void
  Ref_NthElement(benchmark::State& state) {
    const auto& samples = GetData().fSamples;
    for (auto _ : state) benchmark::DoNotOptimize(NthElementMedian(samples));
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ref_NthElement)->Name("Ref/NthElement/4096")->Apply(Settings);

  void
  Ours_MedianIterativeInt(benchmark::State& state) {
    const auto& trace = GetData().fIntTrace;
    for (auto _ : state)
      benchmark::DoNotOptimize(utl::TraceAlgorithm::Median(trace, 0, kSamples - 1, 0));
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ours_MedianIterativeInt)->Name("Ours/MedianIterativeInt/4096")->Apply(Settings);

  void
  Ref_NthElementInt(benchmark::State& state) {
    const auto& counts = GetData().fCounts;
    for (auto _ : state) benchmark::DoNotOptimize(NthElementMedian(counts));
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ref_NthElementInt)->Name("Ref/NthElementInt/4096")->Apply(Settings);

  // Mean and RMS of every window of kWindow samples, sliding by one sample:
  // the baseline estimate along a trace.
  void
  Ours_SlidingMeanRms(benchmark::State& state) {
    const auto& trace = GetData().fTrace;
    for (auto _ : state)
      for (unsigned int first = 0; first + kWindow <= kSamples; ++first) {
        benchmark::DoNotOptimize(utl::TraceAlgorithm::Mean(trace, first, first + kWindow - 1));
        benchmark::DoNotOptimize(
            utl::TraceAlgorithm::RootMeanSquare(trace, first, first + kWindow - 1));
      }
    state.SetItemsProcessed(state.iterations() * (kSamples - kWindow + 1));
  }
  BENCHMARK(Ours_SlidingMeanRms)->Name("Ours/SlidingMeanRms/64")->Apply(Settings);

  double
  SquareSum(const double* const begin, const double* const end) {
    return std::accumulate(begin, end, 0.,
                           [](const double s, const double v) { return s + v * v; });
  }

  void
  Ref_SlidingAccumulate(benchmark::State& state) {
    const auto& samples = GetData().fSamples;
    for (auto _ : state)
      for (unsigned int first = 0; first + kWindow <= kSamples; ++first) {
        const double* const begin = samples.data() + first;
        benchmark::DoNotOptimize(std::accumulate(begin, begin + kWindow, 0.) / kWindow);
        benchmark::DoNotOptimize(std::sqrt(SquareSum(begin, begin + kWindow) / kWindow));
      }
    state.SetItemsProcessed(state.iterations() * (kSamples - kWindow + 1));
  }
  BENCHMARK(Ref_SlidingAccumulate)->Name("Ref/SlidingAccumulate/64")->Apply(Settings);

  void
  Ours_MeanRmsWhole(benchmark::State& state) {
    const auto& trace = GetData().fTrace;
    for (auto _ : state) {
      benchmark::DoNotOptimize(utl::TraceAlgorithm::Mean(trace, 0, kSamples - 1));
      benchmark::DoNotOptimize(utl::TraceAlgorithm::RootMeanSquare(trace, 0, kSamples - 1));
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ours_MeanRmsWhole)->Name("Ours/MeanRms/4096")->Apply(Settings);

  void
  Ref_AccumulateWhole(benchmark::State& state) {
    const auto& samples = GetData().fSamples;
    const double* const begin = samples.data();
    for (auto _ : state) {
      benchmark::DoNotOptimize(std::accumulate(begin, begin + kSamples, 0.) / kSamples);
      benchmark::DoNotOptimize(std::sqrt(SquareSum(begin, begin + kSamples) / kSamples));
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ref_AccumulateWhole)->Name("Ref/Accumulate/4096")->Apply(Settings);

  void
  Ours_MeanRmsWholeInt(benchmark::State& state) {
    const auto& trace = GetData().fIntTrace;
    for (auto _ : state) {
      benchmark::DoNotOptimize(utl::TraceAlgorithm::Mean(trace, 0, kSamples - 1));
      benchmark::DoNotOptimize(utl::TraceAlgorithm::RootMeanSquare(trace, 0, kSamples - 1));
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ours_MeanRmsWholeInt)->Name("Ours/MeanRmsInt/4096")->Apply(Settings);

  void
  Ref_AccumulateWholeInt(benchmark::State& state) {
    const auto& counts = GetData().fCounts;
    for (auto _ : state) {
      benchmark::DoNotOptimize(double(std::accumulate(counts.begin(), counts.end(), 0LL)) /
                               kSamples);
      const double squares = std::accumulate(
          counts.begin(), counts.end(), 0.,
          [](const double s, const int v) { return s + double(static_cast<long long>(v) * v); });
      benchmark::DoNotOptimize(std::sqrt(squares / kSamples));
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ref_AccumulateWholeInt)->Name("Ref/AccumulateInt/4096")->Apply(Settings);

}  // namespace

BENCHMARK_MAIN();
