/*
 * Checks that a Particle keeps the values it is given, converts between momentum, direction and
 * energy without losing precision, and manages its optional parent and production point. The
 * fixture supplies a root and a rotated coordinate system, and WithMomentum builds particles from
 * a momentum vector instead of a direction and an energy. Results that involve rounding are
 * compared in units of the double's relative precision, values that must be passed through
 * unchanged are compared exactly.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/Particle.h>
#include <utl/ParticleTypeException.h>
#include <utl/PhysicalConstants.h>
#include <utl/TovraException.h>

#include <cmath>
#include <limits>
#include <string>

using namespace utl;
using std::string;

namespace {

  constexpr double kEps = std::numeric_limits<double>::epsilon();

  class ParticleTest : public LogCaptureTest {
  protected:
    // The order of these members matters: the rotated system and the origin are initialised from
    // the root system and so have to be declared after it.
    const CoordinateSystemPtr fRoot = CoordinateTransformer::GetRootCoordinateSystem();
    // rotated, so that components differ from the root's
    const CoordinateSystemPtr fTurned = CoordinateSystem::RotationZ(0.7, fRoot);
    const Point fOrigin{0, 0, 0, fRoot};

    // Uses the constructor without an energy argument, so that direction and kinetic energy both
    // have to be derived from the vector. Time 0 and weight 1 are fixed here, and later tests rely
    // on that weight.
    Particle
    WithMomentum(const int type, const Vector& momentum) const {
      return Particle(type, Particle::eShower, fOrigin, momentum, TimeInterval(0), 1);
    }
  };

  // |a - b| within n ulps of the larger magnitude
  ::testing::AssertionResult
  WithinUlps(const double a, const double b, const double n) {
    // Two zeros pass, since 0 <= 0 holds, and a NaN fails because the comparison is false. With n
    // = 4 and values near 1e9 the allowed difference is about 9e-7.
    const double scale = std::max(std::abs(a), std::abs(b));
    if (std::abs(a - b) <= n * kEps * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << a << " and " << b << " differ by " << std::abs(a - b) / (kEps * scale) << " ulps";
  }

  TEST_F(ParticleTest, ConstructorKeepsWhatItIsGiven) {
    const Point position(1, 2, 3, fTurned);
    // Length 2 on purpose: a constructor that normalised the direction would give 1 in the check
    // below.
    const Vector direction(0, 0, 2, fTurned);
    const Particle p(Particle::eMuon, Particle::eShowerFromMuonDecay, position, direction,
                     TimeInterval(5 * nanosecond), 0.25, 3 * GeV);
    // The plain code 13 checks the value behind the enumerator as well.
    EXPECT_EQ(p.GetType(), 13);
    EXPECT_EQ(p.GetName(), "mu-");
    EXPECT_EQ(p.GetMass(), kMuonMass);
    EXPECT_EQ(p.GetSource(), Particle::eShowerFromMuonDecay);
    EXPECT_EQ(p.GetPosition(), position);
    // the direction is neither normalised nor moved to another system
    EXPECT_EQ(p.GetDirection().GetCoordinateSystem(), fTurned);
    EXPECT_EQ(p.GetDirection().GetZ(fTurned), 2);
    EXPECT_EQ(p.GetTime().GetInterval(), 5 * nanosecond);
    EXPECT_EQ(p.GetWeight(), 0.25);
    EXPECT_EQ(p.GetKineticEnergy(), 3 * GeV);
    EXPECT_FALSE(p.HasParent());
    EXPECT_FALSE(p.HasProductionPoint());
  }

  TEST_F(ParticleTest, SettersReplaceWhatTheyName) {
    Particle p(Particle::eProton, Particle::eBackground, fOrigin, Vector(1, 0, 0, fRoot),
               TimeInterval(0), 1, 1 * GeV);
    p.SetPosition(Point(4, 5, 6, fRoot));
    p.SetDirection(Vector(0, 1, 0, fRoot));
    p.SetTime(TimeInterval(7));
    p.SetWeight(8);
    EXPECT_EQ(p.GetPosition(), Point(4, 5, 6, fRoot));
    EXPECT_EQ(p.GetDirection(), Vector(0, 1, 0, fRoot));
    EXPECT_EQ(p.GetTime().GetInterval(), 7);
    EXPECT_EQ(p.GetWeight(), 8);
    // Energy is set in both forms and read back in the other one: a kinetic energy of 2 GeV must
    // give 2e9 + 938271998 eV in total.
    p.SetKineticEnergy(2 * GeV);
    EXPECT_EQ(p.GetTotalEnergy(), 2 * GeV + kProtonMass);
    p.SetTotalEnergy(kProtonMass + 5 * GeV);
    // Allows for rounding, as the mass is added and then taken off again.
    EXPECT_DOUBLE_EQ(p.GetKineticEnergy(), 5 * GeV);
  }

  TEST_F(ParticleTest, MomentumOfAProtonAlongZ) {
    const Particle p(Particle::eProton, Particle::eShower, fOrigin, Vector(0, 0, 1, fRoot),
                     TimeInterval(0), 1, 1e9 * eV);
    const double m = 938271998;
    // From p^2 = E^2 - m^2 with E = 1e9 + m, about 1.696e9 eV. The two terms are of similar size
    // here, so the plain difference is precise enough as a reference.
    const double expected = std::sqrt((1e9 + m) * (1e9 + m) - m * m);
    const Vector momentum = p.GetMomentum();
    EXPECT_TRUE(WithinUlps(momentum.GetZ(fRoot), expected, 4));
    EXPECT_EQ(momentum.GetX(fRoot), 0);
    EXPECT_EQ(momentum.GetY(fRoot), 0);
  }

  // GetMomentum multiplies the magnitude found from energy and mass by the direction as stored.
  // Callers who want a physical momentum must therefore supply a unit direction: for a photon of
  // energy 10, length 2 gives 20.
  TEST_F(ParticleTest, AnUnnormalisedDirectionScalesTheMomentum) {
    const Particle unit(Particle::ePhoton, Particle::eShower, fOrigin, Vector(0, 1, 0, fRoot),
                        TimeInterval(0), 1, 10);
    const Particle twice(Particle::ePhoton, Particle::eShower, fOrigin, Vector(0, 2, 0, fRoot),
                         TimeInterval(0), 1, 10);
    EXPECT_EQ(unit.GetMomentum().GetY(fRoot), 10);
    EXPECT_EQ(twice.GetMomentum().GetY(fRoot), 20);
  }

  TEST_F(ParticleTest, PhotonMomentumGivesDirectionAndEnergy) {
    // A 3-4-5 triangle: the magnitude is 5, which for a massless particle is also its energy, and
    // the direction becomes (0.6, 0.8, 0).
    const Particle p = WithMomentum(Particle::ePhoton, Vector(3, 4, 0, fRoot));
    EXPECT_EQ(p.GetKineticEnergy(), 5);
    EXPECT_EQ(p.GetTotalEnergy(), 5);
    EXPECT_DOUBLE_EQ(p.GetDirection().GetX(fRoot), 0.6);
    EXPECT_DOUBLE_EQ(p.GetDirection().GetY(fRoot), 0.8);
    EXPECT_EQ(p.GetDirection().GetZ(fRoot), 0);
    EXPECT_TRUE(p.GetMomentum().IsCloseTo(Vector(3, 4, 0, fRoot), 4 * kEps));
  }

  TEST_F(ParticleTest, ZeroMomentumGivesRestAndNoDirection) {
    // for a massless particle p^2/(sqrt(p^2 + m^2) + m) is 0/0
    for (const int type :
         {Particle::ePhoton, Particle::eNuMuon, Particle::eProton, Particle::eIron}) {
      const Particle p = WithMomentum(type, Vector(0, 0, 0, fTurned));
      EXPECT_EQ(p.GetKineticEnergy(), 0) << type;
      // The zero direction still has to carry the coordinate system of the momentum it came from.
      EXPECT_EQ(p.GetDirection().GetCoordinateSystem(), fTurned) << type;
      EXPECT_EQ(p.GetDirection().GetMag(), 0) << type;
      EXPECT_EQ(p.GetMomentum().GetMag(), 0) << type;
      EXPECT_EQ(p.GetTotalEnergy(), p.GetMass()) << type;
    }
  }

  TEST_F(ParticleTest, MomentumRoundTripsFarBelowAndAboveTheMass) {
    // p/m from 1e-9 to 1e11: the difference form sqrt(p^2 + m^2) - m loses
    // everything at the low end
    const struct {
      int fType;
      double fMomentum;
    } cases[] = {
        {Particle::eNeutron, 1 * eV},      {Particle::eNeutron, 1 * keV},
        {Particle::eNeutron, 1 * MeV},     {Particle::eNeutron, 1 * GeV},
        {Particle::eNeutron, 1 * EeV},     {Particle::eElectron, 1 * eV},
        {Particle::eElectron, 1 * TeV},    {Particle::ePhoton, 1 * eV},
        {Particle::ePhoton, 1e20 * eV},    {Particle::eIron, 1 * keV},
        {Particle::eDeltaPlus, 300 * MeV},
    };
    for (const auto& c : cases) {
      // an oblique momentum in a turned system, so that all components count
      const double p = c.fMomentum;
      // The factors form a unit vector, 0.1296 + 0.2304 + 0.64 = 1, so the magnitude stays p while
      // the three components differ in size and sign.
      const Vector momentum(0.36 * p, -0.48 * p, 0.8 * p, fTurned);
      Particle particle = WithMomentum(c.fType, momentum);
      const Vector back = particle.GetMomentum();
      EXPECT_EQ(back.GetCoordinateSystem(), fTurned);
      EXPECT_TRUE(WithinUlps(back.GetX(fTurned), 0.36 * p, 6)) << c.fType << " " << p;
      EXPECT_TRUE(WithinUlps(back.GetY(fTurned), -0.48 * p, 6)) << c.fType << " " << p;
      EXPECT_TRUE(WithinUlps(back.GetZ(fTurned), 0.8 * p, 6)) << c.fType << " " << p;

      // the kinetic energy itself, against the series p^2/2m (1 - p^2/4m^2)
      // where that is exact to rounding, and against E - m far above the mass
      const double m = particle.GetMass();
      // For a neutron with p = 1 eV the kinetic energy is about 5.3e-10 eV, whereas doubles near
      // its mass are about 1.2e-7 apart, so a difference of energies would give 0. Below this
      // ratio the first omitted term of the series is at most about 1e-17 relative, well under
      // rounding. A massless type does not enter this branch, so p / m does not divide by zero.
      if (p < 1e-4 * m) {
        const double r = p / m;
        EXPECT_TRUE(WithinUlps(particle.GetKineticEnergy(), p * r / 2 * (1 - r * r / 4), 4))
            << c.fType << " " << p;
      } else if (p > 1e4 * m) {
        // With the mass below a ten-thousandth of p, the subtraction cancels almost nothing and
        // serves as a reference. Photons land here with m = 0. Cases between the two limits, such
        // as the neutron at 1 GeV, are checked by the round trip alone.
        EXPECT_TRUE(WithinUlps(particle.GetKineticEnergy(), std::hypot(p, m) - m, 4))
            << c.fType << " " << p;
      }

      // and back again through SetMomentum on the same particle
      particle.SetMomentum(back);
      // The bound is wider than above because a second conversion and the magnitude add their own
      // rounding.
      EXPECT_TRUE(WithinUlps(particle.GetMomentum().GetMag(), p, 8)) << c.fType << " " << p;
    }
  }

  TEST_F(ParticleTest, MomentumConstructorKeepsTheMomentumSystem) {
    const Particle p = WithMomentum(Particle::eElectron, Vector(0, 0, 1 * MeV, fTurned));
    EXPECT_EQ(p.GetDirection().GetCoordinateSystem(), fTurned);
    // Exact, as the momentum lies along one axis and its component is divided by an equal
    // magnitude.
    EXPECT_EQ(p.GetDirection().GetZ(fTurned), 1);
  }

  TEST_F(ParticleTest, NucleusCodesAndNuclei) {
    // The enumerator must equal the computed code, 1000000000 + 26 * 1000 + 56.
    EXPECT_EQ(Particle::NucleusCode(26, 56), Particle::eIron);
    EXPECT_EQ(Particle::NucleusCode(2, 4), 1000002004);
    // Nuclei are not in the registry, so this construction goes through the properties computed
    // from the code.
    const Particle iron(Particle::NucleusCode(26, 56), Particle::eShower, fOrigin,
                        Vector(0, 0, 1, fRoot), TimeInterval(0), 1, 1 * EeV);
    EXPECT_EQ(iron.GetName(), "Fe 56");
    EXPECT_EQ(iron.GetMass(), 56 * kProtonMass);
  }

  TEST_F(ParticleTest, UnknownTypeLeavesTheConstructor) {
    // The failed lookup must escape from both constructors, the one taking a momentum and the one
    // taking a direction and an energy.
    EXPECT_THROW(WithMomentum(12345, Vector(1, 0, 0, fRoot)), ParticleTypeException);
    EXPECT_THROW(
        Particle(12345, Particle::eShower, fOrigin, Vector(1, 0, 0, fRoot), TimeInterval(0), 1, 1),
        ParticleTypeException);
  }

  TEST_F(ParticleTest, MissingParentAndProductionPointAreReportedNotDereferenced) {
    Particle p = WithMomentum(Particle::eMuon, Vector(0, 0, 1 * GeV, fRoot));
    const Particle& constant = p;
    // Each call receives the same particle as const and as non-const, so that both overloads of
    // GetParent are reached. The lambdas capture nothing and therefore convert to plain function
    // pointers.
    const struct {
      const char* fWhat;
      void (*fCall)(const Particle&, Particle&);
      const char* fMessage;
    } cases[] = {
        {"const parent", [](const Particle& c, Particle&) { c.GetParent(); },
         "Particle has no parent."},
        {"parent", [](const Particle&, Particle& m) { m.GetParent(); }, "Particle has no parent."},
        {"production point", [](const Particle& c, Particle&) { c.GetProductionPoint(); },
         "Particle has no production point."},
    };
    for (const auto& c : cases) {
      // The log accumulates, and the comparison below covers its whole content.
      ClearLog();
      try {
        c.fCall(constant, p);
        // Reached only if the call returned without throwing.
        ADD_FAILURE() << c.fWhat << " without one";
      } catch (const NonExistentComponentException& e) {
        EXPECT_EQ(e.GetMessage(), c.fMessage) << c.fWhat;
      }
      // This fixture keeps the default verbosity, at which the line is the bare message with no
      // severity in front.
      EXPECT_EQ(GetLog(), string(c.fMessage) + "\n") << c.fWhat;
    }
  }

  TEST_F(ParticleTest, ParentAndProductionPointAreKeptAsCopiesSharedByCopies) {
    Particle parent = WithMomentum(Particle::ePiPlus, Vector(0, 0, 10 * GeV, fRoot));
    Particle muon = WithMomentum(Particle::eMuon, Vector(0, 0, 5 * GeV, fRoot));
    // SetParent stores a copy, so the local pion may change or go out of scope afterwards.
    muon.SetParent(parent);
    muon.SetProductionPoint(Point(0, 0, 1 * km, fRoot));
    // a later change of the original does not reach the stored parent
    parent.SetWeight(99);
    ASSERT_TRUE(muon.HasParent());
    ASSERT_TRUE(muon.HasProductionPoint());
    EXPECT_EQ(muon.GetParent().GetType(), Particle::ePiPlus);
    // Still the weight from WithMomentum, not the 99 set on the original.
    EXPECT_EQ(muon.GetParent().GetWeight(), 1);
    EXPECT_EQ(muon.GetProductionPoint(), Point(0, 0, 1 * km, fRoot));

    const Particle copy = muon;
    // Copying a particle does not copy its parent. The non-const GetParent gives write access to
    // the shared object, so a change made through the muon shows in its copy as well.
    muon.GetParent().SetWeight(3);
    EXPECT_EQ(copy.GetParent().GetWeight(), 3);
    EXPECT_EQ(&copy.GetProductionPoint(), &muon.GetProductionPoint());

    // a particle may name itself as parent: it keeps its state of that moment
    muon.SetParent(muon);
    // The stored parent is the muon as it was before the call, with the pion still as its own
    // parent. No cycle arises, and the chain is muon, earlier muon, pion.
    EXPECT_EQ(muon.GetParent().GetParent().GetType(), Particle::ePiPlus);
  }

}  // namespace
