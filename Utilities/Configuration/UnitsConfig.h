/*
 * Keeps a current and a default pair of unit and name for each quantity and gives modules named
 * setters and getters over them. The getters read only the current pair. The constructor and
 * Configure do not use the named setters but walk the table kQuantities, whose rows point to the
 * Entry members. Configure rewrites every current pair, from the document or from the default, so
 * the order of calls matters: a Set...Default call takes effect at the next Configure, while a
 * pair set by hand has to be set after Configure to survive.
 */
#ifndef _utl_UnitsConfig_h_
#define _utl_UnitsConfig_h_

// The unit in which a module expresses each of 24 physical quantities: its
// value in the internal unit system (metre, nanosecond, electronvolt and
// positron charge are 1) and its printed name, with a default pair per
// quantity. Every pair starts at its default; Configure reads "<quantity>Unit"
// (scaled by its unit attribute) and "<quantity>Name" independently, and a
// child left out keeps the default. Reading failures throw XMLParseException.

#include <string>

namespace utl {

  // A declaration is enough, since Configure takes the branch by reference.
  class Branch;

  // Copies are independent: an object owns its entries, and the shared table holds member
  // pointers, which are applied to whichever object is being configured.
  class UnitsConfig {
  private:
    // Nothing ties a name to its unit. A document that sets only lengthUnit to one kilometre gives
    // a unit of 1000 with the name still "m", so the two children should be given together.
    struct Entry {
      // Value of one unit in the internal system; a quantity is expressed in it by division. With
      // a unit of 1000 for length, an internal 3000 becomes 3. The initial 0 would be no use as a
      // divisor and is replaced in the constructor.
      double fUnit = 0;
      std::string fName;
      // The fallback pair. It has no getter; Configure reads it for a child that is left out or
      // has no text.
      double fUnitDefault = 0;
      std::string fNameDefault;
    };

  public:
    // Fills the default pair and the current pair of every table row, so the getters can be used
    // without a Configure.
    UnitsConfig();

    // May be called again: a child left out goes back to the default, not to the value of the
    // previous call. Units are stored one by one in table order, so when one of them throws, the
    // earlier ones are already changed and the names are still the old ones.
    void Configure(const Branch& config);

    // Per quantity: set the current pair, set the default pair, and the
    // current name and value. Each forwards to one of the two stores below;
    // the children and the defaults are in the one table of the source file.
    // clang-format off
    void SetAbsorbedDose(double unit, const std::string& name)
    { SetValue(fAbsorbedDose, unit, name); }
    // Leaves the current pair alone: right after this call the getters still return the old name
    // and unit.
    void SetAbsorbedDoseDefault(double unit, const std::string& name)
    { SetDefault(fAbsorbedDose, unit, name); }
    // Refers to the stored string, so a later setter call or Configure changes what the caller
    // sees; copy it to keep the present name.
    const std::string& GetAbsorbedDoseName() const { return fAbsorbedDose.fName; }
    // Returned by value, so unlike the name it does not follow later changes.
    double GetAbsorbedDoseUnit() const { return fAbsorbedDose.fUnit; }

    void SetActivity(double unit, const std::string& name)
    { SetValue(fActivity, unit, name); }
    void SetActivityDefault(double unit, const std::string& name)
    { SetDefault(fActivity, unit, name); }
    const std::string& GetActivityName() const { return fActivity.fName; }
    double GetActivityUnit() const { return fActivity.fUnit; }

    void SetAmountOfSubstance(double unit, const std::string& name)
    { SetValue(fAmountOfSubstance, unit, name); }
    void SetAmountOfSubstanceDefault(double unit, const std::string& name)
    { SetDefault(fAmountOfSubstance, unit, name); }
    const std::string& GetAmountOfSubstanceName() const { return fAmountOfSubstance.fName; }
    double GetAmountOfSubstanceUnit() const { return fAmountOfSubstance.fUnit; }

    void SetAngle(double unit, const std::string& name)
    { SetValue(fAngle, unit, name); }
    void SetAngleDefault(double unit, const std::string& name)
    { SetDefault(fAngle, unit, name); }
    const std::string& GetAngleName() const { return fAngle.fName; }
    double GetAngleUnit() const { return fAngle.fUnit; }

    // The built-in default is the millifarad, not the farad.
    void SetElectricCapacitance(double unit, const std::string& name)
    { SetValue(fElectricCapacitance, unit, name); }
    void SetElectricCapacitanceDefault(double unit, const std::string& name)
    { SetDefault(fElectricCapacitance, unit, name); }
    const std::string& GetElectricCapacitanceName() const { return fElectricCapacitance.fName; }
    double GetElectricCapacitanceUnit() const { return fElectricCapacitance.fUnit; }

    // The default is one coulomb, which is a large number internally because the positron charge
    // is 1: about 6.24e18.
    void SetElectricCharge(double unit, const std::string& name)
    { SetValue(fElectricCharge, unit, name); }
    void SetElectricChargeDefault(double unit, const std::string& name)
    { SetDefault(fElectricCharge, unit, name); }
    const std::string& GetElectricChargeName() const { return fElectricCharge.fName; }
    double GetElectricChargeUnit() const { return fElectricCharge.fUnit; }

    // The built-in default is the milliampere, not the ampere.
    void SetElectricCurrent(double unit, const std::string& name)
    { SetValue(fElectricCurrent, unit, name); }
    void SetElectricCurrentDefault(double unit, const std::string& name)
    { SetDefault(fElectricCurrent, unit, name); }
    const std::string& GetElectricCurrentName() const { return fElectricCurrent.fName; }
    double GetElectricCurrentUnit() const { return fElectricCurrent.fUnit; }

    // A volt is a joule per coulomb; both are about 6.24e18 internally, so the default unit is 1.
    void SetElectricPotential(double unit, const std::string& name)
    { SetValue(fElectricPotential, unit, name); }
    void SetElectricPotentialDefault(double unit, const std::string& name)
    { SetDefault(fElectricPotential, unit, name); }
    const std::string& GetElectricPotentialName() const { return fElectricPotential.fName; }
    double GetElectricPotentialUnit() const { return fElectricPotential.fUnit; }

    void SetElectricResistance(double unit, const std::string& name)
    { SetValue(fElectricResistance, unit, name); }
    void SetElectricResistanceDefault(double unit, const std::string& name)
    { SetDefault(fElectricResistance, unit, name); }
    const std::string& GetElectricResistanceName() const { return fElectricResistance.fName; }
    double GetElectricResistanceUnit() const { return fElectricResistance.fUnit; }

    // The default is one electronvolt and so exactly 1; energies in the default unit are the
    // internal numbers themselves.
    void SetEnergy(double unit, const std::string& name)
    { SetValue(fEnergy, unit, name); }
    void SetEnergyDefault(double unit, const std::string& name)
    { SetDefault(fEnergy, unit, name); }
    const std::string& GetEnergyName() const { return fEnergy.fName; }
    double GetEnergyUnit() const { return fEnergy.fUnit; }

    void SetForce(double unit, const std::string& name)
    { SetValue(fForce, unit, name); }
    void SetForceDefault(double unit, const std::string& name)
    { SetDefault(fForce, unit, name); }
    const std::string& GetForceName() const { return fForce.fName; }
    double GetForceUnit() const { return fForce.fUnit; }

    // A second is 1e9 internally, so the default of one hertz is 1e-9 and not 1.
    void SetFrequency(double unit, const std::string& name)
    { SetValue(fFrequency, unit, name); }
    void SetFrequencyDefault(double unit, const std::string& name)
    { SetDefault(fFrequency, unit, name); }
    const std::string& GetFrequencyName() const { return fFrequency.fName; }
    double GetFrequencyUnit() const { return fFrequency.fUnit; }

    void SetIlluminance(double unit, const std::string& name)
    { SetValue(fIlluminance, unit, name); }
    void SetIlluminanceDefault(double unit, const std::string& name)
    { SetDefault(fIlluminance, unit, name); }
    const std::string& GetIlluminanceName() const { return fIlluminance.fName; }
    double GetIlluminanceUnit() const { return fIlluminance.fUnit; }

    void SetInductance(double unit, const std::string& name)
    { SetValue(fInductance, unit, name); }
    void SetInductanceDefault(double unit, const std::string& name)
    { SetDefault(fInductance, unit, name); }
    const std::string& GetInductanceName() const { return fInductance.fName; }
    double GetInductanceUnit() const { return fInductance.fUnit; }

    // The metre is the internal length, so the default unit is 1.
    void SetLength(double unit, const std::string& name)
    { SetValue(fLength, unit, name); }
    void SetLengthDefault(double unit, const std::string& name)
    { SetDefault(fLength, unit, name); }
    const std::string& GetLengthName() const { return fLength.fName; }
    double GetLengthUnit() const { return fLength.fUnit; }

    void SetLuminousFlux(double unit, const std::string& name)
    { SetValue(fLuminousFlux, unit, name); }
    void SetLuminousFluxDefault(double unit, const std::string& name)
    { SetDefault(fLuminousFlux, unit, name); }
    const std::string& GetLuminousFluxName() const { return fLuminousFlux.fName; }
    double GetLuminousFluxUnit() const { return fLuminousFlux.fUnit; }

    void SetLuminousIntensity(double unit, const std::string& name)
    { SetValue(fLuminousIntensity, unit, name); }
    void SetLuminousIntensityDefault(double unit, const std::string& name)
    { SetDefault(fLuminousIntensity, unit, name); }
    const std::string& GetLuminousIntensityName() const { return fLuminousIntensity.fName; }
    double GetLuminousIntensityUnit() const { return fLuminousIntensity.fUnit; }

    void SetMagneticField(double unit, const std::string& name)
    { SetValue(fMagneticField, unit, name); }
    void SetMagneticFieldDefault(double unit, const std::string& name)
    { SetDefault(fMagneticField, unit, name); }
    const std::string& GetMagneticFieldName() const { return fMagneticField.fName; }
    double GetMagneticFieldUnit() const { return fMagneticField.fUnit; }

    void SetMagneticFlux(double unit, const std::string& name)
    { SetValue(fMagneticFlux, unit, name); }
    void SetMagneticFluxDefault(double unit, const std::string& name)
    { SetDefault(fMagneticFlux, unit, name); }
    const std::string& GetMagneticFluxName() const { return fMagneticFlux.fName; }
    double GetMagneticFluxUnit() const { return fMagneticFlux.fUnit; }

    // The kilogram is not 1 internally: as joule times second squared per square metre it comes to
    // about 6.24e18 * 1e18 = 6.24e36.
    void SetMass(double unit, const std::string& name)
    { SetValue(fMass, unit, name); }
    void SetMassDefault(double unit, const std::string& name)
    { SetDefault(fMass, unit, name); }
    const std::string& GetMassName() const { return fMass.fName; }
    double GetMassUnit() const { return fMass.fUnit; }

    void SetPower(double unit, const std::string& name)
    { SetValue(fPower, unit, name); }
    void SetPowerDefault(double unit, const std::string& name)
    { SetDefault(fPower, unit, name); }
    const std::string& GetPowerName() const { return fPower.fName; }
    double GetPowerUnit() const { return fPower.fUnit; }

    void SetPressure(double unit, const std::string& name)
    { SetValue(fPressure, unit, name); }
    void SetPressureDefault(double unit, const std::string& name)
    { SetDefault(fPressure, unit, name); }
    const std::string& GetPressureName() const { return fPressure.fName; }
    double GetPressureUnit() const { return fPressure.fUnit; }

    void SetTemperature(double unit, const std::string& name)
    { SetValue(fTemperature, unit, name); }
    void SetTemperatureDefault(double unit, const std::string& name)
    { SetDefault(fTemperature, unit, name); }
    const std::string& GetTemperatureName() const { return fTemperature.fName; }
    double GetTemperatureUnit() const { return fTemperature.fUnit; }

    // The default is the nanosecond, the internal time, so the unit is 1; a document that wants
    // seconds gets 1e9.
    void SetTime(double unit, const std::string& name)
    { SetValue(fTime, unit, name); }
    void SetTimeDefault(double unit, const std::string& name)
    { SetDefault(fTime, unit, name); }
    const std::string& GetTimeName() const { return fTime.fName; }
    double GetTimeUnit() const { return fTime.fUnit; }
    // clang-format on

  private:
    // Writes the current pair and leaves the defaults as they are. No check is made: a unit of 0
    // or an empty name is stored as given.
    static void SetValue(Entry& e, double unit, const std::string& name);
    // The counterpart for the default pair; the current pair is left as it is.
    static void SetDefault(Entry& e, double unit, const std::string& name);

    // one row per quantity: where it is kept, its two children, its default
    struct Quantity;
    // Declared without a size because Quantity is still incomplete here. The source file defines
    // the rows and asserts their number.
    static const Quantity kQuantities[];

    // The order of these members is free, since the rows name them by member pointer. A new
    // quantity needs a member here, its accessors, a row in kQuantities and a higher count in the
    // assertion. The assertion counts rows, not members: an Entry without a row would keep a unit
    // of 0 and be passed over by Configure.
    Entry fAbsorbedDose;
    Entry fActivity;
    Entry fAmountOfSubstance;
    Entry fAngle;
    Entry fElectricCapacitance;
    Entry fElectricCharge;
    Entry fElectricCurrent;
    Entry fElectricPotential;
    Entry fElectricResistance;
    Entry fEnergy;
    Entry fForce;
    Entry fFrequency;
    Entry fIlluminance;
    Entry fInductance;
    Entry fLength;
    Entry fLuminousFlux;
    Entry fLuminousIntensity;
    Entry fMagneticField;
    Entry fMagneticFlux;
    Entry fMass;
    Entry fPower;
    Entry fPressure;
    Entry fTemperature;
    Entry fTime;
  };

}  // namespace utl

#endif
