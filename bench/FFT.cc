// The FFT wrapper against raw FFTW on the same 4096 real samples, in one run:
// a forward and a normalised inverse transform with plans made once; the
// Hilbert envelope of a container (which plans at every call, as every
// conversion does) against the same envelope written directly on FFTW, with
// plans made at every call and with plans reused, to show what planning costs.

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <utl/FFTDataContainer.h>
#include <utl/FFTDataContainerAlgorithm.h>
#include <utl/Trace.h>
#include <utl/fftw++.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "Fastest.h"

namespace {

  // The benchmark names below spell out 4096 and have to follow a change of this value.
  constexpr unsigned int kN = 4096;
  constexpr double kBinning = 1;

  typedef utl::FFTDataContainer<utl::Trace, double, std::complex<double>> Channel;


  // Passed to Apply by each benchmark here, so that both sides of a comparison run under the same
  // conditions: five repetitions of at least 0.2 s each, with a "min" row added to the library's
  // own statistics.
  void
  Settings(benchmark::internal::Benchmark* const b) {
    b->Repetitions(5)->ComputeStatistics("min", Fastest)->MinTime(0.2);
  }

  // A noisy pulse, as a radio trace holds.
  const std::vector<double>&
  GetSamples() {
    // Built on the first call and shared afterwards, so our code and the references transform
    // identical numbers. The fixed seed repeats them from run to run with the same standard
    // library.
    static const std::vector<double> samples = [] {
      std::mt19937_64 engine(4096);
      std::normal_distribution<double> noise(0, 0.1);
      std::vector<double> x(kN);
      // A Gaussian of width 30 around sample 2000 times a cosine with a period of about 21
      // samples, peak near 1 against noise of 0.1. The literal 2000.0 makes the subtraction a
      // double one; with an unsigned 2000 it would wrap for j below 2000.
      for (unsigned int j = 0; j < kN; ++j)
        x[j] = std::exp(-0.5 * std::pow((j - 2000.0) / 30, 2)) * std::cos(0.3 * j) + noise(engine);
      return x;
    }();
    return samples;
  }

  // Owns the three buffers of a real round trip. Copying is deleted because two objects would free
  // the same pointers.
  struct RealArrays {
    // The member initialisers below run before this body, so fIn already points to kN doubles when
    // the samples are copied.
    RealArrays() { std::copy(GetSamples().begin(), GetSamples().end(), fIn); }
    ~RealArrays() {
      utl::FFTWdelete(fIn);
      utl::FFTWdelete(fSpectrum);
      utl::FFTWdelete(fBack);
    }
    RealArrays(const RealArrays&) = delete;
    RealArrays& operator=(const RealArrays&) = delete;

    double* const fIn = utl::FFTWdouble(kN);
    // The spectrum of real input is Hermitian, so only bins 0 to kN / 2 are stored: 2049 for 4096
    // samples.
    utl::Complex* const fSpectrum = utl::FFTWComplex(kN / 2 + 1);
    double* const fBack = utl::FFTWdouble(kN);
  };

  void
  Ours_RealForwardInverse(benchmark::State& state) {
    RealArrays a;
    utl::rcfft1d forward(kN, a.fIn, a.fSpectrum);
    utl::crfft1d backward(kN, a.fSpectrum, a.fBack);
    for (auto _ : state) {
      forward.fft(a.fIn, a.fSpectrum);
      backward.fftNormalized(a.fSpectrum, a.fBack);
      benchmark::DoNotOptimize(a.fBack[kN / 3]);
    }
  }
  BENCHMARK(Ours_RealForwardInverse)->Name("Ours/RealForwardInverse/4096")->Apply(Settings);

  void
  Ref_RealForwardInverse(benchmark::State& state) {
    RealArrays a;
    // Relies on utl::Complex having the layout of fftw_complex, two doubles with the real part
    // first.
    fftw_complex* const spectrum = reinterpret_cast<fftw_complex*>(a.fSpectrum);
    // FFTW_ESTIMATE plans without touching the arrays. A measuring flag would overwrite fIn, which
    // is already filled.
    const fftw_plan forward = fftw_plan_dft_r2c_1d(kN, a.fIn, spectrum, FFTW_ESTIMATE);
    const fftw_plan backward = fftw_plan_dft_c2r_1d(kN, spectrum, a.fBack, FFTW_ESTIMATE);
    for (auto _ : state) {
      fftw_execute_dft_r2c(forward, a.fIn, spectrum);
      // A complex-to-real transform may destroy its input; the next round's forward transform
      // writes the spectrum afresh.
      fftw_execute_dft_c2r(backward, spectrum, a.fBack);
      // FFTW does not normalise, so forward and backward together multiply by 4096. This loop does
      // the work that fftNormalized includes on our side.
      for (unsigned int j = 0; j < kN; ++j) a.fBack[j] *= 1.0 / kN;
      benchmark::DoNotOptimize(a.fBack[kN / 3]);
    }
    fftw_destroy_plan(forward);
    fftw_destroy_plan(backward);
  }
  BENCHMARK(Ref_RealForwardInverse)->Name("Ref/RealForwardInverse/4096")->Apply(Settings);

  void
  Ours_HilbertEnvelope(benchmark::State& state) {
    Channel channel;
    utl::Trace<double> series(kN, GetSamples().data(), kBinning);
    for (auto _ : state) {
      // Puts the raw samples back, so that no round takes the envelope of an envelope. The copy is
      // timed, as is x = GetSamples() in the references.
      channel.GetTimeSeries() = series;
      utl::FFTDataContainerAlgorithm::HilbertEnvelope(channel);
      benchmark::DoNotOptimize(channel.GetConstTimeSeries()[kN / 3]);
    }
  }
  BENCHMARK(Ours_HilbertEnvelope)->Name("Ours/HilbertEnvelope/4096")->Apply(Settings);

  // The envelope √(x² + h²) with h the Hilbert transform: the spectrum times
  // −i below (n + 1)/2 and +i above, transformed back and scaled by 1/n.
  void
  Envelope(const fftw_plan forward, const fftw_plan backward, fftw_complex* const a,
           fftw_complex* const b, std::vector<double>& x) {
    // x is input and output: it keeps the samples until the last loop, which needs them beside the
    // transform, while a and b are scratch space.
    for (unsigned int j = 0; j < kN; ++j) {
      a[j][0] = x[j];
      a[j][1] = 0;
    }
    fftw_execute_dft(forward, a, b);
    for (unsigned int j = 0; j < kN; ++j) {
      const double re = b[j][0];
      const double im = b[j][1];
      // Integer division gives 2048, so bins 0 to 2047 count as positive and bin 2048 goes with
      // the upper half. For real input bins 0 and 2048 are real, and a factor of ±i sends them
      // into the imaginary part of the result, which is not read.
      const bool positive = j < (kN + 1) / 2;
      // 3 + 4i becomes 4 − 3i in the lower half and −4 + 3i in the upper. Both parts were saved
      // first because b is changed in place.
      b[j][0] = positive ? im : -im;
      b[j][1] = positive ? -re : re;
    }
    fftw_execute_dft(backward, b, a);
    for (unsigned int j = 0; j < kN; ++j) {
      const double h = a[j][0] / kN;
      x[j] = std::sqrt(x[j] * x[j] + h * h);
    }
  }

  void
  Ref_HilbertEnvelope(benchmark::State& state) {
    std::vector<double> x;
    for (auto _ : state) {
      // Restores the samples that Envelope overwrote; after the first round the assignment reuses
      // the storage of x.
      x = GetSamples();
      fftw_complex* const a = fftw_alloc_complex(kN);
      fftw_complex* const b = fftw_alloc_complex(kN);
      // The plans are made for these arrays, so both have to be allocated first. Envelope passes
      // the same pair, as the new-array execute functions need matching alignment and placement.
      const fftw_plan forward = fftw_plan_dft_1d(kN, a, b, FFTW_FORWARD, FFTW_ESTIMATE);
      const fftw_plan backward = fftw_plan_dft_1d(kN, b, a, FFTW_BACKWARD, FFTW_ESTIMATE);
      Envelope(forward, backward, a, b, x);
      fftw_destroy_plan(forward);
      fftw_destroy_plan(backward);
      fftw_free(a);
      fftw_free(b);
      benchmark::DoNotOptimize(x[kN / 3]);
    }
  }
  BENCHMARK(Ref_HilbertEnvelope)->Name("Ref/HilbertEnvelope/4096")->Apply(Settings);

  // Buffers and plans are made once outside the timed loop, so the gap to Ref_HilbertEnvelope is
  // planning plus allocation.
  void
  Ref_HilbertEnvelopeReusedPlan(benchmark::State& state) {
    std::vector<double> x;
    fftw_complex* const a = fftw_alloc_complex(kN);
    fftw_complex* const b = fftw_alloc_complex(kN);
    const fftw_plan forward = fftw_plan_dft_1d(kN, a, b, FFTW_FORWARD, FFTW_ESTIMATE);
    const fftw_plan backward = fftw_plan_dft_1d(kN, b, a, FFTW_BACKWARD, FFTW_ESTIMATE);
    for (auto _ : state) {
      x = GetSamples();
      Envelope(forward, backward, a, b, x);
      benchmark::DoNotOptimize(x[kN / 3]);
    }
    fftw_destroy_plan(forward);
    fftw_destroy_plan(backward);
    fftw_free(a);
    fftw_free(b);
  }
  BENCHMARK(Ref_HilbertEnvelopeReusedPlan)
      ->Name("Ref/HilbertEnvelopeReusedPlan/4096")
      ->Apply(Settings);

}  // namespace

// Supplies main(). The BENCHMARK lines above register their functions during static
// initialisation, before it runs.
BENCHMARK_MAIN();
