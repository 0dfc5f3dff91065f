#include <utl/HannWindow.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/TovraException.h>

#include <cmath>
#include <sstream>

namespace utl {

  namespace {

    // Whole bin counts from the flank positions have to fit a long, also the
    // sums of two of them that the falling flank forms.
    constexpr double kMaxRise = 0x1p61;

  }  // namespace

  HannWindow::HannWindow(const double relativeWidthOnEachSide, const long traceLength)
      : AnalyticWindow(relativeWidthOnEachSide, traceLength) {
    // Beyond one half the rising flank would end after the falling one begins.
    if (!(0 <= relativeWidthOnEachSide && relativeWidthOnEachSide <= 0.5)) {
      std::ostringstream msg;
      msg << "Relative flank width " << relativeWidthOnEachSide
          << " of a Hann window out of range [0 .. 0.5]: each flank takes that fraction of the "
             "trace, and the two must not overlap.";
      LogAndThrow<OutOfBoundException>(msg.str());
    }
    SetLength(traceLength);
  }

  void
  HannWindow::SetTraceLength(const long traceLength) {
    SetLength(traceLength);
  }

  void
  HannWindow::SetLength(const long traceLength) {
    const double length = traceLength;
    const double rise = length * fRelativeWidthOnEachSide;
    if (!(std::abs(rise) < kMaxRise)) {
      std::ostringstream msg;
      msg << "A relative width of " << fRelativeWidthOnEachSide << " on a trace of " << traceLength
          << " bins gives no finite window flank.";
      LogAndThrow<OutOfBoundException>(msg.str());
    }
    fTraceLength = traceLength;
    fRenormalizationFactor = 0;
    fRise = rise;
    fFall = (1 - fRelativeWidthOnEachSide) * length;
    fWindowSize = 2 * long(fRise);
  }

  double
  HannWindow::GetWeightAtBin(const long bin) const {
    if (bin < 0 || bin >= fTraceLength) throw OutOfBoundException("Bin is outside of trace.");

    const double x = bin;
    const double last = fWindowSize - 1;
    const auto hann = [last](const double y) { return 0.5 * (1 - std::cos(2 * kPi * y / last)); };
    if (x < fRise) return hann(x);
    if (x <= fFall) return 1;
    return hann(double(long(x - fFall + fRise)));
  }

}  // namespace utl
