/*
 * Exercises the record parser and the stream comparison of tst/Validatrix.h from the bottom up:
 * compare letters, label writing, tags, whole records, then complete streams. The stream tests
 * build two texts, often behind a common "scan" label, and pass them through CompareTexts, which
 * returns both the answer and the captured standard error. Most expected reports are spelled out
 * in full, so the wording and order of the messages are part of what is tested.
 */
#include <gtest/gtest.h>
#include <tst/Validatrix.h>
#include <utl/TovraException.h>

#include <limits>
#include <sstream>
#include <string>

using namespace tst::Validatrix;
using utl::DoesNotComputeException;

namespace {

  // Runs Compare on two texts and keeps what it wrote to standard error.
  struct Comparison {
    bool fResult;
    std::string fErr;
  };

  Comparison
  CompareTexts(const std::string& s1, const std::string& s2, const bool failOnFirst = false) {
    std::istringstream is1(s1);
    std::istringstream is2(s2);
    testing::internal::CaptureStderr();
    bool result = false;
    // An exception from Compare has to leave this function with the capture closed; otherwise
    // standard error would stay redirected and the next CaptureStderr would abort the program.
    try {
      result = Compare(is1, is2, failOnFirst);
    } catch (...) {
      testing::internal::GetCapturedStderr();
      throw;
    }
    return {result, testing::internal::GetCapturedStderr()};
  }

  // The message of the exception that comparing the two texts throws. The text returned when
  // nothing is thrown equals none of the expected messages, so a missing exception fails the test;
  // other exception types pass through.
  std::string
  Message(const std::string& s1, const std::string& s2) {
    try {
      CompareTexts(s1, s2);
    } catch (const DoesNotComputeException& e) {
      return e.GetMessage();
    }
    return "no exception";
  }

  int
  Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after the last hit, so overlapping occurrences count
    // separately.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
  }

  // Ends the report of a failing record; it fits only texts whose last label before the failure is
  // BeLabel("scan").
  const std::string kFailureAfterScan = "Validation failure encountered after label \"scan\"\n";

}  // namespace

TEST(Validatrix, CompareLetters) {
  // CompareType names both an enumeration and a function. The function hides the enumeration in an
  // expression, so these are calls and not casts.
  EXPECT_EQ(CompareType('e'), eEqual);
  EXPECT_EQ(CompareType('a'), eAbsolute);
  EXPECT_EQ(CompareType('r'), eRelative);
  EXPECT_EQ(CompareType('x'), -1);
  EXPECT_EQ(CompareType('E'), -1);
  EXPECT_EQ(kDefaultTolerance, 1e-6);
}

TEST(Validatrix, BeLabelKeepsTheLabelOneWord) {
  struct {
    const char* fLabel;
    const char* fRecord;
  } const cases[] = {
      {"energy scan 1", "\nt energy_scan_1\n"},
      {"a\tb\rc\nd", "\nt a_b_c_d\n"},
      {"v\vf\f", "\nt v_f_\n"},
      {"plain", "\nt plain\n"},
      {"", "\nt _\n"},
      {" ", "\nt _\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BeLabel(c.fLabel), c.fRecord) << '"' << c.fLabel << '"';
    // every written label reads back as one label record
    std::istringstream is(BeLabel(c.fLabel) + "de 1");
    Unpack u;
    ASSERT_TRUE(is >> u) << '"' << c.fLabel << '"';
    EXPECT_TRUE(u.IsLabel()) << '"' << c.fLabel << '"';
    // The appended "de 1" shows that the label took exactly one word. Without the "_" for an empty
    // label, the reader would take "de" as the label and then fail on "1" as a tag.
    ASSERT_TRUE(is >> u) << '"' << c.fLabel << '"';
    EXPECT_FALSE(u.IsLabel()) << '"' << c.fLabel << '"';
  }
}

// Without a "[N]" the count is 1, for labels as well. A blank before the tag is accepted, unlike
// one inside it, and a tolerance of 0 is valid.
TEST(Validatrix, ParsesValidTags) {
  struct {
    const char* fTag;
    std::size_t fN;
    bool fLabel;
  } const cases[] = {
      {"de", 1, false},         {"ia", 1, false},      {"u[2]e", 2, false},
      {"d[3]a@1e-9", 3, false}, {"dr@0.01", 1, false}, {"de@0", 1, false},
      {"u[12]r@5", 12, false},  {"t", 1, true},        {" de", 1, false},
  };
  for (const auto& c : cases) {
    Unpack u;
    EXPECT_TRUE(u.Tag(c.fTag)) << c.fTag;
    EXPECT_EQ(u.GetN(), c.fN) << c.fTag;
    EXPECT_EQ(u.IsLabel(), c.fLabel) << c.fTag;
  }
}

// A count must be plain decimal digits, at least 1 and small enough to be represented; signs,
// blanks and hexadecimal are refused. A tolerance must be a number that is not negative and has
// nothing after it. The compare letter is required except for "t", which in turn takes nothing
// more.
TEST(Validatrix, RejectsMalformedTags) {
  const char* const cases[] = {
      "",
      "x",
      "d",
      "d[0]e",
      "d[2e",
      "dq",
      "t1",
      "tt",
      "de@-1",
      "de@",
      "d[]e",
      "d[-1]e",
      "d[+2]e",
      "d[ 2]e",
      "d[2 ]e",
      "d[0x2]e",
      "d[99999999999999999999999]e",
      "de@1x",
      "de@nan",
      "de@ 1",
      "dex",
      "d[2]",
      "T",
      "i",
  };
  for (const char* const tag : cases) {
    // A fresh record for each tag, so that no case depends on what an earlier one left behind.
    Unpack u;
    EXPECT_FALSE(u.Tag(tag)) << '"' << tag << '"';
  }
}

TEST(Validatrix, ReadsRecords) {
  std::istringstream is("d[3]e 1 2 3\nt here\n");
  Unpack u;
  ASSERT_TRUE(is >> u);
  EXPECT_EQ(u.GetN(), 3u);
  EXPECT_FALSE(u.IsLabel());
  ASSERT_TRUE(is >> u);
  ASSERT_TRUE(u.IsLabel());
  EXPECT_EQ(u.GetLabel(), "here");
  // Only the final newline is left. Input that ends before a tag just fails the stream, whereas
  // input that ends inside a record throws, as the next test shows.
  EXPECT_FALSE(is >> u);
}

// In "i e 5" the tag is the word "i" alone, which lacks its compare letter. The other messages
// come from records whose items or label word run out.
TEST(Validatrix, ReadingThrowsOnMalformedInput) {
  struct {
    const char* fText;
    const char* fMessage;
  } const cases[] = {
      {"i e 5", "Failed to process tag!"},
      {"tt x", "Failed to process tag!"},
      {"d[2]e 1", "Premature end of file!"},
      {"t", "Premature end of file!"},
      // a count this large must not be allocated up front
      {"d[18446744073709551615]e 1 2", "Premature end of file!"},
  };
  for (const auto& c : cases) {
    std::istringstream is(c.fText);
    Unpack u;
    try {
      is >> u;
      // Reached only when the read did not throw; without it such a case would pass unnoticed.
      ADD_FAILURE() << c.fText << ": no exception";
    } catch (const DoesNotComputeException& e) {
      EXPECT_EQ(e.GetMessage(), c.fMessage) << c.fText;
    }
  }
}

TEST(Validatrix, IdenticalStreamsMatchSilently) {
  // The "r" record holds no zeros, because two zeros are not relatively close even in identical
  // streams. The text ends without a newline, so input ends directly after the last item.
  const std::string s = BeLabel("scan") +
                        "d[3]a@1e-9 1 2 3\ni[2]e -4 5\nu[2]r 18446744073709551615 7\n" +
                        BeLabel("next") + "de 0.5";
  const auto c = CompareTexts(s, s);
  EXPECT_TRUE(c.fResult);
  EXPECT_EQ(c.fErr, "");
}

TEST(Validatrix, ValueDifferencesAreReportedWithTheLastLabel) {
  struct {
    const char* fName;
    const char* fRecord1;
    const char* fRecord2;
    bool fMatch;
    // The line for the failing pair, written before the line with the label. It is empty when the
    // records differ in type, count or compare letter, since then no items are compared and only
    // the label line appears.
    const char* fPairLine;
  } const cases[] = {
      {"within absolute tolerance", "da@0.1 1", "da@0.1 1.05", true, ""},
      {"beyond absolute tolerance", "da@0.1 1", "da@0.1 1.2", false,
       "Failure: 1 not absolutely close (@0.1) to 1.2\n"},
      {"within relative tolerance", "dr@0.01 1000", "dr@0.01 1005", true, ""},
      {"beyond relative tolerance", "dr@0.01 1000", "dr@0.01 1100", false,
       "Failure: 1000 not relatively close (@0.01) to 1100\n"},
      {"relative zeros", "dr 0", "dr 0", false, "Failure: 0 not relatively close (@1e-06) to 0\n"},
      {"absolute zeros", "da 0", "da 0", true, ""},
      {"exact despite tolerance", "de@10 1", "de@10 2", false, "Failure: 1 not equal 2\n"},
      {"zero absolute tolerance", "da@0 1", "da@0 1", false,
       "Failure: 1 not absolutely close (@0) to 1\n"},
      {"integers exact", "i[2]e 1 -2", "i[2]e 1 -3", false, "Failure: -2 not equal -3\n"},
      {"integers relative", "ir@0.1 100", "ir@0.1 105", true, ""},
      {"unsigned beyond double precision", "ue 18446744073709551615", "ue 18446744073709551614",
       false, "Failure: 18446744073709551615 not equal 18446744073709551614\n"},
      {"only the first differing item", "d[3]e 1 2 3", "d[3]e 1 5 6", false,
       "Failure: 2 not equal 5\n"},
      {"different counts", "d[2]e 1 2", "d[3]e 1 2 3", false, ""},
      {"different types", "de 1", "ie 1", false, ""},
      {"different compare letters", "de 1", "da 1", false, ""},
  };
  // Relative differences are taken against the mean: 1000 and 1005 give 2 * 5 / 2005, about 0.005,
  // inside 0.01, while 1000 and 1100 give about 0.095. The two large unsigned values both round to
  // 2^64 as doubles, so exact comparison has to stay in the integer type.
  for (const auto& c : cases) {
    const std::string head = BeLabel("scan");
    const auto r = CompareTexts(head + c.fRecord1, head + c.fRecord2);
    EXPECT_EQ(r.fResult, c.fMatch) << c.fName;
    EXPECT_EQ(r.fErr, c.fMatch ? std::string() : c.fPairLine + kFailureAfterScan) << c.fName;
  }
}

TEST(Validatrix, LabelDifferences) {
  const auto r = CompareTexts(BeLabel("a") + "de 1", BeLabel("b") + "de 1");
  EXPECT_FALSE(r.fResult);
  // The label is remembered before the labels are compared and comes from the first stream, so the
  // report names "a" although that very record is the one that differs.
  EXPECT_EQ(r.fErr, "Failure: a not equal b\nValidation failure encountered after label \"a\"\n");

  // before the first label the remembered label is empty
  const auto early = CompareTexts("de 1 " + BeLabel("a"), "de 2 " + BeLabel("a"));
  EXPECT_FALSE(early.fResult);
  EXPECT_EQ(early.fErr,
            "Failure: 1 not equal 2\nValidation failure encountered after label \"\"\n");
}

TEST(Validatrix, ExtraRecordIsADifference) {
  const std::string common = BeLabel("scan") + "de 1\n";
  // with and without the final newline: the end-of-input flag is set in both
  // cases after the last word, so it cannot be what decides
  for (const std::string extra : {"de 2", "de 2\n", "t more", "t more\n"}) {
    // Both orders are tried, so that checking the end of only one stream would be noticed. The
    // leftover record makes the result false without any message.
    for (const bool firstLonger : {true, false}) {
      const auto r =
          firstLonger ? CompareTexts(common + extra, common) : CompareTexts(common, common + extra);
      EXPECT_FALSE(r.fResult) << extra << (firstLonger ? " in first" : " in second");
      EXPECT_EQ(r.fErr, "") << extra << (firstLonger ? " in first" : " in second");
    }
  }
}

// Each stream must hold at least one record, and blanks alone do not count. A stream that runs out
// after its first record gives a false result instead of an exception.
TEST(Validatrix, EmptyStreamsThrow) {
  EXPECT_EQ(Message("", ""), "Premature end of file!");
  EXPECT_EQ(Message("de 1", ""), "Premature end of file!");
  EXPECT_EQ(Message("  \n", "de 1"), "Premature end of file!");
  EXPECT_EQ(Message("de 1", "dq 1"), "Failed to process tag!");
}

TEST(Validatrix, FailOnFirstStopsAtTheFirstDifference) {
  const std::string s1 = BeLabel("scan") + "de 1 de 2 de 3";
  const std::string s2 = BeLabel("scan") + "de 9 de 2 de 9";
  const auto all = CompareTexts(s1, s2, false);
  EXPECT_FALSE(all.fResult);
  // The first and third records differ and the second matches, hence two reports.
  EXPECT_EQ(Count(all.fErr, kFailureAfterScan), 2);
  const auto first = CompareTexts(s1, s2, true);
  EXPECT_FALSE(first.fResult);
  // The exact text shows that the third record, which also differs, was not reported.
  EXPECT_EQ(first.fErr, "Failure: 1 not equal 9\n" + kFailureAfterScan);
}

// An item must be readable as its type down to its last character: "1.5" as an integer leaves ".5"
// behind, and twenty nines overflow. Two identical unreadable items fail as well, so equal text is
// no shortcut to a match.
TEST(Validatrix, UnreadableValuesAreFailures) {
  struct {
    const char* fRecord1;
    const char* fRecord2;
  } const cases[] = {
      {"de abc", "de 1"},
      {"de 1", "de 1.5.2"},
      {"ie 1.5", "ie 1"},
      {"ue x", "ue x"},
      {"ia 99999999999999999999", "ia 1"},
  };
  for (const auto& c : cases) {
    const std::string head = BeLabel("scan");
    // Starts as true because a throw would leave it unassigned, and the check of the result below
    // must then fail too.
    Comparison r{true, ""};
    EXPECT_NO_THROW(r = CompareTexts(head + c.fRecord1, head + c.fRecord2))
        << c.fRecord1 << " / " << c.fRecord2;
    EXPECT_FALSE(r.fResult) << c.fRecord1 << " / " << c.fRecord2;
    EXPECT_NE(r.fErr.find("Failure: cannot read"), std::string::npos)
        << c.fRecord1 << " / " << c.fRecord2;
    EXPECT_NE(r.fErr.find(kFailureAfterScan), std::string::npos)
        << c.fRecord1 << " / " << c.fRecord2;
  }
}

TEST(Validatrix, ToleranceMismatchWarnsAndUsesTheFirst) {
  // The values differ by 0.2, inside 0.5 but outside 0.01, so a match proves that the first
  // stream's tolerance was used. The mismatch only warns and leaves the result true.
  const auto r = CompareTexts("da@0.5 1", "da@0.01 1.2");
  EXPECT_TRUE(r.fResult);
  EXPECT_EQ(r.fErr,
            " Unpack::operator== WARNING: tolerance mismatch at label 1, fTolerance = 0.5"
            " u.fTolerance = 0.01\n");
}
