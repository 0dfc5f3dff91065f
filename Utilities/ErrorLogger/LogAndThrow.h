#ifndef _utl_LogAndThrow_h_
#define _utl_LogAndThrow_h_

// The one way to fail an operation: log the text at error severity with the
// caller's function, file and line, then throw Exception with the same text.

#include <utl/ErrorLogger.h>

#include <source_location>
#include <string>
#include <string_view>

namespace utl {

  namespace LogAndThrowDetail {
    // The bare function name (what __func__ gives) out of the full signature
    // that source_location reports.
    std::string FunctionName(std::string_view signature);
  }


  template<class Exception>
  [[noreturn]]
  void
  LogAndThrow(const std::string& message,
              const std::source_location where = std::source_location::current())
  {
    ErrorLogger::GetInstance().Log(ErrorLogger::eError,
                                   LogAndThrowDetail::FunctionName(where.function_name()),
                                   where.file_name(), int(where.line()), message);
    throw Exception(message);
  }

}

#endif
