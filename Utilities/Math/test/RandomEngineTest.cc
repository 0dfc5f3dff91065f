/*
 * Checks that the engine handed out by its owner is CLHEP's Mersenne twister, that a seed fixes
 * the sequence, and that an engine without a given seed draws inside the open unit interval.
 * Sequences are compared exactly, since equal generators in equal states give equal doubles.
 */
#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>

#include <CLHEP/Random/MTwistEngine.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace utl;

namespace {

  // Takes the next n numbers and returns them in order. The engine advances, so a sequence from
  // the seed needs a fresh owner.
  std::vector<double>
  Draw(CLHEP::HepRandomEngine& engine, const int n)
  {
    std::vector<double> values(n);
    for (double& v : values)
      v = engine.flat();
    return values;
  }


  TEST(RandomEngine, SeededEngineGivesAFixedSequence)
  {
    RandomEngineOwner owner(4357);
    // the Mersenne twister of CLHEP seeded with 4357
    const std::vector<double> expected = {
      0.57709869354526044, 0.74728538273911083, 0.7839070041229379, 0.14842204290300104,
    };
    EXPECT_EQ(Draw(owner.GetRandomEngine().GetEngine(), 4), expected);
  }


  TEST(RandomEngine, IsCLHEPsMersenneTwisterWithThatSeed)
  {
    for (const long seed : { 0L, 1L, 12345L, 2147483647L }) {
      RandomEngineOwner owner(seed);
      CLHEP::HepRandomEngine& engine = owner.GetRandomEngine().GetEngine();
      // The pointer form of the cast gives null for another engine type, where the reference form
      // would throw.
      EXPECT_NE(dynamic_cast<CLHEP::MTwistEngine*>(&engine), nullptr);
      CLHEP::MTwistEngine reference(seed);
      EXPECT_EQ(Draw(engine, 1000), Draw(reference, 1000)) << "seed " << seed;
    }
  }


  TEST(RandomEngine, EqualSeedsGiveEqualSequencesAndOthersDiffer)
  {
    RandomEngineOwner a(7);
    RandomEngineOwner b(7);
    RandomEngineOwner c(8);
    const std::vector<double> first = Draw(a.GetRandomEngine().GetEngine(), 100);
    EXPECT_EQ(first, Draw(b.GetRandomEngine().GetEngine(), 100));
    EXPECT_NE(first, Draw(c.GetRandomEngine().GetEngine(), 100));
  }


  TEST(RandomEngine, DefaultSeedingDrawsInTheUnitInterval)
  {
    // The seed is not known here, so the checks ask for what must hold whatever the sequence.
    RandomEngineOwner owner;
    RandomEngine& engine = owner.GetRandomEngine();
    EXPECT_EQ(&engine, &owner.GetRandomEngine());
    EXPECT_EQ(engine.GetEngine().name(), "MTwistEngine");
    for (const double v : Draw(engine.GetEngine(), 10000)) {
      ASSERT_GT(v, 0);
      ASSERT_LT(v, 1);
    }
  }

}  // namespace
