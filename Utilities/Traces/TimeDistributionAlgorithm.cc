/*
 * Computes window statistics over a sparse time distribution in a single pass per call. Sum,
 * Centroid and MeanRMS each hand an accumulating lambda to ForWindow, which clips the window and
 * walks the present slots; Mean and RMS build on Sum and MeanRMS. Nothing is kept between calls.
 */
#include <utl/TimeDistributionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace std;

namespace utl {

  namespace {

    // The present slots of the clipped window, handed to f as (slot, value in
    // double); false when the clipped ends are not both present.
    template <typename T, typename F>
    bool
    ForWindow(const TimeDistribution<T>& td, const int bin1, const int bin2, const F f) {
      const int rangeStart = max(min(bin1, bin2), td.GetStart());
      const int rangeStop = min(max(bin1, bin2), td.GetStop());
      // Entered by the map's search, so that the cost is that of the window
      // and not of the slots before it.
      auto it = td.SparseLowerBound(rangeStart);
      const auto end = td.SparseEnd();
      // The search lands on the first slot not below rangeStart, so another slot here means the
      // start is absent. With slots 2, 3 and 5, a window from 4 to 5 lands on 5 and fails.
      if (it == end || get<0>(*it) != rangeStart) return false;
      // Stays false when the window lies wholly before the slots: clipping then puts rangeStop
      // below rangeStart and the loop never runs.
      bool stopPresent = false;
      for (; it != end && get<0>(*it) <= rangeStop; ++it) {
        const auto [slot, value] = *it;
        f(slot, double(value));
        // Slots ascend, so the last one visited decides. f has already run by then, hence callers
        // must discard what they gathered when the result is false.
        stopPresent = slot == rangeStop;
      }
      return stopPresent;
    }

    // The requested window's length, in 64 bits so that any two ints fit.
    double
    Length(const int bin1, const int bin2) {
      return double(llabs(int64_t(bin2) - bin1)) + 1;
    }

  }  // namespace

  template <TimeDistributionSample T>
  double
  TimeDistributionAlgorithm::Sum(const TimeDistribution<T>& td, const int bin1, const int bin2) {
    double sum = 0;
    if (!ForWindow(td, bin1, bin2, [&sum](int, const double v) { sum += v; })) return 0;
    return sum;
  }

  template <TimeDistributionSample T>
  double
  TimeDistributionAlgorithm::Mean(const TimeDistribution<T>& td, const int bin1, const int bin2) {
    // Missing slots count as zeros: a total of 8 over a requested window 0 to 9 gives 0.8, however
    // few slots are filled.
    return Sum(td, bin1, bin2) / Length(bin1, bin2);
  }

  template <TimeDistributionSample T>
  double
  TimeDistributionAlgorithm::Centroid(const TimeDistribution<T>& td, const int bin1,
                                      const int bin2) {
    double sum = 0;
    double moment = 0;
    const auto add = [&](const int slot, const double v) {
      sum += v;
      // Weighted by the slot number itself, without the half-sample offset of
      // TraceAlgorithm::Centroid: values 1 and 3 in slots 3 and 5 give 18 / 4 = 4.5.
      moment += slot * v;
    };
    if (!ForWindow(td, bin1, bin2, add)) return 0;
    return moment / sum;
  }

  template <TimeDistributionSample T>
  TimeDistributionAlgorithm::TupleD
  TimeDistributionAlgorithm::MeanRMS(const TimeDistribution<T>& td, const int bin1,
                                     const int bin2) {
    double sum = 0;
    double sum2 = 0;
    const auto add = [&](int, const double v) {
      sum += v;
      sum2 += v * v;
    };
    if (!ForWindow(td, bin1, bin2, add)) return TupleD(0, 0);
    const double n = Length(bin1, bin2);
    const double mean = sum / n;
    // Values 1 and 3 with n = 2 give mean 2 and spread sqrt(10 / 2 - 4) = 1.
    return TupleD(mean, sqrt(sum2 / n - mean * mean));
  }

  template <TimeDistributionSample T>
  double
  TimeDistributionAlgorithm::RMS(const TimeDistribution<T>& td, const int bin1, const int bin2) {
    return get<1>(MeanRMS(td, bin1, bin2));
  }

  // The template bodies are visible in this source alone, so other sources link against these
  // instances; a further sample type needs its own line for each method.
  template double TimeDistributionAlgorithm::Sum(const TimeDistribution<int>&, int, int);
  template double TimeDistributionAlgorithm::Sum(const TimeDistribution<double>&, int, int);
  template double TimeDistributionAlgorithm::Mean(const TimeDistribution<int>&, int, int);
  template double TimeDistributionAlgorithm::Mean(const TimeDistribution<double>&, int, int);
  template double TimeDistributionAlgorithm::Centroid(const TimeDistribution<int>&, int, int);
  template double TimeDistributionAlgorithm::Centroid(const TimeDistribution<double>&, int, int);
  template double TimeDistributionAlgorithm::RMS(const TimeDistribution<int>&, int, int);
  template double TimeDistributionAlgorithm::RMS(const TimeDistribution<double>&, int, int);
  template TimeDistributionAlgorithm::TupleD TimeDistributionAlgorithm::MeanRMS(
      const TimeDistribution<int>&, int, int);
  template TimeDistributionAlgorithm::TupleD TimeDistributionAlgorithm::MeanRMS(
      const TimeDistribution<double>&, int, int);

}  // namespace utl
