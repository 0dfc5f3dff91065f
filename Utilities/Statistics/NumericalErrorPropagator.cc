#include <utl/LogAndThrow.h>
#include <utl/NumericalErrorPropagator.h>
#include <utl/TovraException.h>

#include <sstream>
#include <utility>

#include "internal/FivePointDerivative.h"

namespace utl {

  namespace {

    void
    CheckLength(const std::vector<double>& out, const std::size_t size) {
      if (out.size() != size) {
        std::ostringstream message;
        message << "ERROR #transformed: " << out.size()
                << " is different from size of first result " << size;
        LogAndThrow<OutOfBoundException>(message.str(), "operator()");
      }
    }

  }  // namespace

  void
  NumericalErrorPropagator::operator()(std::vector<double>& oVec, CovarianceMatrix& oCov,
                                       const std::vector<double>& iVec,
                                       const CovarianceMatrix& iCov, const Quality quality) const {
    const std::size_t n = iVec.size();
    if (iCov.GetExtent() != n) {
      std::ostringstream message;
      message << "ERROR #input: " << n << " is different from extent of covariance matrix "
              << iCov.GetExtent();
      LogAndThrow<OutOfBoundException>(message.str());
    }

    // A copy first: the outputs may be the inputs. point is iVec with at most
    // one input moved.
    std::vector<double> point = iVec;
    std::vector<double> result;
    Transform(result, point);
    const std::size_t m = result.size();

    // NaN fails the test too; such an input neither moves nor counts.
    std::vector<bool> varied(n);
    for (std::size_t j = 0; j < n; ++j) varied[j] = iCov(j, j) > 0;

    // column-major: column j is the derivative by input j
    std::vector<double> jacobian(m * n, 0);
    std::vector<double> fp2;
    std::vector<double> fp1;
    std::vector<double> fm1;
    std::vector<double> fm2;
    // out := Transform(point) with input j moved to xj
    const auto transformAt = [&](std::vector<double>& out, const std::size_t j, const double xj) {
      point[j] = xj;
      Transform(out, point);
      CheckLength(out, m);
    };
    for (std::size_t j = 0; j < n; ++j) {
      if (!varied[j]) continue;
      const double v = iVec[j];
      const double h = iCov.Std(j) * 0.1;
      double* const column = &jacobian[j * m];
      if (quality == eFaster) {
        transformAt(fp1, j, v + h);
        transformAt(fm1, j, v - h);
        for (std::size_t k = 0; k < m; ++k) column[k] = (fp1[k] - fm1[k]) / (h + h);
      } else {
        transformAt(fp2, j, (h + h) + v);
        transformAt(fp1, j, h + v);
        transformAt(fm1, j, v - h);
        transformAt(fm2, j, (-2 * h) + v);
        for (std::size_t k = 0; k < m; ++k)
          column[k] = FivePointDerivative(fp2[k], fp1[k], fm1[k], fm2[k], h);
      }
      point[j] = v;
    }

    CovarianceMatrix covariance(m);
    for (std::size_t r = 0; r < m; ++r)
      for (std::size_t c = r; c < m; ++c) {
        double sum = 0;
        for (std::size_t a = 0; a < n; ++a) {
          if (!varied[a]) continue;
          for (std::size_t b = 0; b < n; ++b)
            // Skipped, not multiplied by a zero derivative: the covariance of
            // an input that does not count may be not-a-number.
            if (varied[b]) sum += (jacobian[b * m + r] * jacobian[a * m + c]) * iCov(a, b);
        }
        covariance(r, c) = sum;
      }

    oVec = std::move(result);
    oCov = std::move(covariance);
  }

}  // namespace utl
