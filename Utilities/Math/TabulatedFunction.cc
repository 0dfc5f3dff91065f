#include <utl/TabulatedFunction.h>

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>

#include "internal/TableLookup.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <utility>

using namespace std;
using namespace utl::tablelookup;

namespace utl {

  namespace {

    // The polynomial degree is capped here; the node arrays need two more.
    constexpr unsigned int kMaxDegree = 10;
    constexpr unsigned int kNodeArraySize = 20;

    const char* const kNotEnoughPoints = "Not enough points in table or wrong polynomial degree.";


    // The linear interpolation at an end of the table or beyond, for n >= 2:
    // the boundary tolerance, NaN, and tables that are not ascending. Kept out
    // of line so that the common path needs no stack frame.
    __attribute__((noinline, cold)) double
    LinearAtEnd(const vector<double>& xs, const vector<double>& ys, const double tolerance,
                const double x)
    {
      const size_t n = xs.size();
      double xc = x;
      if (!ClampToRange(xs, tolerance, xc))
        LogAndThrow<OutOfBoundException>(OutOfRangeMessage(xs, x), "LinearInterpolateY");

      size_t k = UpperBound(xs, xc);
      if (k == n) {
        // In an ascending table only x == last x gets here.
        if (xc == xs[n - 1])
          return ys[n - 1];
        k = n - 1;
      } else if (!k)
        k = 1;  // only in a table that is not ascending
      const size_t i = k - 1;
      if (xc == xs[i])
        return ys[i];
      return ys[i] + (ys[k] - ys[i]) * (xc - xs[i]) / (xs[k] - xs[i]);
    }


    // The linear interpolation with the boundary tolerance, for n >= 2. The
    // search decides first: strictly inside, between two points, needs no
    // range check, since a NaN or an x beyond every point lands on an end.
    // Kept here, inlinable, because Y goes through it for nearly every table.
    inline double
    Linear(const vector<double>& xs, const vector<double>& ys, const double tolerance,
           const double x)
    {
      const size_t k = UpperBound(xs, x);
      // 1 <= k <= n - 1 in one comparison
      if (k - 1 < xs.size() - 1) {
        const size_t i = k - 1;
        if (x == xs[i])
          return ys[i];
        return ys[i] + (ys[k] - ys[i]) * (x - xs[i]) / (xs[k] - xs[i]);
      }
      return LinearAtEnd(xs, ys, tolerance, x);
    }

  }


  TabulatedFunction::TabulatedFunction(const unsigned int interpolationOrder,
                                       const double boundaryTolerance) :
    fInterpolationOrder(interpolationOrder),
    fBoundaryTolerance(boundaryTolerance)
  { }


  TabulatedFunction::TabulatedFunction(const vector<double>& x, const vector<double>& y,
                                       const unsigned int interpolationOrder,
                                       const double boundaryTolerance) :
    fInterpolationOrder(interpolationOrder),
    fBoundaryTolerance(boundaryTolerance)
  {
    FillTable(x, y);
  }


  TabulatedFunction::TabulatedFunction(TabulatedFunction&& tf) noexcept :
    fX(std::move(tf.fX)),
    fY(std::move(tf.fY)),
    fInterpolationOrder(tf.fInterpolationOrder),
    fBoundaryTolerance(tf.fBoundaryTolerance)
  {
    tf.fX.clear();
    tf.fY.clear();
    tf.PointsCleared();
  }


  TabulatedFunction&
  TabulatedFunction::operator=(const TabulatedFunction& tf)
  {
    if (this != &tf) {
      fX = tf.fX;
      fY = tf.fY;
      fInterpolationOrder = tf.fInterpolationOrder;
      fBoundaryTolerance = tf.fBoundaryTolerance;
      PointsAssigned(tf);
    }
    return *this;
  }


  TabulatedFunction&
  TabulatedFunction::operator=(TabulatedFunction&& tf)
  {
    if (this != &tf) {
      fX = std::move(tf.fX);
      fY = std::move(tf.fY);
      fInterpolationOrder = tf.fInterpolationOrder;
      fBoundaryTolerance = tf.fBoundaryTolerance;
      // tf still holds its extra per-point data, so the hook can take it over;
      // then tf is emptied completely so that it stays in step.
      PointsAssigned(tf);
      tf.fX.clear();
      tf.fY.clear();
      tf.PointsCleared();
    }
    return *this;
  }


  void
  TabulatedFunction::Clear()
  {
    fX.clear();
    fY.clear();
    PointsCleared();
  }


  double
  TabulatedFunction::SumX()
    const
  {
    return accumulate(fX.begin(), fX.end(), 0.);
  }


  double
  TabulatedFunction::SumY()
    const
  {
    return accumulate(fY.begin(), fY.end(), 0.);
  }


  void
  TabulatedFunction::ScaleX(const double factor)
  {
    for (auto& x : fX)
      x *= factor;
  }


  void
  TabulatedFunction::ScaleY(const double factor)
  {
    for (auto& y : fY)
      y *= factor;
  }


  void
  TabulatedFunction::Swap(TabulatedFunction& tf)
  {
    if (this == &tf)
      return;
    fX.swap(tf.fX);
    fY.swap(tf.fY);
    swap(fInterpolationOrder, tf.fInterpolationOrder);
    swap(fBoundaryTolerance, tf.fBoundaryTolerance);
    PointsSwapped(tf);
  }


  bool
  TabulatedFunction::IsInValidRange(double x)
    const
  {
    switch (fX.size()) {
    case 0:
      return false;
    case 1:
      return x == fX[0];  // InterpolateY takes a single point only when hit exactly
    default:
      return ClampToRange(fX, fBoundaryTolerance, x);
    }
  }


  void
  TabulatedFunction::PushBack(const double x, const double y)
  {
    if (!fX.empty() && IsSameX(fX.back(), x)) {
      ostringstream msg;
      msg << "Refusing to push the same x value " << x << " twice (y = " << y << ")";
      WARNING(msg);
      return;
    }
    fX.push_back(x);
    fY.push_back(y);
    PointInserted(fX.size() - 1);
  }


  TabulatedFunction::Iterator
  TabulatedFunction::Insert(const double x, const double y)
  {
    const size_t index = LowerBound(fX, x);
    fX.insert(fX.begin() + index, x);
    fY.insert(fY.begin() + index, y);
    PointInserted(index);
    return Iterator(fX.begin() + index, fY.begin() + index);
  }


  size_t
  TabulatedFunction::FindXIndex(const double x)
    const
  {
    const size_t index = LowerBound(fX, x);
    return index < fX.size() && fX[index] == x ? index : fX.size();
  }


  size_t
  TabulatedFunction::FindYIndex(const double y)
    const
  {
    return find(fY.begin(), fY.end(), y) - fY.begin();
  }


  TabulatedFunction::ConstIterator
  TabulatedFunction::FindX(const double x)
    const
  {
    const size_t index = FindXIndex(x);
    return ConstIterator(fX.begin() + index, fY.begin() + index);
  }


  TabulatedFunction::ConstIterator
  TabulatedFunction::FindY(const double y)
    const
  {
    const size_t index = FindYIndex(y);
    return ConstIterator(fX.begin() + index, fY.begin() + index);
  }


  void
  TabulatedFunction::FillTable(const vector<double>& x, const vector<double>& y)
  {
    if (x.size() != y.size())
      LogAndThrow<OutOfBoundException>("Size of x and y arrays are different.");
    fX = x;
    fY = y;
    const auto order = SortOrder(fX);
    if (!order.empty()) {
      Permute(fX, order);
      Permute(fY, order);
    }
    PointsReplaced();
  }


  double
  TabulatedFunction::Y(const double x)
    const
  {
    // The common case skips the degree bookkeeping of InterpolateY.
    if (fInterpolationOrder == 1 && fX.size() >= 2)
      return Linear(fX, fY, fBoundaryTolerance, x);
    return InterpolateY(x, fInterpolationOrder);
  }


  double
  TabulatedFunction::LinearInterpolateY(const double x)
    const
  {
    const size_t n = fX.size();
    if (!n)
      LogAndThrow<OutOfBoundException>("No points in table.");
    if (n == 1)
      return fY[0];
    return Linear(fX, fY, fBoundaryTolerance, x);
  }


  double
  TabulatedFunction::InterpolateY(const double x, const unsigned int polyDegree)
    const
  {
    const size_t n = fX.size();
    if (n == 1 && x == fX[0])
      return fY[0];
    if (n < 2 || !polyDegree)
      LogAndThrow<OutOfBoundException>(kNotEnoughPoints);

    const unsigned int d = min<size_t>({ polyDegree, kMaxDegree, n - 1 });
    if (d == 1)
      return LinearInterpolateY(x);

    // Above the table the polynomial extrapolates through the last points;
    // below it, where the first node would not exist, the boundary tolerance
    // of the linear case applies.
    double xc = x;
    if (isnan(x) || (x < fX.front() && !ClampToRange(fX, fBoundaryTolerance, xc)))
      LogAndThrow<OutOfBoundException>(OutOfRangeMessage(fX, x));

    size_t k = UpperBound(fX, xc);
    if (!k)
      k = 1;  // only in a table that is not ascending

    // Nodes k-1, k, k-2, k+1, k-3, ...; an even degree takes one node more and
    // averages the two interpolants leaning left and right, unless the table
    // ends on one side.
    size_t nodes[kNodeArraySize];
    unsigned int m = d % 2 ? d + 1 : d + 2;
    unsigned int count = 0;
    nodes[count++] = k - 1;
    for (size_t t = 0; count < m; ++t) {
      if (k + t < n)
        nodes[count++] = k + t;
      else
        m = d + 1;
      if (count >= m)
        break;
      if (k >= t + 2)
        nodes[count++] = k - 2 - t;
      else
        m = d + 1;
    }

    double xn[kNodeArraySize];
    double c[kNodeArraySize];
    for (unsigned int i = 0; i < m; ++i) {
      xn[i] = fX[nodes[i]];
      c[i] = fY[nodes[i]];
    }

    // Newton divided differences in place; equal abscissae among the nodes
    // would divide by zero, which is a table the polynomial cannot represent.
    const bool alternative = m == d + 2;
    double e = alternative ? c[d + 1] : 0;
    for (unsigned int j = 1; j <= d; ++j) {
      if (alternative) {
        const double dx = xn[d + 1] - xn[d - j];
        if (dx == 0)
          LogAndThrow<OutOfBoundException>(kNotEnoughPoints);
        e = (e - c[d - 1]) / dx;
      }
      for (unsigned int i = d; i >= j; --i) {
        const double dx = xn[i] - xn[i - j];
        if (dx == 0)
          LogAndThrow<OutOfBoundException>(kNotEnoughPoints);
        c[i] = (c[i] - c[i - 1]) / dx;
      }
    }

    double p = alternative ? (c[d] + e) * 0.5 : c[d];
    for (unsigned int i = d; i-- > 0;)
      p = p * (xc - xn[i]) + c[i];
    return p;
  }

}
