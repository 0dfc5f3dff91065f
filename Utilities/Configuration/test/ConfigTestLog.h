#ifndef _utl_ConfigTestLog_h_
#define _utl_ConfigTestLog_h_

// Fixture for the configuration tests: log lines captured as bare messages,
// and documents parsed from memory.

#include <LogCaptureTest.h>

#include <utl/Branch.h>
#include <utl/Reader.h>
#include <utl/ReaderStringInput.h>

#include <string>

class ConfigLogTest : public LogCaptureTest {
protected:
  static utl::Branch
  Parse(const std::string& text) {
    return utl::Reader(utl::ReaderStringInput(text), utl::Reader::eNONE).GetTopBranch();
  }
};

#endif
