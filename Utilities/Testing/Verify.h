#ifndef _tst_Verify_h_
#define _tst_Verify_h_

// tst::Verify applies a predicate of <utl/Test.h> to two values and, when it
// fails, writes "Failure: <lhs> not <predicate name> <rhs>" to standard error
// (default stream format, six significant digits). It returns the predicate's
// answer and never throws.

#include <utl/Test.h>

#include <iostream>

namespace tst {

  template <class P, typename T>
  bool
  Verify(const P& pred, const T& lhs, const T& rhs) {
    const bool ok = pred(lhs, rhs);
    if (!ok) std::cerr << "Failure: " << lhs << " not " << pred.Name() << ' ' << rhs << std::endl;
    return ok;
  }

  template <class P, typename T>
  inline bool
  Verify(const T& lhs, const T& rhs) {
    return Verify(P(), lhs, rhs);
  }

  template <class P, typename T>
  inline bool
  Verify(const T& lhs, const T& rhs, const double eps) {
    return Verify(P(eps), lhs, rhs);
  }

}  // namespace tst

#endif
