// A formula text in one named variable, callable as a function of a double,
// evaluated by CLHEP's expression evaluator with the standard maths and the
// library's internal units ("2*m" is 2, "1*s" is 1e9), parsed on every call.
// A formula that cannot be evaluated throws DoesNotComputeException after the
// evaluator's own report on standard error. Each call sets the variable: one thread.
#ifndef _utl_FunctionEvaluator_h_
#define _utl_FunctionEvaluator_h_

#include <CLHEP/Evaluator/Evaluator.h>

#include <string>

namespace utl {

  class FunctionEvaluator {
  public:
    FunctionEvaluator(const std::string& function, const std::string& independentVariableName);
    ~FunctionEvaluator();
    FunctionEvaluator(const FunctionEvaluator&) = delete;
    FunctionEvaluator& operator=(const FunctionEvaluator&) = delete;

    // Value of the formula with the variable set to x.
    double operator()(double x);

    const std::string& GetFunction() const { return fFunction; }
    const std::string& GetIndependentVariableName() const { return fIndependentVariableName; }
    void SetFunction(const std::string& function) { fFunction = function; }
    void SetIndependentVariableName(const std::string& name) { fIndependentVariableName = name; }

  private:
    std::string fFunction;
    std::string fIndependentVariableName;
    HepTool::Evaluator fEvaluator;
  };

}  // namespace utl

#endif
