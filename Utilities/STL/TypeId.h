#ifndef _utl_TypeId_h_
#define _utl_TypeId_h_

// Readable type names for messages and statistics, from the run-time
// library's demangler. A name that cannot be demangled is logged as a warning
// and handed back unchanged.

#include <string>
#include <typeinfo>

namespace utl::TypeId {

  std::string Demangle(const std::string& name);

  // The demangled run-time name, less the leading '*' some names carry.
  std::string GetObjectName(const std::type_info& type);

  // The readable name of T.
  template <class T>
  std::string
  GetObjectName() {
    return GetObjectName(typeid(T));
  }

  // The readable name of the dynamic type of object.
  template <class T>
  std::string
  GetObjectName(const T& object) {
    return GetObjectName(typeid(object));
  }

}  // namespace utl::TypeId

#endif
