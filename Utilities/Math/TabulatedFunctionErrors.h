#ifndef _utl_TabulatedFunctionErrors_h_
#define _utl_TabulatedFunctionErrors_h_

// A TabulatedFunction whose points also carry an x and a y error, for measured
// curves. The four arrays stay in step and are sorted together; interpolation
// and the x/y accessors are the base class's and ignore the errors. Changed
// through a TabulatedFunction reference (PushBack, Insert, Clear, assignment
// from a plain table, Swap, a move out of it) the table stays in step, a point
// without known errors getting errors 0. Own PushBack and Insert do no order
// checks.

#include <utl/TabulatedFunction.h>
#include <utl/TabulatedFunctionErrorsIterators.h>

#include <vector>

namespace utl {

  class TabulatedFunctionErrors : public TabulatedFunction {
  public:
    typedef TabulatedFunctionErrIterator IteratorErr;
    typedef ConstTabulatedFunctionErrIterator ConstIteratorErr;

    TabulatedFunctionErrors(unsigned int interpolationOrder = 1,
                            double boundaryTolerance = 0.001);
    // The points are sorted by x; vectors of different length throw
    // OutOfBoundException.
    TabulatedFunctionErrors(const std::vector<double>& x, const std::vector<double>& xErr,
                            const std::vector<double>& y, const std::vector<double>& yErr,
                            unsigned int interpolationOrder = 1,
                            double boundaryTolerance = 0.001);
    TabulatedFunctionErrors(const TabulatedFunctionErrors&) = default;
    // Not through the base's move, which would empty tf's errors first.
    TabulatedFunctionErrors(TabulatedFunctionErrors&& tf) noexcept;
    // The base assignment carries the errors over through its hook.
    TabulatedFunctionErrors& operator=(const TabulatedFunctionErrors& tf)
    { TabulatedFunction::operator=(tf); return *this; }
    TabulatedFunctionErrors& operator=(TabulatedFunctionErrors&& tf)
    { TabulatedFunction::operator=(std::move(tf)); return *this; }
    virtual ~TabulatedFunctionErrors() = default;

    void Clear() { TabulatedFunction::Clear(); }
    // Appends without duplicate or order check.
    void PushBack(double x, double xErr, double y, double yErr);
    // Inserts before the point at pos (at the end when pos is not a position of
    // this table), whatever the order of x; returns the new point.
    IteratorErr Insert(const IteratorErr& pos, double x, double xErr, double y, double yErr);

    ConstIteratorErr FindX(double x) const;
    ConstIteratorErr FindY(double y) const;

    PairErr operator[](const int i) const { return PairErr(fX[i], fY[i], fXErr[i], fYErr[i]); }

    IteratorErr Begin()
    { return IteratorErr(fX.begin(), fXErr.begin(), fY.begin(), fYErr.begin()); }
    IteratorErr End() { return IteratorErr(fX.end(), fXErr.end(), fY.end(), fYErr.end()); }
    ConstIteratorErr Begin() const
    { return ConstIteratorErr(fX.begin(), fXErr.begin(), fY.begin(), fYErr.begin()); }
    ConstIteratorErr End() const
    { return ConstIteratorErr(fX.end(), fXErr.end(), fY.end(), fYErr.end()); }

    ArrayIterator XErrBegin() { return fXErr.begin(); }
    ArrayIterator XErrEnd() { return fXErr.end(); }
    ArrayConstIterator XErrBegin() const { return fXErr.begin(); }
    ArrayConstIterator XErrEnd() const { return fXErr.end(); }
    ArrayIterator YErrBegin() { return fYErr.begin(); }
    ArrayIterator YErrEnd() { return fYErr.end(); }
    ArrayConstIterator YErrBegin() const { return fYErr.begin(); }
    ArrayConstIterator YErrEnd() const { return fYErr.end(); }

    ArrayConstReference GetXErr(const unsigned int i) const { return fXErr[i]; }
    ArrayConstReference GetYErr(const unsigned int i) const { return fYErr[i]; }
    double& GetXErr(const unsigned int i) { return fXErr[i]; }
    double& GetYErr(const unsigned int i) { return fYErr[i]; }

    void Swap(TabulatedFunctionErrors& tf) { TabulatedFunction::Swap(tf); }

  private:
    // Replaces the content and sorts all four arrays by x (stable for equal x).
    void FillTable(const std::vector<double>& xValues, const std::vector<double>& xErrValues,
                   const std::vector<double>& yValues, const std::vector<double>& yErrValues);

    void PointInserted(std::size_t index) override;
    void PointsCleared() override;
    void PointsReplaced() override;
    void PointsAssigned(const TabulatedFunction& tf) override;
    void PointsSwapped(TabulatedFunction& tf) override;

    Array fXErr;
    Array fYErr;
  };

}

#endif
