#ifndef _utl_LogAndThrow_h_
#define _utl_LogAndThrow_h_

// The one way to fail an operation: log the text at error severity with the
// caller's function, file and line, then throw Exception with the same text.

#include <utl/ErrorLogger.h>

#include <string>

namespace utl {

  // The defaults are evaluated at the call site, so the line names the caller
  // just as the logging macros do.
  template<class Exception>
  [[noreturn]]
  void
  LogAndThrow(const std::string& message,
              const char* const function = __builtin_FUNCTION(),
              const char* const file = __builtin_FILE(),
              const int line = __builtin_LINE())
  {
    ErrorLogger::GetInstance().Log(ErrorLogger::eError, function, file, line, message);
    throw Exception(message);
  }

  // The same at another severity, for failures that must be logged as fatal.
  template<class Exception>
  [[noreturn]]
  void
  LogAndThrow(const ErrorLogger::ESeverityLevel severity, const std::string& message,
              const char* const function = __builtin_FUNCTION(),
              const char* const file = __builtin_FILE(),
              const int line = __builtin_LINE())
  {
    ErrorLogger::GetInstance().Log(severity, function, file, line, message);
    throw Exception(message);
  }

}

#endif
