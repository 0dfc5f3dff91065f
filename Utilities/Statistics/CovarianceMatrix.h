// A symmetric n × n covariance matrix holding its upper triangle with the
// diagonal, row by row: n(n + 1)/2 entries, all 0 when made. (i, j) and (j, i)
// are the same element. Like std::vector, the accessors do not check their
// indices: they must be below the extent.
#ifndef _utl_CovarianceMatrix_h_
#define _utl_CovarianceMatrix_h_

#include <algorithm>
#include <cmath>
#include <vector>

namespace utl {

  class CovarianceMatrix {
  public:
    explicit CovarianceMatrix(const unsigned int n = 0) { SetExtent(n); }

    // Entries that stay keep their values (at their storage positions), new ones are 0.
    void
    SetExtent(const unsigned int n) {
      fExtent = n;
      fData.resize(std::size_t(n) * (n + 1) / 2, 0);
    }

    unsigned int
    GetExtent() const {
      return fExtent;
    }

    double&
    operator()(const unsigned int i, const unsigned int j) {
      return fData[Internal(i, j)];
    }
    const double&
    operator()(const unsigned int i, const unsigned int j) const {
      return fData[Internal(i, j)];
    }

    // Entry k of the stored triangle.
    double&
    operator[](const unsigned int k) {
      return fData[k];
    }
    const double&
    operator[](const unsigned int k) const {
      return fData[k];
    }

    // The standard deviation of variable i.
    double
    Std(const unsigned int i) const {
      return std::sqrt((*this)(i, i));
    }

    // Sets every element to value.
    CovarianceMatrix&
    operator=(const double value) {
      std::fill(fData.begin(), fData.end(), value);
      return *this;
    }

  private:
    std::size_t
    Internal(const unsigned int i, const unsigned int j) const {
      const std::size_t r = std::min(i, j);
      const std::size_t c = std::max(i, j);
      return fExtent * r + c - r * (r + 1) / 2;
    }

    unsigned int fExtent = 0;
    std::vector<double> fData;
  };

}  // namespace utl

#endif
