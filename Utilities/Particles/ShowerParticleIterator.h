#ifndef _utl_ShowerParticleIterator_h_
#define _utl_ShowerParticleIterator_h_

// An input iterator over the particles of a shower-file reader. Beginning
// rewinds the reader and reads the first particle; each increment reads the
// next; when the reader has no more the iterator equals the end iterator.
// Dereferencing without a particle, or incrementing the end, throws
// InvalidIteratorException; what the reader throws passes through unchanged.
// The iterator owns neither the reader nor its particles: a reader destroyed
// while an iterator refers to it is the caller's error. Copies drive the same
// reader, so advancing one moves the file for all; only the result of it++
// keeps a copy of its particle (one particle copy per call, so loops use ++it),
// as the reader may reuse the original, and compares as a plain copy would.

#include <utl/VShowerFileParticleIterator.h>

#include <iterator>
#include <memory>

namespace utl {

  class Particle;

  class ShowerParticleIterator {
  public:
    typedef std::input_iterator_tag iterator_category;
    typedef Particle value_type;
    typedef long difference_type;
    typedef Particle* pointer;
    typedef Particle& reference;

    // at the first particle of fileIt after a Rewind; the end when null
    explicit ShowerParticleIterator(VShowerFileParticleIterator* fileIt = nullptr);

    const Particle&
    operator*() const {
      return *operator->();
    }
    const Particle*
    operator->() const {
      CheckReference();
      return fKeptParticle ? fKeptParticle.get() : fCurrentParticle;
    }

    // inline, so that a loop costs little more than the reader's own calls
    ShowerParticleIterator&
    operator++() {
      if (!fParticles) ThrowInvalidIncrement();
      fCurrentParticle = fParticles->GetOneParticle();
      if (fKeptParticle) fKeptParticle.reset();
      if (!fCurrentParticle) fParticles = nullptr;
      return *this;
    }
    // the state before the increment, holding its own copy of the particle
    ShowerParticleIterator operator++(int);

    bool
    operator==(const ShowerParticleIterator& it) const {
      return fParticles == it.fParticles && fCurrentParticle == it.fCurrentParticle;
    }
    bool
    operator!=(const ShowerParticleIterator& it) const {
      return !(*this == it);
    }

  private:
    void
    CheckReference() const {
      if (!fCurrentParticle) ThrowInvalidDereference();
    }
    [[noreturn]] static void ThrowInvalidDereference();
    [[noreturn]] static void ThrowInvalidIncrement();

    VShowerFileParticleIterator* fParticles = nullptr;
    // the reader's particle, also in the result of it++, so that comparisons
    // are those of a plain copy
    const Particle* fCurrentParticle = nullptr;
    // a copy of *fCurrentParticle taken before the reader moved on, in the
    // result of it++ only
    std::shared_ptr<const Particle> fKeptParticle;
  };

}  // namespace utl

#endif
