#ifndef _utl_TraceAlgorithm_h_
#define _utl_TraceAlgorithm_h_

// Window statistics of int and double traces over two inclusive sample indices
// bin1 <= bin2 < size; a bad window is logged and thrown as
// InvalidTraceBoundException. Times are index times binning, Centroid in
// samples; int sums are kept in 64 bits. A negative total gives
// TimeAtRelativeSignalX (so RiseTime, FallTime) 0 and a line on standard error,
// which callers test for. Median throws DoesNotComputeException on a NaN.

#include <utl/TovraException.h>
#include <utl/Trace.h>

#include <concepts>
#include <limits>
#include <string>

namespace utl {

  // The sample types the library builds the statistics for.
  template <typename T>
  concept TraceAlgorithmSample = std::same_as<T, int> || std::same_as<T, double>;

  class InvalidTraceBoundException : public TovraException {
  public:
    explicit InvalidTraceBoundException(const std::string& message) : TovraException(message) {}
    ~InvalidTraceBoundException() noexcept override = default;
    std::string
    GetExceptionName() const override {
      return "Invalid Trace Bound";
    }
  };

  class TraceAlgorithm {
  public:
    template <TraceAlgorithmSample T>
    static double Sum(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    template <TraceAlgorithmSample T>
    static double Mean(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    template <TraceAlgorithmSample T>
    static double Max(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    template <TraceAlgorithmSample T>
    static double Min(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);

    // Σ (i + 0.5) v[i] / Σ v[i] over absolute indices i; a zero total gives
    // infinity or not-a-number.
    template <TraceAlgorithmSample T>
    static double Centroid(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);

    // The population form, divided by the window length.
    template <TraceAlgorithmSample T>
    static double StandardDeviation(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    // sqrt(Σ v² / N), around zero rather than around the mean.
    template <TraceAlgorithmSample T>
    static double RootMeanSquare(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    // Outdated: StandardDeviation under another name. Every call is recorded
    // in the deprecation register, also one whose window is bad.
    template <TraceAlgorithmSample T>
    static double RMS(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);

    // The late part of the signal over the early part, split 600 ns after
    // bin1 (the split sample counts in both); 0 when the window ends before
    // the split or the binning is not positive.
    template <TraceAlgorithmSample T>
    static double ShapeParameter(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);

    // The time at which the running sum from bin1 reaches percent of the
    // window's total, interpolated within the crossing sample. A negative total
    // gives 0 and a line on standard error; a crossing sample of 0 divides by 0.
    template <TraceAlgorithmSample T>
    static double TimeAtRelativeSignalX(const Trace<T>& trace, unsigned int bin1, unsigned int bin2,
                                        double percent);
    // From 10 to 50 percent of the signal.
    template <TraceAlgorithmSample T>
    static double RiseTime(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    // From 50 to 90 percent of the signal.
    template <TraceAlgorithmSample T>
    static double FallTime(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);

    // Windows of at most sortAlgorithmLimit + 1 samples are ordered partially;
    // longer ones are narrowed by repeated splits at the mean, which never sort
    // them. An even window gives the mean of its two middle samples.
    template <TraceAlgorithmSample T>
    static double Median(const Trace<T>& trace, unsigned int bin1, unsigned int bin2,
                         unsigned int sortAlgorithmLimit = kDefaultSortAlgorithmLimit);

    // By default every window takes the ordering path, which measured faster
    // than the splits at every window length.
    static constexpr unsigned int kDefaultSortAlgorithmLimit =
        std::numeric_limits<unsigned int>::max();

  private:
    template <typename T>
    static bool BoundsOk(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
    template <typename T>
    static void CheckBounds(const Trace<T>& trace, unsigned int bin1, unsigned int bin2);
  };

}  // namespace utl

#endif
