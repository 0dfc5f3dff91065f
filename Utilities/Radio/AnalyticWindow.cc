#include <utl/AnalyticWindow.h>

namespace utl {

  AnalyticWindow::AnalyticWindow(const double relativeWidthOnEachSide, const long traceLength)
      : fRelativeWidthOnEachSide(relativeWidthOnEachSide),
        fRenormalizationFactor(0),
        fTraceLength(traceLength) {}

  double
  AnalyticWindow::GetRenormalizationFactor() {
    // A factor that is not a number counts as computed, too.
    if (fRenormalizationFactor != 0) return fRenormalizationFactor;
    // Summed apart from the member, so that a weight that throws leaves no
    // partial sum behind to pass for the factor.
    double sum = 0;
    for (long bin = 0; bin < fTraceLength; ++bin) sum += GetWeightAtBin(bin);
    fRenormalizationFactor = double(fTraceLength) / sum;
    return fRenormalizationFactor;
  }

}  // namespace utl
