// Base of the models of the radio noise an antenna receives: for a frequency,
// a random complex spectral electric-field amplitude with a uniform phase and a
// modulus fixed by a noise temperature (kelvin). Frequencies are in internal
// units (hertz = 1e-9). The random engine is the host's and is not owned; each
// amplitude takes one flat draw from it, so a model and its engine are used
// from one thread at a time. Drawing without an engine throws
// NonExistentComponentException.
#ifndef _utl_Noise_h_
#define _utl_Noise_h_

#include <complex>

namespace utl {

  class RandomEngine;

  class Noise {
  public:
    explicit Noise(RandomEngine* parRandomEngine);
    virtual ~Noise() = default;

    virtual std::complex<double> GetSpectralFieldNoiseAtFrequency(double frequency,
                                                                  double bandwidth) const = 0;

  protected:
    // 100 x sqrt(T x kBoltzmann / 2 x kMuZero / kSpeedOfLight), in this order;
    // the frequency and the bandwidth do not enter.
    virtual double SpectralFieldAmplitudeOfNoiseTemperature(double temperature, double frequency,
                                                            double bandwidth) const;

    // The one flat draw in [0, 1) of the engine that fixes an amplitude's phase.
    double DrawPhaseFraction() const;
    // amplitude x exp(2 pi i u)
    static std::complex<double> WithPhase(double amplitude, double u);

    RandomEngine* fRandomEngine;
  };

}  // namespace utl

#endif
