// The ideal band pass: full transmission with the phase of a pure delay,
// exp(-2 pi i f tau), for lower cut-off <= f <= upper cut-off (both edges
// included), and 0 outside the band or for a frequency that is not a number.
// Units as for AnalyticFilter; the effective bandwidth is the band's width.
// The band runs from a finite lower cut-off of at least 0 to an upper one not
// below it, which may be infinite (an open band); equal cut-offs pass their
// one frequency. Anything else, a cut-off that is not a number, or a delay
// that is not finite is logged and refused with DoesNotComputeException.
#ifndef _utl_RectangleFilter_h_
#define _utl_RectangleFilter_h_

#include <utl/AnalyticFilter.h>

namespace utl {

  class RectangleFilter : public AnalyticFilter {
  public:
    RectangleFilter(double lowerCutoff, double upperCutoff, double delay);

    std::complex<double> TransmissivityAtFrequency(double frequency) const override;
    double EffectiveBandwidth() const override;
  };

}  // namespace utl

#endif
