// The correlations of n parameters: symmetric, 1 on the diagonal, the strict
// upper triangle stored row by row and all 0 when made. Reading (i, i) gives 1
// for any i. An index at or above n, or negative, throws OutOfBoundException;
// setting a diagonal element throws DoesNotComputeException; a value outside
// [-1, 1] is logged at error severity and stored as 0 (not-a-number is kept).
#ifndef _utl_CorrelationMatrix_h_
#define _utl_CorrelationMatrix_h_

#include <vector>

namespace utl {

  class CorrelationMatrix {
  public:
    typedef std::vector<double> Elements;

    explicit CorrelationMatrix(const int nPar);

    unsigned int
    GetNParameter() const {
      return fNParameter;
    }

    double operator()(const int iPar, const int jPar) const;
    double
    Get(const int iPar, const int jPar) const {
      return (*this)(iPar, jPar);
    }

    // Sets (iPar, jPar) and thereby (jPar, iPar).
    void Set(const int iPar, const int jPar, double corr);

  private:
    // Position of (iPar, jPar) in the triangle, after the range check.
    int Index(const int iPar, const int jPar) const;

    int fNParameter;
    Elements fElements;
  };

}  // namespace utl

#endif
