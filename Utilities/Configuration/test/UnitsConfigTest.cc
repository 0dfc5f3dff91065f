/*
 * Checks that UnitsConfig holds a unit value and a name for each of 24 quantities and reads them
 * from XML without mixing them up. Most tests loop over one table of member pointers, so a new row
 * is covered by all of those loops. A quantity starts at its default pair, Configure takes value
 * and name from separate children, and an absent child falls back to the default, which can itself
 * be replaced.
 */
#include <gtest/gtest.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>
#include <utl/UnitsConfig.h>

#include <iterator>
#include <sstream>
#include <string>

#include "ConfigTestLog.h"

using namespace utl;

namespace {

  using UnitsConfigTest = ConfigLogTest;

  // One row per quantity: its child prefix, its accessors and its default pair
  // written as numbers, independent of the unit constants the library uses.
  struct Quantity {
    // Configure looks for the children named by this prefix plus "Unit" and plus "Name"; the tests
    // also use it to label failures.
    const char* fPrefix;
    // Sets the current pair, which the next Configure overwrites. The accessors are called as
    // (units.*q.fSet)(...); the outer parentheses are required because a call binds tighter than
    // .* does.
    void (UnitsConfig::*fSet)(double, const std::string&);
    // Replaces the fallback pair without touching the current one, so its effect shows after the
    // next Configure.
    void (UnitsConfig::*fSetDefault)(double, const std::string&);
    const std::string& (UnitsConfig::*fGetName)() const;
    double (UnitsConfig::*fGetUnit)() const;
    const char* fDefaultName;
    // Expressed in a system where the metre, nanosecond, electronvolt and volt are 1. A second is
    // then 1e9, so Hz is 1e-9, and a joule is 6.24e18, so W is 6.24e18 / 1e9 = 6.24e9.
    double fDefaultUnit;
  };

  // The derived rows have to agree with each other: C is 6.24e18 and a second 1e9, so A is 6.24e9
  // and mA 6.24e6; Ohm is V / A = 1 / 6.24e9 = 1.6e-10; Gy is J / kg = 6.24e18 / 6.24e36 = 1e-18.
  const Quantity kQuantities[] = {
      {"absorbedDose", &UnitsConfig::SetAbsorbedDose, &UnitsConfig::SetAbsorbedDoseDefault,
       &UnitsConfig::GetAbsorbedDoseName, &UnitsConfig::GetAbsorbedDoseUnit, "Gy", 1e-18},
      {"activity", &UnitsConfig::SetActivity, &UnitsConfig::SetActivityDefault,
       &UnitsConfig::GetActivityName, &UnitsConfig::GetActivityUnit, "Bq", 1e-9},
      {"amountOfSubstance", &UnitsConfig::SetAmountOfSubstance,
       &UnitsConfig::SetAmountOfSubstanceDefault, &UnitsConfig::GetAmountOfSubstanceName,
       &UnitsConfig::GetAmountOfSubstanceUnit, "mol", 1},
      {"angle", &UnitsConfig::SetAngle, &UnitsConfig::SetAngleDefault, &UnitsConfig::GetAngleName,
       &UnitsConfig::GetAngleUnit, "rad", 1},
      {"electricCapacitance", &UnitsConfig::SetElectricCapacitance,
       &UnitsConfig::SetElectricCapacitanceDefault, &UnitsConfig::GetElectricCapacitanceName,
       &UnitsConfig::GetElectricCapacitanceUnit, "mF", 6.241509744511525e15},
      {"electricCharge", &UnitsConfig::SetElectricCharge, &UnitsConfig::SetElectricChargeDefault,
       &UnitsConfig::GetElectricChargeName, &UnitsConfig::GetElectricChargeUnit, "C",
       6.241509744511525e18},
      {"electricCurrent", &UnitsConfig::SetElectricCurrent, &UnitsConfig::SetElectricCurrentDefault,
       &UnitsConfig::GetElectricCurrentName, &UnitsConfig::GetElectricCurrentUnit, "mA",
       6.241509744511525e6},
      {"electricPotential", &UnitsConfig::SetElectricPotential,
       &UnitsConfig::SetElectricPotentialDefault, &UnitsConfig::GetElectricPotentialName,
       &UnitsConfig::GetElectricPotentialUnit, "V", 1},
      {"electricResistance", &UnitsConfig::SetElectricResistance,
       &UnitsConfig::SetElectricResistanceDefault, &UnitsConfig::GetElectricResistanceName,
       &UnitsConfig::GetElectricResistanceUnit, "Ohm", 1.602176462e-10},
      {"energy", &UnitsConfig::SetEnergy, &UnitsConfig::SetEnergyDefault,
       &UnitsConfig::GetEnergyName, &UnitsConfig::GetEnergyUnit, "eV", 1},
      {"force", &UnitsConfig::SetForce, &UnitsConfig::SetForceDefault, &UnitsConfig::GetForceName,
       &UnitsConfig::GetForceUnit, "N", 6.241509744511525e18},
      {"frequency", &UnitsConfig::SetFrequency, &UnitsConfig::SetFrequencyDefault,
       &UnitsConfig::GetFrequencyName, &UnitsConfig::GetFrequencyUnit, "Hz", 1e-9},
      {"illuminance", &UnitsConfig::SetIlluminance, &UnitsConfig::SetIlluminanceDefault,
       &UnitsConfig::GetIlluminanceName, &UnitsConfig::GetIlluminanceUnit, "lx", 1},
      {"inductance", &UnitsConfig::SetInductance, &UnitsConfig::SetInductanceDefault,
       &UnitsConfig::GetInductanceName, &UnitsConfig::GetInductanceUnit, "H", 0.1602176462},
      {"length", &UnitsConfig::SetLength, &UnitsConfig::SetLengthDefault,
       &UnitsConfig::GetLengthName, &UnitsConfig::GetLengthUnit, "m", 1},
      {"luminousFlux", &UnitsConfig::SetLuminousFlux, &UnitsConfig::SetLuminousFluxDefault,
       &UnitsConfig::GetLuminousFluxName, &UnitsConfig::GetLuminousFluxUnit, "lm", 1},
      {"luminousIntensity", &UnitsConfig::SetLuminousIntensity,
       &UnitsConfig::SetLuminousIntensityDefault, &UnitsConfig::GetLuminousIntensityName,
       &UnitsConfig::GetLuminousIntensityUnit, "cd", 1},
      {"magneticField", &UnitsConfig::SetMagneticField, &UnitsConfig::SetMagneticFieldDefault,
       &UnitsConfig::GetMagneticFieldName, &UnitsConfig::GetMagneticFieldUnit, "T", 1e9},
      {"magneticFlux", &UnitsConfig::SetMagneticFlux, &UnitsConfig::SetMagneticFluxDefault,
       &UnitsConfig::GetMagneticFluxName, &UnitsConfig::GetMagneticFluxUnit, "Wb", 1e9},
      {"mass", &UnitsConfig::SetMass, &UnitsConfig::SetMassDefault, &UnitsConfig::GetMassName,
       &UnitsConfig::GetMassUnit, "kg", 6.241509744511525e36},
      {"power", &UnitsConfig::SetPower, &UnitsConfig::SetPowerDefault, &UnitsConfig::GetPowerName,
       &UnitsConfig::GetPowerUnit, "W", 6.241509744511525e9},
      {"pressure", &UnitsConfig::SetPressure, &UnitsConfig::SetPressureDefault,
       &UnitsConfig::GetPressureName, &UnitsConfig::GetPressureUnit, "Pa", 6.241509744511525e18},
      {"temperature", &UnitsConfig::SetTemperature, &UnitsConfig::SetTemperatureDefault,
       &UnitsConfig::GetTemperatureName, &UnitsConfig::GetTemperatureUnit, "K", 1},
      {"time", &UnitsConfig::SetTime, &UnitsConfig::SetTimeDefault, &UnitsConfig::GetTimeName,
       &UnitsConfig::GetTimeUnit, "ns", 1},
  };

  // The tests loop over whatever the table holds, so a lost row would merely shrink the coverage
  // unnoticed; this makes it a compile error. Change the count together with the rows.
  static_assert(std::size(kQuantities) == 24);

  // the table's values have ten significant digits
  void
  ExpectUnit(const double value, const double expected, const std::string& what) {
    // The tolerance is relative because the units run from 1e-18 (Gy) to 6.24e36 (kg), and no
    // single absolute tolerance fits both ends. The expected value must be positive, or the
    // tolerance would be zero or negative.
    EXPECT_NEAR(value, expected, 1e-9 * expected) << what;
  }

  TEST_F(UnitsConfigTest, StartsEveryQuantityAtItsDefaultPair) {
    const UnitsConfig units;
    for (const Quantity& q : kQuantities) {
      // One side is a std::string, so the names are compared by content and not by pointer.
      EXPECT_EQ((units.*q.fGetName)(), q.fDefaultName) << q.fPrefix;
      ExpectUnit((units.*q.fGetUnit)(), q.fDefaultUnit, q.fPrefix);
    }
  }

  TEST_F(UnitsConfigTest, AnElementWithoutChildrenGivesTheDefaultPairs) {
    UnitsConfig units;
    // Moves every pair away from its default first; otherwise a Configure that did nothing would
    // pass.
    for (const Quantity& q : kQuantities) (units.*q.fSet)(42, "changed");
    units.Configure(Parse("<units/>"));
    for (const Quantity& q : kQuantities) {
      EXPECT_EQ((units.*q.fGetName)(), q.fDefaultName) << q.fPrefix;
      ExpectUnit((units.*q.fGetUnit)(), q.fDefaultUnit, q.fPrefix);
    }
  }

  TEST_F(UnitsConfigTest, ReadsEveryQuantityFromItsOwnChildren) {
    // quantity i gets the value i + 2 and the name "name<i>", so that two
    // quantities wired to the same child would show
    std::ostringstream doc;
    doc << "<units>";
    // Values start at 2 because many defaults are 1, and none of the values 2 to 25 is a default,
    // so a child that is not read shows up. The first row writes absorbedDoseUnit as 2 and
    // absorbedDoseName as name0.
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
      const std::string prefix = kQuantities[i].fPrefix;
      doc << "<" << prefix << "Unit>" << i + 2 << "</" << prefix << "Unit>"
          << "<" << prefix << "Name>name" << i << "</" << prefix << "Name>";
    }
    doc << "</units>";
    UnitsConfig units;
    units.Configure(Parse(doc.str()));
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
      const Quantity& q = kQuantities[i];
      EXPECT_EQ((units.*q.fGetName)(), "name" + std::to_string(i)) << q.fPrefix;
      // Exact comparison works here: small whole numbers are represented exactly in a double, and
      // these children carry no unit attribute to scale them.
      EXPECT_EQ((units.*q.fGetUnit)(), double(i + 2)) << q.fPrefix;
    }
  }

  TEST_F(UnitsConfigTest, ReadsValueAndNameIndependently) {
    UnitsConfig units;
    // Length gets a value without a name and time a name without a value. The length unit becomes
    // 1 km = 1000 m while its name stays "m": nothing adjusts one half of a pair to the other.
    units.Configure(
        Parse("<units><lengthUnit unit=\"km\">1</lengthUnit>"
              "<timeName>us</timeName></units>"));
    EXPECT_DOUBLE_EQ(units.GetLengthUnit(), 1000 * meter);
    EXPECT_EQ(units.GetLengthName(), "m");
    EXPECT_DOUBLE_EQ(units.GetTimeUnit(), 1 * nanosecond);
    EXPECT_EQ(units.GetTimeName(), "us");

    // a second Configure reads everything anew
    units.Configure(Parse("<units/>"));
    // Both halves set by the first document are gone, so values do not accumulate over successive
    // calls.
    EXPECT_DOUBLE_EQ(units.GetLengthUnit(), meter);
    EXPECT_EQ(units.GetTimeName(), "ns");
  }

  TEST_F(UnitsConfigTest, SettersChangeTheirOwnQuantityOnly) {
    for (const Quantity& changed : kQuantities) {
      // A fresh object for each row keeps the changes of earlier rows, including their new
      // defaults, out of this one.
      UnitsConfig units;
      (units.*changed.fSet)(7, "seven");
      (units.*changed.fSetDefault)(5, "five");
      for (const Quantity& q : kQuantities) {
        // Both references point into kQuantities, so equal addresses mean the same row.
        const bool same = &q == &changed;
        EXPECT_EQ((units.*q.fGetName)(), same ? "seven" : q.fDefaultName)
            << changed.fPrefix << " changed, " << q.fPrefix << " read";
      }
      // Still 7 although the default was set to 5 afterwards, which shows that the default setter
      // leaves the current pair alone.
      EXPECT_EQ((units.*changed.fGetUnit)(), 7) << changed.fPrefix;
      // the new default is what an absent child gives
      units.Configure(Parse("<units/>"));
      EXPECT_EQ((units.*changed.fGetName)(), "five") << changed.fPrefix;
      EXPECT_EQ((units.*changed.fGetUnit)(), 5) << changed.fPrefix;
    }
  }

  TEST_F(UnitsConfigTest, RefusesAValueThatIsNotANumber) {
    UnitsConfig units;
    // The text has no number to read, so the exception leaves Configure instead of the default
    // being used; an element with no text at all would count as left out.
    EXPECT_THROW(units.Configure(Parse("<units><massUnit>heavy</massUnit></units>")),
                 XMLParseException);
  }

}  // namespace
