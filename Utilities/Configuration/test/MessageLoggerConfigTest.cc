/*
 * Checks how MessageLoggerConfig carries settings from an XML element to a logger and opens the
 * output file. Built without a logger, the config makes its own; built with one, it holds none and
 * changes the caller's when it is configured or applied. The fixture exposes the private stream
 * and logger, and gives each test an empty directory that is removed afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utl/MessageLogger.h>
#include <utl/MessageLoggerConfig.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ConfigTestLog.h"

using ::testing::HasSubstr;

namespace utl {

  // friend of MessageLoggerConfig: shows its stream and its own logger
  class MessageLoggerConfigTest : public ConfigLogTest {
  protected:
    // Friendship is not inherited, and TEST_F derives a new class from the fixture, so test bodies
    // reach the private members through these helpers.
    static std::ofstream&
    GetOutput(MessageLoggerConfig& c) {
      return c.fOutput;
    }
    // Ownership stays with the config; the result is null when the caller supplied the logger.
    static MessageLogger*
    GetOwnLogger(MessageLoggerConfig& c) {
      return c.fOwnLogger.get();
    }

    void
    SetUp() override {
      ConfigLogTest::SetUp();
      // The running test's name is part of the path, so tests of this fixture do not touch each
      // other's files.
      fDir = std::filesystem::path(::testing::TempDir()) /
             ("MessageLoggerConfigTest." +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
      // Clears what a run that never reached TearDown left behind; a directory that does not exist
      // is no error here.
      std::filesystem::remove_all(fDir);
      std::filesystem::create_directories(fDir);
    }

    // Configs local to a test body are already destroyed at this point, so the directory goes
    // after them.
    void
    TearDown() override {
      std::filesystem::remove_all(fDir);
      ConfigLogTest::TearDown();
    }

    std::string
    File(const std::string& name) const {
      return (fDir / name).string();
    }

    // The name is pasted into the XML unescaped, so it must not contain characters such as & or <.
    static Branch
    OutputConfig(const std::string& fileName) {
      return Parse("<log><outputFilename>" + fileName + "</outputFilename></log>");
    }

    std::filesystem::path fDir;
  };

  namespace {

    TEST_F(MessageLoggerConfigTest, AnEmptyElementGivesTheDefaultsAndADeadStream) {
      MessageLoggerConfig config(Parse("<log/>"));
      const MessageLogger* const logger = GetOwnLogger(config);
      // Stops the test on null, because the lines below dereference the pointer.
      ASSERT_TRUE(logger);
      EXPECT_EQ(logger->GetLevel(), 1u);
      EXPECT_EQ(logger->GetNPrecDigits(), 2u);
      EXPECT_EQ(logger->GetFlushPeriod(), 0u);
      EXPECT_TRUE(GetOutput(config).bad());
      EXPECT_EQ(GetLog(), "") << "no file name is not worth a warning";
    }

    TEST_F(MessageLoggerConfigTest, StartsFromTheDefaultsBeforeConfiguring) {
      MessageLoggerConfig own;
      EXPECT_EQ(own.GetLevel(), 1u);
      EXPECT_EQ(GetOwnLogger(own)->GetLevel(), 1u);

      std::ostringstream os;
      // Level 9 differs from the default 1, which tells an untouched logger from a configured one.
      MessageLogger logger(os, 9);
      MessageLoggerConfig given(logger);
      EXPECT_EQ(given.GetLevel(), 1u);
      EXPECT_EQ(logger.GetLevel(), 9u) << "nothing is applied before Configure";
      // the defaults are what ApplyConfiguration hands on
      given.ApplyConfiguration();
      EXPECT_EQ(logger.GetLevel(), 1u);
      EXPECT_EQ(logger.GetNPrecDigits(), 2u);
      EXPECT_EQ(logger.GetFlushPeriod(), 0u);
    }

    TEST_F(MessageLoggerConfigTest, AppliesTheSettingsToTheCallersLogger) {
      std::ostringstream os;
      MessageLogger logger(os, 0);
      MessageLoggerConfig config(logger, Parse("<log>"
                                               "  <verbosityLevel>4</verbosityLevel>"
                                               "  <nPrecDigits unit=\"2.9\">5</nPrecDigits>"
                                               "  <flushPeriod>100</flushPeriod>"
                                               "</log>"));
      EXPECT_EQ(GetOwnLogger(config), nullptr);
      EXPECT_EQ(logger.GetLevel(), 4u);
      // 5 * 2 = 10; the untruncated unit would give 14.5.
      EXPECT_EQ(logger.GetNPrecDigits(), 10u) << "the unit 2.9 scales by 2";
      EXPECT_EQ(logger.GetFlushPeriod(), 100u);

      // Setting a level changes the config's copy alone, so the logger stays at 4. GetLevel
      // returns a reference, the increment makes it 7 + 1 = 8, and ApplyConfiguration passes that
      // on.
      config.SetLevel(7);
      EXPECT_EQ(logger.GetLevel(), 4u);
      config.GetLevel() += 1;
      config.ApplyConfiguration();
      EXPECT_EQ(logger.GetLevel(), 8u);
    }

    TEST_F(MessageLoggerConfigTest, OwnLoggerWritesIntoATruncatedOutputFile) {
      const std::string name = File("messages.txt");
      // The temporary stream closes at the end of the statement, so the old text is on disk before
      // the config opens the file.
      std::ofstream(name) << "old contents\n";
      MessageLoggerConfig config(OutputConfig(name));
      std::ofstream& out = GetOutput(config);
      ASSERT_TRUE(out.is_open());
      EXPECT_TRUE(out.good());
      EXPECT_EQ(std::filesystem::file_size(name), 0u);
      // The flush is needed because the file is read back while the config still holds it open.
      out << "a message\n" << std::flush;
      std::ifstream in(name);
      std::string line;
      std::getline(in, line);
      EXPECT_EQ(line, "a message");
    }

    TEST_F(MessageLoggerConfigTest, WarnsAboutAnOutputFileThatCannotBeOpened) {
      // Opening an output stream does not create parent directories, so this path cannot be
      // opened.
      const std::string name = File("no/such/dir/messages.txt");
      MessageLoggerConfig config(OutputConfig(name));
      EXPECT_TRUE(GetOutput(config).fail());
      EXPECT_THAT(GetLog(), HasSubstr("\"" + name + "\""));
    }

    TEST_F(MessageLoggerConfigTest, ASecondConfigureClosesTheFirstFile) {
      const std::string first = File("first.txt");
      const std::string second = File("second.txt");
      MessageLoggerConfig config(OutputConfig(first));
      // Deliberately not flushed: the text may still sit in the buffer, and finding it in the file
      // later shows that the second Configure closed the stream properly.
      GetOutput(config) << "to the first\n";

      config.Configure(OutputConfig(second));
      std::ofstream& out = GetOutput(config);
      ASSERT_TRUE(out.is_open());
      EXPECT_TRUE(out.good());
      EXPECT_TRUE(std::filesystem::exists(second));
      out << "to the second\n" << std::flush;
      std::string line;
      std::getline(std::ifstream(first), line);
      EXPECT_EQ(line, "to the first") << "closing flushes the first file";
      std::getline(std::ifstream(second), line);
      EXPECT_EQ(line, "to the second");

      // without a name the open file is closed too, and the stream goes dead
      config.Configure(Parse("<log/>"));
      EXPECT_FALSE(GetOutput(config).is_open());
      EXPECT_TRUE(GetOutput(config).bad());
      EXPECT_EQ(GetLog(), "");
    }

  }  // namespace

}  // namespace utl
