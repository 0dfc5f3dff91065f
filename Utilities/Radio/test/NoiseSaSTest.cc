#include <CLHEP/Random/MTwistEngine.h>
#include <gtest/gtest.h>
#include <utl/MathConstants.h>
#include <utl/NoiseSaS.h>
#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/TovraException.h>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_real.hpp>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace utl;

namespace {

  constexpr long kSeed = 20261230;
  constexpr unsigned int kRandomSeed = 4711;

  std::vector<double>
  Samples(NoiseSaS& noise, const double alpha, const int n) {
    std::vector<double> samples(n);
    for (double& x : samples) x = noise.CreateSaSNoiseInTimeDomain(alpha);
    return samples;
  }

  // The draws of a sample as the header promises them: the twister seeded
  // with the engine's first 32-bit output gives V, the engine's next flat
  // draws give W, random() gives the sign.
  struct Draws {
    double fV;
    double fW;
    double fSign;
  };

  std::vector<Draws>
  ExpectedDraws(const int n) {
    CLHEP::MTwistEngine engine(kSeed);
    boost::random::mt19937 twister(static_cast<unsigned int>(engine));
    boost::uniform_real<double> interval(-kPiOnTwo, kPiOnTwo);
    srandom(kRandomSeed);
    std::vector<Draws> draws(n);
    for (Draws& d : draws) {
      d.fV = interval(twister);
      d.fW = -std::log(engine.flat());
      d.fSign = random() % 2 ? 1 : -1;
    }
    return draws;
  }

  TEST(NoiseSaS, AlphaTwoAndOneGiveTheirClosedForms) {
    struct Case {
      const char* fName;
      double fAlpha;
      double (*fExpected)(const Draws&);
    };
    const Case cases[] = {
        {"alpha 2, normal", 2,
         [](const Draws& d) { return d.fSign * 2 * std::sin(d.fV) * std::sqrt(d.fW); }},
        {"alpha 1, Cauchy", 1, [](const Draws& d) { return d.fSign * std::tan(d.fV); }},
    };
    constexpr int kN = 200;
    for (const Case& c : cases) {
      const std::vector<Draws> draws = ExpectedDraws(kN);
      RandomEngineOwner owner(kSeed);
      NoiseSaS noise(&owner.GetRandomEngine());
      srandom(kRandomSeed);
      const std::vector<double> samples = Samples(noise, c.fAlpha, kN);
      for (int i = 0; i < kN; ++i) {
        const double expected = c.fExpected(draws[i]);
        // the general form takes a few more roundings than the closed one
        EXPECT_NEAR(samples[i], expected, 1e-13 * std::abs(expected))
            << c.fName << ", sample " << i;
      }
    }
  }

  // The empirical characteristic function of many samples, fixed seed,
  // against exp(-|t|^alpha). The mean of cos(t x) has a standard error below
  // 0.004 for these counts; the bound is five of them, far below the error of
  // a wrong exponent or scale. The mean of sin(t x) is 0 for a symmetric law:
  // an angle range not centred on 0 shows there.
  TEST(NoiseSaS, SamplesHaveTheCharacteristicFunctionOfTheStableLaw) {
    constexpr int kN = 40000;
    constexpr double kBound = 0.02;
    for (const double alpha : {0.5, 1.0, 1.5, 2.0}) {
      RandomEngineOwner owner(kSeed);
      NoiseSaS noise(&owner.GetRandomEngine());
      srandom(kRandomSeed);
      const std::vector<double> samples = Samples(noise, alpha, kN);
      for (const double t : {0.5, 1.0, 2.0}) {
        double cosine = 0;
        double sine = 0;
        for (const double x : samples) {
          ASSERT_TRUE(std::isfinite(x)) << "alpha " << alpha;
          cosine += std::cos(t * x);
          sine += std::sin(t * x);
        }
        EXPECT_NEAR(cosine / kN, std::exp(-std::pow(t, alpha)), kBound)
            << "alpha " << alpha << ", t " << t;
        EXPECT_NEAR(sine / kN, 0, kBound) << "alpha " << alpha << ", t " << t;
      }
    }
  }

  TEST(NoiseSaS, IsReproducibleFromTheEnginesSeed) {
    RandomEngineOwner a(kSeed);
    RandomEngineOwner b(kSeed);
    RandomEngineOwner c(kSeed + 1);
    NoiseSaS first(&a.GetRandomEngine());
    NoiseSaS second(&b.GetRandomEngine());
    NoiseSaS other(&c.GetRandomEngine());
    srandom(kRandomSeed);
    const std::vector<double> samples = Samples(first, 1.3, 100);
    srandom(kRandomSeed);
    EXPECT_EQ(Samples(second, 1.3, 100), samples);
    srandom(kRandomSeed);
    EXPECT_NE(Samples(other, 1.3, 100), samples);
  }

  TEST(NoiseSaS, RefusesAnAlphaOutsideZeroToTwoWithoutDrawing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RandomEngineOwner a(kSeed);
    RandomEngineOwner b(kSeed);
    NoiseSaS noise(&a.GetRandomEngine());
    NoiseSaS twin(&b.GetRandomEngine());
    for (const double alpha : {0.0, -0.0, -1.0, 2.0000000000000004, 3.0, nan, inf, -inf})
      EXPECT_THROW(noise.CreateSaSNoiseInTimeDomain(alpha), DoesNotComputeException) << alpha;
    srandom(kRandomSeed);
    const double sample = noise.CreateSaSNoiseInTimeDomain(0.7);
    srandom(kRandomSeed);
    EXPECT_EQ(sample, twin.CreateSaSNoiseInTimeDomain(0.7));
  }

  TEST(NoiseSaS, NeedsAnEngine) { EXPECT_THROW(NoiseSaS(nullptr), NonExistentComponentException); }

}  // namespace
