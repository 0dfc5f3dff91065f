#include <utl/Branch.h>
#include <utl/ConfigUtils.h>
#include <utl/Deprecator.h>
#include <utl/FFTDataContainer.h>
#include <utl/FFTDataContainerAlgorithm.h>
#include <utl/HannWindow.h>
#include <utl/MathConstants.h>
#include <utl/NoiseCCIR670.h>
#include <utl/RectangleFilter.h>
#include <utl/TovraUnits.h>
#include <utl/Trace.h>
#include <utl/TraceAlgorithm.h>
#include <utl/UnitsConfig.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iostream>
#include <vector>

#include "RoadSteps.h"

using namespace utl;

namespace {

  typedef FFTDataContainer<Trace, double, std::complex<double>> ChannelContainer;

  // A Gaussian pulse of the given width at the given time on an empty trace.
  Trace<double>
  SampledPulse(const unsigned int samples, const double spacing, const double time,
               const double width) {
    Trace<double> pulse(samples, spacing);
    for (unsigned int i = 0; i < samples; ++i) {
      const double t = (i * spacing - time) / width;
      pulse[i] = std::exp(-0.5 * t * t);
    }
    return pulse;
  }

  void
  ApplyFilter(ChannelContainer& channel, const AnalyticFilter& filter) {
    Trace<std::complex<double>>& spectrum = channel.GetFrequencySpectrum();
    for (unsigned int k = 0; k < spectrum.GetSize(); ++k)
      spectrum[k] *= filter.TransmissivityAtFrequency(channel.GetFrequencyOfBin(k));
  }

  void
  ApplyWindow(Trace<double>& trace, AnalyticWindow& window) {
    for (unsigned int i = 0; i < trace.GetSize(); ++i) trace[i] *= window.GetWeightAtBin(i);
  }

}  // namespace

void
ShowPulseThroughTheSignalChain(const Branch& radio, const UnitsConfig& units) {
  double spacing = 0, pulseTime = 0, pulseWidth = 0, lower = 0, upper = 0, taper = 0;
  unsigned int samples = 0;
  radio.GetChild("samplingPeriod").GetData(spacing);
  radio.GetChild("samples").GetData(samples);
  radio.GetChild("pulseTime").GetData(pulseTime);
  radio.GetChild("pulseWidth").GetData(pulseWidth);
  radio.GetChild("lowerCutoff").GetData(lower);
  radio.GetChild("upperCutoff").GetData(upper);
  radio.GetChild("windowFlank").GetData(taper);

  ChannelContainer channel;
  channel.GetTimeSeries() = SampledPulse(samples, spacing, pulseTime, pulseWidth);
  ApplyFilter(channel, RectangleFilter(lower, upper, 0));
  HannWindow window(taper, samples);
  ApplyWindow(channel.GetTimeSeries(), window);
  FFTDataContainerAlgorithm::HilbertEnvelope(channel);

  const Trace<double>& envelope = channel.GetConstTimeSeries();
  const auto peak = std::max_element(envelope.Begin(), envelope.End());
  const double peakTime = (peak - envelope.Begin()) * envelope.GetBinning();
  const double f = units.GetFrequencyUnit();
  std::cout << "== a pulse through a " << lower / f << "-" << upper / f << ' '
            << units.GetFrequencyName() << " band pass, a Hann window and the Hilbert envelope ==\n"
            << "  envelope peak at " << peakTime / units.GetTimeUnit() << ' ' << units.GetTimeName()
            << ", amplitude " << *peak << " of the unfiltered pulse's 1\n";
}

void
ShowNoiseSpectrum(const Branch& radio, const UnitsConfig& units, RandomEngine& engine) {
  std::vector<double> frequencies;
  double bandwidth = 0;
  radio.GetChild("noiseFrequencies").GetData(frequencies);
  radio.GetChild("noiseBandwidth").GetData(bandwidth);

  const double f = units.GetFrequencyUnit();
  const double fieldUnit = micro * volt / meter / MHz;
  std::cout << "== radio noise by day in a rural area, " << bandwidth / f << ' '
            << units.GetFrequencyName() << " bands ==" << std::endl;
  // the day table refuses its one repeated frequency with a warning
  const NoiseCCIR670 noise(eDayAtmosphereNoise, eRuralIndustryNoise, &engine);
  for (const double frequency : frequencies)
    std::cout << "  " << frequency / f << ' ' << units.GetFrequencyName() << ": |E| = "
              << std::abs(noise.GetSpectralFieldNoiseAtFrequency(frequency, bandwidth)) / fieldUnit
              << " uV/m/MHz\n";
}

void
ShowDeprecationReport() {
  // RMS is kept for old callers and counts every use of it.
  std::cout << "== outdated interfaces used so far ==" << std::endl;
  const Trace<double> baseline(100, 1 * ns, 0.5);
  TraceAlgorithm::RMS(baseline, 0, baseline.GetSize() - 1);
  std::cout << Deprecator::GetInstance().GetReport() << '\n';
}
