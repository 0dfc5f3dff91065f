#ifndef _utl_MultiTrace_h_
#define _utl_MultiTrace_h_

// The traces of one kind of a detector channel (say, one per gain), each under
// an int label of any sign, owned and deep-copied, iterated in ascending label
// order as LabeledTrace views. A missing label in GetTrace throws
// NonExistentComponentException; adding under a used label replaces the
// trace; a negative size is refused with std::bad_alloc before anything
// changes.

#include <utl/MultiObject.h>
#include <utl/Trace.h>

#include <type_traits>
#include <utility>

namespace utl {

  template <typename T>
  class LabeledTrace : public LabeledObject<Trace<T>> {
  public:
    LabeledTrace(const int label, Trace<T>& trace) : LabeledObject<Trace<T>>(label, trace) {}
    LabeledTrace(const std::pair<int, Trace<T>*> p) : LabeledObject<Trace<T>>(p) {}

    Trace<T>&
    GetTrace() {
      return this->GetObject();
    }
    const Trace<T>&
    GetTrace() const {
      return this->GetObject();
    }
  };

  template <typename T>
  class MultiTrace : public MultiObject<Trace<T>, LabeledTrace<T>> {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, double>,
                  "MultiTrace supports MultiTrace<int> and MultiTrace<double> only");

  public:
    Trace<T>&
    GetTrace(const int label) {
      return this->GetObject(label);
    }
    const Trace<T>&
    GetTrace(const int label) const {
      return this->GetObject(label);
    }

    // A trace of size zero samples with sample spacing binSize.
    void AddTrace(int size, double binSize, int label);
    // Stores a copy of trace.
    void AddTrace(const Trace<T>& trace, int label);

    void
    RemoveTrace(const int label) {
      this->RemoveObject(label);
    }
  };

}  // namespace utl

#endif
