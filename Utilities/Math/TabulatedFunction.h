#ifndef _utl_TabulatedFunction_h_
#define _utl_TabulatedFunction_h_

// One-dimensional lookup table of (x, y) points of doubles in ascending order
// of x (Insert and FillTable keep the order; PushBack appends unchecked), read
// by linear or polynomial (Newton, degree at most 10) interpolation. An abscissa
// outside the table by less than the boundary tolerance times the end interval
// is clamped to that end by the linear path; anything further out, or not a
// number, is logged and thrown as OutOfBoundException. Whatever order the
// points are in, evaluation never reads outside the arrays. Units are the
// caller's: the table stores plain numbers.

#include <utl/TabulatedFunctionIterators.h>

#include <cstddef>
#include <vector>

namespace utl {

  class TabulatedFunction {
  public:
    typedef std::vector<double> Array;
    typedef Array::iterator ArrayIterator;
    typedef Array::const_iterator ArrayConstIterator;
    typedef Array::reverse_iterator ArrayReverseIterator;
    typedef Array::const_reverse_iterator ArrayConstReverseIterator;
    typedef const double& ArrayConstReference;
    typedef TabulatedFunctionIterator Iterator;
    typedef ConstTabulatedFunctionIterator ConstIterator;

    TabulatedFunction(unsigned int interpolationOrder = 1, double boundaryTolerance = 0.001);
    // The points are sorted by x; arrays of different length throw OutOfBoundException.
    TabulatedFunction(const std::vector<double>& x, const std::vector<double>& y,
                      unsigned int interpolationOrder = 1, double boundaryTolerance = 0.001);
    TabulatedFunction(const TabulatedFunction&) = default;
    // Leaves tf empty, also the data of a derived table, which stays behind
    // when only the TabulatedFunction part of it is moved.
    TabulatedFunction(TabulatedFunction&& tf) noexcept;
    TabulatedFunction& operator=(const TabulatedFunction& tf);
    TabulatedFunction& operator=(TabulatedFunction&& tf);
    // Virtual because derived tables keep data of their own per point.
    virtual ~TabulatedFunction() = default;

    unsigned int GetNPoints() const { return fX.size(); }
    Pair operator[](const int i) const { return Pair(fX[i], fY[i]); }
    void Clear();

    ArrayConstReference GetX(const unsigned int i) const { return fX[i]; }
    ArrayConstReference GetY(const unsigned int i) const { return fY[i]; }
    double& GetX(const unsigned int i) { return fX[i]; }
    double& GetY(const unsigned int i) { return fY[i]; }
    ArrayConstReference XFront() const { return fX.front(); }
    ArrayConstReference YFront() const { return fY.front(); }
    ArrayConstReference XBack() const { return fX.back(); }
    ArrayConstReference YBack() const { return fY.back(); }

    ArrayIterator XBegin() { return fX.begin(); }
    ArrayIterator XEnd() { return fX.end(); }
    ArrayConstIterator XBegin() const { return fX.begin(); }
    ArrayConstIterator XEnd() const { return fX.end(); }
    ArrayIterator YBegin() { return fY.begin(); }
    ArrayIterator YEnd() { return fY.end(); }
    ArrayConstIterator YBegin() const { return fY.begin(); }
    ArrayConstIterator YEnd() const { return fY.end(); }
    ArrayReverseIterator XRBegin() { return fX.rbegin(); }
    ArrayReverseIterator XREnd() { return fX.rend(); }
    ArrayConstReverseIterator XRBegin() const { return fX.rbegin(); }
    ArrayConstReverseIterator XREnd() const { return fX.rend(); }
    ArrayReverseIterator YRBegin() { return fY.rbegin(); }
    ArrayReverseIterator YREnd() { return fY.rend(); }
    ArrayConstReverseIterator YRBegin() const { return fY.rbegin(); }
    ArrayConstReverseIterator YREnd() const { return fY.rend(); }

    Iterator Begin() { return Iterator(fX.begin(), fY.begin()); }
    Iterator End() { return Iterator(fX.end(), fY.end()); }
    ConstIterator Begin() const { return ConstIterator(fX.begin(), fY.begin()); }
    ConstIterator End() const { return ConstIterator(fX.end(), fY.end()); }

    unsigned int GetInterpolationOrder() const { return fInterpolationOrder; }
    void SetInterpolationOrder(const unsigned int order) { fInterpolationOrder = order; }
    double GetBoundaryTolerance() const { return fBoundaryTolerance; }
    void SetBoundaryTolerance(const double tolerance) { fBoundaryTolerance = tolerance; }

    double SumX() const;
    double SumY() const;
    void ScaleX(double factor);
    void ScaleY(double factor);
    void Swap(TabulatedFunction& tf);
    // Whether Y with linear interpolation accepts x: inside, or within the
    // boundary tolerance of an end; a single point only when hit exactly.
    bool IsInValidRange(double x) const;

    // Compares the points only, not the interpolation settings.
    bool operator==(const TabulatedFunction& tf) const { return fX == tf.fX && fY == tf.fY; }
    bool operator!=(const TabulatedFunction& tf) const { return !operator==(tf); }

    // Appends without an order check; an x equal to the last one is refused
    // with a warning.
    void PushBack(double x, double y);
    // Inserts before every point of an x not less than x; returns the new point.
    Iterator Insert(double x, double y);

    ConstIterator FindX(double x) const;
    ConstIterator FindY(double y) const;

    // InterpolateY(x, GetInterpolationOrder()).
    double Y(double x) const;
    double operator()(const double x) const { return Y(x); }
    double InterpolateY(double x, unsigned int polyDegree) const;

  protected:
    // Replaces the content and sorts it by x (stable for equal x).
    void FillTable(const std::vector<double>& x, const std::vector<double>& y);

    // Position of the point FindX and FindY return; GetNPoints() when none.
    std::size_t FindXIndex(double x) const;
    std::size_t FindYIndex(double y) const;

    // Hooks for derived tables that keep further arrays in step with the
    // points, so that such a table stays consistent also when it is changed
    // through a TabulatedFunction reference. Each is called after the base
    // arrays have changed; the base class itself holds nothing extra.
    // A point was inserted at index.
    virtual void PointInserted(std::size_t /*index*/) { }
    virtual void PointsCleared() { }
    // The points were replaced by plain (x, y) data.
    virtual void PointsReplaced() { }
    // The points were replaced by a copy of those of tf.
    virtual void PointsAssigned(const TabulatedFunction& /*tf*/) { }
    // The points were exchanged with those of tf; only this side's hook is
    // called and it has to bring tf in step as well.
    virtual void PointsSwapped(TabulatedFunction& tf) { tf.PointsReplaced(); }
    // Lets a derived table reach the hook of another table.
    static void NotifyPointsReplaced(TabulatedFunction& tf) { tf.PointsReplaced(); }

    Array fX;
    Array fY;
    unsigned int fInterpolationOrder = 1;
    double fBoundaryTolerance = 0.001;

  private:
    double LinearInterpolateY(double x) const;
  };

}

#endif
