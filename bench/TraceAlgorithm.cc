// Window statistics of a 4096-sample trace: TraceAlgorithm's Median (both its
// paths) beside std::nth_element, and its Mean and RootMeanSquare over a
// sliding window and over the whole trace beside std::accumulate, on the same
// samples in one run, so that the ratios are what one reads. Also the Sum of
// a 10-slot window at the end of a time distribution of 10^6 slots beside the
// same sum over a std::map entered by lower_bound.

#include <benchmark/benchmark.h>
#include <utl/TimeDistribution.h>
#include <utl/TimeDistributionAlgorithm.h>
#include <utl/Trace.h>
#include <utl/TraceAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "Fastest.h"

namespace {

  // An even count, so a median over all samples is the mean of two middle values. TraceAlgorithm
  // takes an inclusive last index, hence the kSamples - 1 in the calls below.
  constexpr unsigned int kSamples = 4096;
  constexpr unsigned int kWindow = 64;

  // A detector trace: noise on a baseline, one pulse; the int form as
  // digitised counts.
  struct Data {
    // The fixed seed gives the same samples on every run. fSamples has to be full before its data
    // pointer goes to fTrace, and likewise fCounts before fIntTrace.
    Data() {
      std::mt19937_64 engine(12345);
      std::normal_distribution<double> noise(0, 2);
      for (unsigned int i = 0; i < kSamples; ++i) {
        // Time since the pulse onset at sample 1000, in steps of 40 samples. t * exp(-t) peaks at
        // t = 1, that is at sample 1040, where the pulse adds 800 / e, about 294, to the baseline
        // of 50.
        const double t = (double(i) - 1000) / 40;
        const double pulse = t > 0 ? 800 * t * std::exp(-t) : 0;
        fSamples.push_back(50 + noise(engine) + pulse);
      }
      fTrace = utl::Trace<double>(kSamples, fSamples.data(), 25);
      // Rounds to the nearest count, so each int sample lies within 0.5 of its double counterpart
      // and the int medians and means stay close to the double ones.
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
    // Built on the first call and shared, read-only, by the benchmarks. Each of them calls GetData
    // before its timed loop, so the construction is not measured.
    static const Data data;
    return data;
  }


  void
  Settings(benchmark::internal::Benchmark* const b) {
    // Ours and Ref run under the same settings, five repetitions of at least 0.2 s each. Only the
    // aggregates are printed, among them the "min" that Fastest computes from the repetitions.
    b->Repetitions(5)->MinTime(0.2)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();
  }

  // The median as the reference computes it: a copy (as Median makes one),
  // one selection, and for an even count the largest of the lower half.
  template <typename T>
  double
  NthElementMedian(const std::vector<T>& samples) {
    // nth_element reorders its input, and the samples are shared between benchmarks, so it works
    // on a copy. The samples must not be empty, as *half is read in either case.
    std::vector<T> work(samples);
    // For 4096 samples this is index 2048, the upper of the two middle ranks; for 5 samples it is
    // index 2, the median itself.
    const auto half = work.begin() + work.size() / 2;
    // Afterwards nothing before half is greater than *half, so the largest element there is the
    // lower middle value and no second selection is needed.
    std::nth_element(work.begin(), half, work.end());
    if (work.size() % 2) return *half;
    // The cast makes the addition one of doubles also for int samples: 51 and 52 give 51.5, and
    // the sum cannot overflow an int.
    return (double(*std::max_element(work.begin(), half)) + *half) * 0.5;
  }

  // Same trace and range as in Ours_MedianSelection; the last argument alone, 0 here and kSamples
  // there, picks the path.
  void
  Ours_MedianIterative(benchmark::State& state) {
    const auto& trace = GetData().fTrace;
    for (auto _ : state)
      benchmark::DoNotOptimize(utl::TraceAlgorithm::Median(trace, 0, kSamples - 1, 0));
    // One item is one sample, so the reported rate reads as samples per second and compares
    // directly with the reference.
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
        // first runs from 0 to 4032, and the last window covers samples 4032 to 4095. The end
        // index is inclusive, hence the - 1.
        benchmark::DoNotOptimize(utl::TraceAlgorithm::Mean(trace, first, first + kWindow - 1));
        benchmark::DoNotOptimize(
            utl::TraceAlgorithm::RootMeanSquare(trace, first, first + kWindow - 1));
      }
    // Items are windows here, 4096 - 64 + 1 = 4033 per iteration, each giving one mean and one
    // RMS.
    state.SetItemsProcessed(state.iterations() * (kSamples - kWindow + 1));
  }
  BENCHMARK(Ours_SlidingMeanRms)->Name("Ours/SlidingMeanRms/64")->Apply(Settings);

  double
  SquareSum(const double* const begin, const double* const end) {
    // The start value 0. makes the accumulator a double. end is exclusive, unlike the last index
    // that TraceAlgorithm takes.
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
        // The mean is not subtracted, so the baseline counts in full: a level of 50 with noise of
        // 2 gives sqrt(2500 + 4), about 50.04, not 2.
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
      // The mean and the squares are summed in two separate passes, matching the two separate
      // calls in Ours_MeanRmsWhole.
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
      // accumulate adds in the type of its start value, so 0LL keeps the sum exact in long long;
      // the cast then prevents an integer division.
      benchmark::DoNotOptimize(double(std::accumulate(counts.begin(), counts.end(), 0LL)) /
                               kSamples);
      // Each square is formed in long long, since an int product would overflow from 46341 on, and
      // is then added up as a double.
      const double squares = std::accumulate(
          counts.begin(), counts.end(), 0.,
          [](const double s, const int v) { return s + double(static_cast<long long>(v) * v); });
      benchmark::DoNotOptimize(std::sqrt(squares / kSamples));
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
  }
  BENCHMARK(Ref_AccumulateWholeInt)->Name("Ref/AccumulateInt/4096")->Apply(Settings);

  constexpr int kSlots = 1000000;
  constexpr int kSlotWindow = 10;

  // Every slot filled, the same values in both containers.
  struct SlotData {
    // One draw w per slot goes into both containers, so the two window sums are over identical
    // values. The weights have a mean of 1 / 0.1 = 10.
    SlotData() {
      std::mt19937_64 engine(12345);
      std::exponential_distribution<double> weight(0.1);
      for (int slot = 0; slot < kSlots; ++slot) {
        const double w = weight(engine);
        fDistribution.SetTime(slot, w);
        // The slots come in ascending order, so the end is the right hint and each insertion takes
        // amortised constant time instead of a search.
        fMap.emplace_hint(fMap.end(), slot, w);
      }
    }

    utl::TimeDistribution<double> fDistribution{25};
    std::map<int, double> fMap;
  };

  const SlotData&
  GetSlotData() {
    // Filling a million slots twice is slow; it happens once, on the first call, ahead of any
    // timed loop that uses the data.
    static const SlotData data;
    return data;
  }

  void
  Ours_TimeDistributionWindow(benchmark::State& state) {
    // The window is the last ten slots, 999990 to 999999, with both bounds inclusive in the call
    // to Sum.
    const auto& td = GetSlotData().fDistribution;
    for (auto _ : state)
      benchmark::DoNotOptimize(
          utl::TimeDistributionAlgorithm::Sum(td, kSlots - kSlotWindow, kSlots - 1));
    state.SetItemsProcessed(state.iterations() * kSlotWindow);
  }
  BENCHMARK(Ours_TimeDistributionWindow)
      ->Name("Ours/TimeDistributionWindow/10of1000000")
      ->Apply(Settings);

  void
  Ref_MapLowerBoundWindow(benchmark::State& state) {
    const auto& map = GetSlotData().fMap;
    for (auto _ : state) {
      double sum = 0;
      for (auto it = map.lower_bound(kSlots - kSlotWindow); it != map.end() && it->first < kSlots;
           ++it)
        sum += it->second;
      // Keeps the sum observable; otherwise the compiler could drop the loop that computes it. As
      // the last key is 999999, that loop ends at map.end(), which is why the iterator is compared
      // before it is dereferenced.
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSlotWindow);
  }
  BENCHMARK(Ref_MapLowerBoundWindow)->Name("Ref/MapLowerBoundWindow/10of1000000")->Apply(Settings);

}  // namespace

BENCHMARK_MAIN();
