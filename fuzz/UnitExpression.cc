// Any text in a unit attribute gives a value or XMLParseException.
#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>
#include <utl/TovraUnitParser.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size)
{
  static std::ostringstream sink;
  static const bool quiet = (utl::ErrorLogger::GetInstance().SetStream(sink), true);
  (void)quiet;
  sink.str("");
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    utl::TovraUnitParser::GetInstance().Parse(text);
  } catch (const utl::XMLParseException&) {
  }
  return 0;
}
