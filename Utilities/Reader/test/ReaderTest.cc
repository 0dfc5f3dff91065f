/*
 * Parses XML documents from disk or from a string in the three validation modes and compares the
 * resulting Branch tree, the exception text and the captured log with what is expected. The local
 * helpers prepare the input (absolute grammar paths, deeply nested elements) and extract exception
 * messages, while the fixture supplies document paths, file contents and log access. Several tests
 * parse more than once, so they clear the log before a parse whose lines they compare on their
 * own. Documents are named relative to the test directory, apart from one file generated in the
 * temporary directory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utl/Branch.h>
#include <utl/Reader.h>
#include <utl/TovraException.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "ReaderTestLog.h"

using namespace utl;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// xerces-c 3.2.4 itself loses the root element declaration it makes for
// every document with an external DTD subset (IGXMLScanner::scanDocTypeDecl,
// with or without our entity resolver); keep the leak checker of sanitizer
// builds quiet about that place only. The fast unwinder skips that frame and
// shows its caller, XMLScanner::scanProlog.
extern "C" const char*
__lsan_default_suppressions() {
  // Each line is one suppression, and a leak is dropped when the pattern matches a frame of its
  // allocation stack. The namespace xercesc_3_2 is part of both patterns, so a library built with
  // another versioned namespace would no longer match.
  return "leak:xercesc_3_2::IGXMLScanner::scanDocTypeDecl\n"
         "leak:xercesc_3_2::XMLScanner::scanProlog\n";
}

namespace {

  // Subscripted with the mode itself, so the order must follow the enumerator values of
  // Reader::EValidationType. Reordering the enumeration would mislabel failures, and a further
  // mode would index past the end.
  const char* const kModeNames[] = {"eDTD", "eSCHEMA", "eNONE"};

  // The text of a test document with its schema or DTD named by absolute
  // path, so that reading it from memory does not depend on the working
  // directory.
  std::string
  WithAbsoluteGrammar(std::string text) {
    // The search includes both quotes, so a name that already has a directory in front of it is
    // left alone. The first occurrence of each name is replaced.
    for (const std::string name : {"ReaderConfig.xsd", "ReaderConfig.dtd"}) {
      const auto pos = text.find("\"" + name + "\"");
      // pos is the opening quote, so the replacement starts one character later and covers the
      // bare name, leaving both quotes in place. With "ReaderConfig.xsd" quoted at position 10,
      // the 16 characters from position 11 are exchanged.
      if (pos != std::string::npos)
        text.replace(pos + 1, name.size(), std::string(TOVRA_TEST_DIR) + "/" + name);
    }
    return text;
  }

  int
  CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after the last hit, so overlapping matches count
    // separately: "aa" occurs twice in "aaa".
    for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
    return n;
  }

  // the message of the XMLValidationException that reading throws
  template <class Read>
  std::string
  ValidationMessage(const Read& read) {
    // Other exception types are not caught here and leave through the caller. When nothing is
    // thrown, the failure is recorded without ending the test, and the empty string returned makes
    // the caller's comparisons fail as well.
    try {
      read();
    } catch (const XMLValidationException& e) {
      return e.GetMessage();
    }
    ADD_FAILURE() << "no XMLValidationException";
    return std::string();
  }

  // levels elements <a> inside each other, the innermost holding 1.5 or
  // written empty
  std::string
  Nested(const int levels, const bool emptyInnermost) {
    std::string text;
    // The innermost element is itself one level, so the loops add levels - 1 tags on either side.
    // For levels = 3 the text is <a><a><a>1.5</a></a></a>.
    for (int i = 1; i < levels; ++i) text += "<a>";
    text += emptyInnermost ? "<a/>" : "<a>1.5</a>";
    for (int i = 1; i < levels; ++i) text += "</a>";
    return text;
  }

  class ReaderTest : public ReaderLogTest {};

}  // namespace

TEST_F(ReaderTest, ReadsValidDocumentsFromFileAndMemoryInEveryMode) {
  const Reader::EValidationType modes[] = {Reader::eDTD, Reader::eSCHEMA, Reader::eNONE};
  // Two documents, three modes and two sources give twelve parses, each labelled by what.
  for (const std::string file : {"ReaderValid.xml", "ReaderDTDValid.xml"})
    for (const auto mode : modes)
      for (const bool fromMemory : {false, true}) {
        const std::string what =
            file + " in " + kModeNames[mode] + (fromMemory ? " from memory" : " from file");
        ClearLog();
        try {
          const Reader reader =
              fromMemory ? Reader(ReaderStringInput(WithAbsoluteGrammar(ReadFile(file))), mode)
                         : Reader(TestFile(file), mode);
          const Branch top = reader.GetTopBranch();
          // Has to be fatal: the accessors below throw on a null branch, which would hide the real
          // cause behind a second error.
          ASSERT_TRUE(top) << what;
          EXPECT_EQ(top.GetName(), "ReaderConfig") << what;
          EXPECT_EQ(top.GetChild("functionType").GetDataString(), "PDF") << what;
          EXPECT_EQ(top.GetChild("station", "id=1").GetChild("height").Get<double>(), 3.5) << what;
        } catch (const TovraException& e) {
          // Catching inside the loop reports the failing combination and lets the remaining ones
          // run.
          ADD_FAILURE() << what << ": " << e.GetMessage();
        }
        // Success must be silent too; a warning that no schema is available would show up here.
        EXPECT_EQ(GetLog(), "") << what;
      }
}

TEST_F(ReaderTest, AcceptsInvalidDocumentWithoutSchemaAfterWarning) {
  const std::string file = TestFile("ReaderDTDInvalid.xml");
  const Reader reader(file, Reader::eDTD);
  EXPECT_EQ(reader.GetTopBranch().GetName(), "ReaderConfig");
  // Compares the entire log, so a second line or a validation error next to the warning would fail
  // the test.
  EXPECT_EQ(GetLog(), "No schema (.xsd) document is available for file \"" + file +
                          "\". "
                          "It will not be validated!\n");

  // from memory the whole text stands in for the file name
  ClearLog();
  // The warning quotes the text as it was handed to the reader, so the expectation is built from
  // the rewritten text and not from the file's contents.
  const std::string text = WithAbsoluteGrammar(ReadFile("ReaderDTDInvalid.xml"));
  const Reader fromMemory(ReaderStringInput(text), Reader::eDTD);
  EXPECT_EQ(GetLog(), "No schema (.xsd) document is available for in-memory string \"" + text +
                          "\". It will not be validated!\n");

  // the next parse starts with a clear reporter
  ClearLog();
  // A warning or error kept from the two parses above would surface in this log or make this valid
  // document fail.
  const Reader next(TestFile("ReaderValid.xml"), Reader::eSCHEMA);
  EXPECT_EQ(GetLog(), "");
}

TEST_F(ReaderTest, SchemaViolationsAreCollectedIntoOneValidationException) {
  const std::string file = TestFile("ReaderInvalid.xml");
  // The temporary is built for the exception its constructor throws. The mode argument also keeps
  // this an expression: Reader(file); alone would declare a variable named file.
  const std::string message = ValidationMessage([&] { Reader(file, Reader::eSCHEMA); });
  EXPECT_THAT(message,
              StartsWith("Schema validation failed for file \"" + file +
                         "\". "
                         "The following errors were reported while parsing: Error at file \""));
  // Three hits show that parsing goes on after the first violation and that the errors end up in a
  // single message.
  EXPECT_EQ(CountOf(message, "Error at file \"" + file + "\", line "), 3) << message;
  // The log holds the exception's message once and nothing else, so the collected errors are not
  // logged one by one beforehand.
  EXPECT_EQ(GetLog(), message + "\n");

  // Each mode validates the document only through its schema, and only
  // eSCHEMA asks for that.
  ClearLog();
  EXPECT_NO_THROW(Reader(file, Reader::eNONE));

  ClearLog();
  const std::string text = WithAbsoluteGrammar(ReadFile("ReaderInvalid.xml"));
  // Same document as above, with the schema named by absolute path because a string has no
  // directory to resolve a relative name against.
  const std::string memoryMessage =
      ValidationMessage([&] { Reader(ReaderStringInput(text), Reader::eSCHEMA); });
  EXPECT_THAT(memoryMessage, StartsWith("Schema validation failed after parameter replacement"
                                        "The following errors were reported while parsing: "
                                        "Error at file \""));
  EXPECT_THAT(memoryMessage,
              EndsWith("\nHere is the XML as it reads after parameter replacement:\n" + text));
  // Text from memory has no file name, so its errors carry an empty pair of quotes where the path
  // stood before.
  EXPECT_EQ(CountOf(memoryMessage, "Error at file \"\", line "), 3) << memoryMessage;
}

TEST_F(ReaderTest, MissingSchemaFileIsNamedInTheMessage) {
  const std::string file = TestFile("ReaderMissingSchema.xml");
  const std::string message = ValidationMessage([&] { Reader(file, Reader::eSCHEMA); });
  // The schema is quoted as the document spells it, not as a resolved path.
  EXPECT_EQ(message,
            "Could not find the schema validation file \"ReaderNoSuchSchema.xsd\" "
            "which was requested the by configuration file \"" +
                file + "\".");
  EXPECT_EQ(GetLog(), message + "\n");

  // The text is passed on unchanged, without WithAbsoluteGrammar, since the lookup is meant to
  // fail. With no file to cite, the message ends after the schema name.
  const std::string memoryMessage = ValidationMessage(
      [&] { Reader(ReaderStringInput(ReadFile("ReaderMissingSchema.xml")), Reader::eSCHEMA); });
  EXPECT_EQ(memoryMessage, "Could not find the schema validation file \"ReaderNoSuchSchema.xsd\" ");
}

TEST_F(ReaderTest, RelativeSchemaOfAFileIsTakenFromTheFilesDirectory) {
  // The schema sits one directory above the document, not in the working
  // directory, so only the document's own directory finds it.
  const std::string file = TestFile("ReaderSubdir/ReaderInvalidBelow.xml");
  const std::string message = ValidationMessage([&] { Reader(file, Reader::eSCHEMA); });
  // A schema that was not found would give the "Could not find" message instead, so this start and
  // the single error below show that it was located and applied.
  EXPECT_THAT(message, StartsWith("Schema validation failed for file \"" + file + "\". "));
  EXPECT_EQ(CountOf(message, "Error at file \""), 1) << message;
}

TEST_F(ReaderTest, ReporterIsClearAfterAFailedParse) {
  // Two kinds of failure come first, one from validation and one from malformed XML, so that state
  // left by either would disturb the valid parses that follow.
  EXPECT_THROW(Reader(TestFile("ReaderInvalid.xml"), Reader::eSCHEMA), XMLValidationException);
  EXPECT_THROW(Reader(TestFile("ReaderNotWellFormed.xml"), Reader::eSCHEMA), XMLParseException);
  // Drops the lines of both failures; the final check then covers the three valid parses alone.
  ClearLog();
  for (const auto mode : {Reader::eSCHEMA, Reader::eDTD, Reader::eNONE})
    EXPECT_NO_THROW(Reader(TestFile("ReaderValid.xml"), mode)) << kModeNames[mode];
  EXPECT_EQ(GetLog(), "");
}

TEST_F(ReaderTest, EveryParseFailureIsAnXMLParseException) {
  // fSource is a path or the document text itself, depending on fFromMemory. An empty fInMessage
  // demands nothing, because the empty string is a substring of any message. fSchemaOnly defaults
  // to false, so the initializers can leave it out.
  struct Case {
    const char* fName;
    bool fFromMemory;
    std::string fSource;
    const char* fInMessage;
    bool fSchemaOnly = false;
  };
  // Ten cases run in three modes and the last one in eSCHEMA alone, 31 parses in total. Where the
  // cause has a name, such as an entity, a device or a remote location, the message has to contain
  // it.
  const Case cases[] = {
      {"missing file", false, TestFile("ReaderNoSuchFile.xml"), "ReaderNoSuchFile.xml"},
      {"not well formed", false, TestFile("ReaderNotWellFormed.xml"), ""},
      {"not well formed in memory", true, "<a><b></a>", ""},
      {"empty text", true, "", ""},
      {"text before the prolog", true, "x<?xml version=\"1.0\"?><a/>", ""},
      {"two document elements", true, "<a/><b/>", ""},
      {"undefined entity", true, "<a>&nothing;</a>", "nothing"},
      {"billion laughs", false, TestFile("ReaderBillionLaughs.xml"), ""},
      {"remote DTD", false, TestFile("ReaderRemoteDTD.xml"), "http://192.0.2.1/ReaderConfig.dtd"},
      {"device as entity", false, TestFile("ReaderDeviceEntity.xml"), "/dev/zero"},
      {"remote schema", true,
       "<a xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xsi:noNamespaceSchemaLocation=\"http://192.0.2.1/a.xsd\"/>",
       "http://192.0.2.1/a.xsd", true},
  };
  for (const auto& c : cases)
    for (const auto mode : {Reader::eDTD, Reader::eSCHEMA, Reader::eNONE}) {
      // only schema processing looks at a schema location
      if (c.fSchemaOnly && mode != Reader::eSCHEMA) continue;
      const std::string what = std::string(c.fName) + " in " + kModeNames[mode];
      ClearLog();
      // The steady clock is unaffected by changes of the system time, which could otherwise
      // distort the measured duration.
      const auto start = std::chrono::steady_clock::now();
      try {
        if (c.fFromMemory)
          Reader(ReaderStringInput(c.fSource), mode);
        else
          Reader(c.fSource, mode);
        // Reached when the constructor returns normally, which means the input was accepted.
        ADD_FAILURE() << what << ": accepted";
      } catch (const XMLParseException& e) {
        const std::string message = e.GetMessage();
        EXPECT_THAT(message, StartsWith("An error occurred during parsing, message: ")) << what;
        EXPECT_THAT(message, HasSubstr(c.fInMessage)) << what;
        // Compares the end and not the whole log, because malformed input logs a fatal-error line
        // with its position first.
        EXPECT_THAT(GetLog(), EndsWith(message + "\n")) << what;
      } catch (const std::exception& e) {
        // Turns an exception of another type into a failure naming the case, so the loop still
        // reaches the rest.
        ADD_FAILURE() << what << ": " << e.what();
      }
      // refused before anything is expanded or fetched
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << what;
    }
}

TEST_F(ReaderTest, FatalErrorIsLoggedWithItsPosition) {
  const std::string file = TestFile("ReaderNotWellFormed.xml");
  EXPECT_THROW(Reader(file, Reader::eNONE), XMLParseException);
  EXPECT_THAT(GetLog(), StartsWith("Fatal Error at file \"" + file + "\", line 4, column "));
}

TEST_F(ReaderTest, ExpandsInternalAndLocalExternalEntities) {
  for (const auto mode : {Reader::eDTD, Reader::eNONE}) {
    // The Reader is a temporary that is gone after this statement, so the checks below work on a
    // tree kept alive by the Branch.
    const Branch top = Reader(TestFile("ReaderEntities.xml"), mode).GetTopBranch();
    EXPECT_EQ(top.GetChild("x").GetAttributes().at("unit"), "km") << kModeNames[mode];
    EXPECT_EQ(top.GetChild("station", "id=1").GetChild("height").Get<double>(), 3.5)
        << kModeNames[mode];
  }
}

TEST_F(ReaderTest, DocumentOutlivesTheReader) {
  // Declared outside the block so that it is still there when the closing brace destroys the
  // reader.
  Branch station;
  {
    const Reader reader(TestFile("ReaderValid.xml"), Reader::eSCHEMA);
    station = reader.GetTopBranch().GetChild("station", "id=2");
  }
  EXPECT_EQ(station.GetChild("height").Get<double>(), 2.5);
  // Going up to the parent and down to a sibling shows that the whole tree survives, not just the
  // station's own part.
  EXPECT_EQ(station.GetParent().GetChild("functionType").GetDataString(), "PDF");
}

TEST_F(ReaderTest, UriIsTheDocumentsLocation) {
  // Only the end is compared, which leaves the form of the leading part of the URI open.
  EXPECT_THAT(Reader(TestFile("ReaderValid.xml"), Reader::eNONE).GetUri(),
              EndsWith("/ReaderValid.xml"));
  EXPECT_EQ(Reader(ReaderStringInput("<a/>"), Reader::eNONE).GetUri(), "");
}

TEST_F(ReaderTest, StreamsTheBranchAsXMLText) {
  std::ostringstream input;
  input << "<a><b unit=\"m\">1</b></a>";
  // The input can be given as an ostringstream as well as a string.
  const Branch top = Reader(ReaderStringInput(input), Reader::eNONE).GetTopBranch();
  std::ostringstream os;
  os << top.GetChild("b");
  // Streaming ends the text with a newline, which String() does not add.
  EXPECT_EQ(os.str(), "<b unit=\"m\">1</b>\n");
}

TEST_F(ReaderTest, RefusesElementsNestedDeeperThanTheLimit) {
  const std::string file = ::testing::TempDir() + "ReaderNested.xml";
  for (const bool emptyInnermost : {false, true}) {
    // at the limit: read, printed and cloned as any document
    const std::string atLimit = Nested(1000, emptyInnermost);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the reader opens the file.
    std::ofstream(file) << atLimit;
    for (const bool fromMemory : {true, false}) {
      const std::string what =
          std::string(fromMemory ? "memory" : "file") + (emptyInnermost ? ", empty innermost" : "");
      ClearLog();
      const Branch top = (fromMemory ? Reader(ReaderStringInput(atLimit), Reader::eNONE)
                                     : Reader(file, Reader::eNONE))
                             .GetTopBranch();
      EXPECT_EQ(top.String(), atLimit) << what;
      std::ostringstream os;
      os << top;
      EXPECT_EQ(os.str(), atLimit + "\n") << what;
      EXPECT_EQ(top.Clone().String(), atLimit) << what;
      Branch innermost = top;
      // top is level 1, so 999 steps down lead to level 1000.
      for (int level = 1; level < 1000; ++level) innermost = innermost.GetFirstChild();
      EXPECT_EQ(innermost.GetDataString(), emptyInnermost ? "" : "1.5") << what;
      EXPECT_EQ(GetLog(), "") << what;
    }

    // one level more, and far more, from memory and from a file, in every mode
    for (const int levels : {1001, 70000}) {
      const std::string text = Nested(levels, emptyInnermost);
      std::ofstream(file) << text;
      // the position just after the start tag of the 1001st element, which
      // begins at column 3001
      const std::string position = emptyInnermost && levels == 1001 ? "column 3005" : "column 3004";
      for (const auto mode : {Reader::eDTD, Reader::eSCHEMA, Reader::eNONE})
        for (const bool fromMemory : {true, false}) {
          const std::string what = std::to_string(levels) + " levels from " +
                                   (fromMemory ? "memory" : "file") + " in " + kModeNames[mode] +
                                   (emptyInnermost ? ", empty innermost" : "");
          ClearLog();
          try {
            if (fromMemory)
              Reader(ReaderStringInput(text), mode);
            else
              Reader(file, mode);
            ADD_FAILURE() << what << ": accepted";
          } catch (const XMLParseException& e) {
            EXPECT_EQ(e.GetMessage(),
                      "An error occurred during parsing, message: element 'a' at line 1, " +
                          position + (fromMemory ? "" : " of file \"" + file + "\"") +
                          " is nested deeper than the limit of 1000 levels")
                << what;
            // The log is the message alone, without the fatal-error line that malformed text
            // produces.
            EXPECT_EQ(GetLog(), e.GetMessage() + "\n") << what;
          }
        }
    }
  }
  std::remove(file.c_str());
}

TEST_F(ReaderTest, InvalidValidationModeEndsTheProcess) {
  // The statement runs in a child process and its error output is matched against the pattern. The
  // logger therefore has to write to std::cerr, and that switch does not reach the parent. The
  // mode 3 lies one past the last entry of kModeNames.
  EXPECT_EXIT(
      {
        ErrorLogger::GetInstance().SetStream(std::cerr);
        Reader(ReaderStringInput("<a/>"), Reader::EValidationType(3));
      },
      ::testing::ExitedWithCode(1), "You have selected an invalid validation mode");
}

TEST_F(ReaderTest, LogLinesNameTheFunctionThatFailed) {
  // Makes the logger put the function name in front of a line, which the expected starts below
  // rely on.
  ErrorLogger::GetInstance().SetVerbosity(Verbosity::eFunction);
  struct Case {
    const char* fName;
    std::function<void()> fFail;
    const char* fStart;
  };
  // The unclosed <a> takes columns 1 to 3, so the end of input is met at column 4.
  const Case cases[] = {
      {"parse failure", [] { Reader(ReaderStringInput("<a>"), Reader::eNONE); },
       "fatalError: Fatal Error at file \"\", line 1, column 4: "},
      {"validation failure", [] { Reader(TestFile("ReaderMissingSchema.xml"), Reader::eSCHEMA); },
       "Parse: Could not find the schema validation file"},
      {"empty branch", [] { Branch().GetName(); },
       "ZeroBranchCheck: \nZeroBranchCheck: Operating on null-Branch. \n"},
  };
  for (const auto& c : cases) {
    ClearLog();
    // Names the common base class, so parse, validation and null-branch errors pass through the
    // same check.
    EXPECT_THROW(c.fFail(), TovraException) << c.fName;
    EXPECT_THAT(GetLog(), StartsWith(c.fStart)) << c.fName;
  }
  // the parse failure's own line follows the fatal-error line
  ClearLog();
  EXPECT_THROW(Reader(ReaderStringInput("<a>"), Reader::eNONE), XMLParseException);
  // The leading newline in the pattern requires the line to follow another one.
  EXPECT_THAT(GetLog(), HasSubstr("\nParse: An error occurred during parsing, message: "));
}
