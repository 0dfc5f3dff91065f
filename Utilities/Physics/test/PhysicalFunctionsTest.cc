#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/PhysicalConstants.h>
#include <utl/PhysicalFunctions.h>
#include <utl/TovraUnits.h>

#include <cmath>
#include <limits>
#include <string>

using namespace utl;
using std::string;

namespace {

  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  constexpr double kGramPerCm2 = gram / centimeter2;

  class PhysicalFunctionsTest : public LogCaptureTest {
  protected:
    PhysicalFunctionsTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

  // relative difference
  double
  Rel(const double a, const double b) {
    return std::abs(a - b) / std::abs(b);
  }

  TEST_F(PhysicalFunctionsTest, GaisserHillasProfile) {
    const double x0 = 0;
    const double xMax = 700 * kGramPerCm2;
    const double lambda = 70 * kGramPerCm2;
    const double nMax = 1e9;
    const struct {
      double fX;
      double fExpected;
    } cases[] = {
        {xMax, nMax},
        {-1 * kGramPerCm2, 0},
        {x0, 0},
        // a = 10, b = 11: nMax 1.1^10 / e
        {770 * kGramPerCm2, nMax * 0.9541845267642309},
        // a = 10, b = 5: nMax 0.5^10 e^5
        {350 * kGramPerCm2, nMax * 0.14493472568610996},
    };
    for (const auto& c : cases) {
      const double n = GaisserHillas(c.fX, x0, xMax, nMax, lambda);
      if (c.fExpected == 0)
        EXPECT_EQ(n, 0) << c.fX;
      else  // pow and exp, a few ulps each
        EXPECT_LT(Rel(n, c.fExpected), 1e-14) << c.fX;
    }
    // the profile is the same in any depth unit
    EXPECT_LT(Rel(GaisserHillas(770, 0, 700, nMax, 70), nMax * 0.9541845267642309), 1e-14);
  }

  TEST_F(PhysicalFunctionsTest, RefractionIndexFromDepth) {
    EXPECT_EQ(RefractionIndex(0), 1);
    EXPECT_NEAR(RefractionIndex(1033 * kGramPerCm2), 1.000292, 1e-15);
    // Lorentz-Lorenz: (n^2 - 1)/(n^2 + 2) grows in proportion to depth
    const auto ll = [](const double n) { return (n * n - 1) / (n * n + 2); };
    const double atSeaLevel = ll(RefractionIndex(kOverburdenSeaLevel));
    for (const double depth : {100.0, 300.0, 700.0, 2000.0}) {
      const double n = RefractionIndex(depth * kGramPerCm2);
      EXPECT_LT(Rel(ll(n), atSeaLevel * depth / 1033), 1e-9) << depth;
    }
  }

  TEST_F(PhysicalFunctionsTest, RefractionIndexOfMoistAir) {
    // the published value for dry air at 633 nm, 20 C and 101.325 kPa with
    // 450 ppm of CO2 is 1.000271800; for 380 ppm (n - 1) is 3.738e-5 smaller
    const double dry = RefractionIndex(633 * nanometer, 293.15 * kelvin, 101325 * pascal, 0);
    EXPECT_NEAR(dry - 1, 2.71800e-4 * 0.99996262, 2e-10);

    // refractivity in proportion to density, up to compressibility
    const double thin = RefractionIndex(633 * nanometer, 293.15 * kelvin, 50662.5 * pascal, 0);
    EXPECT_LT(Rel((thin - 1) * 2, dry - 1), 1e-3);
    // water vapour displaces air of a higher refractivity at this wavelength
    const double moist =
        RefractionIndex(633 * nanometer, 293.15 * kelvin, 101325 * pascal, 1169 * pascal);
    EXPECT_LT(moist, dry);
    EXPECT_GT(moist - 1, 0.998 * (dry - 1));
    // dispersion: blue light sees more refraction than red
    EXPECT_GT(RefractionIndex(400 * nanometer, 293.15 * kelvin, 101325 * pascal, 0), dry);

    // moist air, evaluated apart from the library in another language; the
    // vapour term is 0.2 to 3.5 % of the refractivity here, so a wrong
    // coefficient of either term shows. n - 1 keeps about 12 digits of n.
    const struct {
      double fMicrometer;
      double fKelvin;
      double fPascal;
      double fVaporPascal;
      double fRefractivity;
    } cases[] = {
        {0.633, 293.15, 101325, 1169, 2.713629663442241e-4},
        {0.4, 263.15, 80000, 200, 2.4441347666592783e-4},
        {1.5, 303.15, 100000, 4000, 2.548981338681422e-4},
    };
    for (const auto& c : cases) {
      const double n = RefractionIndex(c.fMicrometer * micrometer, c.fKelvin * kelvin,
                                       c.fPascal * pascal, c.fVaporPascal * pascal);
      EXPECT_LT(Rel(n - 1, c.fRefractivity), 1e-10) << c.fMicrometer << " " << c.fKelvin;
    }
  }

  TEST_F(PhysicalFunctionsTest, SaturationVaporPressure) {
    const struct {
      double fTemperature;
      double fPascal;
      double fTolerance;
    } cases[] = {
        // the verification values of the industrial formulation, 9 digits
        {300, 3536.58941, 5e-9},
        {500, 2.63889776e6, 5e-9},
        {600, 12.3443146e6, 5e-9},
        // the triple point, where the liquid branch meets the ice value
        {273.16, 611.657, 1e-9},
        // the liquid branch at 0 C: 611.213 Pa, where ice would give 611.154
        {273.15, 611.213, 1e-6},
        // ice; the published values come from a later fit that differs by 1e-4
        {273.14, 610.65, 2e-4},
        {253.15, 103.26, 2e-4},
        {230, 8.94735, 2e-4},
    };
    for (const auto& c : cases)
      EXPECT_LT(Rel(SaturationVaporPressure(c.fTemperature * kelvin), c.fPascal * pascal),
                c.fTolerance)
          << c.fTemperature;
    EXPECT_TRUE(std::isnan(SaturationVaporPressure(kNaN)));
  }

  TEST_F(PhysicalFunctionsTest, MoliereRadius) {
    const double T = 288.15 * kelvin;
    // horizontal: the pressure two radiation lengths up is the local one
    EXPECT_LT(Rel(MoliereRadius(T, 1000 * hPa, 0), 272.5 * 288.15 / 1000 * meter), 1e-14);
    // vertical at sea level: 272.5 T (P2/P)^e / P2 with P2 = P - 72.594 mbar
    const double p2 = 1013.25 - 72.594;
    EXPECT_LT(Rel(MoliereRadius(T, 1013.25 * hPa, 1),
                  272.5 * 288.15 * std::pow(p2 / 1013.25, 0.1902630958088845) / p2 * meter),
              1e-14);
    // 50 mbar vertically: P2 < 10 mbar, so the smooth substitute
    // 50 - 72.594 * 50 / 82.594 mbar is used
    const double pEff = 50 - 72.594 * 50 / 82.594;
    EXPECT_LT(Rel(MoliereRadius(220 * kelvin, 50 * hPa, 1),
                  272.5 * 220 * std::pow(pEff / 50, 0.1902630958088845) / pEff * meter),
              1e-13);
    // the substitute meets P2 at 10 mbar, so the radius is continuous there
    const double cosSwitch = (100 - 10) / 72.594;
    const double below = MoliereRadius(T, 100 * hPa, cosSwitch * (1 + 1e-9));
    const double above = MoliereRadius(T, 100 * hPa, cosSwitch * (1 - 1e-9));
    EXPECT_LT(Rel(below, above), 1e-7);
    // and stays finite and positive however thin the air
    for (const double mbar : {1.0, 0.01, 1e-6}) {
      const double r = MoliereRadius(T, mbar * hPa, 1);
      EXPECT_TRUE(std::isfinite(r) && r > 0) << mbar;
    }
  }

  TEST_F(PhysicalFunctionsTest, GoraDistribution) {
    for (const double age : {0.5, 1.0, 1.3, 2.0}) {
      EXPECT_EQ(GoraCDF(0, age), 0) << age;
      EXPECT_EQ(GoraCDF(kInf, age), 1) << age;
      for (const double r : {0.01, 0.3, 1.0, 5.0}) {
        const double fraction = GoraCDF(r, age);
        EXPECT_LT(Rel(InverseGoraCDF(fraction, age), r), 1e-12) << age << " " << r;
        // the density is the derivative of the distribution; a central
        // difference of step h is good to h^2
        const double h = 1e-5 * r;
        const double slope = (GoraCDF(r + h, age) - GoraCDF(r - h, age)) / (2 * h);
        EXPECT_LT(Rel(GoraPDF(r, age), slope), 1e-7) << age << " " << r;
      }
    }
    // at age 1: a = 1.895, b = 1.888
    EXPECT_LT(Rel(GoraPDF(0, 1), 1.895 * 1.888), 1e-13);
    EXPECT_EQ(InverseGoraCDF(1, 1), kInf);
  }

  TEST_F(PhysicalFunctionsTest, ElectronsAboveCut) {
    const struct {
      double fCut;
      double fExpected;
      const char* fLog;
    } cases[] = {
        {0, 1, ""},
        {1 * MeV, 0.955, ""},
        {3 * MeV, 0.865, ""},
        {5 * MeV, 0.865, "[WARN] ElectronsAboveCut: enCut 5 is larger than 3 MeV\n"},
        {3.5 * MeV, 0.865, "[WARN] ElectronsAboveCut: enCut 3.5 is larger than 3 MeV\n"},
    };
    for (const auto& c : cases) {
      ClearLog();
      EXPECT_DOUBLE_EQ(ElectronsAboveCut(c.fCut), c.fExpected) << c.fCut;
      EXPECT_EQ(GetLog(), c.fLog) << c.fCut;
    }
  }

  TEST_F(PhysicalFunctionsTest, EnergyDeposit) {
    const auto eDep = [](const double s) {
      return 3.90883 / std::pow(s + 1.05301, 9.91717) + 2.41715 + 0.1318 * s;
    };
    const double unit = MeV / kGramPerCm2;
    for (const double age : {0.6, 1.0, 1.4}) {
      EXPECT_LT(Rel(EnergyDeposit(age, 1 * MeV), eDep(age) * unit), 1e-14) << age;
      // without a cut all electrons count: 0.955 of the deposit at 1 MeV
      EXPECT_LT(Rel(EnergyDeposit(age, 0), eDep(age) * 0.955 * unit), 1e-14) << age;
    }
    EXPECT_LT(Rel(EnergyDeposit(1, 1 * MeV), 2.5520689720786303 * unit), 1e-14);
    ClearLog();
    EXPECT_EQ(EnergyDeposit(1, 10 * MeV), EnergyDeposit(1, 3 * MeV));
    EXPECT_EQ(GetLog(), "[WARN] ElectronsAboveCut: enCut 10 is larger than 3 MeV\n");
  }

  TEST_F(PhysicalFunctionsTest, SignalUncertainty) {
    EXPECT_DOUBLE_EQ(SignalUncertaintyFactor(eVesk2012_012, 1), 0.8);
    EXPECT_DOUBLE_EQ(SignalUncertaintyFactor(eVesk2012_012, 0.5), 0.34 + 0.92);
    EXPECT_DOUBLE_EQ(SignalUncertaintyFactor(eVesk2014_035, 1), 0.865 * (1 - 0.593 * 0.22));
    EXPECT_DOUBLE_EQ(SignalUncertaintyFactor(eVesk2014_035, 0.5), 0.865 * (1 + 0.593 * 0.78));
    EXPECT_DOUBLE_EQ(SignalUncertainty(eVesk2012_012, 1, 100), 8.0);
    EXPECT_DOUBLE_EQ(SignalUncertainty(eVesk2014_035, 1, 100),
                     std::sqrt(std::pow(0.865 * (1 - 0.593 * 0.22) * 10, 2) + 2.3 * 2.3));
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(PhysicalFunctionsTest, UnknownSignalModelIsLoggedOnceAndGivesZero) {
    for (const int model : {2, -1}) {
      const auto m = ESignalVarianceModel(model);
      ClearLog();
      EXPECT_EQ(SignalUncertaintyFactor(m, 1), 0) << model;
      EXPECT_EQ(GetLog(),
                "[ERROR] SignalUncertaintyFactor: You should specify a SignalVariance model!\n");
      ClearLog();
      EXPECT_EQ(SignalUncertainty(m, 1, 100), 0) << model;
      EXPECT_EQ(GetLog(),
                "[ERROR] SignalUncertainty: You should specify a SignalVariance model!\n");
    }
  }

  TEST_F(PhysicalFunctionsTest, EnergyLimits) {
    const struct {
      double fEnergy;
      double fExpected;
    } cases[] = {
        {1e15, 1e16}, {1e16, 1e16}, {1e18, 1e18}, {1e21, 1e21}, {1e22, 1e21},
        {-5, 1e16},   {0, 1e16},    {kNaN, 1e16}, {kInf, 1e21}, {-kInf, 1e16},
    };
    for (const auto& c : cases)
      EXPECT_EQ(InvisibleEnergy::EnergyLimits(c.fEnergy * eV), c.fExpected * eV) << c.fEnergy;
  }

  TEST_F(PhysicalFunctionsTest, ModelFactorsAndFitTables) {
    const struct {
      EInvEInteractionModel fInteraction;
      EInvECompositionModel fComposition;
      double fExpected;
    } factors[] = {
        {eQGSJET01, eProton, 1},
        {eQGSJET01, eIron, 1},
        {eDATA, eProton, 1},
        {eDATA, eMixedComposition, 1},
        {eSIBYLL21, eProton, 1.016},
        {eSIBYLL21, eIron, 1.012},
        {eSIBYLL21, eData, 1},
        {eSIBYLL21, eMixedComposition, 1.014},
        {eSIBYLL21, EInvECompositionModel(7), 1.014},
    };
    for (const auto& c : factors)
      EXPECT_EQ(InvisibleEnergy::ModelFactor(c.fInteraction, c.fComposition), c.fExpected)
          << c.fInteraction << " " << c.fComposition;

    const struct {
      EInvECompositionModel fComposition;
      double fP[3];
    } tables[] = {
        {eProton, {0.958, 0.048, 0.162}},
        {eMixedComposition, {0.967, 0.078, 0.14}},
        {eIron, {0.977, 0.109, 0.13}},
        {eData, {1.0, 0.17425, 0.91445}},
        {EInvECompositionModel(-3), {0.967, 0.078, 0.14}},
    };
    for (const auto& c : tables) {
      const double* const p = InvisibleEnergy::FitParameters(c.fComposition);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], c.fP[i]) << c.fComposition << " " << i;
    }
  }

  TEST_F(PhysicalFunctionsTest, InvisibleEnergyFactor) {
    EXPECT_EQ(InvisibleEnergyFactor(1e15 * eV, eQGSJET01, eProton),
              InvisibleEnergyFactor(1e16 * eV, eQGSJET01, eProton));
    EXPECT_EQ(InvisibleEnergyFactor(kNaN, eQGSJET01, eProton),
              InvisibleEnergyFactor(1e16 * eV, eQGSJET01, eProton));
    EXPECT_EQ(InvisibleEnergyFactor(1e23 * eV, eSIBYLL21, eIron),
              InvisibleEnergyFactor(1e21 * eV, eSIBYLL21, eIron));
    const struct {
      EInvEInteractionModel fInteraction;
      EInvECompositionModel fComposition;
      double fExpected;
    } at1e18[] = {
        {eQGSJET01, eMixedComposition, 1 / (0.967 - 0.078)},
        {eQGSJET01, eProton, 1 / (0.958 - 0.048)},
        {eSIBYLL21, eProton, 1 / ((0.958 - 0.048) * 1.016)},
        {eSIBYLL21, eIron, 1 / ((0.977 - 0.109) * 1.012)},
        {eDATA, eData, 1 + 0.17425},
    };
    for (const auto& c : at1e18)
      EXPECT_DOUBLE_EQ(InvisibleEnergyFactor(1e18 * eV, c.fInteraction, c.fComposition),
                       c.fExpected)
          << c.fInteraction << " " << c.fComposition;
    EXPECT_NEAR(InvisibleEnergyFactor(1e18 * eV, eQGSJET01, eMixedComposition), 1.12486, 1e-5);
    // at 1e19 eV, x^-p2 = 10^-0.162
    EXPECT_DOUBLE_EQ(InvisibleEnergyFactor(1e19 * eV, eQGSJET01, eProton),
                     1 / (0.958 - 0.048 * std::pow(10, -0.162)));
  }

  TEST_F(PhysicalFunctionsTest, InvisibleEnergyFactorDerivative) {
    const struct {
      EInvEInteractionModel fInteraction;
      EInvECompositionModel fComposition;
    } models[] = {
        {eQGSJET01, eProton}, {eQGSJET01, eMixedComposition},
        {eSIBYLL21, eIron},   {eSIBYLL21, eProton},
        {eDATA, eData},
    };
    for (const auto& m : models) {
      for (const double energy : {3e16, 1e18, 2e19, 5e20}) {
        // a central difference of relative step 1e-5, good to about 1e-9
        const double h = 1e-5 * energy;
        const double slope = (InvisibleEnergyFactor(energy + h, m.fInteraction, m.fComposition) -
                              InvisibleEnergyFactor(energy - h, m.fInteraction, m.fComposition)) /
                             (2 * h);
        EXPECT_LT(
            Rel(InvisibleEnergyFactorDerivative(energy, m.fInteraction, m.fComposition), slope),
            1e-6)
            << m.fInteraction << " " << m.fComposition << " " << energy;
      }
      // outside the limits the derivative is the one at the limit
      EXPECT_EQ(InvisibleEnergyFactorDerivative(1e14, m.fInteraction, m.fComposition),
                InvisibleEnergyFactorDerivative(1e16, m.fInteraction, m.fComposition));
      EXPECT_EQ(InvisibleEnergyFactorDerivative(1e22, m.fInteraction, m.fComposition),
                InvisibleEnergyFactorDerivative(1e21, m.fInteraction, m.fComposition));
    }
  }

  TEST_F(PhysicalFunctionsTest, InvisibleEnergyFactorVariance) {
    const double sigma = 1e19 * 1662990 * std::pow(19.0, -6.35739);
    EXPECT_LT(Rel(InvisibleEnergyFactorVariance(1e19 * eV), sigma * sigma), 1e-14);
    EXPECT_LT(Rel(InvisibleEnergyFactorVariance(1e18 * eV),
                  std::pow(1e18 * 1662990 * std::pow(18.0, -6.35739), 2)),
              1e-14);
  }

}  // namespace
