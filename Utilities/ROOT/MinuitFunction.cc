/*
 * Holds the checked lookups behind the accessors of the class: those that take an index pass
 * through GetParameter, so its range check is what guards the vector. A bad index is logged and
 * thrown, while an unset initial value and an unknown name are thrown without a log entry.
 */
#include <utl/LogAndThrow.h>
#include <utl/MinuitFunction.h>
#include <utl/TovraException.h>

#include <sstream>

namespace utl {

  const MinuitFunction::Parameter::DD&
  MinuitFunction::Parameter::GetInitialValueStep() const {
    if (!fInitialValueStep.IsValid())
      throw InvalidConfigurationException("Initial value and step size of parameter '" + fName +
                                          "' has not been set yet.");
    return fInitialValueStep.Get();
  }

  int
  MinuitFunction::GetParameterIndex(const std::string& name) const {
    for (int i = 0; i < fNumParameters; ++i)
      if (fParameter[i].fName == name) return i;
    throw NonExistentComponentException("No such parameter: " + name);
  }

  MinuitFunction::Parameter&
  MinuitFunction::GetParameter(const int i) {
    // Borrows the const overload so that the range check exists once; the cast only gives back the
    // write access this non-const object already had.
    return const_cast<Parameter&>(static_cast<const MinuitFunction&>(*this).GetParameter(i));
  }

  const MinuitFunction::Parameter&
  MinuitFunction::GetParameter(const int i) const {
    if (i < 0 || i >= fNumParameters) {
      std::ostringstream message;
      message << "No parameter with index " << i << " (there are " << fNumParameters << ")";
      LogAndThrow<OutOfBoundException>(message.str());
    }
    return fParameter[i];
  }

}  // namespace utl
