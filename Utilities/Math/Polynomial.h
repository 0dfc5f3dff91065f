// A polynomial in one variable given by its coefficients in ascending powers:
// coefficient i multiplies x^i. The list is never empty; constructing from an
// empty list, or reading a text without a number, throws DoesNotComputeException.
// The text form is the coefficients, each followed by one blank.
// A polynomial tests true unless all of its coefficients are zero.
#ifndef _utl_Polynomial_h_
#define _utl_Polynomial_h_

#include <utl/SafeBoolCast.h>

#include <iosfwd>
#include <vector>

namespace utl {

  class Polynomial : public SafeBoolCast<Polynomial> {
  public:
    Polynomial(const double constant) : fCoeff(1, constant) { }
    Polynomial(const std::vector<double>& coeff);

    // Horner evaluation in ascending powers.
    double operator()(const double x) const;

    const std::vector<double>& GetCoefficients() const { return fCoeff; }

    bool IsZero() const;
    bool BoolCast() const { return !IsZero(); }

  private:
    void Check() const;

    std::vector<double> fCoeff;
  };

  std::ostream& operator<<(std::ostream& os, const Polynomial& p);
  // Reads numbers until one fails to extract; the stream keeps that fail state.
  std::istream& operator>>(std::istream& is, Polynomial& p);

}  // namespace utl

#endif
