/*
 * Checks Branch as the user of a parsed document sees it: moving between elements, choosing
 * children, turning element text and unit attributes into values, and the exact wording of
 * failures. Short XML texts go through Parse, and the values read from them are compared with
 * fixed or computed ones. Failures go through ParseFailure, which ties the exception to the log
 * and clears the log first, so that what is found there belongs to one use. Parse keeps no Reader,
 * so the tests also depend on a Branch that outlives the Reader it came from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utl/Branch.h>
#include <utl/Reader.h>
#include <utl/TabulatedFunction.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>
#include <utl/UTCDateTime.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "ReaderTestLog.h"

using namespace utl;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

  class BranchTest : public ReaderLogTest {
  protected:
    // The Reader is a temporary and is gone when this returns, so the Branch has to keep its
    // document usable without it.
    static Branch
    Parse(const std::string& text) {
      return Reader(ReaderStringInput(text), Reader::eNONE).GetTopBranch();
    }

    // the XMLParseException message of using the branch; the log must hold
    // exactly the same text as its last line
    template <class Use>
    static std::string
    ParseFailure(const Use& use) {
      // Lines from earlier calls must go, because some callers compare the whole log after this
      // returns.
      ClearLog();
      try {
        use();
      } catch (const XMLParseException& e) {
        const std::string log = GetLog();
        // The log must hold at least the message and its newline. The tail of that length is
        // compared, so other lines may stand before it.
        EXPECT_GE(log.size(), e.GetMessage().size() + 1);
        EXPECT_EQ(log.substr(log.size() - e.GetMessage().size() - 1), e.GetMessage() + "\n");
        return e.GetMessage();
      } catch (const std::exception& e) {
        // An exception of another type is recorded as a test failure, and the empty text returned
        // then fails the caller's comparison as well.
        ADD_FAILURE() << "unexpected exception: " << e.what();
        return std::string();
      }
      ADD_FAILURE() << "no XMLParseException";
      return std::string();
    }
  };

  // Blanks, a comment and a processing instruction stand between the elements. In the DOM these
  // are nodes of their own, which navigation has to step over.
  const char* const kNavigation =
      "<top>"
      "  <!-- a comment -->"
      "  <first>1</first>"
      "  <?pi skipped?>"
      "  <second id=\"2\" unit=\"m\">2</second>"
      "  <leaf/>"
      "</top>";

}  // namespace

TEST_F(BranchTest, NavigatesOverElementsOnly) {
  const Branch top = Parse(kNavigation);
  const Branch first = top.GetFirstChild();
  EXPECT_EQ(first.GetName(), "first");
  const Branch second = first.GetNextSibling();
  EXPECT_EQ(second.GetName(), "second");
  EXPECT_EQ(second.GetPreviousSibling(), first);
  EXPECT_EQ(second.GetParent(), top);
  // Above the top element there is just the document node, which is no element, so the parent
  // comes out as an empty branch.
  EXPECT_FALSE(top.GetParent());

  Branch walker = first;
  EXPECT_EQ((++walker).GetName(), "second");
  EXPECT_EQ((++walker).GetName(), "leaf");
  EXPECT_EQ((--walker).GetName(), "second");
  // From second the inner step reaches leaf and the outer one runs past the last element, which
  // gives an empty branch instead of an exception.
  EXPECT_FALSE(++(++walker));
}

// A search that finds nothing returns an empty branch that carries the reason, and the reason
// comes out when the branch is used. Six origins of an empty branch are crossed with ten uses.
TEST_F(BranchTest, EmptyBranchThrowsItsReasonAtFirstUse) {
  const Branch top = Parse(kNavigation);
  const Branch leaf = top.GetChild("leaf");
  struct Case {
    const char* fName;
    Branch fBranch;
    std::string fWarning;
  };
  // The reasons are matched character by character, including the full stop that the first-child
  // text alone has. A failed GetSibling speaks of a child of 'top', because siblings are looked
  // for among the children of the parent.
  const Case cases[] = {
      {"default", Branch(), ""},
      {"first child", leaf.GetFirstChild(), "First child in branch 'leaf' not found."},
      {"next sibling", leaf.GetNextSibling(), "Next sibling of branch 'leaf' not found"},
      {"previous sibling", top.GetFirstChild().GetPreviousSibling(),
       "Previous sibling of branch 'first' not found"},
      {"child", top.GetChild("none"), "Child 'none' in branch 'top' not found"},
      {"sibling", leaf.GetSibling("none"), "Child 'none' in branch 'top' not found"},
  };
  // The results are thrown away. What counts is that even a plain question such as GetParent or
  // GetAttributes throws on an empty branch.
  const std::vector<std::pair<const char*, std::function<void(const Branch&)>>> uses = {
      {"GetName", [](const Branch& b) { b.GetName(); }},
      {"GetChild", [](const Branch& b) { b.GetChild("x"); }},
      {"GetFirstChild", [](const Branch& b) { b.GetFirstChild(); }},
      {"GetParent", [](const Branch& b) { b.GetParent(); }},
      {"GetSibling", [](const Branch& b) { b.GetSibling("x"); }},
      {"GetAttributes", [](const Branch& b) { b.GetAttributes(); }},
      {"String", [](const Branch& b) { b.String(); }},
      {"GetDataString", [](const Branch& b) { b.GetDataString(); }},
      {"GetData(double)",
       [](const Branch& b) {
         double d;
         b.GetData(d);
       }},
      {"Get<vector<double>>", [](const Branch& b) { b.Get<std::vector<double>>(); }},
  };
  for (const auto& c : cases) {
    // Testing a branch for truth is no use of it: it answers false and does not throw.
    EXPECT_FALSE(c.fBranch) << c.fName;
    for (const auto& [useName, use] : uses) {
      const std::string message = ParseFailure([&] { use(c.fBranch); });
      EXPECT_EQ(message, "Operating on null-Branch. " + c.fWarning) << c.fName << ", " << useName;
      // The reason is logged on a line of its own before the message. For Branch() the reason is
      // empty, so the log starts with a blank line.
      EXPECT_EQ(GetLog(), c.fWarning + "\n" + message + "\n") << c.fName << ", " << useName;
    }
  }

  // Assigning an empty branch over another empty one keeps the first reason.
  Branch kept = top.GetChild("none");
  kept = leaf.GetNextSibling();
  EXPECT_EQ(ParseFailure([&] { kept.GetName(); }),
            "Operating on null-Branch. Child 'none' in branch 'top' not found");

  // Cloning an empty branch is no use of it.
  ClearLog();
  EXPECT_FALSE(Branch().Clone());
  EXPECT_EQ(GetLog(), "");
}

// An element matches when its attributes, leaving out unit and UNIT, are exactly those asked for.
// An extra one rules it out too, which is why e with its Unit attribute is not found by name
// alone.
TEST_F(BranchTest, ChildIsChosenByNameAndAttributesApartFromUnit) {
  const Branch top = Parse(
      "<top>"
      "  <c>plain</c>"
      "  <c id=\"1\" unit=\"m\">one</c>"
      "  <c id=\"1\" type=\"tank\">tank</c>"
      "  <c flag=\"\">flag</c>"
      "  <d UNIT=\"m\">upper</d>"
      "  <e Unit=\"m\">mixed</e>"
      "</top>");
  struct Case {
    const char* fName;
    Branch fFound;
    const char* fText;  // nullptr: not found
  };
  // The text "id=7 type=tank id=1" ends up as type=tank and id=1, which is the tank element. A
  // word without "=" stands for an attribute with an empty value. The second argument of
  // GetSibling is the bare id, "1" and not "id=1".
  const Case cases[] = {
      {"name alone", top.GetChild("c"), "plain"},
      {"map with id", top.GetChild("c", AttributeMap{{"id", "1"}}), "one"},
      {"map with id and another unit", top.GetChild("c", AttributeMap{{"id", "1"}, {"unit", "mm"}}),
       "one"},
      {"text with id", top.GetChild("c", "id=1"), "one"},
      {"text, blanks around", top.GetChild("c", "  type=tank   id=1 "), "tank"},
      {"later item wins", top.GetChild("c", "id=7 type=tank id=1"), "tank"},
      {"lone flag", top.GetChild("c", "flag"), "flag"},
      {"empty attribute text", top.GetChild("c", ""), "plain"},
      {"UNIT is ignored", top.GetChild("d"), "upper"},
      {"other letter case is an attribute", top.GetChild("e"), nullptr},
      {"attribute the element lacks", top.GetChild("c", "id=2"), nullptr},
      {"name is case sensitive", top.GetChild("C"), nullptr},
      {"sibling with id", top.GetChild("c").GetSibling("c", "1"), "one"},
      {"itself as sibling", top.GetChild("d").GetSibling("d"), "upper"},
  };
  for (const auto& c : cases) {
    if (!c.fText) {
      EXPECT_FALSE(c.fFound) << c.fName;
      continue;
    }
    // This has to end the test on failure, since reading the text of an empty branch throws.
    ASSERT_TRUE(c.fFound) << c.fName;
    EXPECT_EQ(c.fFound.GetDataString(), c.fText) << c.fName;
  }
  // the document node above the top element has the top element as child
  EXPECT_EQ(top.GetSibling("top"), top);

  // The unit plays no part in the choice but is still listed among the attributes.
  const AttributeMap attributes = top.GetChild("c", "id=1").GetAttributes();
  EXPECT_EQ(attributes, (AttributeMap{{"id", "1"}, {"unit", "m"}}));
}

TEST_F(BranchTest, DataStringIsTheElementsOwnTextTrimmed) {
  struct Case {
    const char* fXML;
    const char* fText;
  };
  // The pieces of text directly inside the element are joined first and trimmed once at the ends:
  // " one " and " two " give "one  two" with both inner blanks, while the text of b is left out.
  // CDATA is trimmed like plain text.
  const Case cases[] = {
      {"<a>  3.5 \t\n</a>", "3.5"},
      {"<a> \n\t </a>", ""},
      {"<a/>", ""},
      {"<a> one <b>inner</b> two </a>", "one  two"},
      {"<a>1<!-- comment -->2</a>", "12"},
      {"<a>x &lt; y</a>", "x < y"},
      {"<a><![CDATA[ x < y && z ]]></a>", "x < y && z"},
      {"<a>a<![CDATA[<b>]]>c</a>", "a<b>c"},
      {"<a>inner  blanks\tstay</a>", "inner  blanks\tstay"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.fXML).GetDataString(), c.fText) << c.fXML;
}

TEST_F(BranchTest, NumbersAreScaledByTheirUnit) {
  struct Case {
    const char* fXML;
    double fDouble;
  };
  // The spellings unit, UNIT and Unit all scale the value here, although GetChild treats Unit as
  // an ordinary attribute. An empty unit counts as 1.
  const Case doubles[] = {
      {"<a unit=\"km\"> 3.5 </a>", 3500},
      {"<a unit=\"\">3.5</a>", 3.5},
      {"<a>3.5</a>", 3.5},
      {"<a UNIT=\"km\">3.5</a>", 3500},
      {"<a Unit=\"km\">3.5</a>", 3500},
      {"<a unit=\"g/cm2\">2</a>", 2 * gram / (centimeter * centimeter)},
      {"<a>-1e3</a>", -1000},
  };
  for (const auto& c : doubles) {
    EXPECT_DOUBLE_EQ(Parse(c.fXML).Get<double>(), c.fDouble) << c.fXML;
    double d = 0;
    Parse(c.fXML).GetData(d);
    EXPECT_DOUBLE_EQ(d, c.fDouble) << c.fXML;
  }

  struct IntCase {
    const char* fXML;
    int fInt;
  };
  // the unit is truncated to an integer before the multiplication
  const IntCase ints[] = {
      {"<a unit=\"cm\">7</a>", 0},
      {"<a unit=\"km\">7</a>", 7000},
      {"<a unit=\"m\">-7</a>", -7},
  };
  for (const auto& c : ints) {
    // Starting at -1 shows that the 0 expected for cm was really written: the unit 0.01 is
    // truncated to 0, and 7 times 0 is 0.
    int i = -1;
    Parse(c.fXML).GetData(i);
    EXPECT_EQ(i, c.fInt) << c.fXML;
  }
  unsigned int u = 0;
  // In internal units kHz is 1e-6 and would be truncated to 0. The factor 1e9 lifts the unit to
  // 1000, so 3 becomes 3000.
  Parse("<a unit=\"kHz*1e9\">3</a>").GetData(u);
  EXPECT_EQ(u, 3000u);
  // A minus sign is accepted before zero, while "-5" is refused for an unsigned value in
  // TextThatIsNoValueIsAnError.
  Parse("<a>-0</a>").GetData(u);
  EXPECT_EQ(u, 0u);
}

TEST_F(BranchTest, DoublesAreReadAsStreamExtractionReadsThem) {
  // The element text is read as a stream would read it; where the stream
  // fails, or leaves text after the number, the branch throws.
  const char* const texts[] = {
      "1",    "-2.5",   "+5",    ".5",    "5.",   "-.5",   "00012", "-0",  "1E5", "1e+5",
      "1.e5", "1e-400", "1e5e3", "1.5.3", "0x10", "2 abc", "1e",    "1e+", "1ex", ".",
      "-",    "+",      "+-5",   "e5",    "inf",  "nan",   "1e400", "abc", "1,5",
  };
  // The expected results are worked out by the standard library at run time, so nothing is fixed
  // here for borderline texts such as 1e-400. The unit m is 1, which lets the values be compared
  // unscaled.
  for (const std::string text : texts) {
    std::istringstream is(text);
    double expected = 0;
    const bool readable = bool(is >> expected);
    // A look at the next character tells a full read from a partial one: "2 abc" is readable but
    // leaves " abc", so the branch must report text after the value, not an unreadable one.
    const bool whole = readable && is.peek() == std::char_traits<char>::eof();
    const Branch b = Parse("<n unit=\"m\">" + text + "</n>");
    if (whole)
      EXPECT_EQ(b.Get<double>(), expected) << text;
    else
      EXPECT_THAT(ParseFailure([&] { b.Get<double>(); }),
                  HasSubstr(readable ? "text after the value of type double"
                                     : "could not read a value of type double"))
          << text;

    // a list is read item by item to the end of the text
    std::istringstream listStream(text);
    std::vector<double> expectedList;
    int badItem = 0;
    // Items are counted from 1 and the loop stops at the first bad one. "1,5" gives 1 and then
    // fails at ",5", so item 2 is reported. "1.5.3" is refused as a single double but is a good
    // list of 1.5 and 0.3.
    for (int item = 1; !listStream.eof() && !badItem; ++item) {
      double value;
      if (listStream >> value)
        expectedList.push_back(value);
      else
        badItem = item;
    }
    if (!badItem)
      EXPECT_EQ(b.Get<std::vector<double>>(), expectedList) << text;
    else
      EXPECT_THAT(ParseFailure([&] { b.Get<std::vector<double>>(); }),
                  HasSubstr("item " + std::to_string(badItem) + " of"))
          << text;
  }
}

// Words are accepted in lower case only: "True" is refused in the next test, as are "yes" and the
// number 2.
TEST_F(BranchTest, BoolsAreNumbersOrWords) {
  const std::pair<const char*, bool> cases[] = {
      {"<a>1</a>", true},
      {"<a>0</a>", false},
      {"<a>true</a>", true},
      {"<a>false</a>", false},
  };
  for (const auto& [xml, value] : cases) EXPECT_EQ(Parse(xml).Get<bool>(), value) << xml;
}

TEST_F(BranchTest, TextThatIsNoValueIsAnError) {
  struct Case {
    const char* fName;
    std::function<void(const Branch&)> fRead;
    const char* fXML;
    const char* fInMessage;
  };
  // An hour is 3600 seconds of 1e9 each, 3.6e12, so the unit alone is already beyond int. The unit
  // 1e9 does fit, but 3 times it is 3e9, above 2147483647, so the product is refused instead. In
  // "1,2" the number ends at the comma, which makes the comma the start of a bad item 2.
  const Case cases[] = {
      {"empty double", [](const Branch& b) { b.Get<double>(); }, "<n/>", "type double from \"\""},
      {"word as double", [](const Branch& b) { b.Get<double>(); }, "<n unit=\"m\">abc</n>",
       "type double from \"abc\""},
      {"word as int", [](const Branch& b) { b.Get<int>(); }, "<n>abc</n>", "type int"},
      {"int too large", [](const Branch& b) { b.Get<int>(); }, "<n>99999999999</n>", "type int"},
      {"double too large", [](const Branch& b) { b.Get<double>(); }, "<n>1e999</n>", "type double"},
      {"negative unsigned", [](const Branch& b) { b.Get<unsigned int>(); }, "<n>-5</n>",
       "type unsigned int from \"-5\""},
      {"empty unsigned", [](const Branch& b) { b.Get<unsigned int>(); }, "<n> </n>",
       "type unsigned int"},
      {"bool 2", [](const Branch& b) { b.Get<bool>(); }, "<n>2</n>", "type bool"},
      {"bool yes", [](const Branch& b) { b.Get<bool>(); }, "<n>yes</n>", "type bool"},
      {"bool True", [](const Branch& b) { b.Get<bool>(); }, "<n>True</n>", "type bool"},
      {"bad item in vector", [](const Branch& b) { b.Get<std::vector<double>>(); },
       "<n>1 2 abc 4</n>", "item 3 of \"1 2 abc 4\""},
      {"bad item in list",
       [](const Branch& b) {
         std::list<double> l;
         b.GetData(l);
       },
       "<n>1,2</n>", "item 2 of \"1,2\""},
      {"bad item in bools",
       [](const Branch& b) {
         std::vector<bool> v;
         b.GetData(v);
       },
       "<n>1 true 2</n>", "item 3"},
      {"int unit too large", [](const Branch& b) { b.Get<int>(); }, "<n unit=\"hour\">1</n>",
       "the unit 3.6e+12 is out of the range of int"},
      {"int product too large", [](const Branch& b) { b.Get<int>(); }, "<n unit=\"1e9\">3</n>",
       "3 times the unit 1e+09 is out of the range of int"},
      {"negative unsigned unit", [](const Branch& b) { b.Get<unsigned int>(); },
       "<n unit=\"-1\">3</n>", "the unit -1 is out of the range of unsigned int"},
      {"infinite int unit", [](const Branch& b) { b.Get<int>(); }, "<n unit=\"m/0\">3</n>",
       "the unit inf is out of the range of int"},
      {"time stamp with rest",
       [](const Branch& b) {
         TimeStamp t;
         b.GetData(t);
       },
       "<n>2004-03-07T05:06:07Zx</n>", "\"2004-03-07T05:06:07Zx\" is not a UTC date-time"},
      {"unknown unit", [](const Branch& b) { b.Get<double>(); }, "<n unit=\"meters\">1</n>",
       "Unit parsing failed: Unknown unit in the expression."},
  };
  for (const auto& c : cases) {
    // Parsing has to succeed for each row, outside ParseFailure. A bad text or an unknown unit is
    // noticed when the value is read.
    const Branch b = Parse(c.fXML);
    const std::string message = ParseFailure([&] { c.fRead(b); });
    EXPECT_THAT(message, HasSubstr(c.fInMessage)) << c.fName;
    // No file name stands between the branch name and the colon, because the text comes from
    // memory.
    EXPECT_THAT(message, StartsWith("Branch 'n': ")) << c.fName;
  }
}

TEST_F(BranchTest, TextAfterASingleNumberOrBoolIsRefused) {
  // nullptr: refused with text after the value
  struct Case {
    const char* fText;
    const char* fValue;
  };
  // The texts are read with the unit km and fValue is the printed number after that factor is
  // divided out again: "-2.5e3" is read as -2500000 and printed as -2500. Blanks around a value do
  // not count as text after it.
  const std::pair<const char*, std::vector<Case>> types[] = {
      {"double",
       {{"30", "30"},
        {" 30 \n\t", "30"},
        {"-2.5e3", "-2500"},
        {"30 MHz", nullptr},
        {"80abc", nullptr},
        {"30 80", nullptr},
        {"30;", nullptr},
        {"1e5e3", nullptr},
        {"0x10", nullptr},
        {"1.5.3", nullptr}}},
      {"int",
       {{"42", "42"},
        {"-7 ", "-7"},
        {"+5", "5"},
        {"42 rest", nullptr},
        {"30.5", nullptr},
        {"1e3", nullptr},
        {"3 4", nullptr}}},
      {"unsigned int",
       {{"3", "3"}, {"-0", "0"}, {"\t7\n", "7"}, {"3 m", nullptr}, {"3u", nullptr}}},
      {"bool",
       {{"1", "1"},
        {"0 ", "0"},
        {"true", "1"},
        {" false\n", "0"},
        {"1 rest", nullptr},
        {"true false", nullptr},
        {"1.0", nullptr},
        {"0 1", nullptr}}},
  };
  for (const auto& [type, cases] : types)
    for (const auto& c : cases) {
      const Branch b = Parse(std::string("<n unit=\"km\">") + c.fText + "</n>");
      const auto read = [&]() -> std::string {
        const std::string t = type;
        std::ostringstream os;
        // The divisors undo the km factor. A bool is printed as it is, since the unit attribute
        // has no effect on it.
        if (t == "double")
          os << b.Get<double>() / kilometer;
        else if (t == "int")
          os << b.Get<int>() / 1000;
        else if (t == "unsigned int")
          os << b.Get<unsigned int>() / 1000;
        else
          os << b.Get<bool>();
        return os.str();
      };
      const std::string what = std::string(type) + " from \"" + c.fText + "\"";
      if (c.fValue) {
        EXPECT_EQ(read(), c.fValue) << what;
        continue;
      }
      // The message quotes the text as GetDataString gives it, without the blanks at its ends.
      const std::string trimmed = b.GetDataString();
      std::string expected = std::string("Branch 'n': text after the value of type ") + type +
                             " in \"" + trimmed + "\"";
      // A bool takes no unit, so its message goes without the hint.
      if (std::string(type) != "bool") expected += " (a unit belongs in the unit attribute)";
      EXPECT_EQ(ParseFailure(read), expected) << what;
    }

  // lists read as before
  EXPECT_THAT(Parse("<n unit=\"MHz\">30 80</n>").Get<std::vector<double>>(),
              ElementsAre(30 * megahertz, 80 * megahertz));
}

TEST_F(BranchTest, FailedReadsNameTheElementAndTheFile) {
  const std::string xml =
      "<config>"
      "<lowerCutoff unit=\"Mhz\">30</lowerCutoff>"
      "<upperCutoff unit=\"MHz\">80 MHz</upperCutoff>"
      "<count>abc</count>"
      "<list unit=\"m\">1 x</list>"
      "<when>2004-13-07T05:06:07Z</when>"
      "</config>";
  const std::string file = ::testing::TempDir() + "BranchFailedReads.xml";
  // The unnamed stream is closed at the end of this statement, so the whole text is in the file
  // before the Reader opens it.
  std::ofstream(file) << xml;
  // The same text is read once from the file and once from memory, and the messages may differ in
  // the file part alone.
  const Branch tops[] = {Reader(file, Reader::eNONE).GetTopBranch(), Parse(xml)};
  // Branches compare equal when they are the same element, not when they hold equal text, so the
  // comparison with tops[0] picks out the one from the file.
  for (const Branch& top : tops) {
    // the file as the reader was given it
    const std::string in = top == tops[0] ? " in file \"" + file + "\"" : "";
    const std::string source = top == tops[0] ? "file" : "memory";

    // the parser's whole message, caret line included, on one log line
    const std::string unit = ParseFailure([&] { top.GetChild("lowerCutoff").Get<double>(); });
    // Names are case sensitive, so Mhz is unknown. An unknown name leaves the error position at 0,
    // which puts the caret under the first character.
    EXPECT_EQ(unit, "Branch 'lowerCutoff'" + in +
                        ": Unit parsing failed: Unknown unit in the expression.\n"
                        "Mhz\n"
                        "^ failed at the 1. position\n")
        << source;
    EXPECT_EQ(GetLog(), unit + "\n") << source;

    EXPECT_EQ(ParseFailure([&] { top.GetChild("upperCutoff").Get<double>(); }),
              "Branch 'upperCutoff'" + in +
                  ": text after the value of type double in \"80 MHz\" (a unit belongs in the "
                  "unit attribute)")
        << source;
    EXPECT_EQ(ParseFailure([&] { top.GetChild("count").Get<int>(); }),
              "Branch 'count'" + in + ": could not read a value of type int from \"abc\"")
        << source;
    EXPECT_EQ(ParseFailure([&] { top.GetChild("list").Get<std::vector<double>>(); }),
              "Branch 'list'" + in + ": could not read item 2 of \"1 x\" as a value of type double")
        << source;

    // the date parser's exception keeps its type; the date logs its own line
    // first
    ClearLog();
    // ParseFailure accepts nothing but XMLParseException, so this exception is caught by hand. Its
    // message must still gain the element and the file in front, and the line break at the start
    // of the log pattern demands an earlier line before it.
    try {
      TimeStamp t;
      top.GetChild("when").GetData(t);
      ADD_FAILURE() << source << ": accepted";
    } catch (const OutOfBoundException& e) {
      EXPECT_EQ(e.GetMessage(), "Branch 'when'" + in + ": month 13 not in range 1-12") << source;
      EXPECT_THAT(GetLog(), EndsWith("\n" + e.GetMessage() + "\n")) << source;
    }
  }
  std::remove(file.c_str());
}

TEST_F(BranchTest, ListsAppendAndScaleOnlyWhatTheyAppend) {
  // The same vector is read into twice. The second read appends 4000 and 5000 and must leave the
  // earlier 10, 1, 2 and 3 untouched by its km.
  std::vector<double> v = {10};
  Parse("<a unit=\"m\">1 2 3</a>").GetData(v);
  EXPECT_THAT(v, ElementsAre(10, 1, 2, 3));
  Parse("<a unit=\"km\"> 4\n5 </a>").GetData(v);
  EXPECT_THAT(v, ElementsAre(10, 1, 2, 3, 4000, 5000));

  std::list<double> l = {0.5};
  Parse("<a unit=\"cm\">100 200</a>").GetData(l);
  EXPECT_THAT(l, ElementsAre(0.5, 1, 2));

  EXPECT_THAT(Parse("<a unit=\"km\">1 2</a>").Get<std::vector<double>>(), ElementsAre(1000, 2000));
  // Blank text is a valid empty list, while a single number read from blank text is an error.
  EXPECT_TRUE(Parse("<a unit=\"km\">  </a>").Get<std::vector<double>>().empty());

  std::vector<bool> bools;
  Parse("<a>1 0 true false</a>").GetData(bools);
  EXPECT_THAT(bools, ElementsAre(true, false, true, false));
  std::list<bool> boolList;
  Parse("<a>0</a>").GetData(boolList);
  EXPECT_THAT(boolList, ElementsAre(false));

  std::vector<std::string> words = {"old"};
  // Words are split at any blank and take no unit, so the "3" stays a plain "3" in spite of km.
  Parse("<a unit=\"km\"> one\ttwo  3 </a>").GetData(words);
  EXPECT_THAT(words, ElementsAre("old", "one", "two", "3"));
  std::list<std::string> wordList;
  Parse("<a>x</a>").GetData(wordList);
  EXPECT_THAT(wordList, ElementsAre("x"));

  std::string text;
  // A single string takes the whole trimmed text, with its inner blank.
  Parse("<a unit=\"km\"> 1 2 </a>").GetData(text);
  EXPECT_EQ(text, "1 2");
}

TEST_F(BranchTest, TimeStampsAreReadFromUTCTexts) {
  const TimeStamp expected = UTCDateTime(2004, 3, 7, 5, 6, 7, 0).GetTimeStamp();
  TimeStamp t;
  Parse("<t> 2004-03-07T05:06:07Z </t>").GetData(t);
  EXPECT_EQ(t, expected);

  std::vector<TimeStamp> v = {TimeStamp()};
  // One stamp is in the vector before the read and two are appended, so the new ones start at
  // index 1.
  Parse("<t>2004-03-07T05:06:07Z\n 2016-12-31T23:59:60Z</t>").GetData(v);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1], expected);
  // The leap second at the end of 2016 has a GPS second of its own, one before 1167264018, with
  // which 2017 begins.
  EXPECT_EQ(v[2].GetGPSSecond(), 1167264017u);

  // a date-time that its own parser refuses throws that parser's exception
  EXPECT_THROW(Parse("<t>2004-13-07T05:06:07Z</t>").GetData(t), TovraException);
}

TEST_F(BranchTest, TabulatedFunctionComesFromItsChildren) {
  TabulatedFunction table;
  // This older point has to be discarded by the read: the count expected below is 3, not 4.
  table.PushBack(-1, -1);
  // Each child is scaled by its own unit. In cm the y values are 1, 2, 3 and 4, and scaleY doubles
  // them. There are just three x values, so the fourth y is dropped and 2, 4 and 6 remain.
  Parse(
      "<f><x unit=\"km\">1 2 3</x><y unit=\"cm\">100 200 300 400</y>"
      "<scaleY unit=\"m\">2</scaleY></f>")
      .GetData(table);
  ASSERT_EQ(table.GetNPoints(), 3u);
  for (unsigned int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(table.GetX(i), (i + 1) * kilometer) << i;
    EXPECT_DOUBLE_EQ(table.GetY(i), 2 * (i + 1.)) << i;
  }

  // Without scaleY the y values stay as read, and the three points of the previous read are
  // replaced.
  Parse("<f><x>1 2</x><y>5 6</y></f>").GetData(table);
  ASSERT_EQ(table.GetNPoints(), 2u);
  EXPECT_EQ(table.GetY(1), 6);

  // A missing child shows up as the use of an empty branch, with the reason from the search for
  // it.
  EXPECT_EQ(ParseFailure([&] { Parse("<f><y>5 6</y></f>").GetData(table); }),
            "Operating on null-Branch. Child 'x' in branch 'f' not found");
  // Spare y values are dropped, but an x without its y is an error.
  EXPECT_EQ(ParseFailure([&] { Parse("<f><x>1 2 3</x><y>5 6</y></f>").GetData(table); }),
            "Branch 'f' holds 3 x values but only 2 y values");
}

TEST_F(BranchTest, CloneIsAnIndependentCopyOfTheSubtree) {
  Branch clone;
  std::string original;
  {
    // The reader and part end with this block, so the checks after it rest on the clone alone.
    const Reader reader(ReaderStringInput("<top><part id=\"1\"><v unit=\"km\">1.5</v><!-- note "
                                          "--><w><![CDATA[a<b]]></w></part></top>"),
                        Reader::eNONE);
    const Branch part = reader.GetTopBranch().GetChild("part", "id=1");
    original = part.String();
    clone = part.Clone();
    // Even with the same content a copy is another element, so the two are not equal.
    EXPECT_NE(clone, part);
  }
  EXPECT_EQ(original,
            "<part id=\"1\"><v unit=\"km\">1.5</v><!-- note --><w><![CDATA[a<b]]></w></part>");
  // The comment and the CDATA section survive the copy, not just elements and text.
  EXPECT_EQ(clone.String(), original);
  EXPECT_EQ(clone.GetName(), "part");
  // The clone starts a tree of its own; the top element around part is not copied with it.
  EXPECT_FALSE(clone.GetParent());
  EXPECT_EQ(clone.GetChild("v").Get<double>(), 1500);
  EXPECT_EQ(clone.GetChild("w").GetDataString(), "a<b");
}

// EXPECT_EXIT runs the block in a child process, so the changed log stream does not reach the
// other tests. The log is sent to cerr because the pattern is matched against the standard error
// of that child. The pattern is a regular expression, hence the escaped brackets and star. The
// read has to end the process with code 1, not throw.
TEST_F(BranchTest, RawCharacterBufferEndsTheProcess) {
  EXPECT_EXIT(
      {
        ErrorLogger::GetInstance().SetStream(std::cerr);
        char* text = nullptr;
        Parse("<a>x</a>").GetData(text);
      },
      ::testing::ExitedWithCode(1),
      "This method requires user to call free\\(\\) after done with the char\\*! Disabled for the "
      "moment.");
}
