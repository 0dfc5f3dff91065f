// Draws from a tabulated density, integrated into a normalised cumulative
// distribution and inverted: eLinear (linear between the points, inverted
// exactly), eStep (y[i] is the weight of [x[i], x[i+1]), whatever its width; the
// last y is unused) or eDiscrete (masses y[i] at x[i]). Too few points, or a total
// not positive and finite, throw InvalidConfigurationException at construction.
#ifndef _utl_RandomSamplerFromPDF_h_
#define _utl_RandomSamplerFromPDF_h_

#include <utl/ShadowPtr.h>
#include <utl/ShadowPtrPolicy.h>
#include <utl/VRandomSampler.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace utl {

  class RandomSamplerFromCDF;
  class TabulatedFunction;

  class RandomSamplerFromPDF : public VRandomSampler {
  public:
    enum InterpolationType {
      eLinear = 0,
      eDiscrete = 1,
      eStep = 2
    };

    RandomSamplerFromPDF(const std::vector<double>& x, const std::vector<double>& y,
                         InterpolationType type);
    explicit RandomSamplerFromPDF(const TabulatedFunction& pdf, InterpolationType type);
    // The values on an equally spaced grid over [0, 1] (see Init).
    explicit RandomSamplerFromPDF(const std::vector<double>& y, InterpolationType type);
    explicit RandomSamplerFromPDF(const std::map<double, double>& pdf,
                                  InterpolationType type);
    // A formula in independentVariableName, tabulated at bins points from min
    // to max and read as a linear density.
    RandomSamplerFromPDF(const std::string& function, const std::string& independentVariableName,
                         double min, double max, int bins);
    // The same with the variable named "x".
    RandomSamplerFromPDF(const std::string& function, double min, double max, int bins);

    // Copies own a copy of the cumulative sampler.
    RandomSamplerFromPDF(const RandomSamplerFromPDF& other);
    RandomSamplerFromPDF& operator=(const RandomSamplerFromPDF& other);
    ~RandomSamplerFromPDF() override;

    // x at which the cumulative distribution reaches y; y <= 0 gives the first
    // x, y >= 1 the last. Exact for a linear density, and never outside the
    // interval in which y falls.
    double GetInverseCDF(const double y) const;

  protected:
    double MapRandom(const double rand) const override { return GetInverseCDF(rand); }

  private:
    void SetFunction(const std::string& function, const std::string& independentVariableName,
                     double min, double max, int bins);
    void Init(const std::vector<double>& x, const std::vector<double>& y, InterpolationType type);
    // x on [0, 1]: i/n for discrete values, n+1 edges i/n for steps (with a 0
    // appended to y), i/(n-1) for a linear density.
    void Init(const std::vector<double>& y, InterpolationType type);
    void InitLinear(const std::vector<double>& x, const std::vector<double>& y);
    void InitDiscrete(const std::vector<double>& x, const std::vector<double>& y);
    void InitStep(const std::vector<double>& x, const std::vector<double>& y);

    std::unique_ptr<RandomSamplerFromCDF> fCDF;
    // the density at fCDF's abscissae, normalised like it; for eLinear only
    ShadowPtr<std::vector<double>, ThrowOnZeroDereference> fPDF;
  };

}  // namespace utl

#endif
