// Any text in a unit attribute gives a value or XMLParseException.
#include <utl/TovraException.h>
#include <utl/TovraUnitParser.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietOutput.h"

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size)
{
  QuietOutput();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    utl::TovraUnitParser::GetInstance().Parse(text);
  } catch (const utl::XMLParseException&) {
  }
  return 0;
}
