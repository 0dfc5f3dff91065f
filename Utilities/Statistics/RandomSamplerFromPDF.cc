/*
 * Integrates a tabulated density into a cumulative table and inverts that table to map a uniform
 * number to x. The constructors bring their input to x and y vectors, and Init picks the
 * integration for the interpolation type; formulas go straight to the linear one. Each integration
 * checks the points, sums, checks the total, normalises and hands the table to fCDF, whose own
 * constructor checks it again. Only the linear case sets fPDF, and GetInverseCDF uses its presence
 * to choose between the exact quadratic inversion and the linear interpolation of fCDF.
 */
#include <utl/RandomSamplerFromPDF.h>
#include <utl/FunctionEvaluator.h>
#include <utl/RandomSamplerFromCDF.h>
#include <utl/TabulatedFunction.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace utl {

  namespace {

    const char* const kDefaultVariableName = "x";


    // Linear and step densities ask for 2 points because they need an interval; discrete masses
    // ask for 1, since InitDiscrete turns each mass into two table points.
    void
    CheckPoints(const std::vector<double>& x, const std::vector<double>& y,
                const std::size_t minPoints)
    {
      if (x.size() < minPoints || x.size() != y.size())
        throw InvalidConfigurationException("Not enough points in PDF");
    }


    // A total of 0, below 0 or not finite cannot be normalised into a
    // distribution; dividing by it would only spread not-a-numbers.
    void
    CheckSum(const double sum)
    {
      if (sum > 0 && std::isfinite(sum))
        return;
      // Not-a-number does not equal 0, so it falls through to the message that prints the total.
      if (sum == 0)
        throw InvalidConfigurationException(
          "Sum of samples in PDF is zero, impossible to normalize");
      std::ostringstream msg;
      msg << "Sum of samples in PDF is " << sum << ", impossible to normalize";
      throw InvalidConfigurationException(msg.str());
    }

  }  // namespace


  RandomSamplerFromPDF::RandomSamplerFromPDF(const std::vector<double>& x,
                                             const std::vector<double>& y,
                                             const InterpolationType type)
  {
    Init(x, y, type);
  }


  RandomSamplerFromPDF::RandomSamplerFromPDF(const TabulatedFunction& pdf,
                                             const InterpolationType type)
  {
    Init(std::vector<double>(pdf.XBegin(), pdf.XEnd()),
         std::vector<double>(pdf.YBegin(), pdf.YEnd()), type);
  }


  RandomSamplerFromPDF::RandomSamplerFromPDF(const std::vector<double>& y,
                                             const InterpolationType type)
  {
    Init(y, type);
  }


  RandomSamplerFromPDF::RandomSamplerFromPDF(const std::map<double, double>& pdf,
                                             const InterpolationType type)
  {
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(pdf.size());
    y.reserve(pdf.size());
    for (const auto& [px, py] : pdf) {
      x.push_back(px);
      y.push_back(py);
    }
    Init(x, y, type);
  }


  RandomSamplerFromPDF::RandomSamplerFromPDF(const std::string& function,
                                             const std::string& independentVariableName,
                                             const double min, const double max, const int bins)
  {
    SetFunction(function, independentVariableName, min, max, bins);
  }


  RandomSamplerFromPDF::RandomSamplerFromPDF(const std::string& function,
                                             const double min, const double max, const int bins)
  {
    SetFunction(function, kDefaultVariableName, min, max, bins);
  }


  // The unique_ptr member rules out a generated copy, so the cumulative sampler is cloned
  // explicitly.
  RandomSamplerFromPDF::RandomSamplerFromPDF(const RandomSamplerFromPDF& other) :
    VRandomSampler(other),
    fCDF(std::make_unique<RandomSamplerFromCDF>(*other.fCDF)),
    fPDF(other.fPDF)
  { }


  RandomSamplerFromPDF&
  RandomSamplerFromPDF::operator=(const RandomSamplerFromPDF& other)
  {
    if (this != &other) {
      // copy first, so that a failing allocation leaves this sampler intact
      auto cdf = std::make_unique<RandomSamplerFromCDF>(*other.fCDF);
      ShadowPtr<std::vector<double>, ThrowOnZeroDereference> pdf(other.fPDF);
      // Both members must change together: fPDF holds densities at the points of this very fCDF,
      // and a linear density left beside a step or discrete table would select the wrong
      // inversion.
      fCDF = std::move(cdf);
      fPDF.Swap(pdf);
    }
    return *this;
  }


  // Defined here because the header only forward-declares RandomSamplerFromCDF, and the unique_ptr
  // needs the complete type to delete it.
  RandomSamplerFromPDF::~RandomSamplerFromPDF() = default;


  void
  RandomSamplerFromPDF::SetFunction(const std::string& function,
                                    const std::string& independentVariableName,
                                    const double min, const double max, const int bins)
  {
    // refused before the grid step divides by bins - 1
    if (bins < 2)
      throw InvalidConfigurationException("Not enough points in PDF");
    std::vector<double> x(bins);
    std::vector<double> y(bins);
    FunctionEvaluator evaluator(function, independentVariableName);
    // bins points span bins - 1 intervals: 5 bins from 0 to 4 give a step of 1, and both ends are
    // tabulated.
    const double step = (max - min) / (bins - 1);
    for (int i = 0; i < bins; ++i) {
      x[i] = i * step + min;
      y[i] = evaluator(x[i]);
    }
    InitLinear(x, y);
  }


  void
  RandomSamplerFromPDF::Init(const std::vector<double>& x, const std::vector<double>& y,
                             const InterpolationType type)
  {
    switch (type) {
    case eDiscrete:
      InitDiscrete(x, y);
      break;
    case eStep:
      InitStep(x, y);
      break;
    case eLinear:
      InitLinear(x, y);
      break;
    }
  }


  void
  RandomSamplerFromPDF::Init(const std::vector<double>& y, const InterpolationType type)
  {
    const std::size_t n = y.size();
    // refused before a grid step divides by n or n - 1
    if (n < (type == eLinear ? 2 : 1))
      throw InvalidConfigurationException("Not enough points in PDF");

    // Two values sit at x = 0 and 0.5 as discrete masses, fill the intervals between the edges 0,
    // 0.5 and 1 as steps, and stand at 0 and 1 as a linear density.
    switch (type) {
    case eDiscrete: {
      std::vector<double> x(n);
      const double step = 1. / n;
      for (std::size_t i = 0; i < n; ++i)
        x[i] = i * step;
      Init(x, y, type);
      break;
    }
    case eStep: {
      std::vector<double> x(n + 1);
      const double step = 1. / n;
      for (std::size_t i = 0; i <= n; ++i)
        x[i] = i * step;
      // The n + 1 edges need a y of the same length to pass CheckPoints; InitStep does not read
      // the added 0.
      std::vector<double> yy(y);
      yy.push_back(0);
      Init(x, yy, type);
      break;
    }
    case eLinear: {
      std::vector<double> x(n);
      const double step = 1. / (n - 1);
      for (std::size_t i = 0; i < n; ++i)
        x[i] = i * step;
      Init(x, y, type);
      break;
    }
    }
  }


  void
  RandomSamplerFromPDF::InitLinear(const std::vector<double>& x, const std::vector<double>& y)
  {
    CheckPoints(x, y, 2);
    const std::size_t n = x.size();
    auto pdf = std::make_unique<std::vector<double>>(y);
    std::vector<double> cdf(n);
    double sum = 0;
    cdf[0] = 0;
    for (std::size_t i = 1; i < n; ++i) {
      // The area of a trapezoid, exact for a density that is linear between points. Heights 1 and
      // 3 at x = 0 and 2 give 2 * 0.5 * 4 = 4, so the cumulative table becomes 0, 1 and the
      // density 0.25, 0.75.
      sum += (x[i] - x[i - 1]) * 0.5 * (y[i - 1] + y[i]);
      cdf[i] = sum;
    }
    CheckSum(sum);
    if (sum != 1) {
      const double norm = 1 / sum;
      for (double& c : cdf)
        c *= norm;
      // The density takes the same factor as the cumulative table, because GetInverseCDF combines
      // both in one equation.
      for (double& p : *pdf)
        p *= norm;
    }
    // This constructor refuses a table that decreases, which is how negative densities that
    // outweigh their neighbours are caught. It also sets the end to exactly 1 where the scaling
    // missed it by rounding.
    fCDF = std::make_unique<RandomSamplerFromCDF>(x, cdf);
    // Released only now, so that the unique_ptr still frees the density if the line above throws.
    fPDF = pdf.release();
  }


  void
  RandomSamplerFromPDF::InitStep(const std::vector<double>& x, const std::vector<double>& y)
  {
    CheckPoints(x, y, 2);
    const std::size_t n = x.size();
    std::vector<double> cdf(n);
    cdf[0] = 0;
    // each height is the weight of its whole interval, whatever its width
    for (std::size_t i = 1; i < n; ++i)
      cdf[i] = cdf[i - 1] + y[i - 1];
    // Edges 0, 1, 3 with weights 1 and 3 give the table 0, 0.25, 1. The density is constant within
    // an interval, so the linear interpolation of fCDF inverts it and no fPDF is needed.
    const double sum = cdf.back();
    CheckSum(sum);
    if (sum != 1)
      for (double& c : cdf)
        c /= sum;
    fCDF = std::make_unique<RandomSamplerFromCDF>(x, cdf);
  }


  void
  RandomSamplerFromPDF::InitDiscrete(const std::vector<double>& x, const std::vector<double>& y)
  {
    CheckPoints(x, y, 1);
    const std::size_t n = x.size();
    // a vertical step of height y[i] at each x[i]
    std::vector<double> cx(2 * n);
    // Weights 1 and 3 at x = 1 and 2 give x = 1, 1, 2, 2 with values 0, 0.25, 0.25, 1. A y up to
    // 0.25 falls on the first vertical step and returns 1, a greater one returns 2. The flat part
    // between the masses is never selected, so no x between them is drawn.
    std::vector<double> cdf(2 * n);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      cx[2 * i] = x[i];
      cdf[2 * i] = sum;
      sum += y[i];
      cx[2 * i + 1] = x[i];
      cdf[2 * i + 1] = sum;
    }
    CheckSum(sum);
    if (sum != 1)
      for (double& c : cdf)
        c /= sum;
    fCDF = std::make_unique<RandomSamplerFromCDF>(cx, cdf);
  }


  double
  RandomSamplerFromPDF::GetInverseCDF(const double y)
    const
  {
    // Without a density the table itself is piecewise linear, and interpolating it is the full
    // inversion.
    if (!fPDF)
      return fCDF->GetInverseCDF(y);

    const std::vector<double>& cx = fCDF->GetCDFX();
    const std::vector<double>& cy = fCDF->GetCDFY();
    if (y <= 0)
      return cx.front();
    if (y >= 1)
      return cx.back();

    const std::vector<double>& pdf = *fPDF.Get();
    // For y strictly between 0 and 1 this gives cy[i] < y <= cy[k]. Two points at the same x add
    // no area, so their interval is passed over and the slope has a non-zero width to divide by.
    const std::size_t k = fCDF->GetIndex(y);
    const std::size_t i = k - 1;
    const double p0 = pdf[i];
    const double slope = (pdf[k] - p0) / (cx[k] - cx[i]);
    const double d = y - cy[i];
    // Rounding can leave a tiny negative residue under the root (a density
    // that falls to 0 at the interval's end), and the result can miss the
    // interval by a rounding step; both are cut back.
    const double root = std::sqrt(std::max(p0 * p0 + 2 * slope * d, 0.));
    // Solves p0 * t + slope * t * t / 2 = d for the distance t from cx[i]. This form of the root
    // needs no division by slope, so a flat density works and gives d / p0. For a density rising
    // from 0 to 2 over [0, 1], y = 0.25 gives root = 1 and x = 0.5, where the area is indeed 0.25.
    const double x = cx[i] + 2 * d / (p0 + root);
    // std::clamp requires its lower bound not to exceed the upper, hence the minimum and maximum
    // whichever way x runs.
    return std::clamp(x, std::min(cx[i], cx[k]), std::max(cx[i], cx[k]));
  }

}  // namespace utl
