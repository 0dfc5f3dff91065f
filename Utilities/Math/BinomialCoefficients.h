// Process-wide table of binomial coefficients (n over k) as doubles, one row
// per n, grown on demand through Pascal's rule, so a lookup after the first is
// an index computation. Outside the triangle (n < 0, k < 0 or k > n) the
// coefficient is 0. Rows beyond 500 are built with a warning: a double holds
// them only approximately and the table grows quadratically. One thread at a time.
#ifndef _utl_BinomialCoefficients_h_
#define _utl_BinomialCoefficients_h_

#include <utl/Singleton.h>

#include <cstddef>
#include <vector>

namespace utl {

  class BinomialCoefficients : public Singleton<BinomialCoefficients> {
  public:
    // n over k, growing the table to row n first when needed.
    double operator()(const int n, const int k);

  private:
    static constexpr int kInitialRows = 20;

    BinomialCoefficients(const int n = kInitialRows);

    // Index of entry (n, k), in 64 bits: n(n+1)/2 passes 2^31 from row 65536 on.
    static std::size_t Index(const std::size_t n, const std::size_t k)
    { return n * (n + 1) / 2 + k; }

    double& GetUnchecked(const int n, const int k) { return fCoefficients[Index(n, k)]; }
    void Generate(const int n);

    int fMaxN = -1;
    std::vector<double> fCoefficients;

    friend class Singleton<BinomialCoefficients>;
  };

}  // namespace utl

#endif
