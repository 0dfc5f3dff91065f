#ifndef _LogCaptureTest_h_
#define _LogCaptureTest_h_

// Fixture for tests that compare log lines exactly: the error logger writes
// into a string for the test's duration, bare messages unless the test asks
// for another verbosity, and gives the lines back to standard error after it.

#include <utl/ErrorLogger.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

class LogCaptureTest : public ::testing::Test {
protected:
  explicit LogCaptureTest(const utl::ErrorLogger::EVerbosity verbosity = utl::Verbosity::eTerse)
      : fCaptureVerbosity(verbosity) {}

  void
  SetUp() override {
    auto& logger = utl::ErrorLogger::GetInstance();
    fVerbosity = logger.GetVerbosity();
    // the logger keeps the address, so the stream lives as long as the process
    logger.SetStream(GetLogStream());
    logger.SetVerbosity(fCaptureVerbosity);
    ClearLog();
  }

  // Tests that capture standard error themselves run in the same program.
  void
  TearDown() override {
    utl::ErrorLogger::GetInstance().SetVerbosity(fVerbosity);
    utl::ErrorLogger::GetInstance().SetStream(std::cerr);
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
  const utl::ErrorLogger::EVerbosity fCaptureVerbosity;
  utl::ErrorLogger::EVerbosity fVerbosity = utl::Verbosity::eDefault;
};

#endif
