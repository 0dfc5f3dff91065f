// The parameter definitions of a function for a minimiser of the Minuit kind: per
// parameter a name (empty at first), an initial value and step (unset), bounds (0, 0)
// and a fixed flag (free). An unset initial value or step throws
// InvalidConfigurationException, an unknown name NonExistentComponentException, an
// index outside the parameters OutOfBoundException. No minimiser is called here.
#ifndef _utl_MinuitFunction_h_
#define _utl_MinuitFunction_h_

#include <utl/Validated.h>

#include <string>
#include <utility>
#include <vector>

namespace utl {

  class MinuitFunction {
  public:
    explicit MinuitFunction(const int numParameters)
        : fNumParameters(numParameters), fParameter(numParameters > 0 ? numParameters : 0) {}

    int
    GetNumParameters() const {
      return fNumParameters;
    }

    // The first parameter of that name, compared exactly.
    int GetParameterIndex(const std::string& name) const;

    const char*
    GetParameterName(const int i) const {
      return GetParameter(i).fName.c_str();
    }
    double
    GetInitialValue(const int i) const {
      return GetInitialValueStep(i).first;
    }
    double
    GetInitialStep(const int i) const {
      return GetInitialValueStep(i).second;
    }
    double
    GetLowerBound(const int i) const {
      return GetParameter(i).fBounds.first;
    }
    double
    GetUpperBound(const int i) const {
      return GetParameter(i).fBounds.second;
    }
    bool
    IsParameterFixed(const int i) const {
      return GetParameter(i).fIsFixed;
    }

    void
    SetParameterName(const int i, const std::string& name) {
      GetParameter(i).fName = name;
    }
    void
    SetInitialValueStep(const int i, const double value, const double step) {
      GetParameter(i).fInitialValueStep = Parameter::DD(value, step);
    }
    void
    SetLowerUpperBound(const int i, const double lower, const double upper) {
      GetParameter(i).fBounds = Parameter::DD(lower, upper);
    }
    void
    SetIsParameterFixed(const int i, const bool fixed) {
      GetParameter(i).fIsFixed = fixed;
    }

  private:
    struct Parameter {
      typedef std::pair<double, double> DD;

      Parameter() : fIsFixed(false), fBounds(0, 0) {}

      // The pair when it has been set, else InvalidConfigurationException.
      const DD& GetInitialValueStep() const;

      std::string fName;
      bool fIsFixed;
      Validated<DD> fInitialValueStep;
      DD fBounds;
    };

    Parameter& GetParameter(const int i);
    const Parameter& GetParameter(const int i) const;
    const Parameter::DD&
    GetInitialValueStep(const int i) const {
      return GetParameter(i).GetInitialValueStep();
    }

    const int fNumParameters;
    std::vector<Parameter> fParameter;
  };

}  // namespace utl

#endif
