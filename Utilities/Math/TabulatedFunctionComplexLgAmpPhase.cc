/*
 * Stores each point as one index shared by two parallel vectors, x in fX and its value in fY, so
 * the code that adds, removes or reorders points has to treat both alike. Lookups search fX for an
 * index and apply it to fY, which relies on ascending x. Multiplication builds on Y of both
 * operands and replaces the table only once the whole product exists.
 */
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TabulatedFunctionComplexLgAmpPhase.h>
#include <utl/Test.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "internal/TableLookup.h"

using namespace std;
using namespace utl::tablelookup;

namespace utl {

  namespace {

    // Grid abscissae of the two tables closer than this are merged.
    const CloseTo kSameGridPoint(1e-6);

  }  // namespace

  TabulatedFunctionComplexLgAmpPhase::TabulatedFunctionComplexLgAmpPhase(
      const double boundaryTolerance)
      : fBoundaryTolerance(boundaryTolerance) {}

  TabulatedFunctionComplexLgAmpPhase::TabulatedFunctionComplexLgAmpPhase(
      const vector<double>& x, const vector<ComplexLgAmpPhase>& y, const double boundaryTolerance)
      : fBoundaryTolerance(boundaryTolerance) {
    FillTable(x, y);
  }

  void
  TabulatedFunctionComplexLgAmpPhase::Clear() {
    fX.clear();
    fY.clear();
  }

  double
  TabulatedFunctionComplexLgAmpPhase::SumX() const {
    // The start value 0. makes accumulate sum in double; an integer 0 would truncate at each step.
    // An empty table gives 0.
    return accumulate(fX.begin(), fX.end(), 0.);
  }

  void
  TabulatedFunctionComplexLgAmpPhase::PushBack(const double x, const ComplexLgAmpPhase& y) {
    // Only the last point is compared, and the return comes before either push, so both arrays
    // keep the same length.
    if (!fX.empty() && IsSameX(fX.back(), x)) {
      WARNING("Refusing to push the same x value twice.");
      return;
    }
    fX.push_back(x);
    fY.push_back(y);
  }

  TabulatedFunctionComplexLgAmpPhase::Iterator
  TabulatedFunctionComplexLgAmpPhase::Insert(const double x, const ComplexLgAmpPhase& y) {
    // Kept as an index because inserting may reallocate the vectors. Inserting 2 into x = {1, 2,
    // 3} gives index 1, ahead of the old 2.
    const size_t index = LowerBound(fX, x);
    fX.insert(fX.begin() + index, x);
    fY.insert(fY.begin() + index, y);
    return Iterator(fX.begin() + index, fY.begin() + index);
  }

  void
  TabulatedFunctionComplexLgAmpPhase::FillTable(const Array& xValues, const ArrayComplex& yValues) {
    // Checked before the assignments, so a mismatch leaves the old content in place.
    if (xValues.size() != yValues.size())
      LogAndThrow<OutOfBoundException>("Size of x and y arrays are different.");
    fX = xValues;
    fY = yValues;
    // Computed once, before fX is reordered, and applied to both arrays so that each value stays
    // with its x.
    const auto order = SortOrder(fX);
    if (!order.empty()) {
      Permute(fX, order);
      Permute(fY, order);
    }
  }

  TabulatedFunctionComplexLgAmpPhase::ConstIterator
  TabulatedFunctionComplexLgAmpPhase::FindX(const double x) const {
    size_t index = LowerBound(fX, x);
    // The comparison is exact, without tolerance. For 2.5 in {1, 2, 3} the search stops at index
    // 2, which holds 3, so index becomes 3 and the result equals End().
    if (index < fX.size() && fX[index] != x) index = fX.size();
    return ConstIterator(fX.begin() + index, fY.begin() + index);
  }

  TabulatedFunctionComplexLgAmpPhase::ConstIterator
  TabulatedFunctionComplexLgAmpPhase::FindY(const ComplexLgAmpPhase& y) const {
    const size_t index = find(fY.begin(), fY.end(), y) - fY.begin();
    return ConstIterator(fX.begin() + index, fY.begin() + index);
  }

  bool
  TabulatedFunctionComplexLgAmpPhase::IsInValidRange(const double x) const {
    // Ignores the boundary tolerance, so Y may still accept an x refused here. Not a number fails
    // the comparisons and gives false.
    return !fX.empty() && fX.front() <= x && x <= fX.back();
  }

  ComplexLgAmpPhase
  TabulatedFunctionComplexLgAmpPhase::Y(const double x) const {
    const size_t n = fX.size();
    if (!n) LogAndThrow<OutOfBoundException>("No points in table.");
    // One point spans no interval, so its value is returned whatever x is.
    if (n == 1) return fY[0];

    // A copy is clamped so that the error message can still show the x asked for.
    double xc = x;
    if (!ClampToRange(fX, fBoundaryTolerance, xc))
      LogAndThrow<OutOfBoundException>(OutOfRangeMessage(fX, x));

    // Kept inside [1, n - 1] also for a table that is not ascending.
    const size_t k = clamp<size_t>(UpperBound(fX, xc), 1, n - 1);
    const size_t i = k - 1;
    // Exact hits return the stored value unrounded. In an ascending table this also keeps two
    // points of equal x from causing a division by zero below.
    if (xc == fX[i]) return fY[i];
    if (xc == fX[k]) return fY[k];
    // With x = 1 and 3 around xc = 1.5, t is 0.25, so log amplitudes 2 and 4 give 2.5.
    const double t = (xc - fX[i]) / (fX[k] - fX[i]);
    const auto& a = fY[i];
    const auto& b = fY[k];
    return ComplexLgAmpPhase(a.GetLgAmplitude() + (b.GetLgAmplitude() - a.GetLgAmplitude()) * t,
                             a.GetPhase() + (b.GetPhase() - a.GetPhase()) * t);
  }

  TabulatedFunctionComplexLgAmpPhase&
  TabulatedFunctionComplexLgAmpPhase::operator*=(const TabulatedFunctionComplexLgAmpPhase& rhs) {
    if (fX.size() < 2)
      LogAndThrow<OutOfBoundException>(
          "LHS TabulatedFunctionComplexLgAmpPhase has less than 2 elements, cannot be "
          "multiplied.");
    if (rhs.fX.size() < 2)
      LogAndThrow<OutOfBoundException>(
          "RHS TabulatedFunctionComplexLgAmpPhase has less than 2 elements, cannot be "
          "multiplied.");

    const double lo = max(fX.front(), rhs.fX.front());
    const double hi = min(fX.back(), rhs.fX.back());
    // Written as a negation so that a bound that is not a number is refused too. Ranges that touch
    // in one x pass and give a single point.
    if (!(lo <= hi)) {
      ostringstream msg;
      msg << "TabulatedFunctionComplexLgAmpPhase ranges [" << fX.front() << ", " << fX.back()
          << "] and [" << rhs.fX.front() << ", " << rhs.fX.back()
          << "] do not overlap, cannot be multiplied.";
      LogAndThrow<OutOfBoundException>(msg.str());
    }

    // Merge the abscissae from lo on, until both tables reach hi or either
    // is used up.
    Array grid;
    grid.reserve(fX.size() + rhs.fX.size() + 1);
    size_t ia = LowerBound(fX, lo);
    size_t ib = LowerBound(rhs.fX, lo);
    while (ia < fX.size() && ib < rhs.fX.size()) {
      const double a = fX[ia];
      const double b = rhs.fX[ib];
      // For {0, 1, 3} and {0, 2, 3} the loop collects 0, 1, 2 and stops with both tables at 3,
      // which is then appended as hi.
      if (kSameGridPoint(a, b)) {
        grid.push_back(a);
        ++ia;
        ++ib;
      } else if (a < b) {
        grid.push_back(a);
        ++ia;
      } else {
        grid.push_back(b);
        ++ib;
      }
      if (ia == fX.size() || ib == rhs.fX.size() || (fX[ia] >= hi && rhs.fX[ib] >= hi)) break;
    }
    if (grid.empty() || !kSameGridPoint(grid.back(), hi)) grid.push_back(hi);

    // Evaluated completely before the table changes, since Y may throw.
    ArrayComplex values;
    values.reserve(grid.size());
    // Both tables are only read up to the swaps, so a table can be multiplied by itself.
    for (const double g : grid) values.push_back(rhs.Y(g) * Y(g));
    fX.swap(grid);
    fY.swap(values);
    return *this;
  }

  void
  TabulatedFunctionComplexLgAmpPhase::Pow(const double power) {
    for (auto& y : fY) y.Pow(power);
  }

}  // namespace utl
