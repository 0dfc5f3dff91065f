// The Lambert W function (inverse of w·e^w) on branch 0 (W >= -1) and branch -1
// (W <= -1): a start refined by one third-order step, good to 8 ulps; within
// 1e-5 of -1/e (series, 1e-13) and for |x| <= 1e-6 on branch 0 (2.2e-6·|x|) the
// start is returned unrefined. Below -1/e and above 0 on branch -1 the result
// is not-a-number, LambertW<-1>(0) is -infinity, LambertW<0>(infinity) infinity.
#ifndef _utl_LambertW_h_
#define _utl_LambertW_h_

namespace utl {

  // The two branches there are.
  template <int branch>
  concept LambertWBranch = branch == 0 || branch == -1;

  template <int branch>
  requires LambertWBranch<branch>
  double LambertW(const double x);

  // The starting value that LambertW refines.
  template <int branch>
  requires LambertWBranch<branch>
  double LambertWApproximation(const double x);

  template <>
  double LambertW<0>(const double x);
  template <>
  double LambertW<-1>(const double x);
  template <>
  double LambertWApproximation<0>(const double x);
  template <>
  double LambertWApproximation<-1>(const double x);

}  // namespace utl

#endif
