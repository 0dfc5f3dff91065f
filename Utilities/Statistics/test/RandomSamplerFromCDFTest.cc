/*
 * Checks how a sampler built from a cumulative table scales that table, inverts it and refuses
 * input it cannot use. The tests pass u straight to GetInverseCDF instead of drawing from an
 * engine, so each expected x follows from the table by hand. Refusals are checked by exception
 * type and, for most inputs, by the exact message, which shows which check stopped the input.
 * Tests that provoke output on standard error capture it around the constructor calls; otherwise
 * each test stands alone with its own samplers.
 */
#include <utl/RandomSamplerFromCDF.h>
#include <utl/TabulatedFunction.h>
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace utl;

namespace {

  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();

  // Opens the normalised table for inspection.
  class OpenCDF : public RandomSamplerFromCDF {
  public:
    using RandomSamplerFromCDF::RandomSamplerFromCDF;
    using RandomSamplerFromCDF::GetCDFX;
    using RandomSamplerFromCDF::GetCDFY;
  };


  TEST(RandomSamplerFromCDF, NormalisesToEndAtOne)
  {
    // The heights are divided by the last one, 2, so 0.5 becomes 0.25; the x values stay as given.
    const OpenCDF cdf({ 0, 1, 2 }, { 0, 0.5, 2 });
    EXPECT_EQ(cdf.GetCDFX(), std::vector<double>({ 0, 1, 2 }));
    EXPECT_EQ(cdf.GetCDFY(), std::vector<double>({ 0, 0.25, 1 }));

    // 1/49 * 49 misses 1 by a rounding step: the end is still exactly 1
    const OpenCDF odd({ 0, 1, 2 }, { 0, 7, 49 });
    EXPECT_EQ(odd.GetCDFY().back(), 1);
    EXPECT_LE(odd.GetCDFY()[1], 1);
  }


  TEST(RandomSamplerFromCDF, InvertsByLinearInterpolation)
  {
    const RandomSamplerFromCDF cdf({ 0, 1, 2 }, { 0, 0.5, 2 });
    struct Case {
      double fU;
      double fX;
    };
    // The normalised table is 0, 0.25, 1. So u = 0.125 lies halfway through the first interval (x
    // = 0.5) and u = 0.625 halfway between 0.25 and 1 (x = 1.5). Values of u outside [0, 1] give
    // the nearest end of the table.
    const Case cases[] = {
      { 0, 0 }, { -1, 0 }, { 0.125, 0.5 }, { 0.25, 1 }, { 0.625, 1.5 }, { 1, 2 }, { 7, 2 },
    };
    for (const Case& c : cases)
      EXPECT_DOUBLE_EQ(cdf.GetInverseCDF(c.fU), c.fX) << "u = " << c.fU;
    EXPECT_EQ(cdf.GetMinX(), 0);
    EXPECT_EQ(cdf.GetMaxX(), 2);
  }


  TEST(RandomSamplerFromCDF, MapsARangeOfUToAVerticalStep)
  {
    // a point mass of 0.5 at x = 1 between two flat pieces
    const RandomSamplerFromCDF cdf({ 0, 1, 1, 2 }, { 0, 0.25, 0.75, 1 });
    // The step is written by repeating x = 1, and the u values from above 0.25 up to 0.75 fall on
    // it. Beyond it, 0.875 is halfway from 0.75 to 1 and so gives x = 1.5.
    for (const double u : { 0.26, 0.5, 0.75 })
      EXPECT_EQ(cdf.GetInverseCDF(u), 1) << "u = " << u;
    EXPECT_DOUBLE_EQ(cdf.GetInverseCDF(0.875), 1.5);
  }


  TEST(RandomSamplerFromCDF, BuildsFromValuesMapsAndFormulas)
  {
    // Values without x are spread evenly over [0, 1], so five values lie 0.25 apart. The map
    // literal is out of order on purpose of the check: std::map sorts it by key. Scale drops out,
    // as 3*t is divided by its end value 3.
    struct Case {
      const char* fName;
      RandomSamplerFromCDF fSampler;
    };
    // each of these is the uniform distribution on [0, 1] or [2, 4]
    const Case unit[] = {
      { "vector of values", RandomSamplerFromCDF(std::vector<double>{ 0, 1 }) },
      { "vector of five values", RandomSamplerFromCDF(std::vector<double>{ 0, 1, 2, 3, 4 }) },
      { "map", RandomSamplerFromCDF(std::map<double, double>{ { 1, 2 }, { 0, 0 } }) },
      { "table", RandomSamplerFromCDF(TabulatedFunction({ 0, 0.5, 1 }, { 0, 1, 2 })) },
      { "formula", RandomSamplerFromCDF("x", 0, 1, 11) },
      { "formula in t", RandomSamplerFromCDF("3*t", "t", 0, 1, 5) },
    };
    for (const Case& c : unit)
      for (const double u : { 0., 0.3, 0.5, 0.99, 1. })
        EXPECT_NEAR(c.fSampler.GetInverseCDF(u), u, 1e-15) << c.fName << ", u = " << u;

    // The formula runs from 0 to 2 over [2, 4]; u = 0.25 stands for the height 0.5, reached at x =
    // 2.5.
    const RandomSamplerFromCDF shifted("x - 2", 2, 4, 3);
    EXPECT_DOUBLE_EQ(shifted.GetInverseCDF(0.25), 2.5);
  }


  struct Refusal {
    const char* fName;
    std::vector<double> fX;
    std::vector<double> fY;
    std::string fMessage;
  };


  TEST(RandomSamplerFromCDF, RefusesBadTables)
  {
    // The messages also pin down which check applies. Three zeros never decrease, so that table is
    // refused only for its end value, by which nothing can be divided. Unequal sizes share the
    // message for too few points.
    const Refusal cases[] = {
      { "no point", {}, {}, "Not enough points." },
      { "one point", { 0 }, { 0 }, "Not enough points." },
      { "sizes differ", { 0, 1 }, { 0, 0.5, 1 }, "Not enough points." },
      { "starts above 0", { 0, 1 }, { 0.1, 1 }, "CDF starts with 0.1 instead of 0." },
      { "starts below 0", { 0, 1 }, { -1, 1 }, "CDF starts with -1 instead of 0." },
      { "starts with nan", { 0, 1 }, { kNaN, 1 }, "CDF starts with nan instead of 0." },
      { "all zero", { 0, 1, 2 }, { 0, 0, 0 }, "CDF ends with 0, impossible to normalize." },
      { "ends infinite", { 0, 1 }, { 0, kInf }, "CDF ends with inf, impossible to normalize." },
      { "ends with nan", { 0, 1 }, { 0, kNaN }, "CDF ends with nan, impossible to normalize." },
      // a not-a-number hides the decrease from the pairwise check
      { "ends negative", { 0, 1, 2 }, { 0, kNaN, -1 },
        "CDF ends with -1, impossible to normalize." },
    };
    for (const Refusal& c : cases) {
      try {
        RandomSamplerFromCDF cdf(c.fX, c.fY);
        ADD_FAILURE() << c.fName << ": no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage) << c.fName;
      }
    }
  }


  TEST(RandomSamplerFromCDF, ReportsADecreaseOnStandardError)
  {
    // Capturing has to start before the constructor runs, because the constructor itself writes
    // the dump. The exception is caught inside the test so that the capture is also ended.
    testing::internal::CaptureStderr();
    try {
      RandomSamplerFromCDF cdf({ 0, 1, 2 }, { 0, 2, 1 });
      ADD_FAILURE() << "no exception";
    } catch (const InvalidConfigurationException& e) {
      EXPECT_EQ(e.GetMessage(), "CDF is not monotonously increasing.");
    }
    // The first line names the offending neighbours, earlier value first, and the dump lists one
    // point per line. The whole text is compared, so a change of wording or order fails here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CDF is not monotonously increasing: 2 > 1\n"
              "CDF (x,y) dump:\n"
              "0 0\n"
              "1 2\n"
              "2 1\n");
  }


  TEST(RandomSamplerFromCDF, RefusesTooFewValuesOrBins)
  {
    // The single value 1 would also break the rule that a table starts at 0; the expected message
    // shows that the count is checked first.
    const std::vector<std::vector<double>> values = { {}, { 0 }, { 1 } };
    for (const auto& v : values) {
      try {
        RandomSamplerFromCDF cdf(v);
        ADD_FAILURE() << v.size() << " values: no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), "Not enough points.") << v.size() << " values";
      }
    }
    for (const int bins : { -1, 0, 1 }) {
      try {
        RandomSamplerFromCDF cdf("x", 0, 1, bins);
        ADD_FAILURE() << bins << " bins: no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), "Not enough points.") << bins << " bins";
      }
    }
    EXPECT_THROW(RandomSamplerFromCDF(std::map<double, double>{ { 0, 0 } }),
                 InvalidConfigurationException);
    // The braces below matter: with parentheses the statement would declare a new variable named
    // empty instead of converting the table.
    const TabulatedFunction empty;
    EXPECT_THROW(RandomSamplerFromCDF{ empty }, InvalidConfigurationException);
  }


  TEST(RandomSamplerFromCDF, PassesOnFormulaErrors)
  {
    testing::internal::CaptureStderr();
    // Formula errors keep their own exception type and are not turned into
    // InvalidConfigurationException. The first formula lacks an operand, the second uses a name
    // other than the declared variable x.
    EXPECT_THROW(RandomSamplerFromCDF("x*", 0, 1, 10), DoesNotComputeException);
    EXPECT_THROW(RandomSamplerFromCDF("y", "x", 0, 1, 10), DoesNotComputeException);
    testing::internal::GetCapturedStderr();
  }


  TEST(RandomSamplerFromCDF, GivesNaNForNaNWithoutLeavingTheTable)
  {
    const RandomSamplerFromCDF cdf({ 0, 1, 2 }, { 0, 0.5, 1 });
    EXPECT_TRUE(std::isnan(cdf.GetInverseCDF(kNaN)));
    // a flat start: the first interval has no width in u
    const RandomSamplerFromCDF flat({ 0, 1, 2 }, { 0, 0, 1 });
    EXPECT_TRUE(std::isnan(flat.GetInverseCDF(kNaN)));
    // The smallest positive u already belongs to the second interval, which starts at x = 1; the
    // flat piece from 0 to 1 has no probability.
    EXPECT_DOUBLE_EQ(flat.GetInverseCDF(1e-300), 1);
  }

}  // namespace
