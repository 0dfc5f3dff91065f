#include <utl/LogAndThrow.h>
#include <utl/String.h>
#include <utl/TovraException.h>

#include <boost/tokenizer.hpp>

namespace utl::String {

  std::vector<std::string>
  Split(const std::string& str, const char* const separators) {
    // the tokenizer would build its delimiter set from the null pointer
    if (!separators) LogAndThrow<DoesNotComputeException>("Split needs separators, got none");
    typedef boost::tokenizer<boost::char_separator<char>> Tokenizer;
    const Tokenizer tokens(str,
                           boost::char_separator<char>(separators, "", boost::drop_empty_tokens));
    return std::vector<std::string>(tokens.begin(), tokens.end());
  }

}  // namespace utl::String
