#include <utl/LogAndThrow.h>
#include <utl/System.h>
#include <utl/TovraException.h>

#include <cstdlib>
#include <string>

namespace utl {

  void
  System(const char* const command, const bool throwOnError, const bool notify) {
    // system(nullptr) only asks whether a shell exists; that is not a command
    if (!command) LogAndThrow<DoesNotComputeException>("No command given to run");
    if (notify) INFO(std::string("Running command: ") + command);
    if (!std::system(command)) return;
    const std::string message = std::string("Nonzero status return from command: ") + command;
    if (throwOnError) LogAndThrow<DoesNotComputeException>(message);
    WARNING(message);
  }

}  // namespace utl
