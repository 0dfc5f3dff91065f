/*
 * Checks a sampler built from a density table, which can be read as point masses, as steps or as a
 * piecewise linear curve. For each reading the tests work out the cumulative values by hand and
 * compare GetInverseCDF at chosen u, including the ends, values outside [0, 1] and NaN. Other
 * tests cover the ways to supply the table, the inputs that must be refused, rounding where the
 * density touches zero, and the independence of copies. No random engine is involved, so the
 * results are the same on every run.
 */
#include <utl/RandomSamplerFromPDF.h>
#include <utl/TabulatedFunction.h>
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace utl;

namespace {

  typedef RandomSamplerFromPDF PDF;

  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();


  TEST(RandomSamplerFromPDF, DrawsPointMassesFromADiscreteDensity)
  {
    // The weights 1 and 3 add up to 4, so the first mass owns u up to and including 0.25 and the
    // second owns the rest. The smallest u above the border already gives x = 2.
    const PDF pdf({ 1, 2 }, { 1, 3 }, PDF::eDiscrete);
    for (const double u : { 0., 1e-9, 0.1, 0.25 })
      EXPECT_EQ(pdf.GetInverseCDF(u), 1) << "u = " << u;
    for (const double u : { 0.2500001, 0.5, 0.999, 1. })
      EXPECT_EQ(pdf.GetInverseCDF(u), 2) << "u = " << u;
  }


  TEST(RandomSamplerFromPDF, SpreadsEachStepOverItsInterval)
  {
    // the last height belongs to no interval
    const PDF pdf({ 0, 1, 2 }, { 1, 1, 5 }, PDF::eStep);
    for (const double u : { 0., 0.1, 0.5, 0.75, 1. })
      EXPECT_DOUBLE_EQ(pdf.GetInverseCDF(u), 2 * u) << "u = " << u;

    // A step height is the weight of its interval, not multiplied by the width. Heights 1 and 3
    // put the border at 0.25 although the second interval is twice as wide; u = 0.625 is halfway
    // from there to 1 and gives the middle of [1, 3].
    const PDF uneven({ 0, 1, 3 }, { 1, 3, 0 }, PDF::eStep);
    EXPECT_DOUBLE_EQ(uneven.GetInverseCDF(0.25), 1);
    EXPECT_DOUBLE_EQ(uneven.GetInverseCDF(0.625), 2);
  }


  TEST(RandomSamplerFromPDF, InvertsALinearDensityExactly)
  {
    struct Case {
      const char* fName;
      PDF fSampler;
      // Lambdas without captures convert to this plain function pointer.
      double (*fInverse)(double);
    };
    // Inside an interval the cumulative function is quadratic, so its inverse needs a root. For
    // the sloped case (x + x^2/2) / 4 = u gives x = -1 + sqrt(1 + 8u), which is 2 at u = 1. The
    // number of grid points does not matter for the formulas, since interpolating a straight line
    // is exact, and the factor 5 drops out on normalisation.
    const Case cases[] = {
      { "constant on [0, 2]", PDF({ 0, 2 }, { 1, 1 }, PDF::eLinear),
        [](double u) { return 2 * u; } },
      { "rising on [0, 1]", PDF({ 0, 1 }, { 0, 1 }, PDF::eLinear),
        [](double u) { return std::sqrt(u); } },
      { "falling on [0, 1]", PDF({ 0, 1 }, { 2, 0 }, PDF::eLinear),
        [](double u) { return 1 - std::sqrt(1 - u); } },
      // density 1 + x on [0, 2]: cumulative (x + x^2/2) / 4
      { "sloped, unnormalised", PDF({ 0, 2 }, { 1, 3 }, PDF::eLinear),
        [](double u) { return -1 + std::sqrt(1 + 8 * u); } },
      { "rising over two intervals", PDF({ 0, 0.5, 1 }, { 0, 1, 2 }, PDF::eLinear),
        [](double u) { return std::sqrt(u); } },
      { "rising, formula", PDF("x", 0, 1, 7), [](double u) { return std::sqrt(u); } },
      { "rising, formula in E", PDF("5*E", "E", 0, 1, 2),
        [](double u) { return std::sqrt(u); } },
    };
    // The values next to 0 and 1 test the places where a density of zero makes the inverse
    // steepest: sqrt(1e-12) is already 1e-6.
    for (const Case& c : cases)
      for (const double u : { 0., 1e-12, 0.01, 0.2, 0.25, 0.5, 0.7, 0.99, 1 - 1e-12, 1. })
        EXPECT_NEAR(c.fSampler.GetInverseCDF(u), c.fInverse(u), 1e-12)
          << c.fName << ", u = " << u;
  }


  TEST(RandomSamplerFromPDF, BuildsAGridForBareValues)
  {
    // discrete values at 0 and 1/2
    const PDF discrete(std::vector<double>{ 1, 3 }, PDF::eDiscrete);
    // The border is at 1/4 again. Two point masses sit at i/2, so x = 1 is not among them.
    EXPECT_EQ(discrete.GetInverseCDF(0.2), 0);
    EXPECT_EQ(discrete.GetInverseCDF(0.3), 0.5);
    // steps on [0, 1/2) and [1/2, 1]
    const PDF step(std::vector<double>{ 1, 3 }, PDF::eStep);
    // Two steps need three edges: 0, 1/2 and 1. Halfway through the first quarter of u is the
    // middle of the first step, and 0.625 is the middle of the second.
    EXPECT_DOUBLE_EQ(step.GetInverseCDF(0.125), 0.25);
    EXPECT_DOUBLE_EQ(step.GetInverseCDF(0.625), 0.75);
    EXPECT_EQ(step.GetInverseCDF(1), 1);
    // linear from 0 to 1 on [0, 1]
    const PDF linear(std::vector<double>{ 0, 0.5, 1 }, PDF::eLinear);
    // Here the three values include both ends of [0, 1], and the cumulative function is x^2, so u
    // = 0.25 gives 0.5.
    EXPECT_DOUBLE_EQ(linear.GetInverseCDF(0.25), 0.5);
    EXPECT_EQ(linear.GetInverseCDF(1), 1);
  }


  TEST(RandomSamplerFromPDF, ReadsATabulatedDensityInEachWay)
  {
    // One table gives three different distributions. As steps the 5 is ignored and the two
    // intervals share u equally. As point masses the borders are 1/7 and 2/7, so 0.2 picks x = 1
    // and 0.5 picks x = 2. As a linear curve the areas are 1 and 3, which puts the border at 0.25.
    const TabulatedFunction table({ 0, 1, 2 }, { 1, 1, 5 });
    const PDF step(table, PDF::eStep);
    EXPECT_DOUBLE_EQ(step.GetInverseCDF(0.5), 1);
    const PDF discrete(table, PDF::eDiscrete);
    EXPECT_EQ(discrete.GetInverseCDF(0.2), 1);
    EXPECT_EQ(discrete.GetInverseCDF(0.5), 2);
    // linear: density 1 on [0, 1], then rising to 5 on [1, 2]; total 4
    const PDF linear(table, PDF::eLinear);
    EXPECT_DOUBLE_EQ(linear.GetInverseCDF(0.25), 1);
    EXPECT_DOUBLE_EQ(linear.GetInverseCDF(0.125), 0.5);
    const TabulatedFunction empty;
    EXPECT_THROW(PDF(empty, PDF::eDiscrete), InvalidConfigurationException);
  }


  TEST(RandomSamplerFromPDF, TakesMapsInKeyOrder)
  {
    // The literal names key 2 first, but iteration goes by key, so x = 1 with weight 1 of 4 takes
    // the first quarter of u.
    const std::map<double, double> density = { { 2, 3 }, { 1, 1 } };
    const PDF discrete(density, PDF::eDiscrete);
    EXPECT_EQ(discrete.GetInverseCDF(0.2), 1);
    EXPECT_EQ(discrete.GetInverseCDF(0.3), 2);
    const PDF linear(std::map<double, double>{ { 1, 1 }, { 0, 0 } }, PDF::eLinear);
    EXPECT_DOUBLE_EQ(linear.GetInverseCDF(0.25), 0.5);
  }


  TEST(RandomSamplerFromPDF, MapsTheEndsOfTheUnitIntervalToTheEndsOfTheTable)
  {
    struct Case {
      const char* fName;
      PDF fSampler;
      double fFirst;
      double fLast;
    };
    const Case cases[] = {
      { "linear", PDF({ -1, 0, 4 }, { 1, 2, 1 }, PDF::eLinear), -1, 4 },
      { "step", PDF({ -1, 0, 4 }, { 1, 2, 1 }, PDF::eStep), -1, 4 },
      { "discrete", PDF({ -1, 0, 4 }, { 1, 2, 1 }, PDF::eDiscrete), -1, 4 },
    };
    for (const Case& c : cases) {
      // The ends are compared exactly, not within a tolerance, and u below or above the unit
      // interval must give the same ends.
      for (const double u : { 0., -0.5, -kInf }) {
        EXPECT_EQ(c.fSampler.GetInverseCDF(u), c.fFirst) << c.fName << ", u = " << u;
      }
      for (const double u : { 1., 1.5, kInf }) {
        EXPECT_EQ(c.fSampler.GetInverseCDF(u), c.fLast) << c.fName << ", u = " << u;
      }
      // NaN is neither clamped nor mapped to a table value, even for point masses.
      EXPECT_TRUE(std::isnan(c.fSampler.GetInverseCDF(kNaN))) << c.fName;
    }
  }


  // A table, the way to read it and the full message expected; the same numbers can be valid in
  // one reading and refused in another.
  struct Refusal {
    const char* fName;
    std::vector<double> fX;
    std::vector<double> fY;
    PDF::InterpolationType fType;
    std::string fMessage;
  };


  TEST(RandomSamplerFromPDF, RefusesTablesItCannotNormalise)
  {
    const std::string tooFew = "Not enough points in PDF";
    const std::string zero = "Sum of samples in PDF is zero, impossible to normalize";
    // The step table { 0, 0, 7 } counts as all zero because its last height is unused. The linear
    // table { 1, -2, 5 } has areas -0.5 and 1.5: their sum 1 passes the check of the total, but
    // the cumulative values 0, -0.5, 1 decrease and are refused for that.
    const Refusal cases[] = {
      { "linear, one point", { 0 }, { 1 }, PDF::eLinear, tooFew },
      { "linear, sizes differ", { 0, 1 }, { 1 }, PDF::eLinear, tooFew },
      { "step, one point", { 0 }, { 1 }, PDF::eStep, tooFew },
      { "step, sizes differ", { 0, 1, 2 }, { 1, 1 }, PDF::eStep, tooFew },
      { "discrete, no point", {}, {}, PDF::eDiscrete, tooFew },
      { "discrete, sizes differ", { 0 }, { 1, 1 }, PDF::eDiscrete, tooFew },
      { "linear, all zero", { 0, 1, 2 }, { 0, 0, 0 }, PDF::eLinear, zero },
      { "step, all zero", { 0, 1, 2 }, { 0, 0, 7 }, PDF::eStep, zero },
      { "discrete, all zero", { 0, 1 }, { 0, 0 }, PDF::eDiscrete, zero },
      { "linear, negative", { 0, 1 }, { -1, -1 }, PDF::eLinear,
        "Sum of samples in PDF is -1, impossible to normalize" },
      { "step, negative", { 0, 1 }, { -2, 0 }, PDF::eStep,
        "Sum of samples in PDF is -2, impossible to normalize" },
      { "discrete, cancelling", { 0, 1 }, { 1, -1 }, PDF::eDiscrete, zero },
      { "linear, infinite", { 0, 1 }, { 1, kInf }, PDF::eLinear,
        "Sum of samples in PDF is inf, impossible to normalize" },
      { "discrete, nan", { 0, 1 }, { 1, kNaN }, PDF::eDiscrete,
        "Sum of samples in PDF is nan, impossible to normalize" },
      // a positive total does not excuse a negative density
      { "linear, dips below zero", { 0, 1, 2 }, { 1, -2, 5 }, PDF::eLinear,
        "CDF is not monotonously increasing." },
    };
    for (const Refusal& c : cases) {
      testing::internal::CaptureStderr();
      try {
        PDF pdf(c.fX, c.fY, c.fType);
        ADD_FAILURE() << c.fName << ": no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage) << c.fName;
      }
      // Each capture is closed before the next case opens one, since gtest allows only one capture
      // of a stream at a time. The text is dropped; only the exception counts here.
      testing::internal::GetCapturedStderr();
    }
  }


  TEST(RandomSamplerFromPDF, RefusesTooFewValuesOrBinsBeforeBuildingAGrid)
  {
    struct Case {
      std::vector<double> fY;
      PDF::InterpolationType fType;
    };
    // A linear density needs two values, because the spacing 1/(n - 1) does not exist for one.
    // Steps and point masses need only one.
    const Case cases[] = {
      { {}, PDF::eLinear }, { { 1 }, PDF::eLinear }, { {}, PDF::eStep }, { {}, PDF::eDiscrete },
    };
    for (const Case& c : cases) {
      try {
        PDF pdf(c.fY, c.fType);
        ADD_FAILURE() << c.fY.size() << " values of type " << c.fType << ": no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), "Not enough points in PDF") << c.fY.size() << " values";
      }
    }
    // one value is enough for a single step or a single point mass
    EXPECT_DOUBLE_EQ(PDF(std::vector<double>{ 4 }, PDF::eStep).GetInverseCDF(0.3), 0.3);
    // The only mass sits at the start of the grid and takes every u.
    EXPECT_EQ(PDF(std::vector<double>{ 4 }, PDF::eDiscrete).GetInverseCDF(0.3), 0);

    for (const int bins : { -1, 0, 1 }) {
      try {
        PDF pdf("x", 0, 1, bins);
        ADD_FAILURE() << bins << " bins: no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), "Not enough points in PDF") << bins << " bins";
      }
    }
  }


  TEST(RandomSamplerFromPDF, PassesOnFormulaErrors)
  {
    testing::internal::CaptureStderr();
    EXPECT_THROW(PDF("exp(", 0, 1, 10), DoesNotComputeException);
    testing::internal::GetCapturedStderr();
  }


  // Where the density falls to 0 at the end of an interval, the root of the
  // inversion meets a value that is 0 only up to rounding; just below and at
  // the interval's cumulative end the result must stay finite and inside the
  // interval, and the inversion must not run backwards.
  TEST(RandomSamplerFromPDF, InversionStaysInsideItsIntervalNearZeroDensity)
  {
    // Each table has a zero density inside it, so one interval falls to zero and the next rises
    // from it. The last interval of the third table is only about 1e-3 wide.
    const std::vector<std::vector<double>> xs = {
      { 0, 0.3, 1.1, 1.7, 2.9 }, { 0, 0.1, 0.2, 0.7 }, { -3, -1.3, 0.4, 1e-3 + 0.4 },
    };
    const std::vector<std::vector<double>> ys = {
      { 0.7, 0, 3.1, 0, 1.3 }, { 3, 0, 0.3, 0 }, { 1.7, 0, 2.2, 0 },
    };
    for (std::size_t t = 0; t < xs.size(); ++t) {
      const std::vector<double>& x = xs[t];
      const std::vector<double>& y = ys[t];
      const PDF pdf(x, y, PDF::eLinear);
      // the cumulative values as the sampler computes them
      std::vector<double> cumulative(x.size(), 0);
      double sum = 0;
      // Each area is a trapezoid, and the running sum is stored as it grows.
      for (std::size_t i = 1; i < x.size(); ++i)
        cumulative[i] = sum += (x[i] - x[i - 1]) * 0.5 * (y[i - 1] + y[i]);
      // Multiplying by 1 / sum can round differently from dividing by sum. The test needs the same
      // operation as the sampler to hit the borders to the last bit.
      for (double& c : cumulative)
        c *= 1 / sum;
      double previous = x.front();
      for (std::size_t i = 1; i < x.size(); ++i) {
        // The walk starts 16 representable numbers below the border and goes up one at a time: 16
        // values below it, the border itself and 15 above. It stops before u = 1, so the last
        // border is approached from below only.
        double u = cumulative[i];
        for (int step = 0; step < 16; ++step)
          u = std::nextafter(u, 0.);
        for (int step = 0; step < 32 && u < 1; ++step, u = std::nextafter(u, 2.)) {
          const double v = pdf.GetInverseCDF(u);
          ASSERT_TRUE(std::isfinite(v)) << "table " << t << ", u = " << u;
          // the root's rounding may jitter by a few units in the last place
          ASSERT_GE(v, previous - 1e-14) << "table " << t << ", u = " << u;
          // Beyond the border u belongs to the next interval, so the bound is that interval's end,
          // or the last x when there is none.
          ASSERT_LE(v, x[std::min(i + 1, x.size() - 1)]) << "table " << t << ", u = " << u;
          // The value is carried over from one border to the next, so the order is checked across
          // the whole table.
          previous = v;
        }
      }
    }
  }


  TEST(RandomSamplerFromPDF, CopiesOwnTheirCumulativeSampler)
  {
    auto original = std::make_unique<PDF>(std::vector<double>{ 0, 1 }, std::vector<double>{ 0, 1 },
                                          PDF::eLinear);
    const PDF copy(*original);
    // The target starts with another reading and other weights; anything left of them after the
    // assignment would give 0 or 1 instead of sqrt(u).
    PDF assigned({ 0, 1 }, { 1, 3 }, PDF::eDiscrete);
    assigned = *original;
    // Self-assignment, made through a reference, must leave the sampler as it was.
    PDF& self = assigned;
    assigned = self;
    // The source is destroyed before the copies are used, so they must hold all they need
    // themselves.
    original.reset();
    for (const double u : { 0.04, 0.25, 0.81 }) {
      EXPECT_DOUBLE_EQ(copy.GetInverseCDF(u), std::sqrt(u)) << "u = " << u;
      EXPECT_DOUBLE_EQ(assigned.GetInverseCDF(u), std::sqrt(u)) << "u = " << u;
    }

    // a copy of a step sampler has no density of its own
    const PDF step({ 0, 2 }, { 1, 0 }, PDF::eStep);
    PDF stepCopy(step);
    EXPECT_DOUBLE_EQ(stepCopy.GetInverseCDF(0.5), 1);
  }

}  // namespace
