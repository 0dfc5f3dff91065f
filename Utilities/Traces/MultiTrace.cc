/*
 * Builds MultiTrace for int and double, the sample types its static_assert admits; both AddTrace
 * forms hand over to AddObject.
 */
#include <utl/ErrorLogger.h>
#include <utl/MultiObject_imp.h>
#include <utl/MultiTrace.h>

#include <new>
#include <sstream>

MULTIOBJECT_INST(utl::Trace<int>, utl::LabeledTrace<int>);
MULTIOBJECT_INST(utl::Trace<double>, utl::LabeledTrace<double>);

namespace utl {

  template <typename T>
  void
  MultiTrace<T>::AddTrace(const int size, const double binSize, const int label) {
    // Tested before the new trace is built, so a refused size leaves a trace already under label
    // in place; 0 passes.
    if (size < 0) {
      std::ostringstream msg;
      msg << "Cannot make a trace of " << size << " samples.";
      ERROR(msg);
      throw std::bad_alloc();
    }
    this->AddObject(new Trace<T>(size, binSize), label);
  }

  template <typename T>
  void
  MultiTrace<T>::AddTrace(const Trace<T>& trace, const int label) {
    this->AddObject(trace, label);
  }

  template class MultiTrace<int>;
  template class MultiTrace<double>;

}  // namespace utl
