/*
 * Checks the unit parser's built-in table, its arithmetic, its error reports and its behaviour on
 * repeated texts. Parse returns a value or throws XMLParseException, and the parser keeps the
 * status and formatted error of the latest evaluation, so a test reads them right after the call
 * they belong to. The fixture works on the process-wide parser, whose state carries over between
 * tests, and sends the log to one shared stream that it empties before each test. The last test
 * builds a UnitEvaluator on a table of its own instead.
 */
#include <gtest/gtest.h>
#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>
#include <utl/TovraUnitParser.h>
#include <utl/UnitEvaluator.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace utl;
using namespace std;

namespace {

  // Where the failures of these tests are logged; leaked, because the logger
  // keeps only its address for the rest of the process.
  ostringstream&
  LogSink() {
    // A static stream object would be destroyed at exit while the logger may still hold its
    // address; the object behind this pointer stays valid until the process ends.
    static ostringstream* const sink = new ostringstream;
    return *sink;
  }

  class UnitParserTest : public testing::Test {
  protected:
    void
    SetUp() override {
      // Set anew for each test, because the logger is shared by the whole process and other tests
      // may have pointed it elsewhere.
      ErrorLogger::GetInstance().SetStream(LogSink());
      LogSink().str("");
    }

    // A reference to the shared instance, not a fresh parser: the status left by an earlier test
    // is visible until the next Parse.
    const TovraUnitParser& fParser = TovraUnitParser::GetInstance();
  };

  // Runs the parser and returns the thrown message, or "" when nothing was thrown.
  string
  FailureOf(const TovraUnitParser& parser, const string& text) {
    // The parsed value is dropped. An empty result can stand for success because the messages of
    // real failures begin with "Unit parsing failed".
    try {
      parser.Parse(text);
    } catch (const XMLParseException& e) {
      return e.GetMessage();  // what() would stop at an embedded null
    }
    return "";
  }

}  // namespace

// Values follow from meter, nanosecond and eV being 1. A kilogram is a joule times second squared
// over meter squared, 6.24e18 * (1e9)^2 = 6.24e36. Some literals carry the rounding of double
// products: cm3 is 1.0000000000000002e-06, and 1e-06 would not compare equal.
TEST_F(UnitParserTest, HoldsExactlyTheBuiltInTable) {
  // clang-format off
  const vector<pair<string, double>> expected = {
    { "meter", 1 }, { "m", 1 }, { "m2", 1 }, { "m3", 1 },
    { "centimeter", 0.01 }, { "cm", 0.01 }, { "cm2", 0.0001 }, { "cm3", 1.0000000000000002e-06 },
    { "millimeter", 0.001 }, { "mm", 0.001 }, { "mm2", 1e-06 }, { "mm3", 1e-09 },
    { "nanometer", 1e-09 }, { "nm", 1e-09 },
    { "kilometer", 1000 }, { "km", 1000 }, { "km2", 1e+06 }, { "km3", 1e+09 },
    { "radian", 1 }, { "rad", 1 }, { "milliradian", 0.001 }, { "mrad", 0.001 },
    { "steradian", 1 }, { "sr", 1 }, { "degree", 0.017453292519943295 }, { "deg", 0.017453292519943295 },
    { "hour", 3.6e+12 }, { "minute", 6e+10 }, { "second", 1e+09 }, { "s", 1e+09 },
    { "millisecond", 1e+06 }, { "ms", 1e+06 }, { "microsecond", 1000 }, { "nanosecond", 1 }, { "ns", 1 },
    { "hertz", 1e-09 }, { "Hz", 1e-09 }, { "kilohertz", 1.0000000000000002e-06 },
    { "kHz", 1.0000000000000002e-06 }, { "megahertz", 0.001 }, { "MHz", 0.001 },
    { "kilogram", 6.241509744511525e+36 }, { "kg", 6.241509744511525e+36 },
    { "gram", 6.241509744511525e+33 }, { "g", 6.241509744511525e+33 },
    { "milligram", 6.241509744511525e+30 }, { "mg", 6.241509744511525e+30 },
    { "eV", 1 }, { "keV", 1000 }, { "MeV", 1e+06 }, { "GeV", 1e+09 }, { "TeV", 1e+12 },
    { "PeV", 1e+15 }, { "EeV", 1e+18 }, { "ZeV", 1e+21 }, { "joule", 6.241509744511525e+18 },
    { "watt", 6241509744.511525 }, { "newton", 6.241509744511525e+18 },
    { "lux", 1 }, { "lumen", 1 }, { "candela", 1 }, { "gray", 1e-18 }, { "curie", 37 },
    { "becquerel", 1e-09 }, { "coulomb", 6.241509744511525e+18 }, { "ampere", 6241509744.511525 },
    { "milliampere", 6241509.744511525 }, { "volt", 1 }, { "V", 1 }, { "millivolt", 0.001 },
    { "microvolt", 1e-06 }, { "ohm", 1.602176462e-10 }, { "tesla", 1e+09 }, { "microtesla", 1000 },
    { "kelvin", 1 }, { "pascal", 6.241509744511525e+18 }, { "hPa", 6.241509744511525e+20 },
    { "perCent", 0.01 }, { "permil", 0.001 },
    { "yocto", 1e-24 }, { "zepto", 1e-21 }, { "atto", 1e-18 }, { "femto", 1e-15 }, { "pico", 1e-12 },
    { "nano", 1e-09 }, { "micro", 1e-06 }, { "milli", 0.001 }, { "centi", 0.01 }, { "deci", 0.1 },
    { "deka", 10 }, { "hecto", 100 }, { "kilo", 1000 }, { "mega", 1e+06 }, { "giga", 1e+09 },
    { "tera", 1e+12 }, { "peta", 1e+15 }, { "exa", 1e+18 }, { "zetta", 1e+21 }, { "yotta", 1e+24 }
  };
  // clang-format on
  ASSERT_EQ(expected.size(), 99u);

  const auto& table = fParser.GetUnitTable();
  // Equal sizes together with finding each listed name rule out extra names, provided that no name
  // is listed twice.
  EXPECT_EQ(table.size(), expected.size()) << "the table has names beyond the listed ones";
  for (const auto& [name, value] : expected) {
    const auto it = table.find(name);
    // Has to be fatal, since the next check dereferences the iterator.
    ASSERT_NE(it, table.end()) << "missing name " << name;
    // Exact: the table holds the double products of the unit constants.
    EXPECT_EQ(it->second, value) << "value of " << name;
    // A name on its own must come back unchanged, so the comparison is exact here too.
    EXPECT_EQ(fParser.Parse(name), value) << "evaluating " << name;
  }
}

TEST_F(UnitParserTest, EvaluatesExpressions) {
  struct Case {
    string fText;
    double fValue;
  };
  const double gram = 6.241509744511525e+33;
  // Powers group from the left, so 2^3^2 is (2^3)^2 = 64 and not 512. A sign belongs to the number
  // after it, so -2^2 is (-2)^2 = 4. Powers bind tighter than products, so 2*3^2 is 18, and
  // division runs from the left, so 8/2/2 is 2. One closing semicolon is accepted, with or without
  // a blank before it.
  const Case cases[] = {
      {"m", 1},
      {" m ", 1},
      {"\t m\n", 1},
      {"cm^2", pow(0.01, 2)},
      {"1/ns", 1},
      {"1/s", 1e-09},
      {"km/s", 1e-06},
      {"g/cm3", gram / 1.0000000000000002e-06},
      {"kg*m/s^2", 6.241509744511525e+36 / pow(1e9, 2)},
      {"2*m", 2},
      {"1e3*m", 1000},
      {"1E-3 * m", 1e-3},
      {"1.5*m", 1.5},
      {".5*m", 0.5},
      {"5.*m", 5},
      {"+2*m", 2},
      {"m^-1", 1},
      {"m*-1", -1},
      {"2*3^2", 18},
      {"2^3^2", 64},
      {"(2^3)^2", 64},
      {"2^(3^2)", 512},
      {"-2^2", 4},
      {"8/2/2", 2},
      {"8/2*2", 8},
      {"( ( km ) )", 1000},
      {"milli*volt", 0.001},
      {"m;", 1},
      {"m ;", 1},
      {"3000000000", 3e9},  // beyond int, read as a real
  };
  for (const auto& c : cases) {
    try {
      // Allows a few units in the last place, because quotients and powers may round differently
      // from the expected expression.
      EXPECT_DOUBLE_EQ(fParser.Parse(c.fText), c.fValue) << "text '" << c.fText << "'";
      EXPECT_EQ(fParser.Status(), UnitGrammar::eOk) << "text '" << c.fText << "'";
    } catch (const XMLParseException& e) {
      ADD_FAILURE() << "text '" << c.fText << "' failed:\n" << e.what();
    }
  }
  // Covers the whole loop, as SetUp emptied the stream before the first case.
  EXPECT_TRUE(LogSink().str().empty()) << "success logged:\n" << LogSink().str();
}

TEST_F(UnitParserTest, AcceptsNonFiniteResults) {
  EXPECT_EQ(fParser.Parse("m/0"), numeric_limits<double>::infinity());
  // An exponent beyond the range of double yields infinity, while 400 written-out digits are a
  // parsing error in the failure test below.
  EXPECT_EQ(fParser.Parse("1e400*m"), numeric_limits<double>::infinity());
  // NaN compares unequal even to itself, so it needs isnan.
  EXPECT_TRUE(std::isnan(fParser.Parse("0/0")));
  EXPECT_EQ(fParser.Status(), UnitGrammar::eOk);
}

// fPosition counts from 0 while the message counts from 1. Lookup failures are reported at 0
// wherever the unknown name stands, as "m*foo" shows, and so is text after a semicolon.
TEST_F(UnitParserTest, ReportsFailuresWithStatusAndPosition) {
  struct Case {
    string fName;
    string fText;
    UnitGrammar::EErrors fStatus;
    unsigned int fPosition;
  };
  // Position 100 is the 101st opening bracket, the first one beyond the nesting depth that is
  // accepted.
  const string deepBrackets = string(3000, '(') + "m" + string(3000, ')');
  string longUnfinished;
  // 2000 repetitions give 4000 characters, so the dangling operator that is reported sits at index
  // 3999.
  for (int i = 0; i < 2000; ++i) longUnfinished += "m*";
  // A bad symbol takes precedence over an unknown name: "foo-m" fails at the minus, index 3. "m2x"
  // is read as one name, not as m2 followed by x. The explicit length 3 keeps the embedded null in
  // the text, where construction from the literal alone would stop after the first m.
  const Case cases[] = {
      {"plural", "meters", UnitGrammar::eLookup, 0},
      {"letter case", "Km", UnitGrammar::eLookup, 0},
      {"prefix joined to a unit", "mV", UnitGrammar::eLookup, 0},
      {"unknown name after a complete text", "m*foo", UnitGrammar::eLookup, 0},
      {"name with digits is one token", "m2x", UnitGrammar::eLookup, 0},
      {"plus", "m+cm", UnitGrammar::eBadSymbol, 1},
      {"leading minus", "-m", UnitGrammar::eBadSymbol, 0},
      {"unknown name before a bad symbol", "foo-m", UnitGrammar::eBadSymbol, 3},
      {"open bracket", "(m", UnitGrammar::eBracket, 0},
      {"close bracket", "m)", UnitGrammar::eBracket, 1},
      {"text after the semicolon", "m;x", UnitGrammar::eBracket, 0},
      {"blank after the semicolon", "m; ", UnitGrammar::eBracket, 0},
      {"two semicolons", "m;;", UnitGrammar::eBracket, 0},
      {"blank between number and name", "2 m", UnitGrammar::eParsing, 2},
      {"dangling operator", "m*", UnitGrammar::eParsing, 1},
      {"empty", "", UnitGrammar::eParsing, 0},
      {"blanks only", " \t ", UnitGrammar::eParsing, 3},
      {"exponent without digits", "1e*m", UnitGrammar::eParsing, 1},
      {"lone dot", ".", UnitGrammar::eParsing, 0},
      {"number too long for a double", string(400, '9'), UnitGrammar::eParsing, 0},
      {"non-ASCII name", "\xc2\xb5m", UnitGrammar::eParsing, 0},
      {"non-ASCII after a name", "m\xff", UnitGrammar::eParsing, 1},
      {"embedded null", string("m\0m", 3), UnitGrammar::eParsing, 1},
      {"brackets nested thousands deep", deepBrackets, UnitGrammar::eBracket, 100},
      {"thousands of characters, unfinished", longUnfinished, UnitGrammar::eParsing,
       unsigned(longUnfinished.size() - 1)},
  };
  for (const auto& c : cases) {
    const string thrown = FailureOf(fParser, c.fText);
    ASSERT_FALSE(thrown.empty()) << c.fName << ": nothing thrown";
    EXPECT_EQ(fParser.Status(), c.fStatus) << c.fName;
    // The thrown message and the one rebuilt from the stored state must agree, so a caller may use
    // either.
    EXPECT_EQ(thrown, fParser.GetFormattedError()) << c.fName;
    // Position 1 gives one blank, then "^ failed at the 2. position".
    const string caret =
        string(c.fPosition, ' ') + "^ failed at the " + to_string(c.fPosition + 1) + ". position\n";
    // min keeps the start at 0 when the message is shorter than the caret line; the unsigned
    // difference would wrap and substr would throw.
    EXPECT_EQ(thrown.substr(thrown.size() - min(thrown.size(), caret.size())), caret) << c.fName;
  }
}

TEST_F(UnitParserTest, StaysUsableOnLongWellFormedTexts) {
  string product = "m";
  // 3001 factors of value 1 multiply to 1, so the check is about length and not about the value.
  for (int i = 0; i < 3000; ++i) product += " * m";
  EXPECT_EQ(fParser.Parse(product), 1);
  // 100 brackets is the deepest nesting that passes; the failure test above shows the 101st being
  // refused.
  const string nested = string(100, '(') + "km" + string(100, ')');
  EXPECT_EQ(fParser.Parse(nested), 1000);
}

TEST_F(UnitParserTest, MessageShowsStatusTextExpressionAndCaret) {
  struct Case {
    string fText;
    string fMessage;
  };
  // A message has three lines: the status, the text as given, and a caret under the failing
  // character. For "m+cm" the plus at index 1 puts one blank before the caret.
  const Case cases[] = {
      {"m+cm",
       "Unit parsing failed: Invalid symbol in the expression. (e.g.: + or -)\nm+cm\n ^ failed at "
       "the 2. position\n"},
      {"meters",
       "Unit parsing failed: Unknown unit in the expression.\nmeters\n^ failed at the 1. "
       "position\n"},
      {"m)",
       "Unit parsing failed: Not a well-formed expression. (e.g.: brackets)\nm)\n ^ failed at the "
       "2. position\n"},
      {"2 m",
       "Unit parsing failed: Boost spirit parsing error.\n2 m\n  ^ failed at the 3. position\n"},
  };
  for (const auto& c : cases) {
    // Emptied per case so that the copy taken below holds the first failure alone.
    LogSink().str("");
    EXPECT_EQ(FailureOf(fParser, c.fText), c.fMessage) << c.fText;
    const string log = LogSink().str();
    // The logger puts the name of the reporting function in front, so the line starts with
    // "Evaluate: ".
    EXPECT_NE(log.find("Evaluate: " + c.fMessage), string::npos) << c.fText << " logged as:\n"
                                                                 << log;
    // Logged once per failure, also when the same text fails again.
    EXPECT_EQ(FailureOf(fParser, c.fText), c.fMessage) << c.fText;
    // Searching from the length of the first log skips the earlier copy and finds the second one.
    EXPECT_NE(LogSink().str().find(c.fMessage, log.size()), string::npos)
        << c.fText << ": second failure not logged";
  }
}

TEST_F(UnitParserTest, NextEvaluationReplacesTheFailure) {
  // The returned message is ignored; the call is there to leave a failed status behind.
  FailureOf(fParser, "m+");
  EXPECT_EQ(fParser.Status(), UnitGrammar::eBadSymbol);
  EXPECT_EQ(fParser.Parse("cm"), 0.01);
  EXPECT_EQ(fParser.Status(), UnitGrammar::eOk);
  // A lookup failure must not stick to the next text.
  FailureOf(fParser, "foo");
  // Returning a value without throwing already shows that the lookup failure is gone.
  EXPECT_EQ(fParser.Parse("mm"), 0.001);
}

TEST_F(UnitParserTest, RepeatedTextsKeepTheirValues) {
  // More distinct texts than the evaluator remembers, in rotation, so that
  // remembered and evicted ones are both read back.
  const vector<pair<string, double>> texts = {
      {"m", 1},     {"cm", 0.01},  {"km", 1000},
      {"ns", 1},    {"s", 1e9},    {"1/s", 1e-9},
      {"Hz", 1e-9}, {"MHz", 1e-3}, {"deg", 0.017453292519943295},
      {"2*m", 2},   {"m^2", 1},    {"km^2", 1e6},
      {"mm", 1e-3}, {"V", 1},      {"eV", 1},
      {"GeV", 1e9},
  };
  // The first round meets the texts in order, and the later two ask for them again after the other
  // fifteen have been evaluated.
  for (int round = 0; round < 3; ++round) {
    for (const auto& [text, value] : texts) {
      EXPECT_DOUBLE_EQ(fParser.Parse(text), value) << text << " in round " << round;
      EXPECT_EQ(fParser.Status(), UnitGrammar::eOk) << text << " in round " << round;
    }
  }
  // A remembered text right after a failure reports success again.
  fParser.Parse("GeV");
  // Puts a bad symbol between two evaluations of the same text, so the stored status is a failure
  // when the remembered value is asked for.
  FailureOf(fParser, "GeV+");
  EXPECT_EQ(fParser.Parse("GeV"), 1e9);
  // Returning a remembered value must reset the status as well, or the error of "GeV+" would still
  // be reported.
  EXPECT_EQ(fParser.Status(), UnitGrammar::eOk);
}

// Runs without the fixture, so it has to direct the logger to the shared stream itself.
TEST(UnitEvaluatorTest, UsesItsOwnTable) {
  const UnitEvaluator::SymbolTable table = {{"furlong", 201.168}, {"fortnight", 1.2096e15}};
  const UnitEvaluator evaluator(table);
  ErrorLogger::GetInstance().SetStream(LogSink());
  // The evaluator refers to the caller's table and does not copy it, so the table must outlive it;
  // here it is declared first and therefore destroyed last.
  EXPECT_EQ(&evaluator.GetSymbolTable(), &table);
  EXPECT_EQ(evaluator.GetStatus(), UnitGrammar::eOk);
  // Before the first evaluation the status is eOk, yet the formatted error is already a complete
  // message, with an empty text and the caret at the first position.
  EXPECT_EQ(evaluator.GetError(),
            "Unit parsing failed: Unknown error.\n\n^ failed at the 1. position\n");

  EXPECT_DOUBLE_EQ(evaluator.Evaluate("furlong/fortnight"), 201.168 / 1.2096e15);
  // "m" is in the built-in table but not in this one, so there is no fallback to the built-in
  // names.
  EXPECT_THROW(evaluator.Evaluate("m"), XMLParseException);
  EXPECT_EQ(evaluator.GetStatus(), UnitGrammar::eLookup);
}
