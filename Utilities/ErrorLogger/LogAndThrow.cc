#include <utl/LogAndThrow.h>

namespace utl::LogAndThrowDetail {

  namespace {

    bool
    StartsOperator(const std::string_view s, const std::string_view::size_type i)
    {
      return s.substr(i, 8) == "operator" && (i == 0 || s[i - 1] == ':' || s[i - 1] == ' ');
    }

  }


  std::string
  FunctionName(const std::string_view signature)
  {
    // The name ends at the parameter list: the first '(' outside template
    // brackets. An operator's own symbols ("operator<<", "operator()") are
    // part of the name, not brackets.
    typedef std::string_view::size_type Size;
    int depth = 0;
    Size begin = std::string_view::npos;
    Size end = std::string_view::npos;
    for (Size i = 0; i < signature.size() && end == std::string_view::npos; ++i) {
      if (depth == 0 && StartsOperator(signature, i)) {
        begin = i;
        i += 8;
        if (signature.substr(i, 2) == "()")
          i += 2;
        while (i < signature.size() && signature[i] != '(')
          ++i;
        end = i;
        break;
      }
      const char c = signature[i];
      if (c == '<')
        ++depth;
      else if (c == '>' && depth > 0)
        --depth;
      else if (c == '(' && depth == 0)
        end = i;
    }
    if (end == std::string_view::npos)
      return std::string(signature);
    if (begin != std::string_view::npos)
      return std::string(signature.substr(begin, end - begin));

    // Otherwise the name starts after the last "::" or blank outside brackets.
    depth = 0;
    begin = 0;
    for (Size i = end; i > 0; --i) {
      const char c = signature[i - 1];
      if (c == '>')
        ++depth;
      else if (c == '<' && depth > 0)
        --depth;
      else if (depth == 0 && (c == ':' || c == ' ')) {
        begin = i;
        break;
      }
    }
    return std::string(signature.substr(begin, end - begin));
  }

}
