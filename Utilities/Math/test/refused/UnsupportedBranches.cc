// LambertW has the branches 0 and -1, InverseMoyal the branches 1 and -1;
// another branch is refused when compiling, naming the branches there are.
// expect: call to [^ ]*LambertW<1>|call to .LambertW.
// expect: call to [^ ]*LambertWApproximation<-2>|call to .LambertWApproximation.
// expect: concept LambertWBranch = branch == 0 \|\| branch == -1
// expect: call to [^ ]*InverseMoyal<0>|call to .InverseMoyal.
// expect: concept InverseMoyalBranch = branch == 1 \|\| branch == -1
#include <utl/LambertW.h>
#include <utl/Moyal.h>

double
UpperLambertW(const double x) {
  return utl::LambertW<1>(x);
}

double
LowerStart(const double x) {
  return utl::LambertWApproximation<-2>(x);
}

double
MoyalPeak(const double y) {
  return utl::InverseMoyal<0>(y, 1e-12);
}
