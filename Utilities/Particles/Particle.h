#ifndef _utl_Particle_h_
#define _utl_Particle_h_

// One particle of an air shower or of the background: type properties from
// the registry (an unknown code throws ParticleTypeException), origin,
// position, direction, time, weight and kinetic energy (eV); optionally its
// parent and production point. Momentum and energies come from the direction,
// the kinetic energy and the mass, in forms without cancellation, so that a
// momentum set is read back to a few ulps also far below the mass. Copies
// share parent, production point and properties.

#include <utl/Point.h>
#include <utl/TimeInterval.h>
#include <utl/VParticleProperties.h>
#include <utl/Vector.h>

#include <boost/shared_ptr.hpp>
#include <string>

namespace utl {

  class Particle {
  public:
    enum Source {
      eShower = 0,
      eBackground = 1,
      eShowerFromMuonDecay = 2,
      eShowerFromLocalHadron = 3
    };

    // the codes of the standard table, plus iron 56
    enum Type {
      eUndefined = 0,
      eElectron = 11,
      ePositron = -11,
      eNuElectron = 12,
      eAntiNuElectron = -12,
      eMuon = 13,
      eAntiMuon = -13,
      eDecayedMuon = 96,
      eDecayedAntiMuon = 95,
      eNuMuon = 14,
      eAntiNuMuon = -14,
      eTau = 15,
      eAntiTau = -15,
      eNuTau = 16,
      eAntiNuTau = -16,
      ePhoton = 22,
      ePiZero = 111,
      ePiPlus = 211,
      ePiMinus = -211,
      eEta = 221,
      eKaon0L = 130,
      eKaon0S = 310,
      eKaonPlus = 321,
      eKaonMinus = -321,
      eLambda = 3122,
      eLambdac = 4122,
      eAntiLambda = -3122,
      eSigmaPlus = 3222,
      eSigmaZero = 3212,
      eSigmaMinus = 3112,
      eAntiSigmaPlus = -3222,
      eAntiSigmaZero = -3212,
      eAntiSigmaMinus = -3112,
      eXiZero = 3322,
      eXiMinus = 3312,
      eAntiXiZero = -3322,
      eAntiXiMinus = -3312,
      eOmegaMinus = 3332,
      eAntiOmegaMinus = -3332,
      eNeutron = 2112,
      eAntiNeutron = -2112,
      eProton = 2212,
      eAntiProton = -2212,
      eRhoZero = 113,
      eRhoPlus = 213,
      eRhoMinus = -213,
      eOmegaMeson = 223,
      eDeltaMinus = 1114,
      eDeltaZero = 2114,
      eDeltaPlus = 2214,
      eDeltaPlusPlus = 2224,
      eIron = 1000026056
    };

    // direction and kinetic energy stored as given (not normalised)
    Particle(int type, const Source& source, const Point& position, const Vector& direction,
             const TimeInterval& time, double weight, double kineticEnergy);
    // direction and kinetic energy from SetMomentum(momentum)
    Particle(int type, const Source& source, const Point& position, const Vector& momentum,
             const TimeInterval& time, double weight);

    // 1000000000 + 1000 theCharge + theAtomicNumber
    static int NucleusCode(int theCharge, int theAtomicNumber);

    int
    GetType() const {
      return fProperties->GetType();
    }
    std::string
    GetName() const {
      return fProperties->GetName();
    }
    double
    GetMass() const {
      return fProperties->GetMass();
    }
    Source
    GetSource() const {
      return fSource;
    }

    const Point&
    GetPosition() const {
      return fPosition;
    }
    void
    SetPosition(const Point& position) {
      fPosition = position;
    }
    const Vector&
    GetDirection() const {
      return fDirection;
    }
    void
    SetDirection(const Vector& direction) {
      fDirection = direction;
    }
    const TimeInterval&
    GetTime() const {
      return fTime;
    }
    void
    SetTime(const TimeInterval& time) {
      fTime = time;
    }
    double
    GetWeight() const {
      return fWeight;
    }
    void
    SetWeight(const double weight) {
      fWeight = weight;
    }

    double
    GetKineticEnergy() const {
      return fKineticEnergy;
    }
    void
    SetKineticEnergy(const double kineticEnergy) {
      fKineticEnergy = kineticEnergy;
    }
    // kinetic energy plus mass
    double
    GetTotalEnergy() const {
      return fKineticEnergy + GetMass();
    }
    void
    SetTotalEnergy(const double totalEnergy) {
      fKineticEnergy = totalEnergy - GetMass();
    }

    // the direction times sqrt(KE (KE + 2m)), in the direction's system; NaN
    // for a kinetic energy between -2m and 0
    Vector GetMomentum() const;
    // direction p/|p| in p's system, kinetic energy p^2/(sqrt(p^2 + m^2) + m);
    // a zero momentum gives direction (0, 0, 0) and kinetic energy 0
    void SetMomentum(const Vector& momentum);

    bool
    HasParent() const {
      return bool(fParent);
    }
    // NonExistentComponentException when there is none
    const Particle& GetParent() const;
    Particle& GetParent();
    // keeps a copy of parent
    void SetParent(Particle& parent);

    bool
    HasProductionPoint() const {
      return bool(fProductionPoint);
    }
    // NonExistentComponentException when there is none
    const Point& GetProductionPoint() const;
    void SetProductionPoint(const Point& productionPoint);

  private:
    boost::shared_ptr<Particle> fParent;
    boost::shared_ptr<Point> fProductionPoint;
    ParticlePropertiesPtr fProperties;
    Source fSource;
    Point fPosition;
    Vector fDirection;
    TimeInterval fTime;
    double fWeight;
    double fKineticEnergy;
  };

}  // namespace utl

#endif
