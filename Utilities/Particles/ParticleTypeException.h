#ifndef _utl_ParticleTypeException_h_
#define _utl_ParticleTypeException_h_

// What the particle-properties registry throws for a type code it cannot
// serve (neither registered nor a nucleus) and for a standard type that
// cannot be registered.

#include <utl/TovraException.h>

#include <string>

namespace utl {

  class ParticleTypeException : public TovraException {
  public:
    explicit ParticleTypeException(const std::string& message = std::string())
        : TovraException(message) {}
    std::string
    GetExceptionName() const override {
      return "Unknown Particle Type exception";
    }
  };

}  // namespace utl

#endif
