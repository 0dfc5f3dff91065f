// Any bytes, fed to the digest in one range and again in pieces whose sizes
// come from the bytes themselves, give the same digest both ways.
#include <utl/Md5Sum.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietOutput.h"

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size) {
  QuietOutput();
  const char* const begin = reinterpret_cast<const char*>(data);
  const char* const end = begin + size;

  utl::Md5Sum whole;
  whole.AddDataRange(begin, end);
  const std::string expected = whole.GetHexDigest();

  utl::Md5Sum pieces;
  for (const char* p = begin; p < end;) {
    // an empty piece, then 1 to 128 bytes, so that block boundaries fall anywhere
    const std::size_t want = 1 + static_cast<unsigned char>(*p) % 128;
    const char* const stop = std::size_t(end - p) < want ? end : p + want;
    pieces.AddDataRange(p, p);
    pieces.AddDataRange(p, stop);
    p = stop;
  }
  if (pieces.GetHexDigest() != expected) __builtin_trap();
  return 0;
}
