#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/String.h>
#include <utl/TovraException.h>

#include <string>
#include <vector>

using namespace utl;

TEST(String, SplitsAtEverySeparator) {
  struct Case {
    std::string fText;
    const char* fSeparators;
    std::vector<std::string> fTokens;
  };
  const std::vector<Case> cases = {
      {",a,,b,", ",", {"a", "b"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"a b\tc", " \t", {"a", "b", "c"}},
      {"a;b,c", ",;", {"a", "b", "c"}},
      {"no separator here", ",", {"no separator here"}},
      {"a,b", "", {"a,b"}},
      {"x  y", " ", {"x", "y"}},
      {std::string("a\0b", 3), ",", {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(String::Split(c.fText, c.fSeparators), c.fTokens)
        << '"' << c.fText << "\" at \"" << c.fSeparators << '"';
}

class StringFailure : public LogCaptureTest {};

TEST_F(StringFailure, RefusesNullSeparators) {
  EXPECT_THROW(String::Split("a,b", nullptr), DoesNotComputeException);
  EXPECT_EQ(GetLog(), "Split needs separators, got none\n");
}
