// The inverse of the Moyal shape y = exp(-(λ + e^-λ)/2), whose maximum e^-1/2
// lies at λ = 0: branch 1 gives the root λ >= 0, branch -1 the root λ <= 0,
// found by Newton's method to the relative accuracy epsilon in at most 30
// rounds (else a warning "convergence not reached." and the last iterate; near
// the maximum rounding limits the accuracy to about 1e-16/λ²). y <= 0 or y
// above the maximum gives not-a-number; y at the maximum gives 0.
#ifndef _utl_Moyal_h_
#define _utl_Moyal_h_

namespace utl {

  // The two branches there are.
  template <int branch>
  concept InverseMoyalBranch = branch == 1 || branch == -1;

  template <int branch>
  requires InverseMoyalBranch<branch>
  double InverseMoyal(const double y, const double epsilon);

  extern template double InverseMoyal<1>(const double y, const double epsilon);
  extern template double InverseMoyal<-1>(const double y, const double epsilon);

}  // namespace utl

#endif
