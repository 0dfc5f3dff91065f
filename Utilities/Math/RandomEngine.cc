#include <utl/RandomEngine.h>

#include <CLHEP/Random/MTwistEngine.h>
// Sets up CLHEP's default generator instance once when the library is loaded;
// the library itself never draws from it.
#include <CLHEP/Random/Randomize.h>

namespace utl {

  RandomEngine::RandomEngine() :
    fEngine(new CLHEP::MTwistEngine)
  { }


  RandomEngine::RandomEngine(const long seed) :
    fEngine(new CLHEP::MTwistEngine(seed))
  { }


  RandomEngine::~RandomEngine()
  {
    delete fEngine;
  }

}  // namespace utl
