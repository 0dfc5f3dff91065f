#ifndef _utl_Md5Signature_h_
#define _utl_Md5Signature_h_

// Short fingerprints of numeric content: the hexadecimal MD5 digest of the
// values printed with precision significant digits (general notation), so
// that values equal to that precision share a signature. A table is printed as
// "tf", every x followed by 'x', then every y followed by 'y'; its
// interpolation settings do not enter.

#include <string>

namespace utl {

  class TabulatedFunction;

  std::string Md5Signature(const TabulatedFunction& tf, unsigned int precision);
  std::string Md5Signature(double d, unsigned int precision);

}  // namespace utl

#endif
