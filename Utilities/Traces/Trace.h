#ifndef _utl_Trace_h_
#define _utl_Trace_h_

// A sampled signal: equally spaced samples, their spacing (the binning, a time
// in internal units) and start and stop markers (sample indices, never checked
// against the size; the sized constructor and Adopt put stop one past the end).
// Two traces of different sizes are not combined: a warning, and an empty or
// unchanged trace. At out of range throws OutOfBoundException. A trace with a
// value has their arithmetic result type (int trace * 0.5 is a double trace).

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/SVector.h>
#include <utl/TovraException.h>

#include <complex>
#include <cstddef>
#include <functional>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

namespace utl {

  template <typename T>
  class Trace {
  public:
    typedef std::size_t SizeType;
    typedef typename std::vector<T>::iterator Iterator;
    typedef typename std::vector<T>::const_iterator ConstIterator;

    Trace() = default;

    Trace(const SizeType size, const double binning, const T& init = T())
        : fArray(size, init), fBinning(binning), fStop(size) {}

    Trace(const SizeType size, const T* const data, const double binning)
        : fArray(data, data + size), fBinning(binning), fStop(size) {}

    // Replaces the samples by those of cArray, converted to T; start 0, stop
    // size. The binning stays: callers set it afterwards.
    template <typename U>
    void
    Adopt(const U* const cArray, const SizeType size) {
      fArray.resize(size);
      for (SizeType i = 0; i < size; ++i) fArray[i] = cArray[i];
      fStart = 0;
      fStop = size;
    }

    Iterator
    Begin() {
      return fArray.begin();
    }
    Iterator
    End() {
      return fArray.end();
    }
    ConstIterator
    Begin() const {
      return fArray.begin();
    }
    ConstIterator
    End() const {
      return fArray.end();
    }

    // A stop marker on the last sample stays on the last sample.
    void
    PushBack(const T& value) {
      if (fStop == fArray.size() - 1) fStop = fArray.size();
      fArray.push_back(value);
    }

    // A stop marker on the last sample follows it; with the only sample gone
    // it goes to 0. An empty trace stays as it is.
    void
    PopBack() {
      if (fArray.empty()) return;
      if (fStop == fArray.size() - 1) fStop = fArray.size() > 1 ? fArray.size() - 2 : 0;
      fArray.pop_back();
    }

    // Appends like PushBack.
    void
    InsertValue(const T& value) {
      PushBack(value);
    }

    double
    GetBinning() const {
      return fBinning;
    }
    void
    SetBinning(const double binning) {
      fBinning = binning;
    }
    SizeType
    GetStart() const {
      return fStart;
    }
    void
    SetStart(const SizeType start) {
      fStart = start;
    }
    SizeType
    GetStop() const {
      return fStop;
    }
    void
    SetStop(const SizeType stop) {
      fStop = stop;
    }
    SizeType
    GetSize() const {
      return fArray.size();
    }

    // Drops every sample; the markers go to 0, the binning stays.
    void
    ClearTrace() {
      fArray.clear();
      fStart = 0;
      fStop = 0;
    }

    // Sets every sample to value; size, binning and markers stay.
    void
    ResetAll(const T& value = T()) {
      for (auto& s : fArray) s = value;
    }

    T&
    operator[](const SizeType i) {
      return fArray[i];
    }
    const T&
    operator[](const SizeType i) const {
      return fArray[i];
    }

    T&
    At(const SizeType i) {
      return fArray[CheckedIndex(i)];
    }
    const T&
    At(const SizeType i) const {
      return fArray[CheckedIndex(i)];
    }

    void
    Swap(Trace& trace) {
      fArray.swap(trace.fArray);
      std::swap(fBinning, trace.fBinning);
      std::swap(fStart, trace.fStart);
      std::swap(fStop, trace.fStop);
    }

    // Samples, binning and both markers; a not-a-number sample never compares equal.
    bool
    operator==(const Trace& trace) const {
      return fArray == trace.fArray && fBinning == trace.fBinning && fStart == trace.fStart &&
             fStop == trace.fStop;
    }

    bool
    operator!=(const Trace& trace) const {
      return !operator==(trace);
    }

    Trace
    operator-() const {
      Trace result(*this);
      for (auto& s : result.fArray) s = -s;
      return result;
    }

    // Trace with trace: the result has the left operand's binning and markers.
    Trace
    operator+(const Trace& trace) const {
      return Combined(trace, std::plus<>());
    }
    Trace
    operator-(const Trace& trace) const {
      return Combined(trace, std::minus<>());
    }
    Trace
    operator*(const Trace& trace) const {
      return Combined(trace, std::multiplies<>());
    }

    Trace&
    operator+=(const Trace& trace) {
      return Combine(trace, std::plus<>());
    }
    Trace&
    operator-=(const Trace& trace) {
      return Combine(trace, std::minus<>());
    }
    Trace&
    operator*=(const Trace& trace) {
      return Combine(trace, std::multiplies<>());
    }

    Trace&
    operator+=(const T value) {
      for (auto& s : fArray) s += value;
      return *this;
    }

    Trace&
    operator-=(const T value) {
      for (auto& s : fArray) s -= value;
      return *this;
    }

    Trace&
    operator*=(const T value) {
      for (auto& s : fArray) s *= value;
      return *this;
    }

    Trace&
    operator/=(const T value) {
      for (auto& s : fArray) s /= value;
      return *this;
    }

  protected:
    std::vector<T> fArray;
    double fBinning = 0;
    SizeType fStart = 0;
    SizeType fStop = 0;

  private:
    SizeType
    CheckedIndex(const SizeType i) const {
      if (i >= fArray.size()) {
        std::ostringstream msg;
        msg << "Sample " << i << " requested of a trace of " << fArray.size() << " samples.";
        LogAndThrow<OutOfBoundException>(msg.str(), "At");
      }
      return i;
    }

    bool
    SameSize(const Trace& trace, const char* const function) const {
      if (fArray.size() == trace.fArray.size()) return true;
      std::ostringstream msg;
      msg << "Attempting to operate on two traces with different lengths (" << fArray.size()
          << " and " << trace.fArray.size() << ").";
      ErrorLogger::GetInstance().Log(ErrorLogger::eWarning, function, __FILE__, __LINE__, msg);
      return false;
    }

    template <typename Op>
    Trace
    Combined(const Trace& trace, const Op op,
             const char* const function = __builtin_FUNCTION()) const {
      if (!SameSize(trace, function)) return Trace();
      Trace result(*this);
      for (SizeType i = 0; i < fArray.size(); ++i)
        result.fArray[i] = op(fArray[i], trace.fArray[i]);
      return result;
    }

    template <typename Op>
    Trace&
    Combine(const Trace& trace, const Op op, const char* const function = __builtin_FUNCTION()) {
      if (SameSize(trace, function))
        for (SizeType i = 0; i < fArray.size(); ++i) fArray[i] = op(fArray[i], trace.fArray[i]);
      return *this;
    }
  };

  typedef SVector<3, double> Vector3D;
  typedef SVector<3, std::complex<double>> Vector3C;
  typedef Trace<Vector3D> TraceV3D;

  namespace detail {

    template <typename T>
    struct IsTrace : std::false_type {};
    template <typename T>
    struct IsTrace<Trace<T>> : std::true_type {};

    // What a trace of T can be combined with through op as one value.
    template <typename T, typename V, typename Op>
    concept TraceValue = !IsTrace<V>::value && std::is_invocable_v<Op, const T&, const V&> &&
                         std::is_invocable_v<Op, const V&, const T&>;

    // A new trace of f(sample) with the trace's size, binning and markers.
    template <typename T, typename F>
    auto
    MapSamples(const Trace<T>& trace, const F f) {
      typedef std::decay_t<decltype(f(trace[0]))> Sample;
      Trace<Sample> result(trace.GetSize(), trace.GetBinning());
      result.SetStart(trace.GetStart());
      result.SetStop(trace.GetStop());
      for (std::size_t i = 0; i < trace.GetSize(); ++i) result[i] = f(trace[i]);
      return result;
    }

    template <typename T, typename V, typename Op>
    auto
    TraceOpValue(const Trace<T>& trace, const V& value, const Op op) {
      return MapSamples(trace, [&](const T& s) { return op(s, value); });
    }

    template <typename T, typename V, typename Op>
    auto
    ValueOpTrace(const V& value, const Trace<T>& trace, const Op op) {
      return MapSamples(trace, [&](const T& s) { return op(value, s); });
    }

  }  // namespace detail

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::plus<>>
  auto
  operator+(const Trace<T>& trace, const V& value) {
    return detail::TraceOpValue(trace, value, std::plus<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::minus<>>
  auto
  operator-(const Trace<T>& trace, const V& value) {
    return detail::TraceOpValue(trace, value, std::minus<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::multiplies<>>
  auto
  operator*(const Trace<T>& trace, const V& value) {
    return detail::TraceOpValue(trace, value, std::multiplies<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::divides<>>
  auto
  operator/(const Trace<T>& trace, const V& value) {
    return detail::TraceOpValue(trace, value, std::divides<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::plus<>>
  auto
  operator+(const V& value, const Trace<T>& trace) {
    return detail::ValueOpTrace(value, trace, std::plus<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::minus<>>
  auto
  operator-(const V& value, const Trace<T>& trace) {
    return detail::ValueOpTrace(value, trace, std::minus<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::multiplies<>>
  auto
  operator*(const V& value, const Trace<T>& trace) {
    return detail::ValueOpTrace(value, trace, std::multiplies<>());
  }

  template <typename T, typename V>
  requires detail::TraceValue<T, V, std::divides<>>
  auto
  operator/(const V& value, const Trace<T>& trace) {
    return detail::ValueOpTrace(value, trace, std::divides<>());
  }

}  // namespace utl

#endif
