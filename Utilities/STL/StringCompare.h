#ifndef _utl_StringCompare_h_
#define _utl_StringCompare_h_

// Case-insensitive comparison of strings, used for ellipsoid names and XML
// attribute names.

#include <cctype>
#include <string>

namespace utl {

  struct CharEqualNoCase {
    typedef char first_argument_type;
    typedef char second_argument_type;
    typedef bool result_type;

    // tolower of a negative char is undefined: go through unsigned char.
    bool
    operator()(const char a, const char b) const
    { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }
  };


  template<typename Predicate>
  bool
  StringEquivalent(const std::string& a, const std::string& b, Predicate p)
  {
    if (a.size() != b.size())
      return false;
    for (std::string::size_type i = 0, n = a.size(); i < n; ++i)
      if (!p(a[i], b[i]))
        return false;
    return true;
  }


  inline
  bool
  StringEquivalent(const std::string& a, const std::string& b)
  { return StringEquivalent(a, b, CharEqualNoCase()); }

}

#endif
