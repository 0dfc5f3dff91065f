/*
 * Checks, evaluates and streams a polynomial held as a coefficient list. The vector constructor
 * enforces the non-empty rule, and reading goes through it as well.
 */
#include <utl/Polynomial.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <istream>
#include <ostream>

namespace utl {

  Polynomial::Polynomial(const std::vector<double>& coeff) :
    fCoeff(coeff)
  {
    Check();
  }


  void
  Polynomial::Check()
    const
  {
    if (fCoeff.empty())
      throw DoesNotComputeException("Polynomial should have at least one coefficient!");
  }


  double
  Polynomial::operator()(const double x)
    const
  {
    double value = 0;
    // Starts at the highest power: coefficients 1, 2, 3 at x = 2 give 3, then 8, then 17.
    for (auto it = fCoeff.rbegin(); it != fCoeff.rend(); ++it)
      value = value * x + *it;
    return value;
  }


  bool
  Polynomial::IsZero()
    const
  {
    // The comparison is exact, so a coefficient of 1e-300 or a not-a-number makes the polynomial
    // nonzero.
    return std::all_of(fCoeff.begin(), fCoeff.end(), [](const double c) { return c == 0; });
  }


  std::ostream&
  operator<<(std::ostream& os, const Polynomial& p)
  {
    for (const double c : p.GetCoefficients())
      os << c << ' ';
    return os;
  }


  std::istream&
  operator>>(std::istream& is, Polynomial& p)
  {
    std::vector<double> coeff;
    double c;
    while (is >> c)
      coeff.push_back(c);
    // a stream that broke down may have delivered garbage
    if (is.bad())
      coeff.clear();
    // the constructor refuses an empty list, leaving p untouched
    p = Polynomial(coeff);
    return is;
  }

}  // namespace utl
