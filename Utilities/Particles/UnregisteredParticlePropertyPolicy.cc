/*
 * Answers lookups of codes that the particle-properties registry does not hold. The first miss on
 * an empty registry fills it from a fixed table through RegisterOneParticle and then asks the
 * factory again, so control passes through Unregistered a second time if the code is still not
 * found. By then the registry has entries, and the miss ends in a computed nucleus or in an
 * exception. The table is therefore loaded lazily, and not at all when something else was
 * registered before the first miss.
 */
#include <utl/NucleusProperties.h>
#include <utl/Particle.h>
#include <utl/ParticleProperties.h>
#include <utl/ParticlePropertiesFactory.h>
#include <utl/PhysicalConstants.h>
#include <utl/UnregisteredParticlePropertyPolicy.h>

#include <string>

#include "internal/ParticleFailure.h"

using std::to_string;

namespace utl {

  namespace {

    // One row of the table; the name points to a string literal, so the row owns nothing.
    struct StandardType {
      int fType;
      const char* fName;
      // In the unit system of PhysicalConstants.h; 0 stands for the massless types and for
      // Undefined.
      double fMass;
    };

    // in registration order
    const StandardType kStandardTypes[] = {
        {Particle::eUndefined, "Undefined", 0},
        {Particle::eElectron, "e-", kElectronMass},
        {Particle::ePositron, "e+", kElectronMass},
        {Particle::eNuElectron, "nu_e", 0},
        {Particle::eAntiNuElectron, "anti_nu_e", 0},
        {Particle::eMuon, "mu-", kMuonMass},
        {Particle::eAntiMuon, "mu+", kMuonMass},
        {Particle::eDecayedMuon, "mu-", kMuonMass},
        {Particle::eDecayedAntiMuon, "mu+", kMuonMass},
        {Particle::eNuMuon, "nu_mu", 0},
        {Particle::eAntiNuMuon, "anti_nu_mu", 0},
        {Particle::eTau, "tau-", kTauMass},
        {Particle::eAntiTau, "tau+", kTauMass},
        {Particle::eNuTau, "nu_tau", 0},
        {Particle::eAntiNuTau, "anti_nu_tau", 0},
        {Particle::ePhoton, "gamma", 0},
        {Particle::ePiZero, "pi0", kPiZeroMass},
        {Particle::ePiPlus, "pi+", kPiChargedMass},
        {Particle::ePiMinus, "pi-", kPiChargedMass},
        {Particle::eEta, "eta", kEtaMass},
        {Particle::eKaon0L, "kaon0L", kKaonZeroMass},
        {Particle::eKaon0S, "kaon0S", kKaonZeroMass},
        {Particle::eKaonPlus, "kaon+", kKaonChargedMass},
        {Particle::eKaonMinus, "kaon-", kKaonChargedMass},
        {Particle::eLambda, "lambda", kLambdaMass},
        {Particle::eLambdac, "lambda_c+", kLambdacMass},
        {Particle::eAntiLambda, "anti_lambda", kLambdaMass},
        {Particle::eSigmaPlus, "sigma+", kSigmaPlusMass},
        {Particle::eSigmaZero, "sigma0", kSigmaZeroMass},
        {Particle::eSigmaMinus, "sigma-", kSigmaMinusMass},
        {Particle::eAntiSigmaPlus, "anti_sigma+", kSigmaPlusMass},
        {Particle::eAntiSigmaZero, "anti_sigma0", kSigmaZeroMass},
        {Particle::eAntiSigmaMinus, "anti_sigma-", kSigmaMinusMass},
        {Particle::eXiZero, "xi0", kXiZeroMass},
        {Particle::eXiMinus, "xi-", kXiMinusMass},
        {Particle::eAntiXiZero, "anti_xi0", kXiZeroMass},
        {Particle::eAntiXiMinus, "anti_xi-", kXiMinusMass},
        {Particle::eOmegaMinus, "omega-", kOmegaMinusMass},
        {Particle::eAntiOmegaMinus, "anti_omega-", kOmegaMinusMass},
        {Particle::eNeutron, "neutron", kNeutronMass},
        {Particle::eAntiNeutron, "anti_neutron", kNeutronMass},
        {Particle::eProton, "proton", kProtonMass},
        {Particle::eAntiProton, "anti_proton", kProtonMass},
        {Particle::eRhoZero, "rho_zero", kRhoZeroMass},
        {Particle::eRhoPlus, "rho_plus", kRhoPlusMass},
        {Particle::eRhoMinus, "rho_minus", kRhoMinusMass},
        {Particle::eOmegaMeson, "omega_meson", kOmegaMesonMass},
        {Particle::eDeltaMinus, "delta_minus", kDeltaMinusMass},
        {Particle::eDeltaZero, "delta_zero", kDeltaZeroMass},
        {Particle::eDeltaPlus, "delta_plus", kDeltaPlusMass},
        {Particle::eDeltaPlusPlus, "delta_plus_plus", kDeltaPlusPlusMass},
    };

    // The creator takes over the new object and returns that same object at each call, which is
    // how a registered type comes to be shared. Register refuses a code that is already present,
    // so a code entered twice in the table ends in an exception here instead of being dropped
    // silently.
    void
    RegisterOneParticle(const int type, const char* const name, const double mass) {
      const ParticlePropertiesCreator creator(new ParticleProperties(type, name, mass));
      if (!ParticlePropertiesFactory::Register(type, creator))
        FailParticleType("Registration of particle type " + to_string(type) + " with name " + name +
                         " failed.");
    }

  }  // namespace

  ParticlePropertiesPtr
  UnregisteredParticlePropertyPolicy::Unregistered(const int theType) {
    // This test also ends the recursion: after the loop the count is 51, so a second miss from the
    // Create below skips this block. For 1000026056 on an empty registry, the first pass fills the
    // table and the second returns the nucleus.
    if (!ParticlePropertiesFactory::GetNumberOfCreators()) {
      for (const auto& t : kStandardTypes) RegisterOneParticle(t.fType, t.fName, t.fMass);
      return ParticlePropertiesFactory::Create(theType);
    }
    if (NucleusProperties::IsNucleus(theType))
      return ParticlePropertiesPtr(new NucleusProperties(theType));
    // Does not return, so no return statement follows. The log line names this function, because
    // the helper's default arguments are evaluated at the call.
    FailUnknownParticleType(theType);
  }

}  // namespace utl
