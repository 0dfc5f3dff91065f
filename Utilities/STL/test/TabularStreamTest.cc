#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/TabularStream.h>
#include <utl/TovraException.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace utl;

namespace {

  struct LayoutCase {
    const char* fName;
    const char* fFormat;
    std::function<void(TabularStream&)> fFill;
    std::string fExpected;
  };

  void
  FillCountTable(TabularStream& ts) {
    ts << hline << "name" << endc << "ctor" << endc << " E " << endc << "cctor" << endr << hline;
    ts << "utl::Foo" << endc << 3 << ' ' << endc << 1 << ' ' << endc << 0 << ' ' << endr;
    ts << "utl::Bar<int>" << endc << 12 << ' ' << endc << 0 << ' ' << endc << 4 << ' ' << endr;
    ts << hline;
  }

  const std::vector<LayoutCase>&
  GetLayoutCases() {
    static const std::vector<LayoutCase> cases = {
        {"rules turn bars into crossings", "| l |r|r|r|", FillCountTable,
         "+---------------+----+---+-----+\n"
         "| name          |ctor| E |cctor|\n"
         "+---------------+----+---+-----+\n"
         "| utl::Foo      |  3 | 1 |   0 |\n"
         "| utl::Bar<int> | 12 | 0 |   4 |\n"
         "+---------------+----+---+-----+"},
        {"delr after a closing rule drops the rule row", "l|r|l|l",
         [](TabularStream& ts) {
           ts << "Interface" << endc << "Count" << endc << "Since" << endc << "Hint" << endr
              << hline << delr;
         },
         "Interface|Count|Since|Hint"},
        {"delr after endr drops the empty row it opened", "l|r",
         [](TabularStream& ts) {
           ts << "a" << endc << 1 << endr << "bb" << endc << 22 << endr << delr;
         },
         "a | 1\nbb|22"},
        {"centring puts the odd blank on the left", "c",
         [](TabularStream& ts) { ts << "x" << endr << "abcd"; }, "  x \nabcd"},
        {"decimal column aligns points, exponents and centres text", ".",
         [](TabularStream& ts) { ts << 3.25 << endr << 12.5 << endr << "1e5" << endr << "abc"; },
         " 3.25\n12.5 \n 1e5 \n abc "},
        {"an integer ends at the decimal point", ".",
         [](TabularStream& ts) { ts << 12 << endr << 3.5; }, "12  \n 3.5"},
        {"one cell is the value alone", "r", [](TabularStream& ts) { ts << 42; }, "42"},
        {"border text before, between and after", "[l:r]",
         [](TabularStream& ts) { ts << "ab" << endc << 1 << endr << "c" << endc << 100; },
         "[ab:  1]\n[c :100]"},
        {"another rule character fills the whole line", "|l|r|",
         [](TabularStream& ts) {
           ts << "abc" << endc << 1 << endr << HLine('=') << "d" << endc << 2;
         },
         "|abc| 1|\n========\n|d  | 2|"},
        {"a rule widens a narrow column to two", "l|l",
         [](TabularStream& ts) { ts << "a" << endc << "b" << endr << hline; }, "a |b \n--+--"},
        {"a rule in mid-row is written into the cell", "l|l",
         [](TabularStream& ts) { ts << "a" << endc << hline << "b" << endc << "c"; },
         "a|ERROR: hline can be used only at the begining of a new line\n"
         "b|c                                                          "},
        {"values are appended with default formatting", "l",
         [](TabularStream& ts) { ts << 1.5 << ' ' << 1e-7 << ' ' << -3; }, "1.5 1e-07 -3"},
    };
    return cases;
  }

  class TabularStreamLogTest : public LogCaptureTest {};

}  // namespace

TEST(TabularStream, LaysOutTables) {
  for (const auto& c : GetLayoutCases()) {
    TabularStream ts(c.fFormat);
    c.fFill(ts);
    EXPECT_EQ(ts.Str(), c.fExpected) << c.fName;
  }
}

TEST(TabularStream, RenderingConsumesTheRowsAndKeepsTheWidths) {
  TabularStream ts("l|r");
  ts << "abc" << endc << 1;
  std::ostringstream os;
  os << ts;
  EXPECT_EQ(os.str(), "abc|1");
  EXPECT_EQ(ts.Str(), "");

  // a later row is laid out in the kept widths; a longer text is not cut
  ts << endr << "a" << endc << 2 << endr << "toolong" << endc << 345;
  EXPECT_EQ(ts.Str(), "a  |2\ntoolong|345");
}

TEST(TabularStream, CopiesAreIndependentTables) {
  TabularStream original("l|l");
  original << "a" << endc;
  TabularStream copy(original);
  copy << "b";
  original << "c";
  EXPECT_EQ(original.Str(), "a|c");
  EXPECT_EQ(copy.Str(), "a|b");

  TabularStream assigned("r");
  assigned = copy;
  EXPECT_EQ(assigned.Str(), "");

  // cells assigned over cells keep taking text after what they got
  TabularStream source("l");
  source << "s";
  TabularStream target("l");
  target << "old";
  target = source;
  target << "t";
  EXPECT_EQ(target.Str(), "st");
  EXPECT_EQ(source.Str(), "s");
}

TEST(TabularStream, TextAfterRenderingOpensANewRow) {
  TabularStream values("l|r");
  values << "ab" << endc << 1;
  EXPECT_EQ(values.Str(), "ab|1");
  values << "c" << endc << 2;
  EXPECT_EQ(values.Str(), "c |2");

  TabularStream rule("l");
  rule << "abc";
  EXPECT_EQ(rule.Str(), "abc");
  rule << hline;
  EXPECT_EQ(rule.Str(), "---");
}

TEST(TabularStream, LoneCarriageReturnCellIsOutOfRange) {
  TabularStream ts("l");
  ts << '\r';
  EXPECT_THROW(ts.Str(), std::out_of_range);
}

TEST_F(TabularStreamLogTest, TooManyColumnsFillTheLastOne) {
  TabularStream ts("l|l");
  ts << "a" << endc << "b" << endc << "c";
  EXPECT_EQ(GetLog(), "Running out of columns, will fill the last one!\n");
  EXPECT_EQ(ts.Str(), "a|bc");
}

TEST_F(TabularStreamLogTest, RefusesFormatsWithoutColumns) {
  for (const std::string format : {"", "|", "| - |"}) {
    ClearLog();
    const std::string message =
        "Table format \"" + format + "\" has no column letter (l, r, c or .)";
    try {
      TabularStream ts(format);
      ADD_FAILURE() << "constructed from '" << format << "'";
    } catch (const DoesNotComputeException& e) {
      EXPECT_EQ(e.GetMessage(), message);
    }
    EXPECT_EQ(GetLog(), message + "\n") << format;

    // a refused format leaves the table as it was
    TabularStream ts("l|r");
    ts << "x" << endc << 1;
    EXPECT_THROW(ts.Clear(format), DoesNotComputeException) << format;
    EXPECT_EQ(ts.Str(), "x|1") << format;
  }
}

TEST_F(TabularStreamLogTest, RefusesValuesWithoutColumns) {
  TabularStream ts("l");
  ts << "gone";
  ts.Clear();
  // manipulators that touch no cell are harmless on a table without columns
  ts << endr << hline << delr;
  EXPECT_EQ(ts.Str(), "");
  EXPECT_THROW(ts << 1, DoesNotComputeException);
  EXPECT_THROW(ts << endc, DoesNotComputeException);
  EXPECT_EQ(GetLog(),
            "Table has no columns to take a value; give it a format first\n"
            "Table has no columns to take a value; give it a format first\n");

  ts.Clear("c");
  ts << "back";
  EXPECT_EQ(ts.Str(), "back");
}
