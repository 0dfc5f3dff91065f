#ifndef _utl_String_h_
#define _utl_String_h_

// Splitting text at separator characters.

#include <string>
#include <vector>

namespace utl::String {

  // The pieces of str between any of the characters of separators: runs of
  // separators count as one, leading and trailing ones give nothing, and no
  // token is empty. Null separators are logged and thrown as
  // DoesNotComputeException.
  std::vector<std::string> Split(const std::string& str, const char* separators);

}  // namespace utl::String

#endif
