#ifndef _utl_ParticleFailure_h_
#define _utl_ParticleFailure_h_

// The one way the particle-properties code fails: a fatal log line with the
// caller's function, file and line, then ParticleTypeException with the same
// text.

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/ParticleTypeException.h>

#include <string>

namespace utl {

  [[noreturn]] inline void
  FailParticleType(const std::string& message, const char* const function = __builtin_FUNCTION(),
                   const char* const file = __builtin_FILE(), const int line = __builtin_LINE()) {
    LogAndThrow<ParticleTypeException>(ErrorLogger::eFatal, message, function, file, line);
  }

  // neither registered nor a nucleus
  [[noreturn]] inline void
  FailUnknownParticleType(const int type, const char* const function = __builtin_FUNCTION(),
                          const char* const file = __builtin_FILE(),
                          const int line = __builtin_LINE()) {
    FailParticleType(
        "Cannot create particle properties for particle id " + std::to_string(type) + ".", function,
        file, line);
  }

}  // namespace utl

#endif
