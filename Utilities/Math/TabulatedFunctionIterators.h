#ifndef _utl_TabulatedFunctionIterators_h_
#define _utl_TabulatedFunctionIterators_h_

// The point value Pair and the two input iterators over the points of a
// TabulatedFunction. An iterator walks the x and y arrays in step and yields
// each point as a Pair copy (not a reference into the table); operator-> points
// to the iterator's own copy of the current point.

#include <iterator>
#include <vector>

namespace utl {

  class Pair {
  public:
    Pair() = default;
    Pair(const double x, const double y) : fX(x), fY(y) { }

    double X() const { return fX; }
    double Y() const { return fY; }

  private:
    double fX = 0;
    double fY = 0;
  };


  class ConstTabulatedFunctionIterator;


  class TabulatedFunctionIterator {
  public:
    typedef std::input_iterator_tag iterator_category;
    typedef Pair value_type;
    typedef long difference_type;
    typedef const Pair* pointer;
    typedef Pair reference;
    typedef std::vector<double>::iterator ArrayIterator;

    TabulatedFunctionIterator() = default;
    TabulatedFunctionIterator(const ArrayIterator xIt, const ArrayIterator yIt)
      : fXIterator(xIt), fYIterator(yIt) { }

    Pair operator*() const { return Pair(*fXIterator, *fYIterator); }
    const Pair* operator->() const { fPair = **this; return &fPair; }

    TabulatedFunctionIterator& operator++() { ++fXIterator; ++fYIterator; return *this; }
    TabulatedFunctionIterator operator++(int) { auto old = *this; ++*this; return old; }

    bool operator==(const TabulatedFunctionIterator& it) const
    { return fXIterator == it.fXIterator && fYIterator == it.fYIterator; }
    bool operator!=(const TabulatedFunctionIterator& it) const { return !operator==(it); }

  private:
    // Filled on demand by operator->, hence mutable.
    mutable Pair fPair;
    ArrayIterator fXIterator;
    ArrayIterator fYIterator;

    friend class ConstTabulatedFunctionIterator;
  };


  class ConstTabulatedFunctionIterator {
  public:
    typedef std::input_iterator_tag iterator_category;
    typedef Pair value_type;
    typedef long difference_type;
    typedef const Pair* pointer;
    typedef Pair reference;
    typedef std::vector<double>::const_iterator ArrayConstIterator;

    ConstTabulatedFunctionIterator() = default;
    ConstTabulatedFunctionIterator(const ArrayConstIterator xIt, const ArrayConstIterator yIt)
      : fXIterator(xIt), fYIterator(yIt) { }
    ConstTabulatedFunctionIterator(const TabulatedFunctionIterator& it)
      : fXIterator(it.fXIterator), fYIterator(it.fYIterator) { }

    Pair operator*() const { return Pair(*fXIterator, *fYIterator); }
    const Pair* operator->() const { fPair = **this; return &fPair; }

    ConstTabulatedFunctionIterator& operator++() { ++fXIterator; ++fYIterator; return *this; }
    ConstTabulatedFunctionIterator operator++(int) { auto old = *this; ++*this; return old; }

    bool operator==(const ConstTabulatedFunctionIterator& it) const
    { return fXIterator == it.fXIterator && fYIterator == it.fYIterator; }
    bool operator!=(const ConstTabulatedFunctionIterator& it) const { return !operator==(it); }

  private:
    mutable Pair fPair;
    ArrayConstIterator fXIterator;
    ArrayConstIterator fYIterator;
  };

}

#endif
