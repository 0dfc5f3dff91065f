#ifndef _RadioFailureTest_h_
#define _RadioFailureTest_h_

// Fixture for the radio tests of refused input: a call must throw Exception
// with the given text and log that same text as one line.

#include <LogCaptureTest.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

class RadioFailureTest : public LogCaptureTest {
protected:
  template <class Exception>
  void
  ExpectLoggedThrow(const std::string& name, const std::function<void()>& call,
                    const std::string& message) {
    ClearLog();
    try {
      call();
      ADD_FAILURE() << name << ": no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.GetMessage(), message) << name;
      EXPECT_EQ(GetLog(), message + "\n") << name;
    }
  }
};

#endif
