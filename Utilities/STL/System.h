#ifndef _utl_System_h_
#define _utl_System_h_

// Running a shell command. The command goes to the platform shell as it
// stands: never build it from untrusted text. With notify the whole command is
// logged at info severity, so it must not carry secrets either. Any nonzero
// status (-1 when no shell could be run) is a failure: logged and thrown as
// DoesNotComputeException, or only logged as a warning. A null command is
// refused with DoesNotComputeException.

namespace utl {

  void System(const char* command, bool throwOnError, bool notify);

}  // namespace utl

#endif
