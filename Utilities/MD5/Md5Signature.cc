#include <utl/Md5Signature.h>
#include <utl/Md5Sum.h>
#include <utl/TabulatedFunction.h>

#include <sstream>

namespace utl {

  namespace {

    std::string
    Digest(const std::ostringstream& text) {
      const std::string bytes = text.str();
      Md5Sum sum;
      sum.AddDataRange(bytes.data(), bytes.data() + bytes.size());
      return sum.GetHexDigest();
    }

  }  // namespace

  std::string
  Md5Signature(const TabulatedFunction& tf, const unsigned int precision) {
    std::ostringstream text;
    text.precision(precision);
    text << "tf";
    for (auto it = tf.XBegin(); it != tf.XEnd(); ++it) text << *it << 'x';
    for (auto it = tf.YBegin(); it != tf.YEnd(); ++it) text << *it << 'y';
    return Digest(text);
  }

  std::string
  Md5Signature(const double d, const unsigned int precision) {
    std::ostringstream text;
    text.precision(precision);
    text << d;
    return Digest(text);
  }

}  // namespace utl
