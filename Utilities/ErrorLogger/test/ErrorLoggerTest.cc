/*
 * Checks the exact text the logger writes, along with LogAndThrow and the station id texts built
 * on it. The fixture points the process-wide logger at a string stream of the test, and Take
 * returns and clears what has arrived, so an expectation sees only the output since the previous
 * Take. Logger settings outlive a test, which is why SetUp puts them back before each one. Most
 * checks are tables of cases run through one loop.
 */
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/Strings.h>
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <boost/format.hpp>

#include <sstream>
#include <string>
#include <vector>

using namespace utl;

namespace {

  // Has no closing slash, unlike the prefix the logger cuts off, hence the + 1 where the two
  // lengths are compared.
  const std::string kSourceRoot = TOVRA_SOURCE_DIR;
  const std::string kFile = kSourceRoot + "/Utilities/Bar/Baz.cc";


  // Every test starts from the defaults, writing into its own stream.
  class ErrorLoggerTest : public ::testing::Test {
  protected:
    void
    SetUp() override
    {
      ErrorLogger& log = ErrorLogger::GetInstance();
      log.SetStream(fOut);
      log.SetVerbosity(Verbosity::eFileInfo);
      log.SetMinSeverity(ErrorLogger::eInfo);
      log.SetColorOutput(true);
    }

    void
    TearDown() override
    {
      // The logger keeps only the address of its stream and fOut dies with the test, so the logger
      // is moved to a stream that outlives the fixture.
      static std::ostringstream sink;
      ErrorLogger::GetInstance().SetStream(sink);
    }

    std::string
    Take()
    {
      const std::string text = fOut.str();
      // Without this the next call would return the earlier lines again.
      fOut.str("");
      return text;
    }

    // A plain call deferring to the logger, a terse macro, an explicit
    // eSeverity argument and the G4 error macro, one line each.
    std::vector<std::string>
    LogEachKindOfCall()
    {
      ErrorLogger& log = ErrorLogger::GetInstance();
      std::vector<std::string> lines;
      log.Log(ErrorLogger::eWarning, "F", kFile, 7, "x");
      lines.push_back(Take());
      // The macro takes its function name from __func__, so this line starts with
      // LogEachKindOfCall and not with F.
      INFO_TERSE("x");
      lines.push_back(Take());
      log.Log(ErrorLogger::eWarning, "F", kFile, 7, "x", Verbosity::eSeverity);
      lines.push_back(Take());
      LOGG4CERR("x");
      lines.push_back(Take());
      return lines;
    }

    std::ostringstream fOut;
  };

}


TEST_F(ErrorLoggerTest, LineLayoutAtEveryVerbosity)
{
  // The levels add up: eTerse gives the message, eFunction puts the function before it, eSeverity
  // the tag, and eFileInfo the file and line. eAnnoying adds nothing more.
  const struct {
    Verbosity::EVerbosity fVerbosity;
    const char* fLine;
  } cases[] = {
    { Verbosity::eSilent, "" },
    { Verbosity::eTerse, "text\n" },
    { Verbosity::eFunction, "Foo: text\n" },
    { Verbosity::eSeverity, "[WARN] Foo: text\n" },
    { Verbosity::eFileInfo, "[WARN] Utilities/Bar/Baz.cc:42: Foo: text\n" },
    { Verbosity::eAnnoying, "[WARN] Utilities/Bar/Baz.cc:42: Foo: text\n" },
  };
  ErrorLogger& log = ErrorLogger::GetInstance();
  for (const auto& c : cases) {
    log.SetVerbosity(c.fVerbosity);
    log.Log(ErrorLogger::eWarning, "Foo", kFile, 42, "text");
    EXPECT_EQ(Take(), c.fLine) << "verbosity " << c.fVerbosity;
  }
  // eDefault is -1. A call that defers to the logger gets this value, which is not above eSilent
  // (0), so nothing is written.
  log.SetVerbosity(Verbosity::eDefault);
  log.Log(ErrorLogger::eWarning, "Foo", kFile, 42, "text");
  EXPECT_EQ(Take(), "") << "a logger whose own verbosity is eDefault";
}


TEST_F(ErrorLoggerTest, ExplicitVerbosityOverridesUnlessSilenced)
{
  const std::string terse = "LogEachKindOfCall: x\n";
  // The four texts follow the order of calls in LogEachKindOfCall. Only the first depends on the
  // logger's level, since the others name their own; eSilent is the exception and mutes all four.
  const struct {
    Verbosity::EVerbosity fLogger;
    std::vector<std::string> fLines;
  } cases[] = {
    { Verbosity::eDefault, { "", terse, "[WARN] F: x\n", "[ERROR] G4CErr: x\n" } },
    { Verbosity::eSilent, { "", "", "", "" } },
    { Verbosity::eTerse, { "x\n", terse, "[WARN] F: x\n", "[ERROR] G4CErr: x\n" } },
    { Verbosity::eFileInfo,
      { "[WARN] Utilities/Bar/Baz.cc:7: F: x\n", terse, "[WARN] F: x\n",
        "[ERROR] G4CErr: x\n" } },
  };
  for (const auto& c : cases) {
    ErrorLogger::GetInstance().SetVerbosity(c.fLogger);
    EXPECT_EQ(LogEachKindOfCall(), c.fLines) << "logger verbosity " << c.fLogger;
  }

  // An explicit level can also raise the detail: deferring to eTerse would have given only "text".
  ErrorLogger::GetInstance().SetVerbosity(Verbosity::eTerse);
  ErrorLogger::GetInstance().Log(ErrorLogger::eError, "Foo", kFile, 7, "text",
                                 Verbosity::eFileInfo);
  EXPECT_EQ(Take(), "[ERROR] Utilities/Bar/Baz.cc:7: Foo: text\n");
}


TEST_F(ErrorLoggerTest, TagsOfEverySeverity)
{
  ErrorLogger& log = ErrorLogger::GetInstance();
  // The default minimum is eInfo, so the eDebug row would otherwise log nothing.
  log.SetMinSeverity(ErrorLogger::eDebug);
  log.SetVerbosity(Verbosity::eSeverity);
  const struct {
    ErrorLogger::ESeverityLevel fSeverity;
    const char* fPlain;
    const char* fColored;
  } cases[] = {
    { ErrorLogger::eDebug, "[DEBUG]", "\033[1;35m[DEBUG]\033[0m" },
    { ErrorLogger::eInfo, "[INFO]", "\033[1;34m[INFO]\033[0m" },
    { ErrorLogger::eWarning, "[WARN]", "\033[1;36m[WARN]\033[0m" },
    { ErrorLogger::eError, "[ERROR]", "\033[1;31m[ERROR]\033[0m" },
    { ErrorLogger::eFatal, "[FATAL]", "\033[1;31m[FATAL]\033[0m" },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(log.GetSeverityName(c.fSeverity, false), c.fPlain);
    EXPECT_EQ(log.GetSeverityName(c.fSeverity, true), c.fColored);
    // A stream set by the host is never coloured.
    log.Log(c.fSeverity, "F", kFile, 1, "m");
    EXPECT_EQ(Take(), std::string(c.fPlain) + " F: m\n");
  }
  // The escape sequences count too: 7 characters to switch the colour on, 6 for [INFO] and 4 to
  // reset it make 17.
  EXPECT_EQ(log.GetSeverityName(ErrorLogger::eInfo, true).size(), 17u);
}


TEST_F(ErrorLoggerTest, MinimumSeverityDropsLowerLines)
{
  ErrorLogger& log = ErrorLogger::GetInstance();
  // eDebug (-1) is below the default minimum eInfo (0).
  log.Log(ErrorLogger::eDebug, "F", kFile, 1, "hidden");
  EXPECT_EQ(Take(), "");
  log.SetMinSeverity(ErrorLogger::eDebug);
  log.Log(ErrorLogger::eDebug, "F", kFile, 1, "shown", Verbosity::eSeverity);
  EXPECT_EQ(Take(), "[DEBUG] F: shown\n");
  log.SetMinSeverity(ErrorLogger::eError);
  // A terse macro names its own verbosity, but the severity check comes first: eWarning (1) is
  // below eError (2), so the line is dropped.
  WARNING_TERSE("hidden");
  EXPECT_EQ(Take(), "");
}


// Inside the source tree the root is cut off; an installed header (whatever
// its prefix, shorter or longer than the root, even with a utl/ of its own)
// is shown from its include directory; other names are shown whole.
TEST_F(ErrorLoggerTest, FileNameLosesTheSourceRootOrKeepsTheIncludeDirectory)
{
  ErrorLogger& log = ErrorLogger::GetInstance();
  const unsigned int n = log.GetBaseDirLength();
  ASSERT_EQ(n, kSourceRoot.size() + 1);
  // One name exactly as long as the root with its slash and one longer, neither starting with the
  // root. A cut made by length alone would shorten both.
  const std::string exact(n, 'x');
  const std::string longer = std::string(n, 'y') + "/rest.cc";
  const std::string installed =
      "/tmp/" + std::string(n, 'p') + "/usr/include/utl/FFTDataContainer.h";
  // The root is tried first, so a header under build/include keeps its whole path below the root.
  // Elsewhere the last /utl/ or /tst/ wins: /opt/tst/include/utl/Trace.h gives utl/Trace.h. The
  // root followed by -copy is no match, because the slash belongs to the prefix, and myutl/ is
  // none because a slash must stand directly before utl.
  const struct {
    std::string fFile;
    bool fStrip;
    std::string fShown;
  } cases[] = {
    { kFile, true, "Utilities/Bar/Baz.cc" },
    { kSourceRoot + "/build/include/utl/Trace.h", true, "build/include/utl/Trace.h" },
    { installed, true, "utl/FFTDataContainer.h" },
    { "/i/utl/Trace.h", true, "utl/Trace.h" },
    { "/home/utl/proj/include/utl/Trace.h", true, "utl/Trace.h" },
    { "/opt/tovra/include/tst/Verify.h", true, "tst/Verify.h" },
    { "/opt/tst/include/utl/Trace.h", true, "utl/Trace.h" },
    { kSourceRoot + "-copy/include/utl/Trace.h", true, "utl/Trace.h" },
    { kSourceRoot + "-copy/app.cc", true, kSourceRoot + "-copy/app.cc" },
    { longer, true, longer },
    { "/home/me/myutl/app.cc", true, "/home/me/myutl/app.cc" },
    { exact, true, exact },
    { "short.cc", true, "short.cc" },
    { "utl/Trace.h", true, "utl/Trace.h" },
    { "", true, "" },
    { kFile, false, kFile },
    { installed, false, installed },
  };
  for (const auto& c : cases) {
    log.Log(ErrorLogger::eInfo, "F", c.fFile, 3, "m", Verbosity::eDefault, c.fStrip);
    EXPECT_EQ(Take(), "[INFO] " + c.fShown + ":3: F: m\n") << c.fFile;
  }
}


TEST_F(ErrorLoggerTest, MacrosTakeStringsStreamsAndFormats)
{
  // This level leaves out file and line, so the expected text does not change when the test is
  // edited.
  ErrorLogger::GetInstance().SetVerbosity(Verbosity::eSeverity);
  std::ostringstream msg;
  msg << "value " << 3;
  // A string stream and a boost::format each have their own Log overload, while a literal converts
  // to std::string.
  INFO(msg);
  WARNING(boost::format("%d items") % 4);
  ERROR(std::string("plain"));
  FATAL("literal");
  EXPECT_EQ(Take(), "[INFO] TestBody: value 3\n[WARN] TestBody: 4 items\n"
                    "[ERROR] TestBody: plain\n[FATAL] TestBody: literal\n");

  // The logger now allows file and line, yet the three macros below show neither, since each
  // passes a lower verbosity of its own.
  ErrorLogger::GetInstance().SetVerbosity(Verbosity::eFileInfo);
  INFO_TERSE("short");
  LOGG4COUT("from g4");
  LOGG4CERR("error from g4");
  EXPECT_EQ(Take(), "TestBody: short\n[INFO] G4COut: from g4\n[ERROR] G4CErr: error from g4\n");
  // DEBUGLOG expands to nothing, so its argument is never evaluated and this Take() does not run.
  DEBUGLOG(Take());
}


TEST_F(ErrorLoggerTest, LogAndThrowLogsTheSameTextWithTheCaller)
{
  ErrorLogger::GetInstance().SetVerbosity(Verbosity::eFunction);
  // The function name is a default argument evaluated at the call, so the line names TestBody and
  // not LogAndThrow.
  EXPECT_THROW(LogAndThrow<InvalidConfigurationException>("bad spacing"),
               InvalidConfigurationException);
  EXPECT_EQ(Take(), "TestBody: bad spacing\n");
}


TEST(Strings, StationIdTexts)
{
  // The first row sorts to 1 2 3 5 9 10: a run of three is folded, while the single id and the
  // pair 9 10 are written out. In 3 3 4 the duplicate breaks the run, leaving a single id and a
  // pair.
  const struct {
    std::vector<int> fIds;
    const char* fText;
  } cases[] = {
    { { 5, 1, 2, 3, 9, 10 }, "1..3 5 9 10" },
    { { -2, -1, 0 }, "-2..0" },
    { { -1, 0 }, "-1 0" },
    { { 3, 3, 4 }, "3 3 4" },
    { { 7 }, "7" },
    { {}, "" },
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToStringOfIds(c.fIds), c.fText) << c.fText;

  EXPECT_EQ(StationIdListWithMessageString({ 3, 1, 2, 7 }, "removed"), "stations 1..3 7 removed");
  EXPECT_EQ(StationIdListWithMessageString({ 5 }, "removed"), "station 5 removed");
  EXPECT_EQ(StationIdListWithMessageString({}, "removed"), "");
  // Zero takes no s, but the list texts never show this, as they return early when there are no
  // ids.
  EXPECT_STREQ(Plural(0), "");
  EXPECT_STREQ(Plural(1), "");
  EXPECT_STREQ(Plural(2), "s");
}


TEST_F(ErrorLoggerTest, StationIdListWithMessageLogsOnlyForIds)
{
  ErrorLogger::GetInstance().SetVerbosity(Verbosity::eTerse);
  // No ids must give no line at all: logging the empty text would still write a newline.
  StationIdListWithMessage({}, "removed");
  EXPECT_EQ(Take(), "");
  StationIdListWithMessage({ 4, 5 }, "removed");
  EXPECT_EQ(Take(), "stations 4 5 removed\n");
}
