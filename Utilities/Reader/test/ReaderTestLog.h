#ifndef _utl_ReaderTestLog_h_
#define _utl_ReaderTestLog_h_

// Fixture for the reader and branch tests: the error logger writes the bare
// messages into a string, so that tests can compare log lines exactly.

#include <gtest/gtest.h>
#include <utl/ErrorLogger.h>

#include <fstream>
#include <sstream>
#include <string>

class ReaderLogTest : public ::testing::Test {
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

  static std::string
  TestFile(const std::string& name) {
    return std::string(TOVRA_TEST_DIR) + "/" + name;
  }

  static std::string
  ReadFile(const std::string& name) {
    std::ifstream in(TestFile(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

private:
  utl::ErrorLogger::EVerbosity fVerbosity = utl::Verbosity::eDefault;
};

#endif
