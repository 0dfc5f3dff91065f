#ifndef _utl_FFTDataContainerAlgorithm_h_
#define _utl_FFTDataContainerAlgorithm_h_

// The Hilbert transform and the Hilbert envelope of a container's time
// series, in place, per component: the transform turns cos(2πfj) into
// sin(2πfj) for 0 < f < 1/2 (even and odd lengths alike) and a constant into
// 0; the envelope is √(x² + h²). Both leave the container in domain Time. An
// empty series logs a warning and is left as it is.

#include <utl/ErrorLogger.h>
#include <utl/FFTDataContainer.h>
#include <utl/TypeId.h>
#include <utl/fftw++.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace utl {

  class FFTDataContainerAlgorithm {
  public:
    template <template <typename> class C, typename T, typename F>
    static void HilbertTransform(FFTDataContainer<C, T, F>& container);

    template <template <typename> class C, typename T, typename F>
    static void HilbertEnvelope(FFTDataContainer<C, T, F>& container);

  private:
    // Replaces each component of every sample by combine(sample, its Hilbert
    // transform); false (with the warning) when the series is empty.
    template <template <typename> class C, typename T, class Combine>
    static bool Transform(C<T>& series, const std::string& function, Combine combine);

    // The function field of the log lines: the container's template
    // arguments as the demangler writes them.
    template <template <typename> class C, typename T, typename F>
    static const std::string&
    FunctionName() {
      static const std::string name = [] {
        const std::string container = TypeId::GetObjectName<FFTDataContainer<C, T, F>>();
        return "HilbertTransform" + container.substr(container.find('<'));
      }();
      return name;
    }
  };

  template <template <typename> class C, typename T, class Combine>
  bool
  FFTDataContainerAlgorithm::Transform(C<T>& series, const std::string& function,
                                       const Combine combine) {
    typedef FFTSampleComponents<T> Components;
    const size_t n = series.GetSize();
    if (!n) {
      ErrorLogger::GetInstance().Log(ErrorLogger::eWarning, function, __FILE__, __LINE__,
                                     Components::kNumber == 1
                                         ? "Warning: trying to do a Hilbert transform on an empty "
                                           "time series!"
                                         : "Warning: trying to do a Hilbert envelope on an empty "
                                           "time series!");
      return false;
    }
    CheckTransformLength(n);

    // Both arrays are written before they are read, so they need no zeros.
    const auto allocate = [n] { return reinterpret_cast<Complex*>(FFTWdouble(2 * n)); };
    const std::unique_ptr<Complex, void (*)(Complex*)> a(allocate(), FFTWdelete<Complex>);
    const std::unique_ptr<Complex, void (*)(Complex*)> b(allocate(), FFTWdelete<Complex>);
    fft1d forward(n, -1, a.get(), b.get());
    fft1d backward(n, +1, b.get(), a.get());
    // Below (n + 1)/2 lie bin 0 and the positive frequencies, for odd n the
    // highest one included; above them the negative frequencies.
    const size_t positive = (n + 1) / 2;
    const double length = double(n);
    Complex* const x = a.get();
    Complex* const X = b.get();
    for (size_t c = 0; c < Components::kNumber; ++c) {
      for (size_t j = 0; j < n; ++j) x[j] = Components::At(series[j], c);
      forward.fft(x, X);
      for (size_t j = 0; j < positive; ++j) X[j] = Complex(X[j].imag(), -X[j].real());
      for (size_t j = positive; j < n; ++j) X[j] = Complex(-X[j].imag(), X[j].real());
      backward.fft(X, x);
      for (size_t j = 0; j < n; ++j) combine(Components::At(series[j], c), x[j].real() / length);
    }
    return true;
  }

  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainerAlgorithm::HilbertTransform(FFTDataContainer<C, T, F>& container) {
    Transform(container.GetTimeSeries(), FunctionName<C, T, F>(),
              [](double& sample, const double hilbert) { sample = hilbert; });
  }

  // From one Hilbert transform of the series itself: the same numbers as
  // transforming a copy of the container, without the copy.
  template <template <typename> class C, typename T, typename F>
  void
  FFTDataContainerAlgorithm::HilbertEnvelope(FFTDataContainer<C, T, F>& container) {
    Transform(container.GetTimeSeries(), FunctionName<C, T, F>(),
              [](double& sample, const double hilbert) {
                sample = std::sqrt(sample * sample + hilbert * hilbert);
              });
  }

}  // namespace utl

#endif
