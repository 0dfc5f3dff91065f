/*
 * Creates the engine in either constructor and deletes it in the destructor, which RandomEngine
 * permits only to its friend.
 */
#include <utl/RandomEngineOwner.h>
#include <utl/RandomEngine.h>

namespace utl {

  RandomEngineOwner::RandomEngineOwner() :
    fRandomEngine(new RandomEngine)
  { }


  RandomEngineOwner::RandomEngineOwner(const long seed) :
    fRandomEngine(new RandomEngine(seed))
  { }


  RandomEngineOwner::~RandomEngineOwner()
  {
    delete fRandomEngine;
  }

}  // namespace utl

