/*
 * Exercises utl::Trace through its public interface: construction, markers, growth, comparison,
 * arithmetic, index checks and vector samples. A test builds a trace with a constructor or Make,
 * changes it, and reads it back through Samples and the getters. Operations with many variants sit
 * in local tables, whose name column is printed on failure. The fixture captures what the library
 * logs; tests that check it compare the whole text, so the wording and order of messages count.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>
#include <utl/Trace.h>

#include <complex>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "TraceSamples.h"

using namespace utl;
using std::complex;
using std::string;
using std::vector;
using tracetest::Make;
using tracetest::Samples;

// Every member of every sample type the library uses compiles.
template class utl::Trace<int>;
template class utl::Trace<double>;
template class utl::Trace<std::complex<double>>;
template class utl::Trace<utl::Vector3D>;
template class utl::Trace<utl::Vector3C>;
// Instantiating a trace compiles just those vector members the trace uses, so the vector class
// needs instantiations of its own.
template class utl::SVector<3, double>;
template class utl::SVector<3, std::complex<double>>;

namespace {

  class TraceTest : public LogCaptureTest {
  protected:
    // The log texts expected below hold the severity, function name and message, so they depend on
    // this verbosity.
    TraceTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

  TEST_F(TraceTest, ConstructorsSetSamplesBinningAndMarkers) {
    const Trace<double> empty;
    EXPECT_EQ(empty.GetSize(), 0u);
    EXPECT_EQ(empty.GetBinning(), 0);
    EXPECT_EQ(empty.GetStart(), 0u);
    EXPECT_EQ(empty.GetStop(), 0u);

    const Trace<double> zeros(4, 25);
    EXPECT_EQ(Samples(zeros), (vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(zeros.GetBinning(), 25);
    EXPECT_EQ(zeros.GetStart(), 0u);
    EXPECT_EQ(zeros.GetStop(), 4u) << "the stop marker is one past the last sample";

    // The third argument is the fill value here; left out, as for zeros, it is 0.
    const Trace<int> sevens(3, 10, 7);
    EXPECT_EQ(Samples(sevens), (vector<int>{7, 7, 7}));

    const int data[] = {4, 5, 6};
    // With a pointer as second argument the binning moves to third place, so the two constructors
    // take their arguments in different order.
    const Trace<int> copied(3, data, 12.5);
    EXPECT_EQ(Samples(copied), (vector<int>{4, 5, 6}));
    EXPECT_EQ(copied.GetBinning(), 12.5);
    EXPECT_EQ(copied.GetStart(), 0u);
    EXPECT_EQ(copied.GetStop(), 3u);
  }

  // Both operations move the stop marker only if it equals size - 1 beforehand. Pushing onto 4
  // samples with stop 3 gives 5 samples and stop 4, while stop 4 stays and now marks the last
  // sample. Popping from 5 samples with stop 5 leaves the marker at 5, beyond the new end. An
  // empty trace has no last sample, so its stop stays 0.
  TEST_F(TraceTest, PushAndPopMoveTheStopMarkerOnlyFromTheLastSample) {
    enum EOp { ePush, ePop };
    const struct {
      const char* name;
      std::size_t size;
      std::size_t stop;
      EOp op;
      std::size_t expectedSize;
      std::size_t expectedStop;
    } cases[] = {
        {"push, stop past the end", 4, 4, ePush, 5, 4},
        {"push, stop on the last sample", 4, 3, ePush, 5, 4},
        {"push onto an empty trace", 0, 0, ePush, 1, 0},
        {"pop, stop on the last sample", 5, 4, ePop, 4, 3},
        {"pop, stop past the end", 5, 5, ePop, 4, 5},
        {"pop, stop inside", 5, 2, ePop, 4, 2},
        {"pop the only sample, stop on it", 1, 0, ePop, 0, 0},
        {"pop the only sample, stop past it", 1, 1, ePop, 0, 1},
        {"pop from an empty trace", 0, 0, ePop, 0, 0},
    };
    for (const auto& c : cases) {
      Trace<double> trace(c.size, 25);
      trace.SetStop(c.stop);
      if (c.op == ePush)
        trace.PushBack(1);
      else
        trace.PopBack();
      EXPECT_EQ(trace.GetSize(), c.expectedSize) << c.name;
      EXPECT_EQ(trace.GetStop(), c.expectedStop) << c.name;
      EXPECT_EQ(trace.GetStart(), 0u) << c.name;
    }
  }

  TEST_F(TraceTest, PushBackAppendsAndFollowsTheStopMarkerOnceSet) {
    Trace<double> trace(4, 25);
    trace.PushBack(1.5);
    EXPECT_EQ(trace.GetStop(), 4u);
    // InsertValue follows the same rule as PushBack. The first push left stop at 4, now the index
    // of the last of five samples, so this second one moves it to 5.
    trace.InsertValue(2.5);
    EXPECT_EQ(trace.GetStop(), 5u) << "stop 4 was on the last sample of five";
    EXPECT_EQ(Samples(trace), (vector<double>{0, 0, 0, 0, 1.5, 2.5}));
  }

  TEST_F(TraceTest, AdoptReplacesSamplesAndMarkersButKeepsTheBinning) {
    // Binning, fill value and start differ from the defaults, so that a value kept or reset by
    // Adopt shows. The int array also covers conversion to the sample type.
    Trace<double> trace(10, 25, 9);
    trace.SetStart(3);
    const int values[] = {1, 2, 3, 4, 5, 6};
    trace.Adopt(values, 6);
    EXPECT_EQ(Samples(trace), (vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(trace.GetStart(), 0u);
    EXPECT_EQ(trace.GetStop(), 6u);
    EXPECT_EQ(trace.GetBinning(), 25);

    // Here the array is longer than the trace, so Adopt has to enlarge it and not just overwrite
    // two samples.
    Trace<double> growing(2, 5);
    const double more[] = {0.5, 1.5, 2.5};
    growing.Adopt(more, 3);
    EXPECT_EQ(Samples(growing), (vector<double>{0.5, 1.5, 2.5}));
    EXPECT_EQ(growing.GetStop(), 3u);
  }

  TEST_F(TraceTest, EqualityComparesSamplesBinningAndMarkers) {
    const auto base = Make<double>({1, 2, 3});
    auto otherStop = base;
    otherStop.SetStop(2);
    auto otherStart = base;
    otherStart.SetStart(1);
    auto otherBinning = base;
    otherBinning.SetBinning(10);
    auto otherSample = base;
    otherSample[1] = 2.5;
    const auto shorter = Make<double>({1, 2});
    // Each unequal variant differs from base in one property, except the shorter trace, whose stop
    // is also 2 and not 3.
    const struct {
      const char* name;
      Trace<double> other;
      bool equal;
    } cases[] = {
        {"copy", base, true},
        {"stop marker", otherStop, false},
        {"start marker", otherStart, false},
        {"binning", otherBinning, false},
        {"one sample", otherSample, false},
        {"size", shorter, false},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(base == c.other, c.equal) << c.name;
      EXPECT_EQ(base != c.other, !c.equal) << c.name;
    }

    auto withNaN = base;
    withNaN[0] = std::numeric_limits<double>::quiet_NaN();
    const auto copy = withNaN;
    EXPECT_FALSE(withNaN == copy) << "a not-a-number sample is never equal";
  }

  TEST_F(TraceTest, TraceWithTraceKeepsTheLeftBinningAndMarkers) {
    // Binning and markers differ from those of the right trace (10, 0 and 3), so the values
    // checked below can only come from the left one.
    auto left = Make<double>({1, 2, 3}, 25);
    left.SetStart(1);
    left.SetStop(2);
    const auto right = Make<double>({4, 5, 6}, 10);

    const struct {
      const char* name;
      Trace<double> result;
      vector<double> expected;
    } cases[] = {
        {"+", left + right, {5, 7, 9}},
        {"-", left - right, {-3, -3, -3}},
        {"*", left * right, {4, 10, 18}},
        {"unary -", -left, {-1, -2, -3}},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(Samples(c.result), c.expected) << c.name;
      EXPECT_EQ(c.result.GetBinning(), 25) << c.name;
      EXPECT_EQ(c.result.GetStart(), 1u) << c.name;
      EXPECT_EQ(c.result.GetStop(), 2u) << c.name;
    }

    auto inPlace = left;
    inPlace += right;
    EXPECT_EQ(Samples(inPlace), (vector<double>{5, 7, 9}));
    // Subtracting undoes the addition, so the multiplication below starts again from 1, 2, 3.
    inPlace -= right;
    EXPECT_EQ(Samples(inPlace), (vector<double>{1, 2, 3}));
    inPlace *= right;
    EXPECT_EQ(Samples(inPlace), (vector<double>{4, 10, 18}));
    EXPECT_EQ(inPlace.GetBinning(), 25);
    EXPECT_EQ(inPlace.GetStop(), 2u);
    // Different binnings or markers are no reason for a warning; only different sizes are, as the
    // next test shows.
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(TraceTest, TracesOfDifferentSizesAreNotCombined) {
    const Trace<double> four(4, 25, 1);
    const Trace<double> three(3, 25, 1);
    const string warning = "Attempting to operate on two traces with different lengths (4 and 3).";

    // The result is a default trace, with binning 0 as well as no samples, since equality covers
    // both.
    EXPECT_EQ(four + three, Trace<double>());
    EXPECT_EQ(GetLog(), "[WARN] operator+: " + warning + "\n");
    ClearLog();
    EXPECT_EQ(four - three, Trace<double>());
    EXPECT_EQ(four * three, Trace<double>());
    EXPECT_EQ(GetLog(), "[WARN] operator-: " + warning + "\n[WARN] operator*: " + warning + "\n");
    ClearLog();

    auto left = four;
    left += three;
    left -= three;
    left *= three;
    EXPECT_EQ(left, four) << "in place, the left trace stays as it was";
    EXPECT_EQ(GetLog(), "[WARN] operator+=: " + warning + "\n[WARN] operator-=: " + warning +
                            "\n[WARN] operator*=: " + warning + "\n");
  }

  TEST_F(TraceTest, TraceWithValueInPlaceKeepsBinningAndMarkers) {
    auto trace = Make<double>({2, 4, 6}, 25);
    trace.SetStop(1);
    // The steps build on each other: the first sample goes 2, 3, 1, 4, 0.5. All values are exact
    // in binary, so exact comparison is sound.
    trace += 1;
    EXPECT_EQ(Samples(trace), (vector<double>{3, 5, 7}));
    trace -= 2;
    EXPECT_EQ(Samples(trace), (vector<double>{1, 3, 5}));
    trace *= 4;
    EXPECT_EQ(Samples(trace), (vector<double>{4, 12, 20}));
    trace /= 8;
    EXPECT_EQ(Samples(trace), (vector<double>{0.5, 1.5, 2.5}));
    EXPECT_EQ(trace.GetBinning(), 25);
    EXPECT_EQ(trace.GetStop(), 1u);
  }

  TEST_F(TraceTest, TraceWithValueHasTheArithmeticResultType) {
    const Trace<int> ints(2, 10);
    const Trace<double> doubles(2, 10);
    const TraceV3D fields(2, 10);
    // The sample type of the result is that of sample and value combined, on either side of the
    // operator. These checks run when compiling.
    static_assert(std::is_same_v<decltype(doubles * 2), Trace<double>>);
    static_assert(std::is_same_v<decltype(2 * doubles), Trace<double>>);
    static_assert(std::is_same_v<decltype(ints * 2), Trace<int>>);
    static_assert(std::is_same_v<decltype(ints * 0.5), Trace<double>>);
    static_assert(std::is_same_v<decltype(0.5 + ints), Trace<double>>);
    static_assert(
        std::is_same_v<decltype(doubles / complex<double>(1, 1)), Trace<complex<double>>>);
    static_assert(std::is_same_v<decltype(fields * 2.), TraceV3D>);
    static_assert(std::is_same_v<decltype(fields * complex<double>(0, 1)), Trace<Vector3C>>);

    auto trace = Make<double>({1.5, 2.5, -3}, 25);
    trace.SetStart(1);
    trace.SetStop(2);
    // Stop 1 differs from the 2 of the double trace, so the stop column shows that each result
    // takes the marker of its own operand.
    auto counts = Make<int>({1, 2, 3}, 25);
    counts.SetStop(1);
    // If samples were converted to the int of the value, 1.5 * 2 would give 2 and not 3.
    // Subtraction and division appear in both operand orders, as 1 - 1.5 is -0.5 but 1.5 - 1 is
    // 0.5. The 1.2 from 3 / 2.5 matches exactly only for a direct division; multiplying by a
    // rounded reciprocal can miss it by the last bit.
    const struct {
      const char* name;
      Trace<double> result;
      vector<double> expected;
      std::size_t stop;
    } cases[] = {
        {"double trace * 2 is not truncated", trace * 2, {3, 5, -6}, 2},
        {"2 * double trace", 2 * trace, {3, 5, -6}, 2},
        {"trace + value", trace + 1, {2.5, 3.5, -2}, 2},
        {"value - trace", 1 - trace, {-0.5, -1.5, 4}, 2},
        {"trace - value", trace - 1, {0.5, 1.5, -4}, 2},
        {"value / trace", 3 / trace, {2, 1.2, -1}, 2},
        {"trace / value", trace / 2, {0.75, 1.25, -1.5}, 2},
        {"int trace * 0.5", counts * 0.5, {0.5, 1, 1.5}, 1},
        {"int trace / 2.", counts / 2., {0.5, 1, 1.5}, 1},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(Samples(c.result), c.expected) << c.name;
      EXPECT_EQ(c.result.GetBinning(), 25) << c.name;
      EXPECT_EQ(c.result.GetStop(), c.stop) << c.name;
    }
    EXPECT_EQ(Samples(counts / 2), (vector<int>{0, 1, 1})) << "int with int stays integer";
  }

  TEST_F(TraceTest, AtChecksTheIndex) {
    auto trace = Make<int>({1, 2, 3});
    trace.At(2) = 7;
    EXPECT_EQ(trace[2], 7);
    const auto& constTrace = trace;
    EXPECT_EQ(constTrace.At(0), 1);
    EXPECT_THROW(trace.At(3), OutOfBoundException);
    // The largest index guards against a check written as index + 1 <= size, which would wrap to 0
    // and pass. The number in the log assumes a 64-bit size_t.
    EXPECT_THROW(constTrace.At(std::size_t(-1)), OutOfBoundException);
    EXPECT_EQ(GetLog(),
              "[ERROR] At: Sample 3 requested of a trace of 3 samples.\n"
              "[ERROR] At: Sample 18446744073709551615 requested of a trace of 3 samples.\n");
  }

  TEST_F(TraceTest, SwapClearAndReset) {
    auto a = Make<double>({1, 2}, 25);
    a.SetStop(1);
    auto b = Make<double>({3, 4, 5}, 10);
    // Copies taken before the swap; as equality includes binning and markers, Swap has to exchange
    // these too.
    const auto oldA = a;
    const auto oldB = b;
    a.Swap(b);
    EXPECT_EQ(a, oldB);
    EXPECT_EQ(b, oldA);

    a.ResetAll(2.5);
    EXPECT_EQ(Samples(a), (vector<double>{2.5, 2.5, 2.5}));
    EXPECT_EQ(a.GetStop(), 3u);

    // The trace keeps the binning 10 it got in the swap, unlike a default trace, whose binning is
    // 0.
    a.ClearTrace();
    EXPECT_EQ(a.GetSize(), 0u);
    EXPECT_EQ(a.GetStop(), 0u);
    EXPECT_EQ(a.GetBinning(), 10);
  }

  TEST_F(TraceTest, ThreeComponentSamplesAreContiguous) {
    TraceV3D field(2, 1);
    // The comma list sets all three components through operators of the vector class; with
    // built-in operators only the 4 would be assigned.
    field[1] = 4, 5, 6;
    static_assert(sizeof(Vector3D) == 3 * sizeof(double));
    // Without padding, sample i starts at raw[3 * i], so raw[3] to raw[5] are the components of
    // field[1].
    const double* const raw = &field[0][0];
    EXPECT_EQ(raw[3], 4);
    EXPECT_EQ(raw[5], 6);

    // Adds 1 to each component: field[1] becomes 5, 6, 7 and, doubled, 10, 12, 14. The checks
    // below start from these numbers.
    field += Vector3D(1);
    EXPECT_EQ(field[0], Vector3D(1));
    field *= 2.;
    EXPECT_EQ(field[1][2], 14);
    const auto spectrum = field * complex<double>(0, 1);
    EXPECT_EQ(spectrum[1][0], complex<double>(0, 10));
    EXPECT_EQ((field + field)[1][1], 24);
  }

}  // namespace
