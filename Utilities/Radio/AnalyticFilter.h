// A frequency filter given by a formula: a pass band between a lower and an
// upper cut-off frequency, a signal delay, and a complex transmissivity at any
// frequency. Frequencies and the delay are in internal units (hertz = 1e-9, a
// frequency is in inverse nanoseconds; the delay is in nanoseconds). Filters
// are immutable after construction.
#ifndef _utl_AnalyticFilter_h_
#define _utl_AnalyticFilter_h_

#include <complex>

namespace utl {

  class AnalyticFilter {
  public:
    AnalyticFilter(double lowerCutoff, double upperCutoff, double delay);
    virtual ~AnalyticFilter() = default;

    virtual std::complex<double> TransmissivityAtFrequency(double frequency) const = 0;
    virtual double
    UpperCutoffFrequency() const {
      return fUpperCutoff;
    }
    virtual double
    LowerCutoffFrequency() const {
      return fLowerCutoff;
    }
    virtual double EffectiveBandwidth() const = 0;

  protected:
    double fLowerCutoff;
    double fUpperCutoff;
    double fDelay;
  };

}  // namespace utl

#endif
