// Draws from a tabulated cumulative distribution by linear inversion (two equal
// x with different values make a point mass). The table needs two points or more,
// must start at exactly 0, never decrease and end positive and finite; it is
// scaled to end at exactly 1. Else InvalidConfigurationException at construction
// (a decrease also writes the offending pair and a table dump to standard error).
#ifndef _utl_RandomSamplerFromCDF_h_
#define _utl_RandomSamplerFromCDF_h_

#include <utl/VRandomSampler.h>

#include <map>
#include <string>
#include <vector>

namespace utl {

  class TabulatedFunction;

  class RandomSamplerFromCDF : public VRandomSampler {
  public:
    RandomSamplerFromCDF(const std::vector<double>& x, const std::vector<double>& y);
    explicit RandomSamplerFromCDF(const TabulatedFunction& cdf);
    // The values on an equally spaced grid over [0, 1].
    explicit RandomSamplerFromCDF(const std::vector<double>& cdf);
    explicit RandomSamplerFromCDF(const std::map<double, double>& cdf);
    // A formula in independentVariableName tabulated at bins points from min to max.
    RandomSamplerFromCDF(const std::string& function, const std::string& independentVariableName,
                         double min, double max, int bins);
    // The same with the variable named "x".
    RandomSamplerFromCDF(const std::string& function, double min, double max, int bins);

    // x at which the distribution reaches y; y <= 0 gives the first x, y >= 1 the last.
    double GetInverseCDF(const double y) const;

    double GetMinX() const { return fX.front(); }
    double GetMaxX() const { return fX.back(); }

  protected:
    double MapRandom(const double rand) const override { return GetInverseCDF(rand); }

    const std::vector<double>& GetCDFX() const { return fX; }
    const std::vector<double>& GetCDFY() const { return fY; }

  private:
    void SetFunction(const std::string& function, const std::string& independentVariableName,
                     double min, double max, int bins);
    // First index whose cumulative value is not below y, kept inside [1, n-1]
    // so that a y outside (0, 1) or not-a-number never reads outside the table.
    std::size_t GetIndex(const double y) const;
    void CheckAndNormalize();
    void Dump() const;

    std::vector<double> fX;
    std::vector<double> fY;

    // reads the tables for the exact inversion of a linear density
    friend class RandomSamplerFromPDF;
  };

}  // namespace utl

#endif
