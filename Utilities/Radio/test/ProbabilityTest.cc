/*
 * Checks the densities, distribution functions and random draws of the Probability singleton
 * against closed forms, a reference generator and large samples. The von Mises and Fisher
 * functions are tested on both sides of kappa = 709, where their form changes. The drawing methods
 * share one generator, so a test that compares drawn values calls SetSeed first and then depends
 * on the number and order of its draws. Sampled distributions are judged by their
 * Kolmogorov-Smirnov distance from the matching distribution function.
 */
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/CoordinateTransformer.h>
#include <utl/MathConstants.h>
#include <utl/Probability.h>
#include <utl/TovraException.h>
#include <utl/Vector.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "../internal/RadioMath.h"
#include "RadioFailureTest.h"

using namespace utl;

namespace {

  constexpr double kSmallestNormal = 2.2250738585072014e-308;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  CoordinateSystemPtr
  Root() {
    return CoordinateTransformer::GetRootCoordinateSystem();
  }

  Probability&
  TheProbability() {
    return Probability::GetInstance();
  }

  TEST(Probability, DensitiesMatchTheirFormulas) {
    struct Case {
      const char* name;
      double actual;
      double expected;
    };
    const double e = std::exp(1.);
    // For the normal one sigma off, (3.5 - 1.5) / 2 = 1 gives the factor exp(-1/2) = 1 / sqrt(e);
    // in the tail, -4 / 0.5 = -8 sigma gives exp(-32). The tolerance below is relative, so the
    // Rayleigh density at 0, with expectation 0, must match exactly.
    const std::vector<Case> cases = {
        {"normal at its mean", Probability::GetNormalPDF(0, 0, 1), 0.3989422804014327},
        {"normal one sigma off", Probability::GetNormalPDF(3.5, 1.5, 2),
         0.3989422804014327 / 2 / std::sqrt(e)},
        {"normal in the tail", Probability::GetNormalPDF(-4, 0, 0.5),
         0.3989422804014327 / 0.5 * std::exp(-32.)},
        {"Rayleigh pdf at 0", Probability::GetRayleighPDF(0, 1), 0},
        {"Rayleigh pdf at its mode", Probability::GetRayleighPDF(2, 2), 0.5 / std::sqrt(e)},
        {"Rayleigh pdf", Probability::GetRayleighPDF(3, 1), 3 * std::exp(-4.5)},
        {"Rayleigh cdf at sigma", Probability::GetRayleighCDF(1, 1), 1 - 1 / std::sqrt(e)},
        {"Rayleigh cdf", Probability::GetRayleighCDF(3, 2), 1 - std::exp(-9. / 8)},
        {"von Mises with kappa 0", double(Probability::GetVonMisesPDF(1, 1, 0)), 1 / kTwoPi},
        {"von Mises at its mean", double(Probability::GetVonMisesPDF(0.5, 0.5, 1)),
         e / (kTwoPi * 1.2660658777520082)},
        {"von Mises opposite", double(Probability::GetVonMisesPDF(kPi, 0, 1)),
         1 / e / (kTwoPi * 1.2660658777520082)},
        {"Fisher pdf", Probability::GetFisherPDF(1, 2),
         std::sin(1.) * 2 / (2 * std::sinh(2.)) * std::exp(2 * std::cos(1.))},
        {"Fisher cdf at pi/2", Probability::GetFisherCDF(kPi / 2, 5),
         (std::exp(5.) - 1) / (2 * std::sinh(5.))},
        {"Fisher cdf at pi", Probability::GetFisherCDF(kPi, 5), 1},
    };
    // the exponentials and the Bessel function: a few ulps
    for (const Case& c : cases)
      EXPECT_NEAR(c.actual, c.expected, 1e-14 * std::fabs(c.expected)) << c.name;
  }

  // Values that are 0 or underflow come back as the smallest normal. The Fisher density at x = 1
  // for kappa 3300 underflows, its exponent being 3300 (cos 1 - 1), about -1517. The Rayleigh
  // density is lifted below 0 but not at 0 itself, where the previous test expects a true 0.
  TEST(Probability, ZeroProbabilitiesBecomeTheSmallestNormal) {
    struct Case {
      const char* name;
      double actual;
    };
    const std::vector<Case> cases = {
        {"Rayleigh cdf at 0", Probability::GetRayleighCDF(0, 1)},
        {"Rayleigh cdf below 0", Probability::GetRayleighCDF(-3, 1)},
        {"Rayleigh cdf of NaN", Probability::GetRayleighCDF(kNaN, 1)},
        {"Rayleigh pdf below 0", Probability::GetRayleighPDF(-1, 1)},
        {"Fisher pdf at 0", Probability::GetFisherPDF(0, 5)},
        {"Fisher cdf at 0", Probability::GetFisherCDF(0, 5)},
        {"large-kappa Fisher pdf at 0", Probability::GetFisherPDF(0, 3300)},
        {"large-kappa Fisher cdf at 0", Probability::GetFisherCDF(0, 3300)},
        {"large-kappa Fisher pdf far out", Probability::GetFisherPDF(1, 3300)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, kSmallestNormal) << c.name;
    EXPECT_TRUE(std::isnan(Probability::GetRayleighPDF(kNaN, 1)));
    EXPECT_TRUE(std::isnan(Probability::GetFisherPDF(kNaN, 1)));
  }

  // exp(709) is about 8.2e307 and still fits a double, while exp(710) overflows. Hence the Bessel
  // form is expected at 709 and a normal density of width 1 / sqrt(710), about 0.0375, at 710.
  TEST(Probability, VonMisesTurnsNormalAbove709) {
    for (const double x : {-0.1, 0.0, 0.02, 0.3}) {
      EXPECT_EQ(Probability::GetVonMisesPDF(x, 0.05, 710),
                static_cast<long double>(Probability::GetNormalPDF(x, 0.05, std::sqrt(1. / 710))))
          << x;
      const double bessel =
          std::exp(709 * std::cos(x - 0.05)) / (kTwoPi * std::cyl_bessel_i(0., 709.));
      EXPECT_EQ(Probability::GetVonMisesPDF(x, 0.05, 709), static_cast<long double>(bessel)) << x;
    }
  }

  TEST(Probability, FisherUpTo709KeepsTheSinhForm) {
    for (const double kappa : {0.5, 5., 100., 709.})
      for (const double x : {0.01, 0.1, 1., 3.}) {
        // Exact equality ties the tested functions to this order of operations; a rearranged
        // formula may differ in the last bit.
        const double pdf =
            std::sin(x) * kappa / (2 * std::sinh(kappa)) * std::exp(kappa * std::cos(x));
        const double cdf =
            (std::exp(kappa) - std::exp(kappa * std::cos(x))) / (2 * std::sinh(kappa));
        // For kappa 709 and x = 3 the factors are about 100 / 8.2e307 and exp(-702), so the
        // product underflows to 0.
        EXPECT_EQ(Probability::GetFisherPDF(x, kappa), pdf != 0 ? pdf : kSmallestNormal)
            << kappa << " " << x;
        EXPECT_EQ(Probability::GetFisherCDF(x, kappa), cdf != 0 ? cdf : kSmallestNormal)
            << kappa << " " << x;
      }
  }

  TEST(Probability, FisherAbove709StaysFiniteAndNormalised) {
    for (const double kappa : {709.5, 3300., 1e6}) {
      // The density peaks at about one width, so the grid scales with it: the step is 40 / 20000 =
      // 0.002 widths for each kappa.
      const double width = 1 / std::sqrt(kappa);
      // midpoint rule over [0, 40 width], where the density is beyond rounding
      const int n = 20000;
      const double h = 40 * width / n;
      double integral = 0;
      for (int i = 0; i < n; ++i) {
        const double pdf = Probability::GetFisherPDF((i + 0.5) * h, kappa);
        ASSERT_TRUE(std::isfinite(pdf)) << kappa;
        integral += pdf * h;
      }
      EXPECT_NEAR(integral, 1, 1e-6) << kappa;
      EXPECT_NEAR(Probability::GetFisherCDF(kPi, kappa), 1, 1e-15) << kappa;
      // the median of the small-angle limit, x^2 kappa / 2 = ln 2
      EXPECT_NEAR(Probability::GetFisherCDF(std::sqrt(2 * std::log(2.) / kappa), kappa), 0.5, 1e-3)
          << kappa;
    }
  }

  TEST(Probability, FisherIsContinuousAcross709) {
    // the two forms agree to rounding where they meet
    const double below = 709;
    // The next double above 709, about 1e-13 higher. So small a step moves the true values far
    // less than the tolerances, which leaves the difference between the two forms.
    const double above = std::nextafter(709., 1000.);
    for (const double x : {0.001, 0.03, 0.1, 0.2}) {
      const double pdf = Probability::GetFisherPDF(x, below);
      EXPECT_NEAR(Probability::GetFisherPDF(x, above), pdf, 1e-12 * pdf) << x;
      // both forms of the distribution function subtract nearly equal terms at
      // small angles, losing about eps / (x^2 / 2) relative
      const double cdf = Probability::GetFisherCDF(x, below);
      // At x = 0.001 the loss is about 2.2e-16 / 5e-7 = 4.4e-10, too much for the 1e-12 used for
      // the density.
      EXPECT_NEAR(Probability::GetFisherCDF(x, above), cdf, 1e-9 * cdf) << x;
    }
  }

  TEST(Probability, IsOneInstance) {
    EXPECT_EQ(&Probability::GetInstance(), &Probability::GetInstance());
  }

  TEST(Probability, ScalarDrawsTakeOneDrawEach) {
    const unsigned int seed = 987;
    TheProbability().SetSeed(seed);
    // Runs in step with the instance: same seed, one Uniform per tested call. A method that took a
    // second number would shift the later comparisons.
    radiomath::MersenneTwister reference(seed);
    for (int i = 0; i < 20; ++i) {
      const double sigma = 0.5 + i;
      const double u = reference.Uniform();
      // Inverts the distribution function: sigma = 0.5 and u = 0.5 give sqrt(0.5 ln 2), about
      // 0.589. Using u in place of 1 - u would keep the distribution but change the values.
      EXPECT_EQ(TheProbability().GetRandomRayleigh(sigma),
                std::sqrt(-2 * sigma * sigma * std::log(1 - u)));
      const double k = 0.3 * (i + 1);
      const double w = reference.Uniform();
      EXPECT_EQ(TheProbability().GetRandomFisher(k),
                std::acos((1 / k) * std::log(1 - w * (1 - std::exp(-2 * k))) + 1));
    }
  }

  TEST(Probability, SetSeedRepeatsTheSequence) {
    const Vector mean(0.3, -0.2, 0.9, Root());
    // Filled in threes, one value per kind of draw, so round i = 2 is read back from 6, 7 and 8.
    std::vector<double> first;
    TheProbability().SetSeed(31);
    for (int i = 0; i < 10; ++i) {
      first.push_back(TheProbability().GetRandomRayleigh(2));
      first.push_back(TheProbability().GetRandomFisher(40));
      first.push_back(TheProbability().GetRandomFisher(mean, 40).GetX(Root()));
    }
    TheProbability().SetSeed(31);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(TheProbability().GetRandomRayleigh(2), first[3 * i]);
      EXPECT_EQ(TheProbability().GetRandomFisher(40), first[3 * i + 1]);
      EXPECT_EQ(TheProbability().GetRandomFisher(mean, 40).GetX(Root()), first[3 * i + 2]);
    }
  }

  TEST(Probability, DirectionalDrawTakesThreeDraws) {
    const unsigned int seed = 55;
    radiomath::MersenneTwister reference(seed);
    // Skips what the directional draw should consume. The next Rayleigh draw then shows whether
    // the instance stands at the same place.
    for (int i = 0; i < 3; ++i) reference.Uniform();
    TheProbability().SetSeed(seed);
    TheProbability().GetRandomFisher(Vector(0, 0, 1, Root()), 10);
    const double u = reference.Uniform();
    EXPECT_EQ(TheProbability().GetRandomRayleigh(1), std::sqrt(-2 * std::log(1 - u)));
  }

  // Kolmogorov-Smirnov distance of the sample from the distribution function
  double
  KolmogorovDistance(std::vector<double> sample, const std::function<double(double)>& cdf) {
    // The sample is a copy, so the caller's order stays. It must hold no NaN, which would break
    // the ordering that sort relies on.
    std::sort(sample.begin(), sample.end());
    const double n = sample.size();
    double distance = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
      const double f = cdf(sample[i]);
      // The empirical function jumps from i / n to (i + 1) / n at sample i, and the largest gap
      // can lie on either side of the jump. With n = 4, i = 1 and f = 0.4 the gaps are 0.15 and
      // 0.1.
      distance = std::max({distance, f - i / n, (i + 1) / n - f});
    }
    return distance;
  }

  // the distance a true sample of n exceeds with probability 1e-3
  double
  KolmogorovBound(const std::size_t n) {
    // The large-sample limit, where 2 exp(-2 * 1.95^2) is about 1e-3. For the samples of 20000
    // used here the bound is about 0.0138.
    return 1.95 / std::sqrt(double(n));
  }

  TEST(Probability, RayleighDrawsFollowTheRayleighDistribution) {
    // The fixed seed makes the outcome repeatable. Another seed gives another sample, which may
    // exceed the bound by chance.
    TheProbability().SetSeed(2718);
    for (const double sigma : {0.5, 3.0}) {
      std::vector<double> sample(20000);
      for (double& x : sample) x = TheProbability().GetRandomRayleigh(sigma);
      EXPECT_LT(
          KolmogorovDistance(
              sample, [sigma](const double x) { return Probability::GetRayleighCDF(x, sigma); }),
          KolmogorovBound(sample.size()))
          << sigma;
    }
  }

  TEST(Probability, FisherAnglesFollowTheFisherDistribution) {
    TheProbability().SetSeed(1414);
    for (const double k : {0.2, 5., 300., 3300.}) {
      std::vector<double> sample(20000);
      for (double& x : sample) {
        x = TheProbability().GetRandomFisher(k);
        // Comparisons with NaN are false, so these checks stop NaN too, before the sample is
        // sorted.
        ASSERT_GE(x, 0) << k;
        ASSERT_LE(x, kPi) << k;
      }
      EXPECT_LT(KolmogorovDistance(sample,
                                   [k](const double x) { return Probability::GetFisherCDF(x, k); }),
                KolmogorovBound(sample.size()))
          << k;
    }
  }

  // For tiny k the distribution is isotropic to within k; computed plainly,
  // 1 - exp(-2k) rounds so coarsely that three angles come out at 1e-16, and
  // cosines just below -1 make NaN.
  TEST(Probability, FisherAngleIsIsotropicForTinyKappa) {
    TheProbability().SetSeed(77);
    for (const double k : {1e-16, 2e-12}) {
      std::vector<double> sample(20000);
      for (double& x : sample) {
        x = TheProbability().GetRandomFisher(k);
        ASSERT_FALSE(std::isnan(x)) << k;
        ASSERT_LE(x, kPi) << k;
      }
      // The isotropic distribution function: 0 at 0, 0.5 at pi / 2 and 1 at pi.
      EXPECT_LT(KolmogorovDistance(sample, [](const double x) { return (1 - std::cos(x)) / 2; }),
                KolmogorovBound(sample.size()))
          << k;
    }
  }

  TEST(Probability, TurnedDirectionKeepsLengthAndMakesTheAngle) {
    const CoordinateSystemPtr tilted = CoordinateSystem::RotationY(0.7, Root());
    TheProbability().SetSeed(8);
    for (const double alpha : {0.0, 0.25, kPi / 2, 2.0, kPi}) {
      const Vector mean(1, -2, 2, tilted);
      const Vector turned = TheProbability().GetFisher(mean, alpha);
      EXPECT_TRUE(turned.GetCoordinateSystem() == Root()) << alpha;
      // rounding of the rotation, relative to the length 3
      EXPECT_NEAR(turned.GetMag(), 3, 1e-14) << alpha;
      // The mean has length sqrt(1 + 4 + 4) = 3, so division by 9 gives the cosine. Rounding can
      // push it past 1, where acos is NaN, hence the clamp. Near alpha 0 and pi an error of 2e-16
      // in the cosine becomes about 2e-8 in the angle.
      EXPECT_NEAR(std::acos(std::clamp(turned * mean / 9, -1., 1.)), alpha, 1e-7) << alpha;
    }
    const Vector mean(1, -2, 2, tilted);
    const Vector same = TheProbability().GetFisher(mean, 0);
    EXPECT_EQ(same.GetX(Root()), mean.GetX(Root()));
    EXPECT_EQ(same.GetY(Root()), mean.GetY(Root()));
    EXPECT_EQ(same.GetZ(Root()), mean.GetZ(Root()));
    // The zero vector has no direction to turn and comes back as zero, without an exception.
    const Vector zero = TheProbability().GetFisher(Vector(0, 0, 0, tilted), 1);
    EXPECT_EQ(zero.GetMag(), 0);
  }

  TEST(Probability, TurnedDirectionHasAUniformAzimuth) {
    // about the z axis the azimuth of the turned direction is uniform on (-pi, pi]
    TheProbability().SetSeed(99);
    const Vector mean(0, 0, 2, Root());
    std::vector<double> azimuths(20000);
    // With the mean along z, GetPhi is the azimuth of the turn itself; the angle 0.3 keeps the
    // direction off the axis, where phi is undefined.
    for (double& phi : azimuths) phi = TheProbability().GetFisher(mean, 0.3).GetPhi(Root());
    EXPECT_LT(KolmogorovDistance(azimuths, [](const double phi) { return (phi + kPi) / kTwoPi; }),
              KolmogorovBound(azimuths.size()));
  }

  TEST(Probability, RandomDirectionsScatterAsFisher) {
    TheProbability().SetSeed(4242);
    const double k = 50;
    const Vector mean(0.6, 0, 0.8, Root());
    std::vector<double> angles(20000);
    for (double& angle : angles) {
      const Vector d = TheProbability().GetRandomFisher(mean, k);
      angle = std::acos(std::clamp(d * mean / (d.GetMag() * mean.GetMag()), -1., 1.));
    }
    EXPECT_LT(
        KolmogorovDistance(angles, [k](const double x) { return Probability::GetFisherCDF(x, k); }),
        KolmogorovBound(angles.size()));
  }

  // A suite of its own, because googletest does not let TEST and TEST_F share a suite name.
  class ProbabilityFailure : public RadioFailureTest {};

  TEST_F(ProbabilityFailure, NonFiniteDirectionsAreThrown) {
    struct Case {
      const char* name;
      Vector mean;
      double alpha;
      std::string message;
    };
    // The text repeats the components and the angle as passed, so nan and -inf appear in it.
    const std::vector<Case> cases = {
        {"NaN component", Vector(kNaN, 0, 1, Root()), 0.1,
         "cannot turn the direction (nan, 0, 1) by the angle 0.1: not finite"},
        {"infinite angle", Vector(0, 0, 1, Root()), -std::numeric_limits<double>::infinity(),
         "cannot turn the direction (0, 0, 1) by the angle -inf: not finite"},
    };
    for (const Case& c : cases)
      ExpectLoggedThrow<DoesNotComputeException>(
          c.name, [&c] { TheProbability().GetFisher(c.mean, c.alpha); }, c.message);
  }

}  // namespace
