#ifndef _utl_MultiTabulatedFunction_h_
#define _utl_MultiTabulatedFunction_h_

// A set of TabulatedFunction tables, each under an integer label, owned and
// deep-copied, iterated in ascending label order as LabeledTabulatedFunction
// views. A missing label in GetTabulatedFunction throws
// NonExistentComponentException; adding under a used label replaces the table.

#include <utl/MultiObject.h>
#include <utl/TabulatedFunction.h>

#include <utility>

namespace utl {

  class LabeledTabulatedFunction : public LabeledObject<TabulatedFunction> {
  public:
    LabeledTabulatedFunction(const int label, TabulatedFunction& tf)
      : LabeledObject<TabulatedFunction>(label, tf) { }
    LabeledTabulatedFunction(const std::pair<int, TabulatedFunction*> p)
      : LabeledObject<TabulatedFunction>(p) { }

    TabulatedFunction& GetTabulatedFunction() { return GetObject(); }
    const TabulatedFunction& GetTabulatedFunction() const { return GetObject(); }
  };


  class MultiTabulatedFunction :
    public MultiObject<TabulatedFunction, LabeledTabulatedFunction> {
  public:
    TabulatedFunction& GetTabulatedFunction(const int label) { return GetObject(label); }
    const TabulatedFunction& GetTabulatedFunction(const int label) const
    { return GetObject(label); }
    // Stores a copy of tf.
    void AddTabulatedFunction(const TabulatedFunction& tf, const int label)
    { AddObject(tf, label); }
    void RemoveTabulatedFunction(const int label) { RemoveObject(label); }
  };

}

#endif
