/*
 * Checks the register through its public calls and through the log lines they cause. Both tests
 * use the same process-wide register, which cannot be emptied, so the first needs it untouched
 * while the second only measures how much it grows.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/Deprecator.h>
#include <utl/IteratorDeprecator.h>

#include <string>

using namespace utl;

namespace {

  class DeprecatorTest : public LogCaptureTest {};

}  // namespace

// Must see the register as the process starts, so it comes first (ctest runs
// every test in a process of its own anyway).
TEST_F(DeprecatorTest, StartsEmptyAndCountsEveryUseUnderTheFirstHint) {
  auto& deprecator = Deprecator::GetInstance();
  EXPECT_TRUE(deprecator.IsEmpty());
  EXPECT_EQ(deprecator.GetSize(), 0u);
  EXPECT_EQ(deprecator.GetReport(), "Interface|Count|Since|Hint");

  deprecator.Deprecated("TraceAlgorithm::RMS", "v2r8", "use TraceAlgorithm::StandardDeviation");
  // The repeat raises the count to 2, but its version and hint are dropped.
  deprecator.Deprecated("TraceAlgorithm::RMS", "v9r9", "another hint");
  deprecator.Deprecated("Abc", "v1", "x");
  EXPECT_FALSE(deprecator.IsEmpty());
  EXPECT_EQ(deprecator.GetSize(), 2u);
  // Abc was registered last but comes first, because the map sorts by name.
  EXPECT_EQ(deprecator.GetReport(),
            "Interface          |Count|Since|Hint                                 \n"
            "-------------------+-----+-----+-------------------------------------\n"
            "Abc                |    1|v1   |x                                    \n"
            "TraceAlgorithm::RMS|    2|v2r8 |use TraceAlgorithm::StandardDeviation");
  // The leading "Deprecated" is the function name the logging macro picks up inside
  // Deprecator::Deprecated.
  EXPECT_EQ(GetLog(),
            "Deprecated: Outdated interface used: TraceAlgorithm::RMS\n"
            "Deprecated: Outdated interface used: TraceAlgorithm::RMS\n"
            "Deprecated: Outdated interface used: Abc\n");
}

TEST_F(DeprecatorTest, IteratorDeprecatorRegistersTheReplacement) {
  const auto before = Deprecator::GetInstance().GetSize();
  IteratorDeprecator::GetInstance().Deprecated("StationsBegin");
  EXPECT_EQ(Deprecator::GetInstance().GetSize(), before + 1);
  EXPECT_EQ(GetLog(), "Deprecated: Outdated interface used: StationsBegin\n");
  // Starts at the version column, since the padding of the name depends on the other entries. v3r1
  // is padded to the five characters of the heading Since.
  const std::string row =
      "|v3r1 |The default assumption of iterating over all elements with eHasData is deprecated. "
      "Please explicitly specify what you want to iterate over. The exact replacement for your "
      "code is 'StationsBegin(ComponentSelector::eHasData)'.";
  EXPECT_NE(Deprecator::GetInstance().GetReport().find(row), std::string::npos);
}
