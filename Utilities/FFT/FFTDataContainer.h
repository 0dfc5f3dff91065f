#ifndef _utl_FFTDataContainer_h_
#define _utl_FFTDataContainer_h_

// A sampled real signal (channel: double samples; station: Vector3D samples)
// held as time series and as frequency spectrum, converted on demand. The
// spectrum is the continuous Fourier transform approximated by a sum: its
// values carry the sample spacing Δt, its bin k is the frequency k·Δf with
// Δf = 1/(n·Δt), and converting there and back restores the samples. An odd
// time series loses its last sample before a transform (with a warning); an
// empty side (a spectrum below 2 bins) empties the other, keeping its binning,
// with a warning; a spacing that is not a positive finite number throws
// OutOfBoundException and changes nothing. Each conversion plans anew.

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/ShadowPtr.h>
#include <utl/TovraException.h>
#include <utl/Trace.h>
#include <utl/fftw++.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace utl {

  // Component access shared by the channel and station forms: a scalar
  // sample is its own single component.
  template <typename T>
  struct FFTSampleComponents {
    static constexpr size_t kNumber = 1;
    static T&
    At(T& value, size_t) {
      return value;
    }
    static const T&
    At(const T& value, size_t) {
      return value;
    }
  };

  template <size_t N, typename T>
  struct FFTSampleComponents<SVector<N, T>> {
    static constexpr size_t kNumber = N;
    static T&
    At(SVector<N, T>& value, const size_t c) {
      return value[c];
    }
    static const T&
    At(const SVector<N, T>& value, const size_t c) {
      return value[c];
    }
  };

  template <template <typename> class C, typename T, typename F>
  class FFTDataContainer {
    static_assert(std::is_same_v<C<T>, Trace<T>> &&
                      ((std::is_same_v<T, double> && std::is_same_v<F, std::complex<double>>) ||
                       (std::is_same_v<T, Vector3D> && std::is_same_v<F, Vector3C>)),
                  "FFTDataContainer supports <Trace, double, std::complex<double>> (channel) and "
                  "<Trace, Vector3D, Vector3C> (station) only");

  public:
    enum eDomain { Time = 0, Frequency = 1, Both = 2 };

    // Empty time series and spectrum, in agreement (Both), Nyquist zone 1.
    FFTDataContainer() = default;

    // The zone (1, 2, ...) of the sampled band [(zone − 1), zone]·fs/2; only
    // the frequencies of bins depend on it. Zone 0 throws OutOfBoundException.
    unsigned int
    GetNyquistZone() const {
      return fNyquistZone;
    }
    void SetNyquistZone(unsigned int zone);

    // In even zones the band is mirrored: bin 0 is the zone's upper edge.
    // Both use the frequency spacing of the current data; a bin or frequency
    // outside the band, or data without a spacing, throws OutOfBoundException.
    double GetFrequencyOfBin(unsigned long bin) const;
    int GetBinOfFrequency(double frequency) const;  // the nearest bin

    // The side to edit: brought up to date first; afterwards the other side
    // counts as stale until it is asked for.
    C<T>& GetTimeSeries();
    C<F>& GetFrequencySpectrum();

    // Brought up to date first when stale (this converts, hence the mutable
    // members); the domain then becomes Both.
    const C<T>& GetConstTimeSeries() const;
    const C<F>& GetConstFrequencySpectrum() const;

    eDomain
    GetUpToDateDomain() const {
      return fUpToDateDomain;
    }

    // Back to an empty time series and spectrum (Both); binnings and zone stay.
    void Clear();

  private:
    void UpdateFrequencySpectrum() const;
    void UpdateTimeSeries() const;

    static const char*
    Kind() {
      return FFTSampleComponents<T>::kNumber == 1 ? "channel" : "station";
    }
    static void CheckSpacing(double spacing, const char* what);
    template <class Plan, typename S, typename D, typename In, typename Out>
    static void TransformEachComponent(Plan& plan, const C<S>& source, double scale, In* in,
                                       Out* out, size_t nOut, C<D>& target);
    void GetBand(double& binning, size_t& bins) const;

    mutable eDomain fUpToDateDomain = Both;
    unsigned int fNyquistZone = 1;
    mutable InitializedShadowPtr<C<T>, ThrowOnZeroDereference> fTimeSeries;
    mutable InitializedShadowPtr<C<F>, ThrowOnZeroDereference> fFrequencySpectrum;
  };

  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainer<C, T, F>::SetNyquistZone(const unsigned int zone) {
    if (!zone)
      LogAndThrow<OutOfBoundException>("The first Nyquist zone is 1; zone 0 does not exist.");
    fNyquistZone = zone;
  }

  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainer<C, T, F>::GetBand(double& binning, size_t& bins) const {
    if (fUpToDateDomain == Time) {
      const size_t n = fTimeSeries->GetSize() / 2 * 2;
      binning = 1 / (n * fTimeSeries->GetBinning());
      bins = n / 2 + 1;
    } else {
      binning = fFrequencySpectrum->GetBinning();
      bins = fFrequencySpectrum->GetSize();
    }
    if (bins < 2 || !(binning > 0) || !std::isfinite(binning))
      LogAndThrow<OutOfBoundException>("No frequency spacing: the data are empty or unsampled.");
  }

  template <template <typename> class C, typename T, typename F>
  double
  FFTDataContainer<C, T, F>::GetFrequencyOfBin(const unsigned long bin) const {
    double binning = 0;
    size_t bins = 0;
    GetBand(binning, bins);
    if (bin >= bins) {
      std::ostringstream message;
      message << "Bin " << bin << " is outside the spectrum of " << bins << " bins.";
      LogAndThrow<OutOfBoundException>(message.str());
    }
    const double halfBand = (bins - 1) * binning;
    return fNyquistZone % 2 ? (fNyquistZone - 1) * halfBand + bin * binning
                            : fNyquistZone * halfBand - bin * binning;
  }

  template <template <typename> class C, typename T, typename F>
  int
  FFTDataContainer<C, T, F>::GetBinOfFrequency(const double frequency) const {
    double binning = 0;
    size_t bins = 0;
    GetBand(binning, bins);
    const double halfBand = (bins - 1) * binning;
    const double offset = fNyquistZone % 2 ? frequency - (fNyquistZone - 1) * halfBand
                                           : fNyquistZone * halfBand - frequency;
    const double bin = std::round(offset / binning);
    if (!(bin >= 0 && bin < bins)) {
      std::ostringstream message;
      message << "Frequency " << frequency << " is outside Nyquist zone " << fNyquistZone << ".";
      LogAndThrow<OutOfBoundException>(message.str());
    }
    return int(bin);
  }

  template <template <typename> class C, typename T, typename F>
  C<T>&
  FFTDataContainer<C, T, F>::GetTimeSeries() {
    if (fUpToDateDomain == Frequency) UpdateTimeSeries();
    fUpToDateDomain = Time;
    return *fTimeSeries;
  }

  template <template <typename> class C, typename T, typename F>
  C<F>&
  FFTDataContainer<C, T, F>::GetFrequencySpectrum() {
    if (fUpToDateDomain == Time) UpdateFrequencySpectrum();
    fUpToDateDomain = Frequency;
    return *fFrequencySpectrum;
  }

  template <template <typename> class C, typename T, typename F>
  const C<T>&
  FFTDataContainer<C, T, F>::GetConstTimeSeries() const {
    if (fUpToDateDomain == Frequency) UpdateTimeSeries();
    return *fTimeSeries;
  }

  template <template <typename> class C, typename T, typename F>
  const C<F>&
  FFTDataContainer<C, T, F>::GetConstFrequencySpectrum() const {
    if (fUpToDateDomain == Time) UpdateFrequencySpectrum();
    return *fFrequencySpectrum;
  }

  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainer<C, T, F>::Clear() {
    fTimeSeries->ClearTrace();
    fFrequencySpectrum->ClearTrace();
    fUpToDateDomain = Both;
  }

  // A spacing of 0 (a default trace) would turn the other side into NaN.
  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainer<C, T, F>::CheckSpacing(const double spacing, const char* const what) {
    if (!(spacing > 0) || !std::isfinite(spacing)) {
      std::ostringstream message;
      message << "Cannot transform the " << Kind() << ' ' << what << " with a sample spacing of "
              << spacing << "; it must be positive and finite.";
      LogAndThrow<OutOfBoundException>(message.str());
    }
  }

  // FFTW counts samples in int.
  inline void
  CheckTransformLength(const size_t n) {
    if (n > size_t(std::numeric_limits<int>::max())) {
      std::ostringstream message;
      message << "Cannot transform " << n << " samples; FFTW takes at most "
              << std::numeric_limits<int>::max() << ".";
      LogAndThrow<OutOfBoundException>(message.str());
    }
  }

  // One plan for all components: each component of the source samples,
  // scaled, goes through the plan into the same component of the target.
  template <template <typename> class C, typename T, typename F>
  template <class Plan, typename S, typename D, typename In, typename Out>
  void
  FFTDataContainer<C, T, F>::TransformEachComponent(Plan& plan, const C<S>& source,
                                                    const double scale, In* const in,
                                                    Out* const out, const size_t nOut,
                                                    C<D>& target) {
    typedef FFTSampleComponents<S> SourceComponents;
    typedef FFTSampleComponents<D> TargetComponents;
    constexpr bool kScalar = SourceComponents::kNumber == 1;
    const size_t nIn = source.GetSize();
    std::vector<D> values(kScalar ? 0 : nOut);
    for (size_t c = 0; c < SourceComponents::kNumber; ++c) {
      for (size_t i = 0; i < nIn; ++i) in[i] = SourceComponents::At(source[i], c) * scale;
      plan.fft(in, out);
      if constexpr (!kScalar)
        for (size_t k = 0; k < nOut; ++k) TargetComponents::At(values[k], c) = out[k];
    }
    if constexpr (kScalar)
      target.Adopt(out, nOut);
    else
      target.Adopt(values.data(), nOut);
  }

  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainer<C, T, F>::UpdateFrequencySpectrum() const {
    C<T>& series = *fTimeSeries;
    size_t n = series.GetSize();
    const double dt = series.GetBinning();
    if (n >= 2) {
      CheckSpacing(dt, "time series");
      CheckTransformLength(n);
    }
    if (n % 2) {
      series.PopBack();
      --n;
      WARNING(std::string("Warning: ") + Kind() +
              " time series with uneven number of samples was clipped by one sample at the end "
              "before FFT!");
    }
    fUpToDateDomain = Both;
    if (!n) {
      WARNING(std::string("Warning: trying to do FFT on empty ") + Kind() + " time series!");
      fFrequencySpectrum->ClearTrace();
      return;
    }

    const size_t nF = n / 2 + 1;
    const std::unique_ptr<double, void (*)(double*)> in(FFTWdouble(n), FFTWdelete<double>);
    const std::unique_ptr<Complex, void (*)(Complex*)> out(FFTWComplex(nF), FFTWdelete<Complex>);
    rcfft1d plan(n, in.get(), out.get());
    TransformEachComponent(plan, series, dt, in.get(), out.get(), nF, *fFrequencySpectrum);
    fFrequencySpectrum->SetBinning((0.5 / dt) / (nF - 1.0));
  }

  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainer<C, T, F>::UpdateTimeSeries() const {
    const C<F>& spectrum = *fFrequencySpectrum;
    const size_t nF = spectrum.GetSize();
    const double df = spectrum.GetBinning();
    if (nF >= 2) {
      CheckSpacing(df, "frequency spectrum");
      CheckTransformLength(2 * nF - 2);
    }
    fUpToDateDomain = Both;
    // One bin would be a transform of length 0.
    if (nF < 2) {
      WARNING(std::string("Warning: trying to do FFT on empty ") + Kind() + " frequency spectrum!");
      fTimeSeries->ClearTrace();
      return;
    }

    const size_t n = 2 * nF - 2;
    const std::unique_ptr<double, void (*)(double*)> out(FFTWdouble(n), FFTWdelete<double>);
    const std::unique_ptr<Complex, void (*)(Complex*)> in(FFTWComplex(nF), FFTWdelete<Complex>);
    crfft1d plan(n, in.get(), out.get());
    TransformEachComponent(plan, spectrum, df, in.get(), out.get(), n, *fTimeSeries);
    fTimeSeries->SetBinning((1.0 / df) / n);
  }

}  // namespace utl

#endif
