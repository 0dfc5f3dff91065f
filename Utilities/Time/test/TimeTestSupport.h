#ifndef _utl_Time_test_TimeTestSupport_h_
#define _utl_Time_test_TimeTestSupport_h_

// Captures what the error logger writes, message text only, so tests can tell
// whether a failure was logged and with which text.

#include <utl/ErrorLogger.h>

#include <sstream>
#include <string>

namespace timetest {

  // The logger keeps only the stream's address, so the stream is never freed.
  inline std::ostringstream&
  LogSink() {
    static std::ostringstream* const sink = [] {
      auto* const s = new std::ostringstream;
      utl::ErrorLogger::GetInstance().SetStream(*s);
      utl::ErrorLogger::GetInstance().SetVerbosity(utl::Verbosity::eTerse);
      return s;
    }();
    return *sink;
  }

  // what was logged since the last call
  inline std::string
  TakeLog() {
    const std::string text = LogSink().str();
    LogSink().str("");
    return text;
  }

}  // namespace timetest

#endif
