// Base of a transformation whose output covariance J V Jᵀ is found numerically: a
// derived class gives Transform; steps of 1/10 of each input's standard deviation,
// central (eFaster, 2 calls per input) or five-point (eBetter, 4 calls). An input
// whose variance is not positive does not count. A covariance of another extent,
// or an output that changes length, is logged and thrown as OutOfBoundException.
#ifndef _utl_NumericalErrorPropagator_h_
#define _utl_NumericalErrorPropagator_h_

#include <utl/CovarianceMatrix.h>

#include <vector>

namespace utl {

  class NumericalErrorPropagator {
  public:
    enum Quality { eFaster = 0, eBetter = 1 };

    virtual ~NumericalErrorPropagator() = default;

    // Sets out to the output for in; the same length for every input.
    virtual void Transform(std::vector<double>& out, const std::vector<double>& in) const = 0;

    // The outputs may be the inputs themselves.
    void operator()(std::vector<double>& oVec, CovarianceMatrix& oCov,
                    const std::vector<double>& iVec, const CovarianceMatrix& iCov,
                    const Quality quality = eBetter) const;
  };

}  // namespace utl

#endif
