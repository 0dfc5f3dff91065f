#include <utl/Particle.h>
#include <utl/ShowerParticleIterator.h>
#include <utl/TovraException.h>
#include <utl/VShowerFileParticleIterator.h>

namespace utl {

  ShowerParticleIterator::ShowerParticleIterator(VShowerFileParticleIterator* const fileIt)
      : fParticles(fileIt) {
    if (fParticles) {
      fParticles->Rewind();
      fCurrentParticle = fParticles->GetOneParticle();
      if (!fCurrentParticle) fParticles = nullptr;
    }
  }

  ShowerParticleIterator&
  ShowerParticleIterator::operator++() {
    if (!fParticles) throw InvalidIteratorException("Incrementing invalid ShowerParticleIterator");
    fCurrentParticle = fParticles->GetOneParticle();
    fKeptParticle.reset();
    if (!fCurrentParticle) fParticles = nullptr;
    return *this;
  }

  ShowerParticleIterator
  ShowerParticleIterator::operator++(int) {
    ShowerParticleIterator before = *this;
    if (fCurrentParticle && !fKeptParticle) {
      before.fKeptParticle = std::make_shared<const Particle>(*fCurrentParticle);
      before.fCurrentParticle = before.fKeptParticle.get();
    }
    ++*this;
    return before;
  }

  void
  ShowerParticleIterator::CheckReference() const {
    if (!fCurrentParticle)
      throw InvalidIteratorException("Dereferencing invalid ShowerParticleIterator");
  }

}  // namespace utl
