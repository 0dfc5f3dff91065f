/*
 * Sends a Gaussian pulse through a band pass, adds noise of the same band, applies a window and
 * finds the peak of the envelope; it also prints a noise spectrum and the report on outdated
 * interfaces. The steps work on containers that hold a trace and its spectrum: a step writes one
 * side, and the next reads the other with that change carried over. Settings come from the radio
 * branch in internal units and are divided by display units when printed.
 */
#include <utl/Branch.h>
#include <utl/ConfigUtils.h>
#include <utl/Deprecator.h>
#include <utl/FFTDataContainer.h>
#include <utl/FFTDataContainerAlgorithm.h>
#include <utl/HannWindow.h>
#include <utl/MathConstants.h>
#include <utl/Noise.h>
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
      // The distance from the pulse centre in widths: the sample at the centre is 1, and one width
      // away it is exp(-0.5), about 0.61.
      const double t = (i * spacing - time) / width;
      pulse[i] = std::exp(-0.5 * t * t);
    }
    return pulse;
  }

  void
  ApplyFilter(ChannelContainer& channel, const AnalyticFilter& filter) {
    // A reference into the container, so scaling the bins changes the channel itself, and the time
    // series read afterwards is the filtered one.
    Trace<std::complex<double>>& spectrum = channel.GetFrequencySpectrum();
    for (unsigned int k = 0; k < spectrum.GetSize(); ++k)
      spectrum[k] *= filter.TransmissivityAtFrequency(channel.GetFrequencyOfBin(k));
  }

  // The noise of the band on the container's sampling, as Noise.h derives it:
  // each bin the amplitude density over the square root of the bin width, so
  // that the noise's RMS depends on the band alone, not on the trace.
  void
  AddBandNoise(ChannelContainer& channel, const AnalyticFilter& band, const Noise& noise) {
    Trace<std::complex<double>>& spectrum = channel.GetFrequencySpectrum();
    const double binWidth = spectrum.GetBinning();
    // bins 0 and n/2 stay as they are: a real trace keeps only their real parts
    for (unsigned int k = 1; k + 1 < spectrum.GetSize(); ++k) {
      // For 1024 samples the loop covers bins 1 to 511. Writing its bound as k + 1 < size also
      // keeps an empty spectrum from wrapping the unsigned size around.
      const double f = channel.GetFrequencyOfBin(k);
      // The band's factor shapes the noise here, so noise added this way needs no further pass
      // through the filter.
      spectrum[k] += band.TransmissivityAtFrequency(f) *
                     noise.GetSpectralFieldNoiseAtFrequency(f, binWidth) / std::sqrt(binWidth);
    }
  }

  void
  ApplyWindow(Trace<double>& trace, AnalyticWindow& window) {
    for (unsigned int i = 0; i < trace.GetSize(); ++i) trace[i] *= window.GetWeightAtBin(i);
  }

}  // namespace

void
ShowPulseThroughTheSignalChain(const Branch& radio, const UnitsConfig& units, const Noise& noise) {
  double spacing = 0, pulseTime = 0, pulseWidth = 0, lower = 0, upper = 0, taper = 0;
  unsigned int samples = 0;
  radio.GetChild("samplingPeriod").GetData(spacing);
  radio.GetChild("samples").GetData(samples);
  radio.GetChild("pulseTime").GetData(pulseTime);
  radio.GetChild("pulseWidth").GetData(pulseWidth);
  radio.GetChild("lowerCutoff").GetData(lower);
  radio.GetChild("upperCutoff").GetData(upper);
  radio.GetChild("windowFlank").GetData(taper);

  const RectangleFilter band(lower, upper, 0);
  // The noise gets a container of its own, starting from an empty trace, so that its RMS can be
  // taken without the pulse.
  ChannelContainer noisy;
  noisy.GetTimeSeries() = Trace<double>(samples, spacing);
  AddBandNoise(noisy, band, noise);
  const Trace<double>& bandNoise = noisy.GetConstTimeSeries();
  // The last index is inclusive. samples must be at least 1, since the unsigned size - 1 would
  // wrap around for an empty trace.
  const double noiseRMS = TraceAlgorithm::RootMeanSquare(bandNoise, 0, bandNoise.GetSize() - 1);

  ChannelContainer channel;
  channel.GetTimeSeries() = SampledPulse(samples, spacing, pulseTime, pulseWidth);
  // Only the pulse is filtered, before the noise is added, because the noise already carries the
  // band's factor.
  ApplyFilter(channel, band);
  Trace<double>& series = channel.GetTimeSeries();
  // Both traces were made with the same samples and spacing, so index i is the same time in each.
  for (unsigned int i = 0; i < series.GetSize(); ++i) series[i] += bandNoise[i];
  HannWindow window(taper, samples);
  // The window acts before the envelope is taken, so the flanks are already tapered when the
  // transform sees the trace. It was built for the same number of samples as the trace.
  ApplyWindow(series, window);
  FFTDataContainerAlgorithm::HilbertEnvelope(channel);

  // HilbertEnvelope worked on the channel in place, so its time series is now the envelope and no
  // longer the signed pulse.
  const Trace<double>& envelope = channel.GetConstTimeSeries();
  const auto peak = std::max_element(envelope.Begin(), envelope.End());
  // Index times sample spacing: a peak at index 300 with a spacing of 2 ns lies at 600 ns. Of
  // equal maxima the first one counts.
  const double peakTime = (peak - envelope.Begin()) * envelope.GetBinning();
  const double f = units.GetFrequencyUnit();
  const double fieldUnit = volt / meter;
  std::cout << "== a pulse of 1 V/m through a " << lower / f << "-" << upper / f << ' '
            << units.GetFrequencyName()
            << " band pass with the band's noise, a Hann window and the Hilbert envelope ==\n"
            << "  noise in the band: RMS " << noiseRMS / (milli * fieldUnit) << " mV/m\n"
            << "  envelope peak at " << peakTime / units.GetTimeUnit() << ' ' << units.GetTimeName()
            << ", amplitude " << *peak / fieldUnit << " V/m\n";
}

void
ShowNoiseSpectrum(const Branch& radio, const UnitsConfig& units, const Noise& noise) {
  std::vector<double> frequencies;
  double bandwidth = 0;
  radio.GetChild("noiseFrequencies").GetData(frequencies);
  radio.GetChild("noiseBandwidth").GetData(bandwidth);

  const double f = units.GetFrequencyUnit();
  // an amplitude spectral density: a field per square root of a frequency
  const double densityUnit = micro * volt / meter / std::sqrt(MHz);
  std::cout << "== radio noise by day in a rural area, " << bandwidth / f << ' '
            << units.GetFrequencyName() << " bands ==" << std::endl;
  // The noise value is complex, so its magnitude is printed. Each frequency is evaluated with the
  // same bandwidth.
  for (const double frequency : frequencies)
    std::cout << "  " << frequency / f << ' ' << units.GetFrequencyName() << ": |E| = "
              << std::abs(noise.GetSpectralFieldNoiseAtFrequency(frequency, bandwidth)) /
                     densityUnit
              << " uV/m/sqrt(MHz)\n";
}

void
ShowDeprecationReport() {
  // RMS is kept for old callers and counts every use of it.
  std::cout << "== outdated interfaces used so far ==" << std::endl;
  const Trace<double> baseline(100, 1 * ns, 0.5);
  // The result is dropped on purpose: the call is there to be counted, and it has to come before
  // the report is fetched.
  TraceAlgorithm::RMS(baseline, 0, baseline.GetSize() - 1);
  std::cout << Deprecator::GetInstance().GetReport() << '\n';
}
