#ifndef _utl_ThrowPolicy_h_
#define _utl_ThrowPolicy_h_

// Failure policy of ConsecutiveEnumFactory: throw Exception with the message.

#include <string>

namespace utl {

  template<typename Enum, class Exception>
  struct ThrowPolicy {
    [[noreturn]] static Enum Handle(const std::string& message) { throw Exception(message); }
  };

}

#endif
