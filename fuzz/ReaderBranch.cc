// Any document text read from memory, then every branch read as every type,
// gives values or one of the library's exceptions.
#include <utl/Branch.h>
#include <utl/Reader.h>
#include <utl/ReaderStringInput.h>
#include <utl/TabulatedFunction.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "QuietOutput.h"

namespace {

  // Each call has its own try block, so text that fails to convert to one type doesn't stop the
  // reads as other types. An exception outside TovraException still escapes and ends the run.
  template<typename T>
  void
  Read(const utl::Branch& b)
  {
    try {
      T t;
      b.GetData(t);
    } catch (const utl::TovraException&) {
    }
  }


  void
  Walk(const utl::Branch& branch, const int depth)
  {
    // Bounds the recursion on deeply nested input: the top's children are read at depth 0, and a
    // call at depth 65 returns before reading.
    if (depth > 64)
      return;
    for (utl::Branch b = branch.GetFirstChild(); b; b = b.GetNextSibling()) {
      Read<double>(b);
      Read<int>(b);
      Read<unsigned int>(b);
      Read<bool>(b);
      Read<std::string>(b);
      Read<std::vector<double>>(b);
      Read<std::list<double>>(b);
      Read<std::list<bool>>(b);
      Read<std::vector<bool>>(b);
      Read<std::vector<std::string>>(b);
      Read<utl::TimeStamp>(b);
      Read<std::vector<utl::TimeStamp>>(b);
      Read<utl::TabulatedFunction>(b);
      // These calls sit outside Read's try block, so a TovraException here abandons the rest of
      // the walk.
      b.GetAttributes();
      b.GetName();
      b.String();
      Walk(b, depth + 1);
    }
  }

}


extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size)
{
  QuietOutput();
  // Without this check, data[0] would be read out of bounds and size - 1 would wrap.
  if (!size)
    return 0;
  // The first byte picks the validation mode.
  const auto mode = utl::Reader::EValidationType(data[0] % 3);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    const utl::Reader reader(utl::ReaderStringInput(text), mode);
    const utl::Branch top = reader.GetTopBranch();
    Walk(top, 0);
    // Reached only if the walk didn't throw.
    top.Clone().String();
  } catch (const utl::TovraException&) {
  }
  return 0;
}
