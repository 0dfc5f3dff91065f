#ifndef _utl_NucleusProperties_h_
#define _utl_NucleusProperties_h_

// Properties of an atomic nucleus, computed from its code 1000000000 + 1000 Z
// + A alone (Z the proton number, called charge; A the nucleon number, called
// atomic number). The mass is A proton masses (eV); the name is the element
// symbol and A ("Fe 56"), or "N(Z) A" above iron. A code outside the nucleus
// range is refused with a fatal log line and ParticleTypeException.

#include <utl/VParticleProperties.h>

#include <string>

namespace utl {

  class NucleusProperties : public VParticleProperties {
  public:
    static constexpr int kNucleusBase = 1000000000;
    // first code above the nucleus range
    static constexpr int kNucleusMax = 1000100300;
    static constexpr int kAtomicNumberFactor = 1;
    static constexpr int kAtomicNumberMask = 1000;
    static constexpr int kChargeFactor = 1000;
    static constexpr int kChargeMask = 1000000;

    explicit NucleusProperties(int type);

    int
    GetType() const override {
      return fType;
    }
    std::string GetName() const override;
    // A times the proton mass
    double GetMass() const override;
    // A, the nucleon number
    virtual double GetAtomicNumber() const;

    // 1000000000 + 1000 theCharge + theAtomicNumber, unchecked
    static int TypeCode(unsigned int theCharge, unsigned int theAtomicNumber);
    // strictly between kNucleusBase and kNucleusMax
    static bool
    IsNucleus(const int theType) {
      return kNucleusBase < theType && theType < kNucleusMax;
    }

  private:
    int fType;
  };

}  // namespace utl

#endif
