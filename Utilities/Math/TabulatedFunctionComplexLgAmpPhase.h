#ifndef _utl_TabulatedFunctionComplexLgAmpPhase_h_
#define _utl_TabulatedFunctionComplexLgAmpPhase_h_

// A complex function of one real variable (a frequency response, say) as a
// table of (x, ComplexLgAmpPhase) points in ascending order of x (Insert and
// FillTable keep the order; PushBack appends unchecked). Y interpolates both
// components linearly, the phase as stored, clamping an x outside the table
// by less than the boundary tolerance times the end interval; further out, or
// not a number, it logs and throws OutOfBoundException. *= multiplies by
// another table on the merged grid of both inside their common range; tables
// of fewer than two points or without a common range are refused the same
// way, before anything changes.

#include <utl/ComplexLgAmpPhase.h>
#include <utl/TabulatedFunctionComplexLgAmpPhaseIterators.h>

#include <vector>

namespace utl {

  class TabulatedFunctionComplexLgAmpPhase {
  public:
    typedef std::vector<double> Array;
    typedef std::vector<ComplexLgAmpPhase> ArrayComplex;
    typedef TabulatedFunctionComplexLgAmpPhaseIterator Iterator;
    typedef ConstTabulatedFunctionComplexLgAmpPhaseIterator ConstIterator;

    explicit TabulatedFunctionComplexLgAmpPhase(double boundaryTolerance = 0.001);
    // The points are sorted by x; arrays of different length throw OutOfBoundException.
    TabulatedFunctionComplexLgAmpPhase(const std::vector<double>& x,
                                       const std::vector<ComplexLgAmpPhase>& y,
                                       double boundaryTolerance = 0.001);
    virtual ~TabulatedFunctionComplexLgAmpPhase() = default;

    unsigned int
    GetNPoints() const {
      return fX.size();
    }
    PairComplexLgAmpPhase
    operator[](const int i) const {
      return PairComplexLgAmpPhase(fX[i], fY[i]);
    }
    void Clear();

    Iterator
    Begin() {
      return Iterator(fX.begin(), fY.begin());
    }
    Iterator
    End() {
      return Iterator(fX.end(), fY.end());
    }
    ConstIterator
    Begin() const {
      return ConstIterator(fX.begin(), fY.begin());
    }
    ConstIterator
    End() const {
      return ConstIterator(fX.end(), fY.end());
    }

    Array::iterator
    XBegin() {
      return fX.begin();
    }
    Array::iterator
    XEnd() {
      return fX.end();
    }
    Array::const_iterator
    XBegin() const {
      return fX.begin();
    }
    Array::const_iterator
    XEnd() const {
      return fX.end();
    }
    ArrayComplex::iterator
    YBegin() {
      return fY.begin();
    }
    ArrayComplex::iterator
    YEnd() {
      return fY.end();
    }
    ArrayComplex::const_iterator
    YBegin() const {
      return fY.begin();
    }
    ArrayComplex::const_iterator
    YEnd() const {
      return fY.end();
    }

    const double&
    XFront() const {
      return fX.front();
    }
    const ComplexLgAmpPhase&
    YFront() const {
      return fY.front();
    }
    const double&
    XBack() const {
      return fX.back();
    }
    const ComplexLgAmpPhase&
    YBack() const {
      return fY.back();
    }
    const double&
    GetX(const unsigned int i) const {
      return fX[i];
    }
    double&
    GetX(const unsigned int i) {
      return fX[i];
    }
    const ComplexLgAmpPhase&
    GetY(const unsigned int i) const {
      return fY[i];
    }
    ComplexLgAmpPhase&
    GetY(const unsigned int i) {
      return fY[i];
    }

    double SumX() const;

    double
    GetBoundaryTolerance() const {
      return fBoundaryTolerance;
    }
    void
    SetBoundaryTolerance(const double tolerance) {
      fBoundaryTolerance = tolerance;
    }

    // Compares the points only, not the boundary tolerance.
    bool
    operator==(const TabulatedFunctionComplexLgAmpPhase& tf) const {
      return fX == tf.fX && fY == tf.fY;
    }
    bool
    operator!=(const TabulatedFunctionComplexLgAmpPhase& tf) const {
      return !operator==(tf);
    }

    // Appends without an order check; an x equal to the last one is refused
    // with a warning.
    void PushBack(double x, const ComplexLgAmpPhase& y);
    // Inserts before every point of an x not less than x; returns the new point.
    Iterator Insert(double x, const ComplexLgAmpPhase& y);

    // The point of exactly this x (the first of equal ones), else End().
    ConstIterator FindX(double x) const;
    // The first point of exactly this value, else End().
    ConstIterator FindY(const ComplexLgAmpPhase& y) const;

    // first x <= x <= last x; false for an empty table.
    bool IsInValidRange(double x) const;

    ComplexLgAmpPhase Y(double x) const;

    // This table times rhs on the abscissae of both inside their common
    // range, near-coincident ones (within 1e-6, absolutely or relatively)
    // merged, and the upper end of the range.
    TabulatedFunctionComplexLgAmpPhase& operator*=(const TabulatedFunctionComplexLgAmpPhase& rhs);

    // Raises every value to power.
    void Pow(double power);

  protected:
    // Replaces the content and sorts it by x (stable for equal x).
    void FillTable(const Array& xValues, const ArrayComplex& yValues);

    double fBoundaryTolerance = 0.001;
    Array fX;
    ArrayComplex fY;
  };

}  // namespace utl

#endif
