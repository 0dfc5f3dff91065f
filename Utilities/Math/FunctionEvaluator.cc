#include <utl/FunctionEvaluator.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

namespace utl {

  FunctionEvaluator::FunctionEvaluator(const std::string& function,
                                       const std::string& independentVariableName) :
    fFunction(function),
    fIndependentVariableName(independentVariableName)
  {
    fEvaluator.setStdMath();
    fEvaluator.setSystemOfUnits(Evaluator::kLength, Evaluator::kMass, Evaluator::kTime,
                                Evaluator::kCurrent, Evaluator::kTemperature, Evaluator::kAmount,
                                Evaluator::kLuminousIntensity);
  }

  FunctionEvaluator::~FunctionEvaluator()
  {
    // CLHEP's evaluator keeps a copy of the last expression that its own
    // destructor does not free; evaluating nothing releases it.
    fEvaluator.evaluate(nullptr);
  }


  double
  FunctionEvaluator::operator()(const double x)
  {
    // setVariable reports a warning status when it replaces an existing
    // variable, so only the status of the evaluation itself is meaningful.
    fEvaluator.setVariable(fIndependentVariableName.c_str(), x);
    const double value = fEvaluator.evaluate(fFunction.c_str());
    if (fEvaluator.status() != HepTool::Evaluator::OK) {
      fEvaluator.print_error();
      throw DoesNotComputeException("Error processing function: " + fFunction);
    }
    return value;
  }

}  // namespace utl
