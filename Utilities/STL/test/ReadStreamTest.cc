#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/ReadStream.h>
#include <utl/TovraException.h>

#include <sstream>
#include <string>
#include <vector>

using namespace utl;

namespace {

  struct FilterCase {
    std::string fLine;
    std::string fExpected;
  };

  const std::vector<FilterCase> kFilterCases = {
      {"", ""},
      {"   \t ", ""},
      {"# only a comment", ""},
      {"// only a comment", ""},
      {"key =  value   # note", "key = value"},
      {"x // y", "x"},
      {"a/b", "a/b"},
      {"a/", "a/"},
      {"/", "/"},
      {"  \tleading and trailing \t ", "leading and trailing"},
      {"a\r\nb", "a \nb"},
      {"a/*x*/b", "ab"},
      {"a /*x*/ b", "a b"},
      {"/* all */", ""},
      {"a/*x*//*y*/b", "ab"},
      {"a /*/ x */b", "a b"},
      {"a/ b", "a/ b"},
      {"a/#b", "a/#b"},
      {"a/\tb", "a/\tb"},
      {"a/ ", "a/"},
      {"a/ # x", "a/ "},
      {"a  #", "a"},
      {"x#y//z", "x"},
      {std::string("a\0b  c", 6), std::string("a\0b c", 5)},
      {"\xff\xfe \x80", "\xff\xfe \x80"},
  };

  class ReadStreamLogTest : public LogCaptureTest {};

}  // namespace

TEST(ReadStream, FiltersComments) {
  for (const auto& c : kFilterCases)
    EXPECT_EQ(ReadStream::FilterComments(c.fLine), c.fExpected) << '"' << c.fLine << '"';
}

TEST_F(ReadStreamLogTest, RefusesOpenBlockComments) {
  for (const std::string line : {"a /* b", "/*", "/*/", "a */ b /* c"}) {
    ClearLog();
    try {
      ReadStream::FilterComments(line);
      ADD_FAILURE() << "accepted '" << line << "'";
    } catch (const DoesNotComputeException& e) {
      EXPECT_EQ(e.GetMessage(), "Only single line comments supported!");
    }
    EXPECT_EQ(GetLog(), "Only single line comments supported!\n") << line;
  }
}

TEST(ReadStream, ReadsTheLinesThatKeepText) {
  std::istringstream input("# header\n  a = 1 // one\n\n/* gap */\nb\t=\t2");
  ReadStream reader(input);
  EXPECT_TRUE(reader);
  EXPECT_EQ(&reader.GetStream(), &input);

  std::vector<std::string> lines;
  std::string line;
  while (reader.GetLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a = 1", "b = 2"}));
  EXPECT_FALSE(reader);

  reader.Clear();
  EXPECT_TRUE(reader);
  std::istringstream other("c");
  reader.SetStream(other);
  ASSERT_TRUE(reader.GetLine(line));
  EXPECT_EQ(line, "c");
}

TEST_F(ReadStreamLogTest, WithoutAStreamIsFalseAndHasNoStream) {
  ReadStream reader;
  EXPECT_FALSE(reader);
  reader.Clear();
  std::string line;
  EXPECT_THROW(reader.GetLine(line), NonExistentComponentException);
  EXPECT_EQ(GetLog(), "ReadStream has no stream\n");
}
