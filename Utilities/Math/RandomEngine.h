// Owner of one CLHEP Mersenne-twister engine, handed by reference to whoever
// draws (samplers, random parameters, noise models). The library itself never
// creates, copies or destroys an engine: hosts and tests make one through a
// RandomEngineOwner, from a seed (reproducible sequence) or with CLHEP's default
// seeding. An engine's state changes with every draw: one thread at a time.
#ifndef _utl_RandomEngine_h_
#define _utl_RandomEngine_h_

namespace CLHEP {
  class HepRandomEngine;
}

namespace utl {

  class RandomEngine {
  public:
    using RandomEngineType = CLHEP::HepRandomEngine;

    RandomEngineType& GetEngine() { return *fEngine; }

  private:
    RandomEngine();
    explicit RandomEngine(const long seed);
    ~RandomEngine();
    RandomEngine(const RandomEngine&) = delete;
    RandomEngine& operator=(const RandomEngine&) = delete;

    RandomEngineType* fEngine;

    friend class RandomEngineOwner;
  };

}  // namespace utl

#endif
