// Two validation streams cut from the input compare, or fail with the
// library's exception.
#include <tst/Validatrix.h>
#include <utl/TovraException.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size)
{
  static const bool quiet = (std::cerr.rdbuf(nullptr), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A form feed separates the two streams; without one both are the input.
  const auto cut = text.find('\f');
  std::istringstream first(text.substr(0, cut));
  std::istringstream second(cut == std::string::npos ? text : text.substr(cut + 1));
  try {
    tst::Validatrix::Compare(first, second, size % 2);
  } catch (const utl::TovraException&) {
  }
  return 0;
}
