/*
 * Turns three tabulated noise figures into one random field amplitude. The constructor fills an
 * atmospheric, an industrial and a galactic table, from static rows or as silence. Each later call
 * looks up all three at the frequency, adds them as temperatures and passes the sum, with one
 * random phase, to the base class. The tables stay fixed after construction, so only the engine's
 * state moves between calls.
 */
#include <utl/NoiseCCIR670.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <cmath>

namespace utl {

  namespace {

    // The tables end here, at 10 GHz.
    constexpr double kMaxFrequency = 10.0;

    // Linear interpolation with a boundary tolerance of 0.001.
    constexpr unsigned int kInterpolationOrder = 1;
    constexpr double kBoundaryTolerance = 0.001;

  }  // namespace

  NoiseCCIR670::NoiseCCIR670(const AtmosphereNoise AtmoScenario,
                             const IndustryNoise IndustryScenario,
                             RandomEngine* const parRandomEngine)
      : Noise(parRandomEngine),
        fAtmosphereNoise(kInterpolationOrder, kBoundaryTolerance),
        fIndustryNoise(kInterpolationOrder, kBoundaryTolerance),
        fGalacticNoise(kInterpolationOrder, kBoundaryTolerance) {
    switch (AtmoScenario) {
      case eNoAtmosphereNoise:
        FillSilent(fAtmosphereNoise);
        break;
      case eDayAtmosphereNoise:
        FillPadded(fAtmosphereNoise, NoiseAtmosphereDayTable, LengthOfNoiseAtmosphereDayTable);
        break;
      case eNightAtmosphereNoise:
        FillPadded(fAtmosphereNoise, NoiseAtmosphereNightTable, LengthOfNoiseAtmosphereNightTable);
        break;
      default:
        throw DoesNotComputeException(
            "Requested unkown atmospheric noise profile in NoiseCCIR670 class!");
    }

    switch (IndustryScenario) {
      case eNoIndustryNoise:
        FillSilent(fIndustryNoise);
        break;
      case eRuralIndustryNoise:
        FillPadded(fIndustryNoise, NoiseIndustryRuralTable, LengthOfNoiseIndustryRuralTable);
        break;
      case eUrbanIndustryNoise:
        FillPadded(fIndustryNoise, NoiseIndustryUrbanTable, LengthOfNoiseIndustryUrbanTable);
        break;
      default:
        throw DoesNotComputeException(
            "Requested unkown industry noise profile in NoiseCCIR670 class!");
    }

    // No scenario switches the galactic part off, so it remains when the other two are silent.
    FillPadded(fGalacticNoise, NoiseGalacticTable, LengthOfNoiseGalacticTable);
  }

  // Points go in by ascending frequency: this needs at least two rows, a first frequency larger
  // than the spacing to the second, and an upper padding point below 10 GHz.
  void
  NoiseCCIR670::FillPadded(TabulatedFunction& table, const double (*const rows)[2],
                           const long length) {
    table.PushBack(0, noNoisedB);
    table.PushBack(2 * rows[0][0] * hertz - rows[1][0] * hertz, noNoisedB);
    for (long k = 0; k < length; ++k) table.PushBack(rows[k][0] * hertz, rows[k][1]);
    // Repeats the last row spacing: for the urban rows 2 x 2094 - 1892 = 2296 MHz. Halfway there a
    // 20 dB figure has already fallen to -4990 dB, which adds 0 K.
    table.PushBack(2 * rows[length - 1][0] * hertz - rows[length - 2][0] * hertz, noNoisedB);
    table.PushBack(kMaxFrequency, noNoisedB);
  }

  void
  NoiseCCIR670::FillSilent(TabulatedFunction& table) {
    table.PushBack(0, noNoisedB);
    table.PushBack(kMaxFrequency, noNoisedB);
  }

  std::complex<double>
  NoiseCCIR670::GetSpectralFieldNoiseAtFrequency(const double frequency,
                                                 const double bandwidth) const {
    // Drawn before the lookups, so a frequency the tables refuse has still used up one draw.
    const double u = DrawPhaseFraction();
    // The figures add as temperatures, not in dB: three of 0 dB give 870 K.
    const double atmosphere = fAtmosphereNoise.Y(frequency);
    const double industry = fIndustryNoise.Y(frequency);
    const double galactic = fGalacticNoise.Y(frequency);
    // -10000 dB is 10^-1000, which is 0 in a double.
    const double temperature = tempAt0dB * std::pow(10., atmosphere / 10) +
                               tempAt0dB * std::pow(10., industry / 10) +
                               tempAt0dB * std::pow(10., galactic / 10);
    return WithPhase(SpectralFieldAmplitudeOfNoiseTemperature(temperature, frequency, bandwidth),
                     u);
  }

}  // namespace utl
