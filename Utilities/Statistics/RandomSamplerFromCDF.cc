/*
 * Holds a cumulative distribution as two parallel tables, fX and fY, and inverts it by binary
 * search and linear interpolation. Each constructor fills the tables from its own kind of input
 * and then ends in CheckAndNormalize, which refuses unusable tables and scales fY. The lookup
 * relies on what that check establishes: fY starts at 0, does not fall and ends at exactly 1.
 */
#include <utl/RandomSamplerFromCDF.h>
#include <utl/FunctionEvaluator.h>
#include <utl/TabulatedFunction.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

namespace utl {

  namespace {
    const char* const kDefaultVariableName = "x";
  }


  RandomSamplerFromCDF::RandomSamplerFromCDF(const std::vector<double>& x,
                                             const std::vector<double>& y) :
    fX(x),
    fY(y)
  {
    CheckAndNormalize();
  }


  RandomSamplerFromCDF::RandomSamplerFromCDF(const TabulatedFunction& cdf) :
    fX(cdf.XBegin(), cdf.XEnd()),
    fY(cdf.YBegin(), cdf.YEnd())
  {
    CheckAndNormalize();
  }


  RandomSamplerFromCDF::RandomSamplerFromCDF(const std::vector<double>& cdf) :
    fY(cdf)
  {
    const std::size_t n = cdf.size();
    // fewer than two values leave fX short, which the check refuses
    if (n >= 2) {
      fX.resize(n);
      // n values span n - 1 intervals: the table 0, 0.4, 1 is placed at x = 0, 0.5 and 1.
      const double step = 1. / (n - 1);
      for (std::size_t i = 0; i < n; ++i)
        fX[i] = i * step;
    }
    CheckAndNormalize();
  }


  RandomSamplerFromCDF::RandomSamplerFromCDF(const std::map<double, double>& cdf)
  {
    fX.reserve(cdf.size());
    fY.reserve(cdf.size());
    // A map iterates in ascending key order, so x comes out sorted and without duplicates.
    for (const auto& [x, y] : cdf) {
      fX.push_back(x);
      fY.push_back(y);
    }
    CheckAndNormalize();
  }


  RandomSamplerFromCDF::RandomSamplerFromCDF(const std::string& function,
                                             const std::string& independentVariableName,
                                             const double min, const double max, const int bins)
  {
    SetFunction(function, independentVariableName, min, max, bins);
  }


  RandomSamplerFromCDF::RandomSamplerFromCDF(const std::string& function,
                                             const double min, const double max, const int bins)
  {
    SetFunction(function, kDefaultVariableName, min, max, bins);
  }


  // The formula is the cumulative distribution itself, not a density, so it must give 0 at min,
  // and its value at max becomes the scale. The square of x over 0 to 2 with 3 bins gives 0, 1, 4,
  // stored as 0, 0.25, 1.
  void
  RandomSamplerFromCDF::SetFunction(const std::string& function,
                                    const std::string& independentVariableName,
                                    const double min, const double max, const int bins)
  {
    // refused before the grid step divides by bins - 1
    if (bins < 2)
      throw InvalidConfigurationException("Not enough points.");
    fX.resize(bins);
    fY.resize(bins);
    FunctionEvaluator evaluator(function, independentVariableName);
    const double step = (max - min) / (bins - 1);
    for (int i = 0; i < bins; ++i) {
      const double x = i * step + min;
      fX[i] = x;
      fY[i] = evaluator(x);
    }
    CheckAndNormalize();
  }


  std::size_t
  RandomSamplerFromCDF::GetIndex(const double y)
    const
  {
    // The binary search needs fY in non-decreasing order. Among equal values it finds the first:
    // in 0, 0.5, 0.5, 1 a y of 0.5 gives index 1 and 0.6 gives index 3.
    const std::size_t k = std::lower_bound(fY.begin(), fY.end(), y) - fY.begin();
    return std::clamp<std::size_t>(k, 1, fY.size() - 1);
  }


  double
  RandomSamplerFromCDF::GetInverseCDF(const double y)
    const
  {
    // Not-a-number passes both tests and comes out of the interpolation as not-a-number.
    if (y <= 0)
      return fX.front();
    if (y >= 1)
      return fX.back();
    const std::size_t k = GetIndex(y);
    const std::size_t i = k - 1;
    // Here fY[i] < y <= fY[k], so the divisor is positive and flat stretches are never chosen.
    // With x = 0, 1, 3 and values 0, 0.4, 1, a y of 0.7 gives 1 + 2 * 0.3 / 0.6 = 2.
    return fX[i] + (fX[k] - fX[i]) * (y - fY[i]) / (fY[k] - fY[i]);
  }


  void
  RandomSamplerFromCDF::CheckAndNormalize()
  {
    if (fX.size() < 2 || fX.size() != fY.size())
      throw InvalidConfigurationException("Not enough points.");

    // Scaling cannot move a non-zero start to 0, so such a table is refused rather than shifted.
    if (fY.front() != 0) {
      std::ostringstream msg;
      msg << "CDF starts with " << fY.front() << " instead of 0.";
      throw InvalidConfigurationException(msg.str());
    }

    // Finds the first neighbours whose left value is greater; equal neighbours pass, as point
    // masses and empty intervals need them.
    const auto decrease = std::adjacent_find(fY.begin(), fY.end(), std::greater<double>());
    if (decrease != fY.end()) {
      std::cerr << "CDF is not monotonously increasing: " << *decrease << " > " << *(decrease + 1)
                << '\n';
      // Written before any scaling, so the dump shows the values as they were supplied.
      Dump();
      throw InvalidConfigurationException("CDF is not monotonously increasing.");
    }

    // normalising by 0, a negative or a non-finite total would give a table of
    // not-a-numbers or one that runs backwards
    const double last = fY.back();
    if (!(last > 0) || !std::isfinite(last)) {
      std::ostringstream msg;
      msg << "CDF ends with " << last << ", impossible to normalize.";
      throw InvalidConfigurationException(msg.str());
    }

    if (last != 1) {
      const double norm = 1 / last;
      // last * (1/last) may miss 1 by a rounding step; the end must be exactly 1
      // so that every u < 1 finds its interval inside the table
      for (double& y : fY)
        y = std::min(y * norm, 1.);
      // The minimum above cuts an overshoot; this lifts an undershoot.
      fY.back() = 1;
    }
  }


  void
  RandomSamplerFromCDF::Dump()
    const
  {
    std::cerr << "CDF (x,y) dump:\n";
    for (std::size_t i = 0; i < fX.size(); ++i)
      std::cerr << fX[i] << ' ' << fY[i] << '\n';
    std::cerr << std::flush;
  }

}  // namespace utl
