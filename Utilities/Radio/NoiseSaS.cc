/*
 * Combines an angle from the object's own twister, an exponential variate from the host's engine
 * and a sign from random() into one symmetric stable sample. Construction seeds the twister from
 * the engine, and each sample then advances all three sources.
 */
#include <CLHEP/Random/RandomEngine.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/NoiseSaS.h>
#include <utl/RandomEngine.h>
#include <utl/TovraException.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace utl {

  namespace {

    unsigned int
    SeedFrom(RandomEngine* const engine) {
      if (!engine)
        LogAndThrow<NonExistentComponentException>(
            "The alpha-stable noise has no random engine to draw from.");
      return static_cast<unsigned int>(engine->GetEngine());
    }

  }  // namespace

  // randomGenerator_V copies randgen and interval_V, so both have to be declared, and thereby
  // initialised, before it.
  NoiseSaS::NoiseSaS(RandomEngine* const parRandomEngine)
      : randgen(SeedFrom(parRandomEngine)),
        interval_V(-kPiOnTwo, kPiOnTwo),
        randomGenerator_V(randgen, interval_V),
        fRandomEngine(parRandomEngine) {}

  double
  NoiseSaS::CreateSaSNoiseInTimeDomain(const double alpha) {
    // The negated test also refuses a NaN.
    if (!(alpha > 0 && alpha <= 2)) {
      std::ostringstream msg;
      msg << "The stability index of symmetric alpha-stable noise has to lie in (0, 2], not "
          << alpha << ".";
      LogAndThrow<DoesNotComputeException>(msg.str());
    }

    // The distribution includes its lower end; V has to stay inside
    // (-pi/2, pi/2).
    double v = randomGenerator_V();
    while (v <= -kPiOnTwo) v = randomGenerator_V();
    // W = -ln U has to stay finite.
    double u = fRandomEngine->GetEngine().flat();
    while (u == 0) u = fRandomEngine->GetEngine().flat();
    const double w = -std::log(u);
    const double sign = random() % 2 ? 1 : -1;

    // At alpha = 1 the last exponent is 0 and tan(V) remains, up to the sign; at alpha = 2 the
    // product reduces to 2 sin(V) sqrt(W).
    return std::sin(alpha * v) / std::pow(std::cos(v), 1 / alpha) * sign *
           std::pow(std::cos(v - alpha * v) / w, (1 - alpha) / alpha);
  }

}  // namespace utl
