#include <utl/ErrorLogger.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using namespace utl;

namespace {

  // Runs in a fresh child process (no stream ever set): logs one info line to
  // standard error, which is a pseudo terminal when asked for, and exits 0 if
  // the line read back is the expected one.
  void
  LogToStandardErrorAndCheck(const bool terminal, const bool colorOutput, const std::string& expected)
  {
    int master = -1;
    if (terminal) {
      master = posix_openpt(O_RDWR | O_NOCTTY);
      if (master < 0 || grantpt(master) || unlockpt(master))
        std::_Exit(2);
      const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
      if (slave < 0)
        std::_Exit(2);
      dup2(slave, STDERR_FILENO);
    } else {
      int fds[2];
      if (pipe(fds))
        std::_Exit(2);
      dup2(fds[1], STDERR_FILENO);
      master = fds[0];
    }
    ErrorLogger& log = ErrorLogger::GetInstance();
    log.SetVerbosity(Verbosity::eSeverity);
    log.SetColorOutput(colorOutput);
    log.Log(ErrorLogger::eInfo, "Foo", "", 0, "text");
    // Standard error is unbuffered: the line may arrive in several pieces.
    std::string line;
    char c = 0;
    while (line.size() < 256 && read(master, &c, 1) == 1) {
      line += c;
      if (c == '\n')
        break;
    }
    // A terminal turns the newline into CR LF.
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
      line.replace(line.size() - 2, 2, "\n");
    std::_Exit(line == expected ? 0 : 1);
  }

}


TEST(ErrorLoggerColor, TagIsColouredOnlyOnATerminalStandardError)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LogToStandardErrorAndCheck(true, true, "\033[1;34m[INFO]\033[0m Foo: text\n"),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(LogToStandardErrorAndCheck(true, false, "[INFO] Foo: text\n"),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(LogToStandardErrorAndCheck(false, true, "[INFO] Foo: text\n"),
              ::testing::ExitedWithCode(0), "");
}
