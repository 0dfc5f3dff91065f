/*
 * Starts a pass over the reader, provides the copying post-increment and throws for the inline
 * checks.
 */
#include <utl/Particle.h>
#include <utl/ShowerParticleIterator.h>
#include <utl/TovraException.h>

namespace utl {

  ShowerParticleIterator::ShowerParticleIterator(VShowerFileParticleIterator* const fileIt)
      : fParticles(fileIt) {
    if (fParticles) {
      fParticles->Rewind();
      fCurrentParticle = fParticles->GetOneParticle();
      // An empty file clears the reader too, so the iterator equals the end.
      if (!fCurrentParticle) fParticles = nullptr;
    }
  }

  ShowerParticleIterator
  ShowerParticleIterator::operator++(int) {
    ShowerParticleIterator before = *this;
    // The copy must precede the increment, which may overwrite the particle. An already kept
    // particle is shared instead.
    if (fCurrentParticle && !fKeptParticle)
      before.fKeptParticle = std::make_shared<const Particle>(*fCurrentParticle);
    ++*this;
    return before;
  }

  void
  ShowerParticleIterator::ThrowInvalidDereference() {
    throw InvalidIteratorException("Dereferencing invalid ShowerParticleIterator");
  }

  void
  ShowerParticleIterator::ThrowInvalidIncrement() {
    throw InvalidIteratorException("Incrementing invalid ShowerParticleIterator");
  }

}  // namespace utl
