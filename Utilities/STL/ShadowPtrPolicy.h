#ifndef _utl_ShadowPtrPolicy_h_
#define _utl_ShadowPtrPolicy_h_

// Dereference policy of ShadowPtr: a null pointer is reported on standard
// error with the readable name of the pointee type and thrown as
// NonExistentComponentException.

#include <typeinfo>

namespace utl {

  struct ThrowOnZeroDereference {
    template<typename T>
    static
    void
    Examine(T* const ptr)
    {
      if (!ptr)
        Throw(typeid(T));
    }

  private:
    [[noreturn]] static void Throw(const std::type_info& type);
  };

}

#endif
