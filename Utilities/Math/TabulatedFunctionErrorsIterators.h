#ifndef _utl_TabulatedFunctionErrorsIterators_h_
#define _utl_TabulatedFunctionErrorsIterators_h_

// The point value PairErr (x, y and their errors) and the two input iterators
// over the points of a TabulatedFunctionErrors. An iterator walks the four
// arrays in step and yields copies; two iterators are equal only when all four
// positions are.

#include <iterator>
#include <vector>

namespace utl {

  class PairErr {
  public:
    PairErr() = default;
    PairErr(const double x, const double y, const double xErr, const double yErr)
      : fX(x), fY(y), fXErr(xErr), fYErr(yErr) { }

    double X() const { return fX; }
    double Y() const { return fY; }
    double XErr() const { return fXErr; }
    double YErr() const { return fYErr; }

  private:
    double fX = 0;
    double fY = 0;
    double fXErr = 0;
    double fYErr = 0;
  };


  // The mutable and the constant iterator differ only in the array iterator.
  template<class ArrayIt>
  class BasicTabulatedFunctionErrIterator {
  public:
    typedef std::input_iterator_tag iterator_category;
    typedef PairErr value_type;
    typedef long difference_type;
    typedef const PairErr* pointer;
    typedef PairErr reference;

    BasicTabulatedFunctionErrIterator() = default;
    BasicTabulatedFunctionErrIterator(const ArrayIt xIt, const ArrayIt xErrIt, const ArrayIt yIt,
                                      const ArrayIt yErrIt)
      : fXIterator(xIt), fXErrIterator(xErrIt), fYIterator(yIt), fYErrIterator(yErrIt) { }
    // The constant iterator is built from the mutable one.
    template<class OtherIt>
    BasicTabulatedFunctionErrIterator(const BasicTabulatedFunctionErrIterator<OtherIt>& it)
      : fXIterator(it.fXIterator), fXErrIterator(it.fXErrIterator),
        fYIterator(it.fYIterator), fYErrIterator(it.fYErrIterator) { }

    PairErr operator*() const
    { return PairErr(*fXIterator, *fYIterator, *fXErrIterator, *fYErrIterator); }
    const PairErr* operator->() const { fPair = **this; return &fPair; }

    BasicTabulatedFunctionErrIterator& operator++()
    { ++fXIterator; ++fXErrIterator; ++fYIterator; ++fYErrIterator; return *this; }
    BasicTabulatedFunctionErrIterator operator++(int) { auto old = *this; ++*this; return old; }

    bool operator==(const BasicTabulatedFunctionErrIterator& it) const
    {
      return fXIterator == it.fXIterator && fXErrIterator == it.fXErrIterator &&
             fYIterator == it.fYIterator && fYErrIterator == it.fYErrIterator;
    }
    bool operator!=(const BasicTabulatedFunctionErrIterator& it) const { return !operator==(it); }

  private:
    // Filled on demand by operator->, hence mutable.
    mutable PairErr fPair;
    ArrayIt fXIterator;
    ArrayIt fXErrIterator;
    ArrayIt fYIterator;
    ArrayIt fYErrIterator;

    template<class> friend class BasicTabulatedFunctionErrIterator;
  };

  typedef BasicTabulatedFunctionErrIterator<std::vector<double>::iterator>
    TabulatedFunctionErrIterator;
  typedef BasicTabulatedFunctionErrIterator<std::vector<double>::const_iterator>
    ConstTabulatedFunctionErrIterator;

}

#endif
