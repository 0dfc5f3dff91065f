/*
 * Looks up coefficients in a triangle packed row after row into one vector, which Generate extends
 * from the last finished row when a larger n is asked for.
 */
#include <utl/BinomialCoefficients.h>
#include <utl/ErrorLogger.h>

namespace utl {

  BinomialCoefficients::BinomialCoefficients(const int n)
  {
    Generate(n);
  }


  double
  BinomialCoefficients::operator()(const int n, const int k)
  {
    if (n < 0 || k < 0 || k > n)
      return 0;
    if (n > fMaxN)
      Generate(n);
    return GetUnchecked(n, k);
  }


  void
  BinomialCoefficients::Generate(const int n)
  {
    if (n > 500)
      WARNING("Are you sure you know what you're doing?");

    if (n < 0) {
      fCoefficients.clear();
      fMaxN = -1;
      return;
    }

    // The index just past row n is the number of entries needed: n = 2 gives 6, for rows of 1, 2
    // and 3.
    fCoefficients.resize(Index(std::size_t(n) + 1, 0), 0);

    if (n < fMaxN + 1) {
      fMaxN = n;
      return;
    }

    for (int r = fMaxN + 1; r <= n; ++r) {
      GetUnchecked(r, 0) = 1;
      for (int k = 1; k < r; ++k)
        GetUnchecked(r, k) = GetUnchecked(r - 1, k - 1) + GetUnchecked(r - 1, k);
      GetUnchecked(r, r) = 1;
    }
    fMaxN = n;
  }

}  // namespace utl
