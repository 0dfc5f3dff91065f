#ifndef _utl_TimeDistributionAlgorithm_h_
#define _utl_TimeDistributionAlgorithm_h_

// Sum, mean, centroid and spread of a time distribution over the slots bin1
// to bin2, both inclusive and in either order. The window is clipped to the
// present slots silently, and a window whose clipped ends are not both
// present slots gives 0 (also when it holds filled slots between them). Means
// divide by the requested length |bin2 - bin1| + 1; Centroid is in slot
// numbers. A zero total gives Centroid not-a-number; nothing is reported.

#include <utl/TimeDistribution.h>

#include <tuple>

namespace utl {

  class TimeDistributionAlgorithm {
  public:
    // (mean, spread)
    typedef std::tuple<double, double> TupleD;

    template <TimeDistributionSample T>
    static double Sum(const TimeDistribution<T>& td, int bin1, int bin2);
    template <TimeDistributionSample T>
    static double Mean(const TimeDistribution<T>& td, int bin1, int bin2);
    template <TimeDistributionSample T>
    static double Centroid(const TimeDistribution<T>& td, int bin1, int bin2);
    // The spread of MeanRMS.
    template <TimeDistributionSample T>
    static double RMS(const TimeDistribution<T>& td, int bin1, int bin2);
    // sqrt(Σ v² / N - mean²) beside mean = Σ v / N.
    template <TimeDistributionSample T>
    static TupleD MeanRMS(const TimeDistribution<T>& td, int bin1, int bin2);
  };

}  // namespace utl

#endif
