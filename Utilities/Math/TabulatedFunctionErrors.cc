/*
 * Extends the base table's x and y arrays with two error arrays of the same length and order. The
 * table's own filling and inserting methods write all four arrays directly, while the Points...
 * overrides adjust just the errors and leave fX and fY to the base class. PointsReplaced takes its
 * length from fX, so fX must already hold the new points when it runs.
 */
#include <utl/TabulatedFunctionErrors.h>

#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>

#include "internal/TableLookup.h"

using namespace std;
using namespace utl::tablelookup;

namespace utl {

  TabulatedFunctionErrors::TabulatedFunctionErrors(const unsigned int interpolationOrder,
                                                   const double boundaryTolerance) :
    TabulatedFunction(interpolationOrder, boundaryTolerance)
  { }


  TabulatedFunctionErrors::TabulatedFunctionErrors(const vector<double>& x,
                                                   const vector<double>& xErr,
                                                   const vector<double>& y,
                                                   const vector<double>& yErr,
                                                   const unsigned int interpolationOrder,
                                                   const double boundaryTolerance) :
    TabulatedFunction(interpolationOrder, boundaryTolerance)
  {
    FillTable(x, xErr, y, yErr);
  }


  // The base part gets only the settings; the points arrive by swapping, which copies no elements.
  // Afterwards tf holds the four arrays this object started with.
  TabulatedFunctionErrors::TabulatedFunctionErrors(TabulatedFunctionErrors&& tf) noexcept :
    TabulatedFunction(tf.fInterpolationOrder, tf.fBoundaryTolerance)
  {
    fX.swap(tf.fX);
    fXErr.swap(tf.fXErr);
    fY.swap(tf.fY);
    fYErr.swap(tf.fYErr);
  }


  // The arguments pair each value with its error, whereas the PairErr constructor takes both
  // values first. As all are doubles, the compiler does not notice a mix-up.
  void
  TabulatedFunctionErrors::PushBack(const double x, const double xErr, const double y,
                                    const double yErr)
  {
    fX.push_back(x);
    fXErr.push_back(xErr);
    fY.push_back(y);
    fYErr.push_back(yErr);
  }


  TabulatedFunctionErrors::IteratorErr
  TabulatedFunctionErrors::Insert(const IteratorErr& pos, const double x, const double xErr,
                                  const double y, const double yErr)
  {
    // The iterators offer no subtraction, so the position is counted in steps, at a cost linear in
    // the table size. A pos that is never met leaves index at the size, which appends.
    size_t index = 0;
    for (auto it = Begin(), end = End(); it != pos && it != end; ++it)
      ++index;
    fX.insert(fX.begin() + index, x);
    fXErr.insert(fXErr.begin() + index, xErr);
    fY.insert(fY.begin() + index, y);
    fYErr.insert(fYErr.begin() + index, yErr);
    // Built from fresh begin() calls, since the insertions invalidate pos and may reallocate the
    // arrays.
    return IteratorErr(fX.begin() + index, fXErr.begin() + index, fY.begin() + index,
                       fYErr.begin() + index);
  }


  TabulatedFunctionErrors::ConstIteratorErr
  TabulatedFunctionErrors::FindX(const double x)
    const
  {
    // An index equal to the number of points yields End().
    const size_t i = FindXIndex(x);
    return ConstIteratorErr(fX.begin() + i, fXErr.begin() + i, fY.begin() + i, fYErr.begin() + i);
  }


  TabulatedFunctionErrors::ConstIteratorErr
  TabulatedFunctionErrors::FindY(const double y)
    const
  {
    const size_t i = FindYIndex(y);
    return ConstIteratorErr(fX.begin() + i, fXErr.begin() + i, fY.begin() + i, fYErr.begin() + i);
  }


  void
  TabulatedFunctionErrors::FillTable(const vector<double>& xValues,
                                     const vector<double>& xErrValues,
                                     const vector<double>& yValues,
                                     const vector<double>& yErrValues)
  {
    const size_t n = xValues.size();
    // Tested before anything is assigned, so a failure keeps the previous points.
    if (xErrValues.size() != n || yValues.size() != n || yErrValues.size() != n)
      LogAndThrow<OutOfBoundException>("size of x, xErr, y, yErr arrays are different");
    fX = xValues;
    fXErr = xErrValues;
    fY = yValues;
    fYErr = yErrValues;
    // One order, taken from x alone, is applied to all four arrays through pointers. Thus x = {3,
    // 1} with errors {0.3, 0.1} becomes {1, 3} with {0.1, 0.3}.
    const auto order = SortOrder(fX);
    if (!order.empty())
      for (auto* const a : { &fX, &fXErr, &fY, &fYErr })
        Permute(*a, order);
  }


  void
  TabulatedFunctionErrors::PointInserted(const size_t index)
  {
    // Errors {0.1, 0.2} and index 1 give {0.1, 0, 0.2}, so later points keep their own errors.
    fXErr.insert(fXErr.begin() + index, 0.);
    fYErr.insert(fYErr.begin() + index, 0.);
  }


  void
  TabulatedFunctionErrors::PointsCleared()
  {
    fXErr.clear();
    fYErr.clear();
  }


  void
  TabulatedFunctionErrors::PointsReplaced()
  {
    // Using assign rather than resize also discards the old errors, which belonged to the replaced
    // points.
    fXErr.assign(fX.size(), 0.);
    fYErr.assign(fX.size(), 0.);
  }


  void
  TabulatedFunctionErrors::PointsAssigned(const TabulatedFunction& tf)
  {
    // The pointer form of the cast yields null for a plain table instead of throwing, which
    // selects the zero errors.
    if (const auto* const tfe = dynamic_cast<const TabulatedFunctionErrors*>(&tf)) {
      fXErr = tfe->fXErr;
      fYErr = tfe->fYErr;
    } else
      PointsReplaced();
  }


  void
  TabulatedFunctionErrors::PointsSwapped(TabulatedFunction& tf)
  {
    // One call exchanges the errors of both tables; a second one on tf would undo it.
    if (auto* const tfe = dynamic_cast<TabulatedFunctionErrors*>(&tf)) {
      fXErr.swap(tfe->fXErr);
      fYErr.swap(tfe->fYErr);
    } else {
      // A plain tf has no errors to give, so the points received from it start with 0.
      PointsReplaced();
      NotifyPointsReplaced(tf);
    }
  }

}
