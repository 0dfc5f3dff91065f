#include <utl/NucleusProperties.h>
#include <utl/PhysicalConstants.h>

#include <array>

#include "internal/ParticleFailure.h"

using std::string;
using std::to_string;

namespace utl {

  namespace {

    // indexed by Z
    const std::array<const char*, 27> kElementNames = {
        "neutron", "H", "He", "Li", "Be", "B", "C",  "N",  "O",  "F", "Ne", "Na", "Mg", "Al",
        "Si",      "P", "S",  "Cl", "Ar", "K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe"};

  }  // namespace

  NucleusProperties::NucleusProperties(const int type) : fType(type) {
    // Outside the range the charge can be negative or beyond any element, and
    // the code is no nucleus at all.
    if (!IsNucleus(type)) FailUnknownParticleType(type);
  }

  string
  NucleusProperties::GetName() const {
    // fType lies in the nucleus range, so both numbers are non-negative.
    const unsigned int charge = (fType / kChargeFactor) % kChargeMask;
    const unsigned int atomicNumber = fType % kAtomicNumberMask;
    if (charge < kElementNames.size())
      return string(kElementNames[charge]) + ' ' + to_string(atomicNumber);
    return "N(" + to_string(charge) + ") " + to_string(atomicNumber);
  }

  double
  NucleusProperties::GetMass() const {
    return GetAtomicNumber() * kProtonMass;
  }

  double
  NucleusProperties::GetAtomicNumber() const {
    return fType % kAtomicNumberMask;
  }

  int
  NucleusProperties::TypeCode(const unsigned int theCharge, const unsigned int theAtomicNumber) {
    // Unsigned, so that a charge too large for the code wraps instead of
    // overflowing.
    return int(kNucleusBase + kChargeFactor * theCharge + kAtomicNumberFactor * theAtomicNumber);
  }

}  // namespace utl
