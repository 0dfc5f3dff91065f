#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/System.h>
#include <utl/TovraException.h>

using namespace utl;

namespace {

  class SystemTest : public LogCaptureTest {};

  class SystemSeverityTest : public LogCaptureTest {
  protected:
    SystemSeverityTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

}  // namespace

TEST_F(SystemTest, ZeroStatusIsSuccess) {
  System("true", true, false);
  EXPECT_EQ(GetLog(), "");
  System("true", true, true);
  EXPECT_EQ(GetLog(), "Running command: true\n");
}

TEST_F(SystemTest, NonzeroStatusThrowsOrWarns) {
  for (const char* const command : {"false", "exit 3"}) {
    ClearLog();
    const std::string message = std::string("Nonzero status return from command: ") + command;
    try {
      System(command, true, false);
      ADD_FAILURE() << command << " succeeded";
    } catch (const DoesNotComputeException& e) {
      EXPECT_EQ(e.GetMessage(), message);
    }
    EXPECT_EQ(GetLog(), message + "\n");

    ClearLog();
    System(command, false, true);
    EXPECT_EQ(GetLog(), std::string("Running command: ") + command + "\n" + message + "\n");
  }
}

TEST_F(SystemTest, RefusesANullCommand) {
  EXPECT_THROW(System(nullptr, false, true), DoesNotComputeException);
  EXPECT_EQ(GetLog(), "No command given to run\n");
}

// Only the throwing form is an error; the other one is a warning.
TEST_F(SystemSeverityTest, NotesAtInfoAndFailsAtErrorOrWarning) {
  EXPECT_THROW(System("exit 1", true, true), DoesNotComputeException);
  System("exit 1", false, false);
  EXPECT_EQ(GetLog(),
            "[INFO] System: Running command: exit 1\n"
            "[ERROR] System: Nonzero status return from command: exit 1\n"
            "[WARN] System: Nonzero status return from command: exit 1\n");
}
