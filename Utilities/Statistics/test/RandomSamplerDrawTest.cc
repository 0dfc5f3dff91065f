#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/RandomSamplerFromCDF.h>
#include <utl/RandomSamplerFromPDF.h>

#include <CLHEP/Random/MTwistEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using namespace utl;

namespace {

  constexpr long kSeed = 20261226;
  constexpr int kDraws = 200000;


  TEST(RandomSampler, ShootMapsOneFlatDrawOfTheEngine)
  {
    const RandomSamplerFromPDF pdf({ 0, 1 }, { 0, 1 }, RandomSamplerFromPDF::eLinear);
    RandomEngineOwner owner(kSeed);
    CLHEP::MTwistEngine reference(kSeed);
    for (int i = 0; i < 100; ++i)
      EXPECT_EQ(pdf.shoot(owner.GetRandomEngine().GetEngine()),
                pdf.GetInverseCDF(reference.flat())) << "draw " << i;
  }


  TEST(RandomSampler, ShootArrayGivesTheSequenceOfSuccessiveShoots)
  {
    const RandomSamplerFromCDF cdf({ 0, 1, 3 }, { 0, 0.2, 1 });
    RandomEngineOwner a(kSeed);
    RandomEngineOwner b(kSeed);
    std::vector<double> array(1000, -1);
    cdf.shootArray(a.GetRandomEngine().GetEngine(), array.size(), array.data());
    for (std::size_t i = 0; i < array.size(); ++i)
      ASSERT_EQ(array[i], cdf.shoot(b.GetRandomEngine().GetEngine())) << "draw " << i;
    // both engines are at the same place afterwards
    EXPECT_EQ(a.GetRandomEngine().GetEngine().flat(), b.GetRandomEngine().GetEngine().flat());
  }


  // Mean and median of many draws, fixed seed. The bounds are about six
  // standard errors: wide enough to hold for any seed in practice, and far
  // narrower than the error of a wrong inversion (interpolating the two-point
  // cumulative table linearly gives the uniform mean 1/2 and median 1/2, a
  // flipped root gives mean 1/3).
  TEST(RandomSampler, DrawsMatchTheMeanAndMedianOfALinearDensity)
  {
    typedef RandomSamplerFromPDF PDF;
    struct Case {
      const char* fName;
      PDF fSampler;
      double fMean;
      double fMedian;
    };
    const Case cases[] = {
      // density 2x on [0, 1]: mean 2/3, median sqrt(1/2)
      { "rising", PDF({ 0, 1 }, { 0, 1 }, PDF::eLinear), 2. / 3, std::sqrt(0.5) },
      // density 2(1 - x): mean 1/3, median 1 - sqrt(1/2)
      { "falling", PDF({ 0, 1 }, { 1, 0 }, PDF::eLinear), 1. / 3, 1 - std::sqrt(0.5) },
      // density (1 + x)/4 on [0, 2]: mean 7/6, median sqrt(5) - 1
      { "sloped", PDF("1 + x", 0, 2, 2), 7. / 6, std::sqrt(5.) - 1 },
    };
    for (const Case& c : cases) {
      RandomEngineOwner owner(kSeed);
      std::vector<double> draws(kDraws);
      c.fSampler.shootArray(owner.GetRandomEngine().GetEngine(), draws.size(), draws.data());
      const double mean = std::accumulate(draws.begin(), draws.end(), 0.) / kDraws;
      std::nth_element(draws.begin(), draws.begin() + kDraws / 2, draws.end());
      const double median = draws[kDraws / 2];
      // standard deviations about 0.24 (0.47 for "sloped"): error of the mean 5e-4 (1e-3)
      EXPECT_NEAR(mean, c.fMean, 0.006) << c.fName;
      // density at the median at least 0.59: error of the median below 2e-3
      EXPECT_NEAR(median, c.fMedian, 0.01) << c.fName;
    }
  }


  TEST(RandomSampler, DrawsMatchTheWeightsOfPointMasses)
  {
    const RandomSamplerFromPDF pdf({ -1, 0, 5 }, { 1, 2, 5 }, RandomSamplerFromPDF::eDiscrete);
    RandomEngineOwner owner(kSeed);
    int counts[3] = { 0, 0, 0 };
    for (int i = 0; i < kDraws; ++i) {
      const double v = pdf.shoot(owner.GetRandomEngine().GetEngine());
      ASSERT_TRUE(v == -1 || v == 0 || v == 5) << v;
      ++counts[v == -1 ? 0 : v == 0 ? 1 : 2];
    }
    const double expected[3] = { 1. / 8, 2. / 8, 5. / 8 };
    for (int i = 0; i < 3; ++i)
      // binomial standard error at most 1.1e-3
      EXPECT_NEAR(double(counts[i]) / kDraws, expected[i], 0.007) << "mass " << i;
  }

}  // namespace
