// Radio noise as the sum of atmospheric (day or night), man-made (rural or
// urban) and galactic noise, each a noise figure in dB above 290 K tabulated
// over frequency after the curves of CCIR Report 670 and interpolated
// linearly. Outside its rows a table falls linearly to -10000 dB (no noise)
// within one row spacing; the tables span 0 to 10 GHz, and a frequency beyond
// throws OutOfBoundException.
// Exact are each table's first, second and last rows, the frequency of the
// urban table's row before its last (1892 MHz: its padding point above lies at
// 2296 MHz), and the day table's extremes and repeated row (13.33 MHz: 14.35 dB
// kept, 13.37 dB refused with a warning). The rows between are an
// approximation within a few dB of the published curves, not the report's
// digitised values: smooth curves in log f through the exact rows, after the
// ITU-R P.372 median models for galactic and man-made noise, and a monotone
// curve for the atmosphere.
// scripts/make_noise_tables.py generates them; measured curves go there.
#ifndef _utl_NoiseCCIR670_h_
#define _utl_NoiseCCIR670_h_

#include <utl/Noise.h>
#include <utl/TabulatedFunction.h>

namespace utl {

  enum AtmosphereNoise {
    eNoAtmosphereNoise = 0,
    eDayAtmosphereNoise = 1,
    eNightAtmosphereNoise = 2
  };

  enum IndustryNoise { eNoIndustryNoise = 0, eRuralIndustryNoise = 1, eUrbanIndustryNoise = 2 };

  class NoiseCCIR670 : public Noise {
  public:
    // A scenario outside its enumeration throws DoesNotComputeException
    // without logging.
    NoiseCCIR670(AtmosphereNoise AtmoScenario, IndustryNoise IndustryScenario,
                 RandomEngine* parRandomEngine);

    std::complex<double> GetSpectralFieldNoiseAtFrequency(double frequency,
                                                          double bandwidth) const override;

  private:
    // The temperature of a noise figure of 0 dB, in kelvin.
    static constexpr double tempAt0dB = 290.0;
    // The noise figure that stands for no noise.
    static constexpr double noNoisedB = -10000.0;

    // Rows of frequency in Hz and noise figure in dB.
    static const long LengthOfNoiseGalacticTable = 55;
    static const long LengthOfNoiseIndustryRuralTable = 114;
    static const long LengthOfNoiseIndustryUrbanTable = 123;
    static const long LengthOfNoiseAtmosphereDayTable = 163;
    static const long LengthOfNoiseAtmosphereNightTable = 155;
    static const double NoiseGalacticTable[LengthOfNoiseGalacticTable][2];
    static const double NoiseIndustryRuralTable[LengthOfNoiseIndustryRuralTable][2];
    static const double NoiseIndustryUrbanTable[LengthOfNoiseIndustryUrbanTable][2];
    static const double NoiseAtmosphereDayTable[LengthOfNoiseAtmosphereDayTable][2];
    static const double NoiseAtmosphereNightTable[LengthOfNoiseAtmosphereNightTable][2];

    // Fills table from the rows, framed by no-noise points one row spacing
    // outside them and at 0 and 10 GHz.
    static void FillPadded(TabulatedFunction& table, const double (*rows)[2], long length);
    // Only the no-noise points at 0 and 10 GHz.
    static void FillSilent(TabulatedFunction& table);

    // Frequency in internal units against noise figure in dB.
    TabulatedFunction fAtmosphereNoise;
    TabulatedFunction fIndustryNoise;
    TabulatedFunction fGalacticNoise;
  };

}  // namespace utl

#endif
