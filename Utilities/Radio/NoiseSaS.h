// Single time-domain samples of symmetric alpha-stable noise of unit scale
// (characteristic function exp(-|t|^alpha)), by the Chambers-Mallows-Stuck
// form: alpha 2 is a normal draw of variance 2, alpha 1 a standard Cauchy one.
// The angle V is uniform on (-pi/2, pi/2) from the object's own Mersenne
// twister, seeded at construction with one 32-bit output of the host's engine,
// so the object is reproducible from the engine's seed; W = -ln U takes one
// flat draw U of the engine (a U of 0 is drawn again). The sign is the parity
// of the platform's random(): process-wide state that is not seeded here and
// that every other user of random() shares and advances. An alpha outside
// (0, 2] is refused with DoesNotComputeException. One thread at a time.
#ifndef _utl_NoiseSaS_h_
#define _utl_NoiseSaS_h_

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_real.hpp>
#include <boost/random/variate_generator.hpp>

namespace utl {

  class RandomEngine;

  class NoiseSaS {
  public:
    // The engine is the host's and has to outlive the object; without one
    // NonExistentComponentException is thrown.
    explicit NoiseSaS(RandomEngine* parRandomEngine);
    virtual ~NoiseSaS() = default;

    double CreateSaSNoiseInTimeDomain(double alpha);

  private:
    boost::random::mt19937 randgen;
    boost::uniform_real<double> interval_V;
    // Holds its own copy of randgen.
    boost::variate_generator<boost::random::mt19937, boost::uniform_real<double>> randomGenerator_V;
    RandomEngine* fRandomEngine;
  };

}  // namespace utl

#endif
