// Base of the models of the radio noise an antenna receives: for a frequency,
// a random complex spectral electric-field amplitude with a uniform phase and a
// modulus fixed by a noise temperature (kelvin). Frequencies are in internal
// units (hertz = 1e-9). The random engine is the host's and is not owned; each
// amplitude takes one flat draw from it, so a model and its engine are used
// from one thread at a time. Drawing without an engine throws
// NonExistentComponentException.
//
// The modulus A = 100 sqrt(kB T/2 mu0/c) is an amplitude spectral density:
// A² is the field's two-sided power spectral density (kB T/2 is the thermal
// power per unit frequency on either side of zero), hence independent of any
// bandwidth. The formula holds no frequency: its dimension is field x
// time^(3/2), not field x time^(1/2), so A means this only in internal units,
// (V/m)/sqrt(GHz). (Nor is it the radiation law's field of a sky at T, which
// rises as f sqrt(T).)
//
// Filling an FFTDataContainer's spectrum. Bin k there is the Fourier integral
// over the trace, X_k = dt sum_j x_j exp(-2 pi i f_k t_j), with f_k = k df and
// df = 1/(n dt); stationary noise of two-sided density A² has <|X_k|²> = A²/df.
// So every bin with 0 < f_k < 1/(2 dt) gets
//   X_k = H(f_k) GetSpectralFieldNoiseAtFrequency(f_k, df) / sqrt(df),
// H being the band's transmissivity. Back in time the mean square over the
// trace is 2 df sum_k |H A|² exactly (Parseval; the phases are independent, so
// it is also that of every sample on average): for a white model in a band of
// N bins 2 A² N df, which tends to 2 A² B, so the band RMS is
// A sqrt(2 B) = 100 sqrt(kB T B mu0/c) for any trace length and spacing. Bins 0
// and n/2 are left out: a real trace keeps only their real parts.
#ifndef _utl_Noise_h_
#define _utl_Noise_h_

#include <complex>

namespace utl {

  class RandomEngine;

  class Noise {
  public:
    explicit Noise(RandomEngine* parRandomEngine);
    virtual ~Noise() = default;

    // A exp(2 pi i u) at the frequency; no model reads the bandwidth (a bin
    // width df, when filling a spectrum).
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
