/*
 * Checks the path helpers against tables of inputs and expected strings; the input is streamed
 * into each expectation, so a failure names its row.
 */
#include <gtest/gtest.h>
#include <utl/FileName.h>

#include <string>
#include <vector>

using namespace utl;

TEST(FileName, TakesTheFileNameApart) {
  struct Case {
    std::string fPath;
    std::string fExtension;
    std::string fBareName;
    std::string fBarePath;
  };
  // The dot in dir.d must not count, as it lies outside the last element. A leading dot counts
  // like any other: .hidden is all extension, which leaves only the parent /x.
  const std::vector<Case> cases = {
      {"/x/y.tar.gz", ".gz", "y.tar", "/x/y.tar"},
      {"/x/README", "", "README", "/x/README"},
      {"y.txt", ".txt", "y", "y"},
      {"rel/dir.d/file", "", "file", "rel/dir.d/file"},
      {"/x/trailing.", ".", "trailing", "/x/trailing"},
      {"/x/.hidden", ".hidden", "", "/x"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const boost::filesystem::path path(c.fPath);
    EXPECT_EQ(FileExtension(path), c.fExtension) << c.fPath;
    EXPECT_EQ(BareFileName(path), c.fBareName) << c.fPath;
    EXPECT_EQ(BareFilePath(path).string(), c.fBarePath) << c.fPath;
  }
}

TEST(FileName, AppendsToTheFileName) {
  struct Case {
    std::string fPath;
    std::string fExtra;
    std::string fResult;
  };
  // The last row pins joining as text: b and /c become b/c before the parent a goes in front.
  const std::vector<Case> cases = {
      {"/x/y.txt", ".bak", "/x/y.txt.bak"},
      {"y", "_1", "y_1"},
      {"/x/y", "", "/x/y"},
      {"a/b", "/c", "a/b/c"},
  };
  for (const auto& c : cases)
    EXPECT_EQ((boost::filesystem::path(c.fPath) + c.fExtra).string(), c.fResult)
        << c.fPath << " + " << c.fExtra;
}
