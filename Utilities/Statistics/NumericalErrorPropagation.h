// Propagates the errors of correlated parameters through a function by its
// numerical Jacobian, all in the constructor: five-point derivatives with a step
// of 1/1000 of each error, 1 + 4 calls per parameter with an error. A correlation
// matrix of another size, or a result that changes length, is logged and thrown
// as OutOfBoundException; a negative variance or a correlation beyond ±1 becomes 0.
#ifndef _utl_NumericalErrorPropagation_h_
#define _utl_NumericalErrorPropagation_h_

#include <utl/CorrelationMatrix.h>

#include <memory>
#include <vector>

namespace utl {

  struct Parameter {
    Parameter() = default;
    Parameter(const double value, const double error) : value(value), error(error) {}

    double value = 0;
    // the standard deviation
    double error = 0;
  };

  // The function to propagate through: parameter values, in the order of the
  // Parameter list, to a result of the same length for every input.
  class FCNCalculator {
  public:
    virtual ~FCNCalculator() = default;
    virtual std::vector<double> operator()(const std::vector<double>& parameters) const = 0;
  };

  class NumericalErrorPropagation {
  public:
    NumericalErrorPropagation(const FCNCalculator& fcn, const std::vector<Parameter>& par,
                              const CorrelationMatrix& corr);
    ~NumericalErrorPropagation();

    NumericalErrorPropagation() = delete;
    NumericalErrorPropagation(const NumericalErrorPropagation&) = delete;
    NumericalErrorPropagation& operator=(const NumericalErrorPropagation&) = delete;

    // The function at the parameter values.
    const std::vector<double>&
    GetFunctionResult() const {
      return fResult;
    }
    // The standard deviation of each output.
    const std::vector<double>&
    GetPropagatedErrors() const {
      return fPropagatedErrors;
    }
    const CorrelationMatrix&
    GetPropagatedCorrelations() const {
      return *fPropagatedCorrelation;
    }

  private:
    void Propagate();

    // fFcn and fCorrelation are used during construction only.
    const FCNCalculator& fFcn;
    const std::vector<Parameter> fParameter;
    const CorrelationMatrix& fCorrelation;
    std::vector<double> fResult;
    std::vector<double> fPropagatedErrors;
    std::unique_ptr<CorrelationMatrix> fPropagatedCorrelation;
  };

}  // namespace utl

#endif
