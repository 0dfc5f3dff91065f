#ifndef _utl_TabulatedFunctionComplexLgAmpPhaseIterators_h_
#define _utl_TabulatedFunctionComplexLgAmpPhaseIterators_h_

// The point value PairComplexLgAmpPhase and the two input iterators over the
// points of a TabulatedFunctionComplexLgAmpPhase. An iterator walks the x and
// value arrays in step and yields each point as a copy, not a reference into
// the table; operator-> points to the iterator's own copy of the current point.

#include <utl/ComplexLgAmpPhase.h>

#include <iterator>
#include <type_traits>
#include <vector>

namespace utl {

  class PairComplexLgAmpPhase {
  public:
    PairComplexLgAmpPhase() = default;
    PairComplexLgAmpPhase(const double x, const ComplexLgAmpPhase& y) : fX(x), fY(y) {}

    double
    X() const {
      return fX;
    }
    const ComplexLgAmpPhase&
    Y() const {
      return fY;
    }

  private:
    double fX = 0;
    ComplexLgAmpPhase fY;
  };

  namespace detail {

    // One iterator for both constnesses: XIterator and YIterator are the
    // arrays' iterators, mutable or constant.
    template <class XIterator, class YIterator>
    class PairComplexLgAmpPhaseIterator {
    public:
      typedef std::input_iterator_tag iterator_category;
      typedef PairComplexLgAmpPhase value_type;
      typedef long difference_type;
      typedef const PairComplexLgAmpPhase* pointer;
      typedef PairComplexLgAmpPhase reference;

      PairComplexLgAmpPhaseIterator() = default;
      PairComplexLgAmpPhaseIterator(const XIterator xIt, const YIterator yIt)
          : fXIterator(xIt), fYIterator(yIt) {}
      // From the mutable to the constant iterator.
      template <class X, class Y>
      requires std::is_convertible_v<X, XIterator> && std::is_convertible_v<Y, YIterator>
      PairComplexLgAmpPhaseIterator(const PairComplexLgAmpPhaseIterator<X, Y>& it)
          : fXIterator(it.fXIterator), fYIterator(it.fYIterator) {}

      PairComplexLgAmpPhase
      operator*() const {
        return PairComplexLgAmpPhase(*fXIterator, *fYIterator);
      }
      const PairComplexLgAmpPhase*
      operator->() const {
        fPair = **this;
        return &fPair;
      }

      PairComplexLgAmpPhaseIterator&
      operator++() {
        ++fXIterator;
        ++fYIterator;
        return *this;
      }
      PairComplexLgAmpPhaseIterator
      operator++(int) {
        auto old = *this;
        ++*this;
        return old;
      }

      bool
      operator==(const PairComplexLgAmpPhaseIterator& it) const {
        return fXIterator == it.fXIterator && fYIterator == it.fYIterator;
      }
      bool
      operator!=(const PairComplexLgAmpPhaseIterator& it) const {
        return !operator==(it);
      }

    private:
      // Filled on demand by operator->, hence mutable.
      mutable PairComplexLgAmpPhase fPair;
      XIterator fXIterator;
      YIterator fYIterator;

      template <class X, class Y>
      friend class PairComplexLgAmpPhaseIterator;
    };

  }  // namespace detail

  typedef detail::PairComplexLgAmpPhaseIterator<std::vector<double>::iterator,
                                                std::vector<ComplexLgAmpPhase>::iterator>
      TabulatedFunctionComplexLgAmpPhaseIterator;
  typedef detail::PairComplexLgAmpPhaseIterator<std::vector<double>::const_iterator,
                                                std::vector<ComplexLgAmpPhase>::const_iterator>
      ConstTabulatedFunctionComplexLgAmpPhaseIterator;

}  // namespace utl

#endif
