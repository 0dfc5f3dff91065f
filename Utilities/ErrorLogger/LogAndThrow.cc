#include <utl/LogAndThrow.h>

namespace utl::LogAndThrowDetail {

  std::string
  FunctionName(const std::string_view signature)
  {
    // The name ends at the parameter list: the first '(' outside template
    // brackets, unless it is the one of "operator()".
    int depth = 0;
    std::string_view::size_type end = std::string_view::npos;
    for (std::string_view::size_type i = 0; i < signature.size(); ++i) {
      const char c = signature[i];
      if (c == '<')
        ++depth;
      else if (c == '>' && depth > 0)
        --depth;
      else if (c == '(' && depth == 0) {
        if (i >= 8 && signature.substr(i - 8, 8) == "operator" && signature.substr(i, 2) == "()")
          continue;
        end = i;
        break;
      }
    }
    if (end == std::string_view::npos)
      return std::string(signature);

    // The name starts after the last "::" or blank before it (at depth 0).
    depth = 0;
    std::string_view::size_type begin = 0;
    for (std::string_view::size_type i = end; i > 0; --i) {
      const char c = signature[i - 1];
      if (c == '>')
        ++depth;
      else if (c == '<' && depth > 0)
        --depth;
      else if (depth == 0 && (c == ':' || c == ' ')) {
        // "operator<<" and friends contain no ':' or blank; anything else ends it.
        begin = i;
        break;
      }
    }
    return std::string(signature.substr(begin, end - begin));
  }

}
