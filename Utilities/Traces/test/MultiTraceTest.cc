/*
 * Runs the labelled collections MultiTrace and MultiTimeDistribution through adding, lookup,
 * iteration, copying and removal, and compares both the held objects and the log text. The
 * captured log grows during a test, so a comparison of the whole log needs either a log untouched
 * so far or a ClearLog before the step of interest. Each test builds its collection step by step,
 * so later checks depend on the labels added and removed above them. A missing label has two
 * outcomes: a lookup throws, while a removal logs an error and returns.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/MultiTimeDistribution.h>
#include <utl/MultiTrace.h>
#include <utl/TovraException.h>

#include <new>
#include <string>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  class MultiTraceTest : public LogCaptureTest {
  protected:
    // With this setting a captured line carries its severity and the logging function, as in
    // "[INFO] AddObject: ...", and the expected strings spell out both.
    MultiTraceTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

  TEST_F(MultiTraceTest, AddsTracesOfZerosAndReplacesUnderAUsedLabel) {
    MultiTrace<double> traces;
    traces.AddTrace(4, 25.0, 7);
    const auto& trace = traces.GetTrace(7);
    EXPECT_EQ(trace, Trace<double>(4, 25));
    EXPECT_EQ(trace.GetStop(), 4u);
    EXPECT_EQ(GetLog(), "");

    // Label 7 is in use, so the four samples give way to two and the label count stays 1. The size
    // is then read through a new GetTrace call, so the check does not rely on the earlier
    // reference outliving the replacement.
    traces.AddTrace(2, 10, 7);
    EXPECT_EQ(GetLog(), "[INFO] AddObject: Replacing object 'utl::Trace<double>'\n");
    EXPECT_EQ(traces.GetNLabels(), 1u);
    EXPECT_EQ(traces.GetTrace(7).GetSize(), 2u);
  }

  TEST_F(MultiTraceTest, IteratesLabelledCopiesInLabelOrder) {
    MultiTrace<int> traces;
    Trace<int> mine(3, 25, 1);
    traces.AddTrace(mine, 5);
    traces.AddTrace(1, 25, 0);
    traces.AddTrace(Trace<int>(2, 25, 4), 2);
    // Changing the source after it was added must leave the held sample at 1.
    mine[0] = 100;
    EXPECT_EQ(traces.GetTrace(5)[0], 1) << "the collection holds a copy";

    // Labels go in as 5, 0, 2 and must come out ascending. Each trace has a different size, so a
    // label paired with the wrong trace would show.
    vector<int> labels;
    vector<std::size_t> sizes;
    for (auto it = traces.Begin(); it != traces.End(); ++it) {
      labels.push_back(it->GetLabel());
      sizes.push_back(it->GetTrace().GetSize());
    }
    EXPECT_EQ(labels, (vector<int>{0, 2, 5}));
    EXPECT_EQ(sizes, (vector<std::size_t>{1, 2, 3}));

    (*traces.Begin()).GetTrace()[0] = 9;
    EXPECT_EQ(traces.GetTrace(0)[0], 9) << "a view reaches the held trace";

    const auto copy = traces;
    EXPECT_EQ(copy, traces);
    traces.GetTrace(2)[1] = -1;
    EXPECT_NE(copy, traces) << "copies are deep";
    EXPECT_TRUE(traces.HasLabel(2));
    traces.RemoveTrace(2);
    EXPECT_FALSE(traces.HasLabel(2));
    EXPECT_EQ(traces.GetNLabels(), 2u);
  }

  TEST_F(MultiTraceTest, MissingLabelsNameTheElementType) {
    MultiTrace<int> traces;
    try {
      traces.GetTrace(7);
      ADD_FAILURE() << "no exception";
    } catch (const NonExistentComponentException& e) {
      EXPECT_EQ(e.GetMessage(), "No object 'utl::Trace<int>' with label 7 found");
    }
    const auto& constTraces = traces;
    EXPECT_THROW(constTraces.GetTrace(7), NonExistentComponentException);
    // The failed lookups above also write to the log; without clearing it, the exact comparison
    // below would see their lines too.
    ClearLog();
    traces.RemoveTrace(4);
    EXPECT_EQ(GetLog(), "[ERROR] RemoveObject: Object 'utl::Trace<int>' with label 4 not found\n");

    MultiTimeDistribution<int> tds;
    try {
      tds.GetTimeDistribution(4);
      ADD_FAILURE() << "no exception";
    } catch (const NonExistentComponentException& e) {
      EXPECT_EQ(e.GetMessage(), "No object 'utl::TimeDistribution<int>' with label 4 found");
    }
    MultiTimeDistribution<double> doubles;
    EXPECT_THROW(doubles.GetTimeDistribution(1), NonExistentComponentException);
    // The log still holds the removal error and the earlier lookup message, hence a search instead
    // of an equality.
    EXPECT_NE(GetLog().find("No object 'utl::TimeDistribution<double>' with label 1 found"),
              string::npos);
  }

  TEST_F(MultiTraceTest, AcceptsNegativeLabelsButRefusesNegativeSizesBeforeAddingAnything) {
    MultiTrace<double> traces;
    traces.AddTrace(3, 25, 1);
    traces.AddTrace(4, 25, -1);
    traces.AddTrace(Trace<double>(2, 25), -3);
    EXPECT_EQ(GetLog(), "");
    EXPECT_EQ(traces.GetTrace(-1), Trace<double>(4, 25));
    EXPECT_EQ(traces.GetTrace(-3), Trace<double>(2, 25));
    vector<int> labels;
    for (auto it = traces.Begin(); it != traces.End(); ++it) labels.push_back(it->GetLabel());
    EXPECT_EQ(labels, (vector<int>{-3, -1, 1}));
    traces.RemoveTrace(-3);
    EXPECT_FALSE(traces.HasLabel(-3));

    // One refused call uses the existing label 1 and the other the unused label -5. Equality with
    // this copy shows that the three samples under 1 survive and that no empty entry appears under
    // -5.
    const auto before = traces;
    EXPECT_THROW(traces.AddTrace(-2, 25, 1), std::bad_alloc);
    EXPECT_THROW(traces.AddTrace(-2, 25, -5), std::bad_alloc);
    EXPECT_EQ(traces, before);
    EXPECT_FALSE(traces.HasLabel(-5));
    EXPECT_EQ(GetLog(),
              "[ERROR] AddTrace: Cannot make a trace of -2 samples.\n"
              "[ERROR] AddTrace: Cannot make a trace of -2 samples.\n");

    traces.AddTrace(0, 25, 0);
    EXPECT_EQ(traces.GetTrace(0).GetSize(), 0u) << "label 0 and size 0 are fine";
  }

  TEST_F(MultiTraceTest, TimeDistributionCollection) {
    MultiTimeDistribution<double> tds;
    tds.AddTimeDistribution(25, 3);
    EXPECT_EQ(tds.GetTimeDistribution(3), TimeDistribution<double>(25));
    TimeDistribution<double> mine(10);
    mine.SetTime(2, 1.5);
    tds.AddTimeDistribution(mine, -4);
    mine.SetTime(2, 0.);
    EXPECT_EQ(tds.GetTimeDistribution(-4).At(2), 1.5) << "the collection holds a copy";

    vector<int> labels;
    vector<double> binnings;
    for (auto it = tds.Begin(); it != tds.End(); ++it) {
      labels.push_back(it->GetLabel());
      binnings.push_back(it->GetTimeDistribution().GetBinning());
    }
    EXPECT_EQ(labels, (vector<int>{-4, 3}));
    EXPECT_EQ(binnings, (vector<double>{10, 25}));

    // Reusing label 3 replaces the slot size 25 by 12.5 and logs one line; the additions under new
    // labels logged nothing.
    tds.AddTimeDistribution(12.5, 3);
    EXPECT_EQ(GetLog(), "[INFO] AddObject: Replacing object 'utl::TimeDistribution<double>'\n");
    EXPECT_EQ(tds.GetTimeDistribution(3).GetBinning(), 12.5);
    const auto copy = tds;
    EXPECT_EQ(copy, tds);
    tds.Clear();
    EXPECT_EQ(tds.GetNLabels(), 0u);
    EXPECT_NE(copy, tds);
  }

}  // namespace
