/*
 * Runs LoadConfig on children of one shared XML document, for doubles, unsigned integers and
 * strings. Each test parses the document into a Branch, passes a tag, a variable and a default,
 * and checks what ends up in the variable. Found, empty and missing children come first; the last
 * test holds the input that throws.
 */
#include <gtest/gtest.h>
#include <utl/ConfigUtils.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <string>

#include "ConfigTestLog.h"

using namespace utl;

namespace {

  using LoadConfigTest = ConfigLogTest;

  // The tag "missing" must stay absent here, since the tests use it for a child that does not
  // exist.
  const char* const kSettings =
      "<config>"
      "  <time unit=\"ns\">2.5</time>"
      "  <length unit=\"km\">1.5</length>"
      "  <count unit=\"2.7\">3</count>"
      "  <plainCount>7</plainCount>"
      "  <name>  detector  </name>"
      "  <emptyNumber/>"
      "  <blankNumber>   </blankNumber>"
      "  <emptyName></emptyName>"
      "  <tagged id=\"1\">4</tagged>"
      "  <notANumber>abc</notANumber>"
      "  <badUnit unit=\"furlong\">1</badUnit>"
      "</config>";

  TEST_F(LoadConfigTest, ReadsDoublesScaledByTheirUnitOrTakesTheDefault) {
    const Branch config = Parse(kSettings);
    const struct {
      const char* fTag;
      double fExpected;
    } cases[] = {
        {"time", 2.5 * nanosecond},
        {"length", 1500 * meter},
        {"missing", -1},
        // an element without text is a setting left out
        {"emptyNumber", -1},
        {"blankNumber", -1},
        // only children without attributes besides the unit count
        {"tagged", -1},
    };
    // No case expects the starting 0, so a call that leaves the variable untouched fails.
    for (const auto& c : cases) {
      double value = 0;
      LoadConfig(config, c.fTag, value, -1.);
      EXPECT_DOUBLE_EQ(value, c.fExpected) << c.fTag;
    }
    // Read after the whole table, so the empty, blank and attribute-carrying children have to stay
    // silent too.
    EXPECT_EQ(GetLog(), "") << "a missing child is not worth a log line";
  }

  TEST_F(LoadConfigTest, TruncatesTheUnitOfAnUnsignedInteger) {
    const Branch config = Parse(kSettings);
    const struct {
      const char* fTag;
      unsigned int fExpected;
    } cases[] = {
        {"count", 6},  // 3 times the unit 2.7 truncated to 2
        {"plainCount", 7},
        {"missing", 11},
        {"emptyNumber", 11},
    };
    // Truncating the product instead of the unit would give 8 for "count" (3 * 2.7 = 8.1), not 6.
    for (const auto& c : cases) {
      unsigned int value = 0;
      LoadConfig(config, c.fTag, value, 11);
      EXPECT_EQ(value, c.fExpected) << c.fTag;
    }
  }

  TEST_F(LoadConfigTest, ReadsTrimmedStringsAndLiteralDefaults) {
    const Branch config = Parse(kSettings);
    std::string name;
    LoadConfig(config, "name", name, std::string("none"));
    EXPECT_EQ(name, "detector");
    LoadConfig(config, "missing", name, "literal");
    EXPECT_EQ(name, "literal");
    LoadConfig(config, "emptyName", name, "");
    EXPECT_EQ(name, "");
    // With a non-empty default the result shows which one was taken: the element exists, but the
    // default replaces "old".
    name = "old";
    LoadConfig(config, "emptyName", name, "fallback");
    EXPECT_EQ(name, "fallback");
  }

  TEST_F(LoadConfigTest, FailsLikeTheBranchOnBadTextUnitsAndEmptyParents) {
    const Branch config = Parse(kSettings);
    double value = 0;
    EXPECT_THROW(LoadConfig(config, "notANumber", value, 1.), XMLParseException);
    EXPECT_THROW(LoadConfig(config, "badUnit", value, 1.), XMLParseException);
    const Branch empty = config.GetChild("missing");
    // Drops whatever the two failures above logged, so the last check sees the output of the next
    // call alone.
    ClearLog();
    EXPECT_THROW(LoadConfig(empty, "time", value, 1.), XMLParseException);
    EXPECT_NE(GetLog(), "") << "the failure is logged before it is thrown";
  }

}  // namespace
