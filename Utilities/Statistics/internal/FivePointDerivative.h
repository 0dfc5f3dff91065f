// The five-point derivative shared by the two numerical error propagations:
// exact for polynomials up to degree 4, from values at x + 2h, x + h, x - h and
// x - 2h. The sums are taken in this order, so both give the same bits.
#ifndef _utl_FivePointDerivative_h_
#define _utl_FivePointDerivative_h_

namespace utl {

  inline double
  FivePointDerivative(const double fp2, const double fp1, const double fm1, const double fm2,
                      const double h) {
    return (((8 * fp1) - fp2) + (-8 * fm1) + fm2) / (h * 12);
  }

}  // namespace utl

#endif
