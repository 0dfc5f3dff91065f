// The one way for a host (or a test) to create and hold a RandomEngine: the
// owner makes the engine, from a seed for a reproducible sequence or with
// CLHEP's default seeding, lends it by reference and destroys it with itself.
// Neither copyable nor movable: the engine stays where it was made.
#ifndef _utl_RandomEngineOwner_h_
#define _utl_RandomEngineOwner_h_

namespace utl {

  class RandomEngine;

  class RandomEngineOwner {
  public:
    // An engine with CLHEP's default seeding.
    RandomEngineOwner();
    // An engine seeded with seed: equal seeds give equal sequences.
    explicit RandomEngineOwner(const long seed);
    ~RandomEngineOwner();

    RandomEngineOwner(const RandomEngineOwner&) = delete;
    RandomEngineOwner& operator=(const RandomEngineOwner&) = delete;

    RandomEngine& GetRandomEngine() { return *fRandomEngine; }

  private:
    RandomEngine* const fRandomEngine;
  };

}  // namespace utl

#endif
