#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utl/LeapSeconds.h>
#include <utl/TimeStamp.h>
#include <utl/UTCDateTime.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace utl;

// Building the leap-second table switches TZ to "" and its destruction at exit
// restores it. Both ends are only seen in a fresh process, so the TimeZone
// tests re-run this binary with a filter for the child test below and read
// what it prints.

namespace {

  const char* const kChildVariable = "TOVRA_TIME_ZONE_CHILD";

  std::string
  TZState() {
    const char* const tz = std::getenv("TZ");
    return tz ? "'" + std::string(tz) + "'" : std::string("unset");
  }

  // registered before the table exists, so it runs after the table's
  // destructor at exit
  void
  ReportAtExit() {
    std::printf("child: exit TZ=%s\n", TZState().c_str());
    std::fflush(stdout);
  }

  TEST(TimeZoneChild, ConvertsUnderHostZone) {
    if (!std::getenv(kChildVariable))
      GTEST_SKIP() << "runs only as the child process of the TimeZone tests";

    std::printf("child: before TZ=%s\n", TZState().c_str());
    // calendar arithmetic before the table exists, under the host's zone
    std::printf("child: unix %ld\n",
                long(UTCDateTime(2016, 12, 31, 23, 59, 59, 0).GetUnixSecond()));
    std::atexit(ReportAtExit);

    // the first conversion builds the table under the host's zone
    const UTCDateTime leap(2016, 12, 31, 23, 59, 60, 0);
    std::printf("child: during TZ=%s\n", TZState().c_str());
    std::printf("child: gps %lu\n", leap.GetTimeStamp().GetGPSSecond());
    std::printf("child: back %s\n", UTCDateTime(TimeStamp(46828800, 0)).GetInXMLFormat().c_str());
    // mktime under Asia/Pontianak puts this leap second an hour off
    std::printf("child: back %s\n", UTCDateTime(TimeStamp(252028804, 0)).GetInXMLFormat().c_str());
    std::printf("child: gps %lu\n",
                UTCDateTime(1988, 1, 1, 0, 0, 0, 0).GetTimeStamp().GetGPSSecond());
    const time_t midnight = 1483228800;
    tm local;
    localtime_r(&midnight, &local);
    std::printf("child: local hour %d\n", local.tm_hour);
    std::fflush(stdout);
  }

  std::string
  OwnExecutable() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, n) : std::string();
  }

  // the child's lines, prefix removed; envArguments go to env(1)
  std::string
  RunChild(const std::string& envArguments, int& status) {
    const std::string command = "env " + envArguments + " " + kChildVariable + "=1 '" +
                                OwnExecutable() + "' --gtest_filter=TimeZoneChild.* 2>/dev/null";
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe) {
      status = -1;
      return "";
    }
    std::string lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      const std::string line(buffer);
      if (line.rfind("child: ", 0) == 0) lines += line.substr(7);
    }
    status = pclose(pipe);
    return lines;
  }

  TEST(TimeZone, SwitchedToUTCAndRestoredAtExitWhateverTheHostZone) {
    const struct {
      const char* fEnv;
      const char* fState;
    } cases[] = {
        {"-u TZ", "unset"},
        {"TZ=Asia/Pontianak", "'Asia/Pontianak'"},
        {"TZ=Indian/Chagos", "'Indian/Chagos'"},
        {"TZ=America/St_Johns", "'America/St_Johns'"},
        // counts leap seconds in its "UTC": mktime would be off by up to 27 s
        {"TZ=right/UTC", "'right/UTC'"},
        {"TZ=:Pacific/Kiritimati", "':Pacific/Kiritimati'"},
        {"TZ=", "''"},
    };
    for (const auto& c : cases) {
      int status = 0;
      const std::string output = RunChild(c.fEnv, status);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.fEnv << ": child failed";
      const std::string state = c.fState;
      const std::string expected = "before TZ=" + state +
                                   "\n"
                                   "unix 1483228799\n"
                                   "during TZ=''\n"
                                   "gps 1167264017\n"
                                   "back 1981-06-30T23:59:60Z\n"
                                   "back 1987-12-31T23:59:60Z\n"
                                   "gps 252028805\n"
                                   "local hour 0\n"
                                   "exit TZ=" +
                                   state + "\n";
      EXPECT_EQ(output, expected) << c.fEnv;
    }
  }

  TEST(TimeZone, ConversionsIgnoreZoneSetAfterTheTable) {
    LeapSeconds::GetInstance();
    const char* const zones[] = {"Asia/Pontianak", "Indian/Chagos", "right/UTC", ""};
    for (const char* const zone : zones) {
      setenv("TZ", zone, 1);
      tzset();
      EXPECT_EQ(UTCDateTime(2016, 12, 31, 23, 59, 59, 0).GetUnixSecond(), 1483228799) << zone;
      EXPECT_EQ(UTCDateTime(1988, 1, 1, 0, 0, 0, 0).GetTimeStamp().GetGPSSecond(), 252028805UL)
          << zone;
      EXPECT_EQ(UTCDateTime(TimeStamp(252028804, 0)).GetInXMLFormat(), "1987-12-31T23:59:60Z")
          << zone;
    }
    // as the table left it
    setenv("TZ", "", 1);
    tzset();
  }

}  // namespace
