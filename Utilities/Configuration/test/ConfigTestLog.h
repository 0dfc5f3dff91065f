#ifndef _utl_ConfigTestLog_h_
#define _utl_ConfigTestLog_h_

// Fixture for the configuration tests: documents parsed from memory, and the
// error logger writing bare messages into a string so that log lines can be
// compared exactly.

#include <gtest/gtest.h>
#include <utl/Branch.h>
#include <utl/ErrorLogger.h>
#include <utl/Reader.h>
#include <utl/ReaderStringInput.h>

#include <sstream>
#include <string>

class ConfigLogTest : public ::testing::Test {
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

  static utl::Branch
  Parse(const std::string& text) {
    return utl::Reader(utl::ReaderStringInput(text), utl::Reader::eNONE).GetTopBranch();
  }

private:
  utl::ErrorLogger::EVerbosity fVerbosity = utl::Verbosity::eDefault;
};

#endif
