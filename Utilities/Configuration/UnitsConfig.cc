#include <utl/ConfigUtils.h>
#include <utl/TovraUnits.h>
#include <utl/UnitsConfig.h>

#include <iterator>

namespace utl {

  struct UnitsConfig::Quantity {
    Entry UnitsConfig::*fEntry;
    const char* fUnitTag;
    const char* fNameTag;
    const char* fDefaultName;
    double fDefaultUnit;
  };

  // The defaults are not all base SI units: capacitance in mF, current in
  // mA and time in ns, the units in which the framework's modules work.
  const UnitsConfig::Quantity UnitsConfig::kQuantities[] = {
      {&UnitsConfig::fAbsorbedDose, "absorbedDoseUnit", "absorbedDoseName", "Gy", gray},
      {&UnitsConfig::fActivity, "activityUnit", "activityName", "Bq", becquerel},
      {&UnitsConfig::fAmountOfSubstance, "amountOfSubstanceUnit", "amountOfSubstanceName", "mol",
       mole},
      {&UnitsConfig::fAngle, "angleUnit", "angleName", "rad", radian},
      {&UnitsConfig::fElectricCapacitance, "electricCapacitanceUnit", "electricCapacitanceName",
       "mF", millifarad},
      {&UnitsConfig::fElectricCharge, "electricChargeUnit", "electricChargeName", "C", coulomb},
      {&UnitsConfig::fElectricCurrent, "electricCurrentUnit", "electricCurrentName", "mA",
       milliampere},
      {&UnitsConfig::fElectricPotential, "electricPotentialUnit", "electricPotentialName", "V",
       volt},
      {&UnitsConfig::fElectricResistance, "electricResistanceUnit", "electricResistanceName", "Ohm",
       ohm},
      // the name and the value of one electronvolt (which is 1, not 1e18)
      {&UnitsConfig::fEnergy, "energyUnit", "energyName", "eV", electronvolt},
      {&UnitsConfig::fForce, "forceUnit", "forceName", "N", newton},
      {&UnitsConfig::fFrequency, "frequencyUnit", "frequencyName", "Hz", hertz},
      {&UnitsConfig::fIlluminance, "illuminanceUnit", "illuminanceName", "lx", lux},
      {&UnitsConfig::fInductance, "inductanceUnit", "inductanceName", "H", henry},
      {&UnitsConfig::fLength, "lengthUnit", "lengthName", "m", meter},
      {&UnitsConfig::fLuminousFlux, "luminousFluxUnit", "luminousFluxName", "lm", lumen},
      {&UnitsConfig::fLuminousIntensity, "luminousIntensityUnit", "luminousIntensityName", "cd",
       candela},
      {&UnitsConfig::fMagneticField, "magneticFieldUnit", "magneticFieldName", "T", tesla},
      {&UnitsConfig::fMagneticFlux, "magneticFluxUnit", "magneticFluxName", "Wb", weber},
      {&UnitsConfig::fMass, "massUnit", "massName", "kg", kilogram},
      {&UnitsConfig::fPower, "powerUnit", "powerName", "W", watt},
      {&UnitsConfig::fPressure, "pressureUnit", "pressureName", "Pa", pascal},
      {&UnitsConfig::fTemperature, "temperatureUnit", "temperatureName", "K", kelvin},
      {&UnitsConfig::fTime, "timeUnit", "timeName", "ns", nanosecond},
  };

  UnitsConfig::UnitsConfig() {
    static_assert(std::size(kQuantities) == 24, "one row per quantity");
    // The current pairs start at the defaults too, so that a getter never
    // returns a unit of 0 before Configure.
    for (const Quantity& q : kQuantities) {
      SetDefault(this->*q.fEntry, q.fDefaultUnit, q.fDefaultName);
      SetValue(this->*q.fEntry, q.fDefaultUnit, q.fDefaultName);
    }
  }

  void
  UnitsConfig::Configure(const Branch& config) {
    // all values first, then all names: a bad value fails before any name is read
    for (const Quantity& q : kQuantities) {
      Entry& e = this->*q.fEntry;
      LoadConfig(config, q.fUnitTag, e.fUnit, e.fUnitDefault);
    }
    for (const Quantity& q : kQuantities) {
      Entry& e = this->*q.fEntry;
      LoadConfig(config, q.fNameTag, e.fName, e.fNameDefault);
    }
  }

  void
  UnitsConfig::SetValue(Entry& e, const double unit, const std::string& name) {
    e.fUnit = unit;
    e.fName = name;
  }

  void
  UnitsConfig::SetDefault(Entry& e, const double unit, const std::string& name) {
    e.fUnitDefault = unit;
    e.fNameDefault = name;
  }

}  // namespace utl
