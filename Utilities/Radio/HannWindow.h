// A window that is 1 in the middle and has half-Hann flanks at both ends, each
// over the given fraction of the trace length: the rising flank ends at bin
// rise = width x length, the falling one begins at fall = (1 - width) x length,
// and together they are the two halves of a Hann window of 2 x floor(rise) bins.
// For a rise that is not a whole number the falling flank is the rising one
// shifted, not mirrored: the last bin may keep a weight above zero (0.75 for
// width 0.1 on 25 bins), so the trace's end is then not tapered.
// A width outside [0, 1/2] (not a number included), and a length on which the
// width gives no finite flank, are logged and thrown as OutOfBoundException.
#ifndef _utl_HannWindow_h_
#define _utl_HannWindow_h_

#include <utl/AnalyticWindow.h>

namespace utl {

  class HannWindow : public AnalyticWindow {
  public:
    HannWindow(double relativeWidthOnEachSide, long traceLength);

    // Throws OutOfBoundException "Bin is outside of trace." without logging.
    double GetWeightAtBin(long bin) const override;
    void SetTraceLength(long traceLength) override;

  protected:
    // Where the rising flank ends.
    double fRise;
    // Where the falling flank begins.
    double fFall;
    // The length of the Hann window whose halves are the flanks.
    long fWindowSize;

  private:
    // Sets the length and everything that follows from it; the window stays
    // unchanged when the width gives no flank for that length.
    void SetLength(long traceLength);
  };

}  // namespace utl

#endif
