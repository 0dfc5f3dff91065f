// Any wisdom file imports or is refused, and changes no result: after the
// import a transform of an impulse still gives ones, for lengths the file
// may name. The bytes reach FFTW through the library's character source.
#include <fftw3.h>
#include <unistd.h>
#include <utl/fftw++.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "QuietOutput.h"

namespace {

  // FFTW reads wisdom through the library from a file stream only.
  struct WisdomFile {
    WisdomFile() : fName("/tmp/fuzzFFTWisdom." + std::to_string(getpid())) {}
    ~WisdomFile() { std::remove(fName.c_str()); }
    const std::string fName;
  };

  const std::string&
  WisdomFileName() {
    static const WisdomFile file;
    return file.fName;
  }

  void
  CheckImpulse(const unsigned int n) {
    utl::Complex* const a = utl::FFTWComplex(n);
    utl::Complex* const b = utl::FFTWComplex(n);
    {
      utl::fft1d plan(n, -1, a, b);
      a[0] = 1;
      plan.fft(a, b);
      for (unsigned int k = 0; k < n; ++k)
        if (b[k] != utl::Complex(1)) std::abort();
    }
    utl::FFTWdelete(a);
    utl::FFTWdelete(b);
  }

}  // namespace

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size) {
  QuietOutput();
  {
    std::ofstream file(WisdomFileName(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  std::ifstream wisdom(WisdomFileName(), std::ios::binary);
  utl::fftw_import_wisdom_cpp(utl::GetWisdom, wisdom);
  for (const unsigned int n : {1u, 8u, 12u, 16u}) CheckImpulse(n);
  fftw_forget_wisdom();
  return 0;
}
