// A formula text in one named variable, callable as a function of a double.
// The formula is handed to CLHEP's expression evaluator with the standard
// mathematical functions and the library's internal units, so "2*m" is 2 and
// "1*s" is 1e9. The text is parsed on every call; a formula that cannot be
// evaluated throws DoesNotComputeException (the evaluator's own report goes to
// standard error). Not for sharing between threads: each call sets the variable.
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
