// Any text reads through the comment filter, line by line, or fails with the
// one exception of an open block comment; a filtered line is never longer than
// the raw one. The same text splits at separators taken from its first bytes
// into tokens that are never empty and hold no separator.
#include <utl/ReadStream.h>
#include <utl/String.h>
#include <utl/TovraException.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "QuietOutput.h"

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size) {
  QuietOutput();
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::istringstream lines(text);
  std::string raw;
  while (std::getline(lines, raw)) {
    try {
      if (utl::ReadStream::FilterComments(raw).size() > raw.size()) __builtin_trap();
    } catch (const utl::DoesNotComputeException&) {
    }
  }

  std::istringstream stream(text);
  utl::ReadStream reader(stream);
  std::string line;
  try {
    while (reader.GetLine(line))
      if (line.empty()) __builtin_trap();
  } catch (const utl::DoesNotComputeException&) {
  }

  // up to three leading bytes are the separators, up to the first null byte
  const std::string separators = text.substr(0, 3).c_str();
  for (const auto& token : utl::String::Split(text, separators.c_str()))
    if (token.empty() || token.find_first_of(separators) != std::string::npos) __builtin_trap();
  return 0;
}
