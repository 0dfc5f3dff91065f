#include <utl/ShadowPtrPolicy.h>
#include <utl/TovraException.h>

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace utl {

  void
  ThrowOnZeroDereference::Throw(const std::type_info& type)
  {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)>
      demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string message =
      std::string("Dereferencing zero pointer to ") + (status == 0 ? demangled.get() : type.name());
    std::cerr << message << std::endl;
    throw NonExistentComponentException(message);
  }

}
