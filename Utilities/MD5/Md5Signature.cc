/*
 * Gives tables and numbers a hex MD5 digest of their decimal text, so values that print alike at
 * the given precision share a signature.
 */
#include <utl/Md5Signature.h>
#include <utl/Md5Sum.h>
#include <utl/TabulatedFunction.h>

#include <sstream>

namespace utl {

  std::string
  Md5Signature(const TabulatedFunction& tf, const unsigned int precision) {
    std::ostringstream text;
    text.precision(precision);
    text << "tf";
    // A letter ends each number, so 1, 23 and 12, 3 give different texts.
    for (auto it = tf.XBegin(); it != tf.XEnd(); ++it) text << *it << 'x';
    for (auto it = tf.YBegin(); it != tf.YEnd(); ++it) text << *it << 'y';
    return Md5Sum(text.str()).GetHexDigest();
  }

  std::string
  Md5Signature(const double d, const unsigned int precision) {
    std::ostringstream text;
    text.precision(precision);
    text << d;
    return Md5Sum(text.str()).GetHexDigest();
  }

}  // namespace utl
