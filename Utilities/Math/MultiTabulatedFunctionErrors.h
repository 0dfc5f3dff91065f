#ifndef _utl_MultiTabulatedFunctionErrors_h_
#define _utl_MultiTabulatedFunctionErrors_h_

// A set of TabulatedFunctionErrors tables, each under an integer label, owned
// and deep-copied (errors included), iterated in ascending label order as
// LabeledTabulatedFunctionErrors views. A missing label in
// GetTabulatedFunctionErrors throws NonExistentComponentException; adding under
// a used label replaces the table.

#include <utl/MultiObject.h>
#include <utl/TabulatedFunctionErrors.h>

#include <utility>

namespace utl {

  class LabeledTabulatedFunctionErrors : public LabeledObject<TabulatedFunctionErrors> {
  public:
    LabeledTabulatedFunctionErrors(const int label, TabulatedFunctionErrors& tf)
      : LabeledObject<TabulatedFunctionErrors>(label, tf) { }
    LabeledTabulatedFunctionErrors(const std::pair<int, TabulatedFunctionErrors*> p)
      : LabeledObject<TabulatedFunctionErrors>(p) { }

    TabulatedFunctionErrors& GetTabulatedFunctionErrors() { return GetObject(); }
    const TabulatedFunctionErrors& GetTabulatedFunctionErrors() const { return GetObject(); }
  };


  class MultiTabulatedFunctionErrors :
    public MultiObject<TabulatedFunctionErrors, LabeledTabulatedFunctionErrors> {
  public:
    TabulatedFunctionErrors& GetTabulatedFunctionErrors(const int label)
    { return GetObject(label); }
    const TabulatedFunctionErrors& GetTabulatedFunctionErrors(const int label) const
    { return GetObject(label); }
    // Stores a copy of tf.
    void AddTabulatedFunctionErrors(const TabulatedFunctionErrors& tf, const int label)
    { AddObject(tf, label); }
    void RemoveTabulatedFunctionErrors(const int label) { RemoveObject(label); }
  };

}

#endif
