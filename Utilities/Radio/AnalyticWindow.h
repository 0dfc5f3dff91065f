// A window function over the bins 0 .. length - 1 of a trace, with the factor
// that restores the mean level of a windowed trace: the trace length over the
// sum of the weights. The factor is computed on the first request and kept
// until the trace length changes; for an empty trace it is not a number (0/0)
// and stays so.
#ifndef _utl_AnalyticWindow_h_
#define _utl_AnalyticWindow_h_

namespace utl {

  class AnalyticWindow {
  public:
    AnalyticWindow(double relativeWidthOnEachSide, long traceLength);
    virtual ~AnalyticWindow() = default;

    // Throws OutOfBoundException for a bin outside [0, trace length).
    virtual double GetWeightAtBin(long bin) const = 0;
    virtual double
    GetRelativeWidth() const {
      return fRelativeWidthOnEachSide;
    }
    virtual long
    GetTraceLength() const {
      return fTraceLength;
    }
    // Also forgets the cached renormalisation factor.
    virtual void SetTraceLength(long traceLength) = 0;
    virtual double GetRenormalizationFactor();

  protected:
    // The width of each flank as a fraction of the trace length.
    double fRelativeWidthOnEachSide;
    // 0 until computed.
    double fRenormalizationFactor;
    long fTraceLength;
  };

}  // namespace utl

#endif
