#ifndef _utl_ReaderTestLog_h_
#define _utl_ReaderTestLog_h_

// Fixture for the reader and branch tests: log lines captured as bare
// messages, and the test documents beside the tests.

#include <LogCaptureTest.h>

#include <fstream>
#include <sstream>
#include <string>

class ReaderLogTest : public LogCaptureTest {
protected:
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
};

#endif
