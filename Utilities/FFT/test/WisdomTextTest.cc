/*
 * Puts FFTW wisdom text through a form check and through the library's import, using both text
 * that FFTW exports and entries built by hand. Wisdom is state of the whole process, so a test
 * first calls fftw_forget_wisdom, exports the empty state as its reference, and then obtains real
 * entries from MeasuredWisdom, which clears the state again behind itself. The import test reads
 * results back by exporting: after a refusal the export must equal the empty reference, and after
 * a success the text that went in.
 */
#include <fftw3.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utl/fftw++.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../internal/WisdomText.h"

using namespace utl;
using std::string;

namespace {

  string
  ExportedWisdom() {
    // FFTW allocates the exported text with malloc and leaves it to the caller, so it is copied
    // and then released with free.
    char* const text = fftw_export_wisdom_to_string();
    const string wisdom = text;
    std::free(text);
    return wisdom;
  }

  // Wisdom FFTW itself wrote, from measured plans of a few lengths.
  string
  MeasuredWisdom() {
    // Measured planning records its findings as wisdom that outlives the plan, so each plan is
    // destroyed unused.
    for (const int n : {8, 12, 16}) {
      fftw_complex* const a = fftw_alloc_complex(n);
      fftw_destroy_plan(fftw_plan_dft_1d(n, a, a, FFTW_FORWARD, FFTW_MEASURE));
      fftw_free(a);
    }
    // The export has to come before the wisdom is forgotten. Callers then hold the text while the
    // process holds none, so a later import shows up in the next export.
    const string wisdom = ExportedWisdom();
    fftw_forget_wisdom();
    return wisdom;
  }

  // The outer parenthesis stays open here; whoever appends entries has to close it.
  const string kPreamble =
      "(fftw-3.3.10 fftw_wisdom #x458a31c8 #x92381c4c #x4f974889 #xcd46f97e\n";
  const string kDigest = " #xa7704756 #xde374934 #x04e968d5 #xe11e8fbc";

  // One entry with the given flag words, in the form FFTW writes.
  string
  WithFlags(const string& l, const string& u, const string& t) {
    // The words are hexadecimal digits without their "#x" and are not checked, so a case can pass
    // a malformed one: an empty u gives "#x " with no digits.
    return kPreamble + "  (fftw_codelet_n2fv_16_sse2 0 #x" + l + " #x" + u + " #x" + t + kDigest +
           ")\n)\n";
  }

  // Imports text through the library's character source, from a file.
  int
  ImportThroughFile(const string& text) {
    const string name = "/tmp/wisdomTextTest." + std::to_string(getpid());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(name, std::ios::binary) << text;
    std::ifstream file(name, std::ios::binary);
    const int result = fftw_import_wisdom_cpp(GetWisdom, file);
    std::remove(name.c_str());
    return result;
  }

}  // namespace

TEST(WisdomText, WisdomFftwWroteIsWellFormed) {
  fftw_forget_wisdom();
  const string empty = ExportedWisdom();
  const string measured = MeasuredWisdom();
  // Without an entry the measured text would test no more than the empty one does.
  ASSERT_NE(measured.find("\n  ("), string::npos);
  EXPECT_TRUE(wisdomtext::IsWellFormed(empty)) << empty;
  EXPECT_TRUE(wisdomtext::IsWellFormed(measured)) << measured;
}

TEST(WisdomText, FormAndFlagWidths) {
  // Limits are pinned from both sides: fffff passes and 100000 fails for the first two flag words
  // (20 bits), 1ff passes and 200 fails for the third (9 bits). The word 1000000011 would become
  // 11 if cut to 32 bits, so the width has to be judged before digits are lost.
  const struct {
    const char* fName;
    string fText;
    bool fWellFormed;
  } cases[] = {
      {"entry as written", WithFlags("11bdd", "11bdd", "0"), true},
      {"widest flags", WithFlags("fffff", "FFFFF", "1ff"), true},
      {"leading zeros", WithFlags("000000011bdd", "11bdd", "0"), true},
      {"no space where none is needed",
       kPreamble + "(fftw_codelet_n2fv_16_sse2 0 #x1 #x1 #x0" + kDigest + "))", true},
      {"text after the end", WithFlags("1", "1", "0") + "anything (", true},
      {"lower flag word too wide", WithFlags("100000", "11bdd", "0"), false},
      {"upper flag word too wide", WithFlags("11bdd", "100000", "0"), false},
      {"time limit too wide", WithFlags("11bdd", "11bdd", "200"), false},
      {"flag word wrapping at 32 bits", WithFlags("11bdd", "1000000011", "0"), false},
      {"no digits", WithFlags("11bdd", "", "0"), false},
      {"not a digit", WithFlags("11bdd", "11bdg", "0"), false},
      {"digest word of 33 bits", kPreamble + "  (n 0 #x1 #x1 #x0 #x1ffffffff #x0 #x0 #x0)\n)", false},
      {"negative registration", kPreamble + "  (n -1 #x1 #x1 #x0" + kDigest + ")\n)", false},
      {"space inside the parenthesis", kPreamble + "  ( n 0 #x1 #x1 #x0" + kDigest + ")\n)", false},
      {"fields run together", kPreamble + "  (n 0#x1 #x1 #x0" + kDigest + ")\n)", false},
      {"name too long", kPreamble + "  (" + string(65, 'n') + " 0 #x1 #x1 #x0" + kDigest + ")\n)",
       false},
      {"digest word missing", kPreamble + "  (n 0 #x1 #x1 #x0 #x0 #x0 #x0)\n)", false},
      {"no closing parenthesis", kPreamble + "  (n 0 #x1 #x1 #x0" + kDigest + ")\n", false},
      {"cut inside an entry", kPreamble + "  (n 0 #x1 #x1", false},
      {"preamble without digest", "(fftw-3.3.10 fftw_wisdom)", false},
      {"empty", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wisdomtext::IsWellFormed(c.fText), c.fWellFormed) << c.fName << ":\n" << c.fText;
}

// FFTW aborts the process on the flag words above; through the library the
// file is refused and nothing of it is kept.
TEST(WisdomText, ImportRefusesWhatFftwWouldAbortOn) {
  fftw_forget_wisdom();
  const string empty = ExportedWisdom();
  const string measured = MeasuredWisdom();

  EXPECT_EQ(ImportThroughFile(WithFlags("11bdd", "100000", "0")), 0);
  EXPECT_EQ(ImportThroughFile(WithFlags("100000", "11bdd", "0")), 0);
  EXPECT_EQ(ExportedWisdom(), empty);

  // a valid entry before the damaged one is not kept either
  const string entryThenDamage = measured.substr(0, measured.rfind(')')) +
                                 "  (fftw_codelet_n2fv_16_sse2 0 #x1 #x100000 #x0" + kDigest +
                                 ")\n)\n";
  // Cutting at the last parenthesis removes the one that closes the whole text, so the damaged
  // entry follows the real ones inside the same list.
  EXPECT_EQ(ImportThroughFile(entryThenDamage), 0);
  EXPECT_EQ(ExportedWisdom(), empty);

  // The zero byte is built with string(1, '\0') because a "\0" literal would append nothing.
  EXPECT_EQ(ImportThroughFile(measured.substr(0, 30) + string(1, '\0') + measured.substr(30)), 0);
  EXPECT_EQ(ExportedWisdom(), empty);

  // Here the zero byte follows the closing parenthesis, where the text is already complete, so the
  // import succeeds.
  EXPECT_EQ(ImportThroughFile(measured + string(1, '\0') + "after the end"), 1);
  EXPECT_EQ(ExportedWisdom(), measured);
  fftw_forget_wisdom();
}
