#include <utl/CorrelationMatrix.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <sstream>

namespace utl {

  CorrelationMatrix::CorrelationMatrix(const int nPar)
      : fNParameter(nPar), fElements((nPar - 1) * nPar / 2, 0) {}

  double
  CorrelationMatrix::operator()(const int iPar, const int jPar) const {
    if (iPar == jPar) return 1.0;
    return fElements[Index(iPar, jPar)];
  }

  void
  CorrelationMatrix::Set(const int iPar, const int jPar, double corr) {
    if (iPar == jPar)
      throw DoesNotComputeException(
          "Setting diagonal elements of correlation matrix makes no sense");
    if (corr < -1 || corr > 1) {
      std::ostringstream message;
      message << "Value " << corr << " is invalid (-1 <= correlation <= 1), convert to 0 (!)";
      ERROR(message);
      corr = 0;
    }
    fElements[Index(iPar, jPar)] = corr;
  }

  int
  CorrelationMatrix::Index(const int iPar, const int jPar) const {
    // A negative index would read before the triangle, or inside it at
    // another pair; it is a caller's fault like an index that is too large.
    if (iPar < 0 || jPar < 0) LogAndThrow<OutOfBoundException>("iPar or jPar negative");
    if (iPar >= fNParameter || jPar >= fNParameter)
      throw OutOfBoundException("iPar or jPar too large");
    const int i = std::min(iPar, jPar);
    const int j = std::max(iPar, jPar);
    return i * (2 * fNParameter - i - 3) / 2 + j - 1;
  }

}  // namespace utl
