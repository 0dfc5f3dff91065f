#ifndef _LogCaptureTest_h_
#define _LogCaptureTest_h_

// Fixture for tests that compare log lines exactly: the error logger writes
// the bare messages (terse verbosity) into a string for the test's duration.

#include <utl/ErrorLogger.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class LogCaptureTest : public ::testing::Test {
protected:
  void
  SetUp() override {
    auto& logger = utl::ErrorLogger::GetInstance();
    fVerbosity = logger.GetVerbosity();
    // the logger keeps the address, so the stream lives as long as the process
    logger.SetStream(GetLogStream());
    logger.SetVerbosity(utl::Verbosity::eTerse);
    ClearLog();
  }

  void
  TearDown() override {
    utl::ErrorLogger::GetInstance().SetVerbosity(fVerbosity);
  }

  static std::ostringstream&
  GetLogStream() {
    static std::ostringstream log;
    return log;
  }

  static std::string
  GetLog() {
    return GetLogStream().str();
  }

  static void
  ClearLog() {
    GetLogStream().str(std::string());
  }

private:
  utl::ErrorLogger::EVerbosity fVerbosity = utl::Verbosity::eDefault;
};

#endif
