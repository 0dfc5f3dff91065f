/*
 * Builds one message from the type's readable name, writes it flushed to standard error, then
 * throws the same text.
 */
#include <utl/ShadowPtrPolicy.h>
#include <utl/TovraException.h>
#include <utl/TypeId.h>

#include <iostream>
#include <string>

namespace utl {

  void
  ThrowOnZeroDereference::Throw(const std::type_info& type)
  {
    const std::string message = "Dereferencing zero pointer to " + TypeId::GetObjectName(type);
    std::cerr << message << std::endl;
    throw NonExistentComponentException(message);
  }

}
