// Radio noise of one constant noise temperature (kelvin) at all frequencies:
// every amplitude has the same modulus and a phase of 2 pi times one flat draw
// of the engine. A temperature that is negative or not finite gives no
// amplitude and is refused at construction with DoesNotComputeException.
#ifndef _utl_NoiseWhite_h_
#define _utl_NoiseWhite_h_

#include <utl/Noise.h>

namespace utl {

  class NoiseWhite : public Noise {
  public:
    NoiseWhite(double parTemperature, RandomEngine* parRandomEngine);

    std::complex<double> GetSpectralFieldNoiseAtFrequency(double frequency,
                                                          double bandwidth) const override;

  private:
    double fNoiseTemperature;
  };

}  // namespace utl

#endif
