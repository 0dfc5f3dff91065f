// A random sampler maps a uniform number in [0, 1) to a target distribution.
// Implementations give MapRandom (usually an inverse cumulative distribution);
// drawing takes one flat() of the engine per value. Samplers are immutable once
// built and may be shared between threads; the engine may not.
#ifndef _utl_VRandomSampler_h_
#define _utl_VRandomSampler_h_

#include <CLHEP/Random/RandomEngine.h>

namespace utl {

  class VRandomSampler {
  public:
    virtual ~VRandomSampler() = default;

    // One value drawn from the target distribution.
    double shoot(CLHEP::HepRandomEngine& engine) const { return MapRandom(engine.flat()); }

    // size successive draws into values.
    void shootArray(CLHEP::HepRandomEngine& engine, const unsigned int size, double* const values)
      const
    {
      for (unsigned int i = 0; i < size; ++i)
        values[i] = MapRandom(engine.flat());
    }

  protected:
    virtual double MapRandom(const double rand) const = 0;
  };

}  // namespace utl

#endif
