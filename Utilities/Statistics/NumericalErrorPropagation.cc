/*
 * Turns parameter errors and correlations into the errors and correlations of a function's
 * outputs, as the product J V Jᵀ. The first call of the function fixes the number m of outputs,
 * and every later result must match it. Each parameter with an error then fills one column of the
 * Jacobian J, while V is built from the correlations and errors. The diagonal of the product gives
 * the errors; it must be cleaned of invalid variances before the second pass divides by it to get
 * the correlations.
 */
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/NumericalErrorPropagation.h>
#include <utl/TovraException.h>
#include <utl/UblasMatrix.h>

#include <boost/numeric/ublas/matrix.hpp>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "internal/FivePointDerivative.h"

namespace ublas = boost::numeric::ublas;

namespace utl {

  namespace {

    // A correlation of perfectly correlated outputs comes out of the matrix
    // products a few rounding steps past ±1; within this it is taken as ±1.
    constexpr double kCorrelationSlack = 8 * std::numeric_limits<double>::epsilon();

    // Values further out, and not-a-number, are returned unchanged, so that the caller can still
    // reject them: 1 + 4 epsilon becomes 1, while 1.01 stays 1.01.
    inline double
    ClampRoundedCorrelation(const double r) {
      const double magnitude = std::fabs(r);
      return magnitude > 1 && magnitude <= 1 + kCorrelationSlack ? std::copysign(1., r) : r;
    }

    // The length is checked here because the derivative loop indexes all four shifted results up
    // to m.
    std::vector<double>
    Evaluate(const FCNCalculator& fcn, const std::vector<double>& x, const std::size_t size) {
      std::vector<double> f = fcn(x);
      if (f.size() != size) {
        std::ostringstream message;
        message << "ERROR #function result: " << f.size()
                << " is different from size of first result " << size;
        LogAndThrow<OutOfBoundException>(message.str(), "Propagate");
      }
      return f;
    }

  }  // namespace

  NumericalErrorPropagation::NumericalErrorPropagation(const FCNCalculator& fcn,
                                                       const std::vector<Parameter>& par,
                                                       const CorrelationMatrix& corr)
      : fFcn(fcn), fParameter(par), fCorrelation(corr) {
    // Must come before Propagate, which reads the correlation matrix at every pair of parameter
    // indices.
    if (corr.GetNParameter() != par.size()) {
      std::ostringstream message;
      message << "ERROR #parameter: " << par.size()
              << " is different from size of correlation matrix " << corr.GetNParameter();
      LogAndThrow<OutOfBoundException>(message.str());
    }
    Propagate();
  }

  NumericalErrorPropagation::~NumericalErrorPropagation() = default;

  void
  NumericalErrorPropagation::Propagate() {
    const std::size_t n = fParameter.size();
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = fParameter[i].value;

    fResult = fFcn(x);
    const std::size_t m = fResult.size();

    UblasMatrix jacobian(m, n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const double v = fParameter[i].value;
      const double e = fParameter[i].error;
      // The column stays 0, so the parameter adds nothing; a step of 0 would leave no difference
      // to divide.
      if (e == 0) continue;
      // An error of 2 gives h = 0.002, and the function is called at v ± 0.002 and v ± 0.004.
      const double h = e * 0.001;
      // x moves in entry i only, and is set back
      x[i] = (h + h) + v;
      const std::vector<double> fp2 = Evaluate(fFcn, x, m);
      x[i] = h + v;
      const std::vector<double> fp1 = Evaluate(fFcn, x, m);
      x[i] = v - h;
      const std::vector<double> fm1 = Evaluate(fFcn, x, m);
      x[i] = (-2 * h) + v;
      const std::vector<double> fm2 = Evaluate(fFcn, x, m);
      x[i] = v;
      for (std::size_t k = 0; k < m; ++k)
        jacobian(k, i) = FivePointDerivative(fp2[k], fp1[k], fm1[k], fm2[k], h);
    }

    // Errors 2 and 3 with correlation 0.5 give the covariance 0.5 * 2 * 3 = 3.
    UblasMatrix covariance(n, n);
    for (std::size_t r = 0; r < n; ++r)
      for (std::size_t c = 0; c < n; ++c)
        covariance(r, c) = (fCorrelation.Get(r, c) * fParameter[r].error) * fParameter[c].error;

    // The n by m intermediate is stored, then multiplied to m by m. For the sum of two parameters
    // with variances 4 and 9 and covariance 3, the result is 4 + 9 + 2 * 3 = 19, an error of about
    // 4.36.
    const UblasMatrix temp = ublas::prod(covariance, ublas::trans(jacobian));
    UblasMatrix propagated = ublas::prod(jacobian, temp);

    fPropagatedErrors.clear();
    for (std::size_t k = 0; k < m; ++k) {
      // A reference, so that the 0 written below for an invalid variance also reaches the
      // correlation loop.
      double& variance = propagated(k, k);
      if (variance < 0 || std::isnan(variance)) {
        std::ostringstream message;
        message << "ERROR invalid variance " << variance;
        ERROR(message);
        fPropagatedErrors.push_back(0);
        variance = 0;
      } else
        fPropagatedErrors.push_back(std::sqrt(variance));
    }

    fPropagatedCorrelation = std::make_unique<CorrelationMatrix>(m);
    for (std::size_t k = 0; k < m; ++k)
      for (std::size_t l = k + 1; l < m; ++l) {
        const double p = propagated(k, k) * propagated(l, l);
        // Holds for an output with zero variance, such as a constant one, and for a product that
        // is not-a-number; neither can be divided by.
        if (!(p > 0)) {
          fPropagatedCorrelation->Set(k, l, 0);
          continue;
        }
        const double r = ClampRoundedCorrelation(propagated(k, l) / std::sqrt(p));
        // Not-a-number fails both comparisons and so lands in the error branch.
        if (r >= -1 && r <= 1)
          fPropagatedCorrelation->Set(k, l, r);
        else {
          std::ostringstream message;
          message << "ERROR correlation = " << r << " is invalid, converted to 0 (!)";
          ERROR(message);
          fPropagatedCorrelation->Set(k, l, 0);
        }
      }
  }

}  // namespace utl
