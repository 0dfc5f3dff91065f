#ifndef _RoadSteps_h_
#define _RoadSteps_h_

// The later steps of the typical road, one function per thing shown: a radio
// pulse in the noise of its band through the signal chain, a noise spectrum, a
// spline through a table, a few special functions, the signature of a table, a
// particle from the registry and the deprecation report. Quantities print in
// the configured display units.

namespace utl {
  class Branch;
  class Noise;
  class TabulatedFunction;
  class UnitsConfig;
}  // namespace utl

// Signal chain (SignalRoad.cc)
void ShowPulseThroughTheSignalChain(const utl::Branch& radio, const utl::UnitsConfig& units,
                                    const utl::Noise& noise);
void ShowNoiseSpectrum(const utl::Branch& radio, const utl::UnitsConfig& units,
                       const utl::Noise& noise);
void ShowDeprecationReport();

// Numerics (NumericsRoad.cc)
void ShowSplineThroughTable(const utl::TabulatedFunction& table, const utl::UnitsConfig& units);
void ShowSpecialFunctions();
void ShowTableSignature(const utl::TabulatedFunction& table);

// Particles (ParticleRoad.cc)
void ShowParticleFromRegistry(double kineticEnergy, double zenith, const utl::UnitsConfig& units);

#endif
