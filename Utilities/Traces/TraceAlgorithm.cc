#include <utl/Deprecator.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraUnits.h>
#include <utl/TraceAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <numeric>
#include <sstream>
#include <type_traits>

using namespace std;

namespace utl {

  namespace {

    // Sums of int samples in 64 bits: 2^32 samples of the largest int fit, so
    // no window of a trace overflows.
    template <typename T>
    using Accumulator = conditional_t<is_integral_v<T>, int64_t, double>;

    // For doubles the midpoint: (a + b) / 2 wherever that sum is finite, and
    // no overflow to infinity for two large finite samples.
    template <typename T>
    double
    Middle(const T a, const T b) {
      if constexpr (is_integral_v<T>)
        return double(Accumulator<T>(a) + Accumulator<T>(b)) * 0.5;
      else
        return midpoint(double(a), double(b));
    }

    // The median of values where delta of them lie below the median
    // position: the value of rank delta when it ends in .5 (an odd count),
    // else the mean of ranks delta - 1 and delta.
    template <typename T>
    double
    MedianByRank(vector<T>& values, const double delta) {
      const size_t rank = delta;
      nth_element(values.begin(), values.begin() + rank, values.end());
      if (delta > rank) return values[rank];
      return Middle(*max_element(values.begin(), values.begin() + rank), values[rank]);
    }

    // The median by repeated splits at the mean. Every pass either returns or
    // continues with a non-empty part strictly smaller than the set it split,
    // so it ends. A set that its mean cannot split, because its values are all
    // equal or rounding (of nearly equal values) or infinities put the mean
    // outside it, is ranked instead. Any mean strictly inside the set splits
    // it correctly, so its rounding never changes the result; only the sums
    // needed for the next mean are gathered while splitting.
    template <typename T>
    double
    MedianBySplits(vector<T>& work) {
      vector<T> lower(work.size());
      vector<T> upper(work.size());
      size_t n = work.size();
      Accumulator<T> sum = 0;
      for (const T v : work) sum += v;
      // how many of the values still in play lie below the median position
      double delta = n * 0.5;
      for (;;) {
        const double mean = double(sum) / n;
        size_t nLow = 0;
        size_t nUp = 0;
        Accumulator<T> lowerSum = 0;
        for (size_t i = 0; i < n; ++i) {
          const T v = work[i];
          if (mean > v) {
            lower[nLow++] = v;
            lowerSum += v;
          } else
            upper[nUp++] = v;
        }
        if (!nLow || !nUp) {
          work.resize(n);
          const auto [min, max] = minmax_element(work.begin(), work.end());
          if (*min == *max) return *min;
          return MedianByRank(work, delta);
        }

        if (nLow > delta) {
          work.swap(lower);
          n = nLow;
          sum = lowerSum;
          continue;
        }
        delta -= nLow;
        if (delta < 0.9) {
          const T upperMin = *min_element(upper.begin(), upper.begin() + nUp);
          if (delta < 0.1)  // no value left to skip: the window was even
            return Middle(*max_element(lower.begin(), lower.begin() + nLow), upperMin);
          return upperMin;  // half a value left: the window was odd
        }
        work.swap(upper);
        n = nUp;
        sum -= lowerSum;
      }
    }

  }  // namespace

  template <typename T>
  bool
  TraceAlgorithm::BoundsOk(const Trace<T>& trace, const unsigned int bin1,
                           const unsigned int bin2) {
    if (bin2 >= trace.GetSize()) {
      ostringstream msg;
      msg << " Trace stops at " << trace.GetStop() << " while evaluation requested between " << bin1
          << " and " << bin2;
      ERROR(msg);
      return false;
    }
    if (bin2 < bin1) {
      ostringstream msg;
      msg << "second bin specified can not be smaller than first: bin1 = " << bin1
          << ", bin2 = " << bin2;
      ERROR(msg);
      return false;
    }
    return true;
  }

  template <typename T>
  void
  TraceAlgorithm::CheckBounds(const Trace<T>& trace, const unsigned int bin1,
                              const unsigned int bin2) {
    if (!BoundsOk(trace, bin1, bin2)) throw InvalidTraceBoundException("");
  }

  // The loops below count in size_t up to bin2 + 1: a known trip count, which
  // an unsigned int counting up to bin2 inclusive would not give the compiler.

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::Sum(const Trace<T>& trace, const unsigned int bin1, const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    Accumulator<T> sum = 0;
    for (size_t i = bin1; i < size_t(bin2) + 1; ++i) sum += trace[i];
    return sum;
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::Mean(const Trace<T>& trace, const unsigned int bin1, const unsigned int bin2) {
    return Sum(trace, bin1, bin2) / (double(bin2 - bin1) + 1);
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::Max(const Trace<T>& trace, const unsigned int bin1, const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    return *max_element(trace.Begin() + bin1, trace.Begin() + bin2 + 1);
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::Min(const Trace<T>& trace, const unsigned int bin1, const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    return *min_element(trace.Begin() + bin1, trace.Begin() + bin2 + 1);
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::Centroid(const Trace<T>& trace, const unsigned int bin1,
                           const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    double sum = 0;
    double moment = 0;
    for (size_t i = bin1; i < size_t(bin2) + 1; ++i) {
      const double v = trace[i];
      sum += v;
      moment += (i + 0.5) * v;
    }
    return moment / sum;
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::StandardDeviation(const Trace<T>& trace, const unsigned int bin1,
                                    const unsigned int bin2) {
    const double mean = Mean(trace, bin1, bin2);
    double sum = 0;
    for (size_t i = bin1; i < size_t(bin2) + 1; ++i) {
      const double d = trace[i] - mean;
      sum += d * d;
    }
    return sqrt(sum / (double(bin2 - bin1) + 1));
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::RootMeanSquare(const Trace<T>& trace, const unsigned int bin1,
                                 const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    double sum = 0;
    for (size_t i = bin1; i < size_t(bin2) + 1; ++i) {
      const Accumulator<T> v = trace[i];
      sum += v * v;
    }
    return sqrt(sum / (double(bin2 - bin1) + 1));
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::RMS(const Trace<T>& trace, const unsigned int bin1, const unsigned int bin2) {
    Deprecator::GetInstance().Deprecated("TraceAlgorithm::RMS()", "v2r8",
                                         "use TraceAlgorithm::RootMeanSquare() or "
                                         "TraceAlgorithm::StandardDeviation() depending on what "
                                         "you actually want");
    return StandardDeviation(trace, bin1, bin2);
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::ShapeParameter(const Trace<T>& trace, const unsigned int bin1,
                                 const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    const double shapeParameterTime = 600 * nanosecond;
    // In double, so that a binning of 0 (an infinite quotient) or below
    // compares instead of overflowing the index.
    const double offset = trunc(shapeParameterTime / trace.GetBinning());
    if (!(offset >= 0 && bin1 + offset < bin2)) return 0;
    const unsigned int shapeParameterBin = bin1 + static_cast<unsigned int>(offset);
    const double sumEarly = Sum(trace, bin1, shapeParameterBin);
    const double sumLate = Sum(trace, shapeParameterBin, bin2);
    return sumLate / sumEarly;
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::TimeAtRelativeSignalX(const Trace<T>& trace, const unsigned int bin1,
                                        const unsigned int bin2, const double percent) {
    const double sum = Sum(trace, bin1, bin2);
    if (sum < 0) {
      cerr << "Pmt trace seems wrong, signal negative (" << sum << ")..." << endl;
      return 0;
    }
    const double signal = sum * percent / 100;
    double sumContent = 0;
    double sumContentPrev = 0;
    // 64 bits, so that a window ending on the last possible index still ends
    unsigned long i = bin1;
    for (; i <= bin2; ++i) {
      sumContentPrev = sumContent;
      sumContent += trace[i];
      if (sumContent >= signal) break;
    }
    return ((signal - sumContent) / (sumContent - sumContentPrev) + i + 0.5) * trace.GetBinning();
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::RiseTime(const Trace<T>& trace, const unsigned int bin1,
                           const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    return TimeAtRelativeSignalX(trace, bin1, bin2, 50) -
           TimeAtRelativeSignalX(trace, bin1, bin2, 10);
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::FallTime(const Trace<T>& trace, const unsigned int bin1,
                           const unsigned int bin2) {
    CheckBounds(trace, bin1, bin2);
    return TimeAtRelativeSignalX(trace, bin1, bin2, 90) -
           TimeAtRelativeSignalX(trace, bin1, bin2, 50);
  }

  template <TraceAlgorithmSample T>
  double
  TraceAlgorithm::Median(const Trace<T>& trace, const unsigned int bin1, const unsigned int bin2,
                         const unsigned int sortAlgorithmLimit) {
    CheckBounds(trace, bin1, bin2);
    vector<T> work(trace.Begin() + bin1, trace.Begin() + bin2 + 1);
    if constexpr (is_floating_point_v<T>) {
      // A not-a-number sample is below, above and equal to nothing: no
      // ordering and no split at the mean can place it.
      if (any_of(work.begin(), work.end(), [](const T v) { return isnan(v); })) {
        ostringstream msg;
        msg << "The window from " << bin1 << " to " << bin2
            << " holds a sample that is not a number; it has no median.";
        LogAndThrow<DoesNotComputeException>(msg.str(), "Median");
      }
    }

    // Only the middle elements are needed in order, so a selection serves
    // where a partial sort would.
    if (bin2 - bin1 <= sortAlgorithmLimit) return MedianByRank(work, work.size() * 0.5);
    return MedianBySplits(work);
  }

  // The instances the library holds: int and double traces.
  template double TraceAlgorithm::Sum(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Sum(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Mean(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Mean(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Max(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Max(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Min(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Min(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Centroid(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Centroid(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::StandardDeviation(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::StandardDeviation(const Trace<double>&, unsigned int,
                                                    unsigned int);
  template double TraceAlgorithm::RootMeanSquare(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::RootMeanSquare(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::RMS(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::RMS(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::ShapeParameter(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::ShapeParameter(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::TimeAtRelativeSignalX(const Trace<int>&, unsigned int,
                                                        unsigned int, double);
  template double TraceAlgorithm::TimeAtRelativeSignalX(const Trace<double>&, unsigned int,
                                                        unsigned int, double);
  template double TraceAlgorithm::RiseTime(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::RiseTime(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::FallTime(const Trace<int>&, unsigned int, unsigned int);
  template double TraceAlgorithm::FallTime(const Trace<double>&, unsigned int, unsigned int);
  template double TraceAlgorithm::Median(const Trace<int>&, unsigned int, unsigned int,
                                         unsigned int);
  template double TraceAlgorithm::Median(const Trace<double>&, unsigned int, unsigned int,
                                         unsigned int);

}  // namespace utl
