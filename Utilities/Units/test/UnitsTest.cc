/*
 * Checks the unit and physical constants of utl in three ways: a table of constants compared
 * exactly with stored doubles, the four Delta masses against one product, and ratios in which the
 * base units cancel. The table fails when a definition's factors are reordered in a way that
 * changes the last bit, even if the physics is still right. The ratios allow rounding but fail on
 * a wrong definition. The tests share no state and can run in any order.
 */
#include <utl/MathConstants.h>
#include <utl/PhysicalConstants.h>
#include <utl/TovraUnits.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace utl;

// Exact: these are the values callers' stored results were made with, down to
// the last bit, including those that differ from a naive product.
TEST(Units, ValuesToTheLastBit)
{
  // The name is carried along because all rows share one EXPECT_EQ, whose own message could not
  // tell which constant differs. Expected values have enough digits to read back as the intended
  // double: 1.0000000000000002e-06 is the next double above 1e-06.
  const struct {
    const char* fName;
    double fValue;
    double fExpected;
  } cases[] = {
    { "second", second, 1e9 },
    { "hertz", hertz, 1e-9 },
    { "kilohertz", kilohertz, 1.0000000000000002e-06 },
    { "centimeter3", centimeter3, 1.0000000000000002e-06 },
    { "degree", degree, 0.017453292519943295 },
    { "coulomb", coulomb, 6.241509744511525e+18 },
    { "kilogram", kilogram, 6.241509744511525e+36 },
    { "watt", watt, 6241509744.511525 },
    { "atmosphere", atmosphere, 6.324209748626303e+23 },
    { "nanoampere", nanoampere, 6.241509744511526 },
    { "microfarad", microfarad, 6241509744511.524 },
    { "ohm", ohm, 1.602176462e-10 },
    { "henry", henry, 0.1602176462 },
    { "tesla", tesla, 1e9 },
    { "gauss", gauss, 100000 },
    { "curie", curie, 37 },
    { "gray", gray, 1e-18 },
    { "megaParsec", megaParsec, 3.0856775807e+22 },
    { "Evaluator::kMass", Evaluator::kMass, 6.241509744511525e36 },
    { "Evaluator::kCurrent", Evaluator::kCurrent, 6241509744.511525 },
    { "Evaluator::kTime", Evaluator::kTime, 1e9 },
    { "kSqrt2Pi", kSqrt2Pi, 2.5066282746310007 },
    { "kEulerGamma", kEulerGamma, 0.5772156649015329 },
    { "kgEarth", kgEarth, 9.810000000000001e-18 },
    { "kRadiationLength", kRadiationLength, 2.3093586054692642e+39 },
    { "kOverburdenSeaLevel", kOverburdenSeaLevel, 6.447479566080405e+40 },
    { "kMolarGasConstant", kMolarGasConstant, 5.189503277074108e+19 },
    { "kBoltzmann", kBoltzmann, 8.617371156432559e-05 },
    { "kDryAirMolarMass", kDryAirMolarMass, 1.8081653729849887e+35 },
    { "kO2AirFraction", kO2AirFraction, 0.20945999999999998 },
    { "kCO2AirFraction", kCO2AirFraction, 0.00037999999999999997 },
    { "kLambdaGH", kLambdaGH, 4.3690568211580673e+39 },
    { "kSpeedOfLight2", kSpeedOfLight2, 0.08987551787368175 },
    { "kPlanck", kPlanck, 4.135667273334339e-06 },
    { "kPlanckReduced", kPlanckReduced, 6.582118895345407e-07 },
    { "kMuZero", kMuZero, 2.0133543211094745e-07 },
    { "kEpsilonZeroSI", kEpsilonZeroSI, 8.854187817620389e-12 },
    { "kAlpha", kAlpha, 0.007297352529325862 },
    { "kElectronRadiusSI", kElectronRadiusSI, 2.8179402868320298e-15 },
    { "kThomsonCrossSectionSI", kThomsonCrossSectionSI, 6.652458546274208e-29 },
    { "kMassConversionSI", kMassConversionSI, 1.7826617302520883e-36 },
    { "kElectronMass", kElectronMass, 510998.902 },
    { "kProtonMassSI", kProtonMassSI, 1.672621583401764e-27 },
    { "kEtaMassSI", kEtaMassSI, 9.75650764966968e-28 },
    { "kMuonLifetime", kMuonLifetime, 2197.0299999999997 },
    { "kPiChargedLifetime", kPiChargedLifetime, 26.032999999999998 },
    { "kSigmaZeroLifetime", kSigmaZeroLifetime, 7.4e-11 },
    { "kNeutronLifetime", kNeutronLifetime, 885700000000 },
  };
  // EXPECT_EQ compares doubles with ==, without a tolerance, and does not end the test, so one run
  // lists every row that differs.
  for (const auto& c : cases)
    EXPECT_EQ(c.fValue, c.fExpected) << c.fName;
}


// The Delta(1232) is a 1232 MeV resonance.
TEST(Units, DeltaResonanceMasses)
{
  for (const double mass : { kDeltaMinusMass, kDeltaZeroMass, kDeltaPlusMass, kDeltaPlusPlusMass })
    EXPECT_EQ(mass, 1232 * MeV);
}


TEST(Units, RelationsHoldToRounding)
{
  // The step between doubles just above 1 is 2.2e-16, so this allows four of them.
  const double eps = 1e-15;  // a few ulps
  EXPECT_EQ(second / nanosecond, 1e9);
  EXPECT_EQ(hertz * second, 1);
  EXPECT_NEAR(degree * 180 / (kPi * radian), 1, eps);
  // Mass times c² in joules is the square of the SI speed of light, about 8.99e16, for one
  // kilogram.
  EXPECT_NEAR(kilogram * kSpeedOfLight2 / joule / (kSpeedOfLightSI * kSpeedOfLightSI), 1, eps);
  EXPECT_NEAR(kProtonMass * kMassConversionSI / kProtonMassSI, 1, eps);
  // EXPECT_NEAR takes an absolute difference, so the relative eps is scaled by the expected value:
  // about 1e-10 here.
  EXPECT_NEAR(atmosphere / pascal, 101325, 101325 * eps);
  EXPECT_NEAR(bar / hPa, 1000, 1000 * eps);
}
