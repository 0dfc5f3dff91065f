/*
 * Keeps heap objects in a map of raw pointers, which Clear, RemoveObject and a replacing AddObject
 * delete. Copy construction and destruction reuse assignment and Clear. The ascending order of the
 * map serves iteration, the insertion hints and the pairwise comparison. References from GetObject
 * and views from the iterators point at the held objects, so they dangle once the entry is
 * removed, replaced or cleared.
 */
#ifndef _utl_MultiObject_imp_h_
#define _utl_MultiObject_imp_h_

// Member definitions of MultiObject. Include this only in the unit that owns the
// element type, and instantiate there once per element type with
// MULTIOBJECT_INST(Type, LabeledType); everybody else includes MultiObject.h.

#include <utl/MultiObject.h>

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>
#include <utl/TypeId.h>

#include <sstream>

// Explicit instantiation compiles every member, so Type needs a copy constructor and operator==
// even if nobody copies or compares. Use it at global scope or inside utl, with a semicolon after
// it.
#define MULTIOBJECT_INST(Type, LabeledType) template class ::utl::MultiObject<Type, LabeledType>

namespace utl {

  template<class T, class LabeledT>
  MultiObject<T, LabeledT>::MultiObject() = default;


  template<class T, class LabeledT>
  MultiObject<T, LabeledT>::MultiObject(const MultiObject& mobj)
  {
    *this = mobj;
  }


  template<class T, class LabeledT>
  MultiObject<T, LabeledT>&
  MultiObject<T, LabeledT>::operator=(const MultiObject& mobj)
  {
    // Without this test Clear would delete the very objects about to be copied.
    if (this == &mobj)
      return *this;
    Clear();
    // Hint at the end: the source is walked in ascending order, so every
    // insertion is amortised constant.
    for (const auto& [label, object] : mobj.fObjects)
      fObjects.emplace_hint(fObjects.end(), label, new T(*object));
    return *this;
  }


  template<class T, class LabeledT>
  MultiObject<T, LabeledT>::~MultiObject()
  {
    Clear();
  }


  template<class T, class LabeledT>
  typename MultiObject<T, LabeledT>::Iterator
  MultiObject<T, LabeledT>::Begin()
  {
    return Iterator(fObjects.begin(), Functor());
  }


  template<class T, class LabeledT>
  typename MultiObject<T, LabeledT>::Iterator
  MultiObject<T, LabeledT>::End()
  {
    return Iterator(fObjects.end(), Functor());
  }


  template<class T, class LabeledT>
  typename MultiObject<T, LabeledT>::ConstIterator
  MultiObject<T, LabeledT>::Begin()
    const
  {
    return ConstIterator(fObjects.begin(), Functor());
  }


  template<class T, class LabeledT>
  typename MultiObject<T, LabeledT>::ConstIterator
  MultiObject<T, LabeledT>::End()
    const
  {
    return ConstIterator(fObjects.end(), Functor());
  }


  template<class T, class LabeledT>
  unsigned int
  MultiObject<T, LabeledT>::GetNLabels()
    const
  {
    return fObjects.size();
  }


  template<class T, class LabeledT>
  bool
  MultiObject<T, LabeledT>::HasLabel(const int label)
    const
  {
    return fObjects.find(label) != fObjects.end();
  }


  template<class T, class LabeledT>
  bool
  MultiObject<T, LabeledT>::operator==(const MultiObject& mobj)
    const
  {
    // Equal sizes let both iterators advance in step without an end check on other. Labels {1, 2}
    // and {1, 3} pass here and differ at the second step.
    if (fObjects.size() != mobj.fObjects.size())
      return false;
    for (auto it = fObjects.begin(), other = mobj.fObjects.begin(); it != fObjects.end();
         ++it, ++other)
      if (it->first != other->first || !(*it->second == *other->second))
        return false;
    return true;
  }


  template<class T, class LabeledT>
  bool
  MultiObject<T, LabeledT>::operator!=(const MultiObject& mobj)
    const
  {
    return !operator==(mobj);
  }


  template<class T, class LabeledT>
  void
  MultiObject<T, LabeledT>::Clear()
  {
    for (auto& entry : fObjects)
      delete entry.second;
    // The pointers dangle after the loop; emptying the map keeps a later Clear, such as the
    // destructor's, from deleting them again.
    fObjects.clear();
  }


  template<class T, class LabeledT>
  T&
  MultiObject<T, LabeledT>::GetObject(const int label)
  {
    // The const overload does the search and the throwing; casting const away is valid because the
    // map holds plain T*.
    return const_cast<T&>(static_cast<const MultiObject&>(*this).GetObject(label));
  }


  template<class T, class LabeledT>
  const T&
  MultiObject<T, LabeledT>::GetObject(const int label)
    const
  {
    const auto it = fObjects.find(label);
    if (it == fObjects.end()) {
      std::ostringstream msg;
      msg << "No object '" << GetObjectName() << "' with label " << label << " found";
      LogAndThrow<NonExistentComponentException>(msg.str());
    }
    return *it->second;
  }


  template<class T, class LabeledT>
  void
  MultiObject<T, LabeledT>::AddObject(T* const obj, const int label)
  {
    // The first entry not below label serves both cases. With labels 1, 3 and 7, adding 3 finds 3
    // and replaces its object; adding 5 finds 7, the right hint for inserting before it.
    const auto it = fObjects.lower_bound(label);
    if (it != fObjects.end() && it->first == label) {
      INFO("Replacing object '" + GetObjectName() + "'");
      delete it->second;
      it->second = obj;
    } else
      fObjects.emplace_hint(it, label, obj);
  }


  template<class T, class LabeledT>
  void
  MultiObject<T, LabeledT>::AddObject(const T& obj, const int label)
  {
    // The copy exists before the other overload deletes an old entry, so obj may be the object now
    // held under label.
    AddObject(new T(obj), label);
  }


  template<class T, class LabeledT>
  void
  MultiObject<T, LabeledT>::RemoveObject(const int label)
  {
    const auto it = fObjects.find(label);
    if (it == fObjects.end()) {
      std::ostringstream msg;
      msg << "Object '" << GetObjectName() << "' with label " << label << " not found";
      ERROR(msg);
      return;
    }
    delete it->second;
    fObjects.erase(it);
  }


  template<class T, class LabeledT>
  std::string
  MultiObject<T, LabeledT>::GetObjectName()
  {
    return TypeId::GetObjectName<T>();
  }

}

#endif
