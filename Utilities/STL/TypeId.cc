#include <cxxabi.h>
#include <utl/ErrorLogger.h>
#include <utl/TypeId.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace utl::TypeId {

  std::string
  Demangle(const std::string& name) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) return demangled.get();
    std::ostringstream msg;
    msg << "Demangling of '" << name << "' failed with return status " << status
        << ". Returning nagled name instead.";
    WARNING(msg);
    return name;
  }

  std::string
  GetObjectName(const std::type_info& type) {
    const char* name = type.name();
    if (*name == '*') ++name;
    return Demangle(name);
  }

}  // namespace utl::TypeId
