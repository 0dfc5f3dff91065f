/*
 * Holds one raw pointer and keeps one owner per object by copying the pointee whenever a ShadowPtr
 * is copied. Meta<T> picks the way at compile time: T's Clone() when it can be called on a const T
 * and its result converts to T*, otherwise the copy constructor. Truth tests reach BoolCast
 * through SafeBoolCast, and null is a valid state that copies to null.
 */
#ifndef _utl_ShadowPtr_h_
#define _utl_ShadowPtr_h_

// Sole owner of one heap object. Copies are deep (a new copy of the pointee),
// every dereference through * and -> is checked by the Policy, Get() is not.
// InitializedShadowPtr starts out owning a default-constructed T.

#include <utl/SafeBoolCast.h>
#include <utl/ShadowPtrPolicy.h>

#include <type_traits>
#include <utility>

namespace utl {

  namespace ShadowPtrMeta {

    template<typename T, typename = void>
    struct HasCloneImpl : std::false_type { };

    template<typename T>
    struct HasCloneImpl<T, std::void_t<decltype(std::declval<const T&>().Clone())>>
      : std::is_convertible<decltype(std::declval<const T&>().Clone()), T*> { };

  }


  template<typename T>
  struct Meta {
    template<typename U>
    struct HasClone {
      static const bool value = ShadowPtrMeta::HasCloneImpl<U>::value;
    };

    static T* GetCopy(const T& t) { return BoolSwitch<HasClone<T>::value, 0>::GetCopy(t); }

  private:
    // Only the chosen variant is instantiated, so a T without Clone() still compiles. dummy keeps
    // the true case a partial specialization, which may stand inside a class.
    template<bool hasClone, int dummy>
    struct BoolSwitch {
      static T* GetCopy(const T& t) { return new T(t); }
    };

    template<int dummy>
    struct BoolSwitch<true, dummy> {
      static T* GetCopy(const T& t) { return t.Clone(); }
    };
  };


  template<typename T, class Policy = ThrowOnZeroDereference>
  class ShadowPtr : public SafeBoolCast<ShadowPtr<T, Policy>> {
  public:
    // Takes ownership, so ptr must come from new and have no other owner.
    explicit ShadowPtr(T* const ptr = nullptr) : fPtr(ptr) { }

    ShadowPtr(const ShadowPtr& shadow) { DeepCopy(shadow.fPtr); }

    ~ShadowPtr() { Delete(); }

    ShadowPtr&
    operator=(const ShadowPtr& shadow)
    {
      if (this != &shadow) {
        // Copy first, delete last: a throwing copy leaves the old object in place, and the source
        // may live inside that object, as in p = p->next.
        T* const old = fPtr;
        DeepCopy(shadow.fPtr);
        delete old;
      }
      return *this;
    }

    // Assigning the pointer already owned keeps it.
    ShadowPtr&
    operator=(T* const ptr)
    {
      if (ptr != fPtr) {
        Delete();
        fPtr = ptr;
      }
      return *this;
    }

    T* Get() { return fPtr; }
    const T* Get() const { return fPtr; }

    T& operator*() { Policy::Examine(fPtr); return *fPtr; }
    const T& operator*() const { Policy::Examine(fPtr); return *fPtr; }
    T* operator->() { Policy::Examine(fPtr); return fPtr; }
    const T* operator->() const { Policy::Examine(fPtr); return fPtr; }

    // Identity of the owned objects: two owners never share one.
    bool operator==(const ShadowPtr& other) const { return fPtr == other.fPtr; }
    bool operator!=(const ShadowPtr& other) const { return fPtr != other.fPtr; }
    bool operator==(const T* const ptr) const { return fPtr == ptr; }
    bool operator!=(const T* const ptr) const { return fPtr != ptr; }

    bool BoolCast() const { return fPtr; }

    void Swap(ShadowPtr& other) { std::swap(fPtr, other.fPtr); }

  protected:
    // Overwrites fPtr without freeing it; the caller has to deal with the old object.
    void DeepCopy(const T* const ptr) { fPtr = ptr ? Meta<T>::GetCopy(*ptr) : nullptr; }

    T* fPtr = nullptr;

  private:
    void Delete() { delete fPtr; fPtr = nullptr; }
  };


  // The using declaration is needed because the implicit copy assignment here hides the base's
  // operators; with it a raw pointer, null included, can be assigned.
  template<typename T, class Policy = ThrowOnZeroDereference>
  class InitializedShadowPtr : public ShadowPtr<T, Policy> {
  public:
    InitializedShadowPtr() : ShadowPtr<T, Policy>(new T) { }
    using ShadowPtr<T, Policy>::operator=;
  };

}

#endif
