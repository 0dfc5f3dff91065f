#ifndef _utl_SVector_h_
#define _utl_SVector_h_

// Small vector of N components of type T held inline (a Vector3D is three
// doubles, so a trace of them is one contiguous array), with magnitude,
// normalisation and element-wise arithmetic. Combining components of two
// types gives their arithmetic result type: a real with a complex vector is
// complex. The magnitude is real also for complex components. At refuses an
// index outside [0, N) with OutOfBoundException; operator[] is unchecked.

#include <utl/ListAssignmentProxy.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace utl {

  namespace detail {

    template <typename T>
    struct IsComplex : std::false_type {};
    template <typename T>
    struct IsComplex<std::complex<T>> : std::true_type {};

    // The values an SVector can be scaled by: plain numbers, real or complex.
    template <typename T>
    concept Scalar = std::is_arithmetic_v<T> || IsComplex<T>::value;

    template <typename T>
    double
    SquaredMagnitude(const T& value) {
      if constexpr (IsComplex<T>::value)
        return std::norm(value);
      else
        return double(value) * double(value);
    }

  }  // namespace detail

  template <std::size_t N, typename T>
  class SVector {
  public:
    typedef T value_type;
    typedef T* Iterator;
    typedef const T* ConstIterator;

    SVector() : fVector() {}
    SVector(const T& value) { Clear(value); }

    // `v = a, b, c;` fills the components in turn; `v = a;` sets component 0 only.
    ListVectorAssignmentProxy<SVector, 1>
    operator=(const T& value) {
      fVector[0] = value;
      return ListVectorAssignmentProxy<SVector, 1>(*this);
    }

    void
    Clear(const T& value) {
      for (auto& c : fVector) c = value;
    }

    T&
    operator[](const std::size_t i) {
      return fVector[i];
    }
    const T&
    operator[](const std::size_t i) const {
      return fVector[i];
    }

    T&
    At(const int i) {
      return fVector[CheckedIndex(i)];
    }
    const T&
    At(const int i) const {
      return fVector[CheckedIndex(i)];
    }

    static constexpr std::size_t
    GetSize() {
      return N;
    }

    Iterator
    Begin() {
      return fVector;
    }
    Iterator
    End() {
      return fVector + N;
    }
    ConstIterator
    Begin() const {
      return fVector;
    }
    ConstIterator
    End() const {
      return fVector + N;
    }

    double
    GetMag2() const {
      double sum = 0;
      for (const auto& c : fVector) sum += detail::SquaredMagnitude(c);
      return sum;
    }

    double
    GetMag() const {
      return std::sqrt(GetMag2());
    }

    // A zero vector has no direction and is left as it is.
    void
    Normalize() {
      const double mag = GetMag();
      if (mag > 0)
        for (auto& c : fVector) c /= mag;
    }

    SVector
    operator-() const {
      SVector result;
      for (std::size_t i = 0; i < N; ++i) result.fVector[i] = -fVector[i];
      return result;
    }

    template <typename U>
    SVector&
    operator+=(const SVector<N, U>& v) {
      for (std::size_t i = 0; i < N; ++i) fVector[i] += v[i];
      return *this;
    }

    template <typename U>
    SVector&
    operator-=(const SVector<N, U>& v) {
      for (std::size_t i = 0; i < N; ++i) fVector[i] -= v[i];
      return *this;
    }

    template <typename U>
    SVector&
    operator*=(const SVector<N, U>& v) {
      for (std::size_t i = 0; i < N; ++i) fVector[i] *= v[i];
      return *this;
    }

    template <typename U>
    SVector&
    operator/=(const SVector<N, U>& v) {
      for (std::size_t i = 0; i < N; ++i) fVector[i] /= v[i];
      return *this;
    }

    template <detail::Scalar U>
    SVector&
    operator*=(const U& value) {
      for (auto& c : fVector) c *= value;
      return *this;
    }

    template <detail::Scalar U>
    SVector&
    operator/=(const U& value) {
      for (auto& c : fVector) c /= value;
      return *this;
    }

    template <typename U>
    bool
    operator==(const SVector<N, U>& v) const {
      for (std::size_t i = 0; i < N; ++i)
        if (!(fVector[i] == v[i])) return false;
      return true;
    }

    template <typename U>
    bool
    operator!=(const SVector<N, U>& v) const {
      return !operator==(v);
    }

  private:
    static std::size_t
    CheckedIndex(const int i) {
      if (i < 0 || std::size_t(i) >= N)
        LogAndThrow<OutOfBoundException>("Component " + std::to_string(i) +
                                             " requested of a vector of " + std::to_string(N) +
                                             " components.",
                                         "At");
      return i;
    }

    T fVector[N];
  };

  namespace detail {

    template <typename T>
    const T&
    Component(const T& scalar, std::size_t /*i*/) {
      return scalar;
    }

    template <std::size_t N, typename T>
    const T&
    Component(const SVector<N, T>& v, const std::size_t i) {
      return v[i];
    }

    // Component i of the result is op(a[i], b[i]), a scalar standing for a
    // vector of equal components; the component type is what op yields.
    template <std::size_t N, typename A, typename B, typename Op>
    auto
    ElementWise(const A& a, const B& b, const Op op) {
      SVector<N, decltype(op(Component(a, 0), Component(b, 0)))> result;
      for (std::size_t i = 0; i < N; ++i) result[i] = op(Component(a, i), Component(b, i));
      return result;
    }

  }  // namespace detail

  template <std::size_t N, typename T, typename U>
  auto
  operator+(const SVector<N, T>& a, const SVector<N, U>& b) {
    return detail::ElementWise<N>(a, b, std::plus<>());
  }
  template <std::size_t N, typename T, typename U>
  auto
  operator-(const SVector<N, T>& a, const SVector<N, U>& b) {
    return detail::ElementWise<N>(a, b, std::minus<>());
  }
  template <std::size_t N, typename T, typename U>
  auto
  operator*(const SVector<N, T>& a, const SVector<N, U>& b) {
    return detail::ElementWise<N>(a, b, std::multiplies<>());
  }
  template <std::size_t N, typename T, typename U>
  auto
  operator/(const SVector<N, T>& a, const SVector<N, U>& b) {
    return detail::ElementWise<N>(a, b, std::divides<>());
  }

  // A vector with a number: the number combines with every component.
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator+(const SVector<N, T>& a, const U& b) {
    return detail::ElementWise<N>(a, b, std::plus<>());
  }
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator-(const SVector<N, T>& a, const U& b) {
    return detail::ElementWise<N>(a, b, std::minus<>());
  }
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator*(const SVector<N, T>& a, const U& b) {
    return detail::ElementWise<N>(a, b, std::multiplies<>());
  }
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator/(const SVector<N, T>& a, const U& b) {
    return detail::ElementWise<N>(a, b, std::divides<>());
  }

  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator+(const U& a, const SVector<N, T>& b) {
    return detail::ElementWise<N>(a, b, std::plus<>());
  }
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator-(const U& a, const SVector<N, T>& b) {
    return detail::ElementWise<N>(a, b, std::minus<>());
  }
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator*(const U& a, const SVector<N, T>& b) {
    return detail::ElementWise<N>(a, b, std::multiplies<>());
  }
  template <std::size_t N, typename T, detail::Scalar U>
  auto
  operator/(const U& a, const SVector<N, T>& b) {
    return detail::ElementWise<N>(a, b, std::divides<>());
  }

}  // namespace utl

#endif
