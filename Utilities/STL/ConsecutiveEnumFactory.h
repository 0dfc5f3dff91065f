#ifndef _utl_ConsecutiveEnumFactory_h_
#define _utl_ConsecutiveEnumFactory_h_

// Converts a text tag to one of the consecutive enumerators first..last by
// exact, case-sensitive match against the tag table (one tag per enumerator,
// in order). No match is handed to the failure policy; nothing is logged.

#include <sstream>
#include <string>

namespace utl {

  template<typename Enum, Enum last, const char* const* tags, class Policy, Enum first = Enum(0)>
  class ConsecutiveEnumFactory {
  public:
    static constexpr unsigned int kNumEnum = last - first + 1;

    static Enum
    Create(const std::string& tag)
    {
      for (unsigned int i = 0; i < kNumEnum; ++i)
        if (tag == tags[i])
          return Enum(first + i);
      return Handle(tag);
    }

    // Integers are accepted when they name one of the enumerators.
    static Enum
    Create(const int value)
    {
      if (value >= int(first) && value <= int(last))
        return Enum(value);
      return Handle(value);
    }

  private:
    template<typename T>
    static Enum
    Handle(const T& tag)
    {
      std::ostringstream msg;
      msg << "Cannot convert " << tag << " to any of the valid enumerators:";
      for (unsigned int i = 0; i < kNumEnum; ++i)
        msg << tags[i] << ' ';
      msg << "(with values from " << int(first) << " to " << int(last) << ").\n";
      return Policy::Handle(msg.str());
    }
  };

}

#endif
