/*
 * Checks the window functions of TraceAlgorithm on double and int traces: statistics, signal
 * timing, shape parameter and median. Windows are given by first and last sample index, both
 * included. The table kOperations puts the functions behind one signature, so the refusal of bad
 * windows and the one-sample case run through the same loops; the other tests call the functions
 * directly with values worked out by hand. Results reach the tests by four ways: return values,
 * exceptions, the captured log and, for negative signals, standard error. The deprecation register
 * is shared by the whole program, so its counts are compared as differences.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/Deprecator.h>
#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>
#include <utl/Trace.h>
#include <utl/TraceAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "TraceSamples.h"

using namespace utl;
using std::string;
using std::vector;
using tracetest::Make;

namespace {

  typedef TraceAlgorithm TA;

  class TraceAlgorithmTest : public LogCaptureTest {
  protected:
    TraceAlgorithmTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

  // Standard error written while f runs.
  string
  StandardError(const std::function<void()>& f) {
    std::ostringstream captured;
    // Swapping the stream buffer catches whatever is written through std::cerr, whoever writes it.
    // The old buffer has to go back before the local stream is destroyed, or std::cerr would keep
    // pointing at a dead buffer.
    auto* const old = std::cerr.rdbuf(captured.rdbuf());
    f();
    std::cerr.rdbuf(old);
    return captured.str();
  }

  // The count column of the register's row of an interface; 0 without a row.
  unsigned int
  RegisteredUses(const string& interface) {
    std::istringstream report(Deprecator::GetInstance().GetReport());
    for (string row; std::getline(report, row);)
      if (row.rfind(interface + " ", 0) == 0 || row.rfind(interface + "|", 0) == 0) {
        // The count stands between the first and the second bar. For a row "X |3 |..." the text
        // cut out is "3 ", of which stoul reads the leading digits.
        const auto from = row.find('|') + 1;
        return std::stoul(row.substr(from, row.find('|', from) - from));
      }
    return 0;
  }

  // Common signature for the table: trace, first and last index. Further arguments, such as the 50
  // percent level or the limit of Median, are fixed inside the lambdas.
  typedef std::function<double(const Trace<double>&, unsigned int, unsigned int)> Operation;

  const struct {
    const char* name;
    Operation op;
  } kOperations[] = {
      {"Sum", [](auto& t, auto a, auto b) { return TA::Sum(t, a, b); }},
      {"Mean", [](auto& t, auto a, auto b) { return TA::Mean(t, a, b); }},
      {"Max", [](auto& t, auto a, auto b) { return TA::Max(t, a, b); }},
      {"Min", [](auto& t, auto a, auto b) { return TA::Min(t, a, b); }},
      {"Centroid", [](auto& t, auto a, auto b) { return TA::Centroid(t, a, b); }},
      {"StandardDeviation", [](auto& t, auto a, auto b) { return TA::StandardDeviation(t, a, b); }},
      {"RootMeanSquare", [](auto& t, auto a, auto b) { return TA::RootMeanSquare(t, a, b); }},
      {"RMS", [](auto& t, auto a, auto b) { return TA::RMS(t, a, b); }},
      {"ShapeParameter", [](auto& t, auto a, auto b) { return TA::ShapeParameter(t, a, b); }},
      {"TimeAtRelativeSignalX",
       [](auto& t, auto a, auto b) { return TA::TimeAtRelativeSignalX(t, a, b, 50); }},
      {"RiseTime", [](auto& t, auto a, auto b) { return TA::RiseTime(t, a, b); }},
      {"FallTime", [](auto& t, auto a, auto b) { return TA::FallTime(t, a, b); }},
      {"Median", [](auto& t, auto a, auto b) { return TA::Median(t, a, b, 10); }},
      {"Median, iterative", [](auto& t, auto a, auto b) { return TA::Median(t, a, b, 0); }},
  };

  TEST_F(TraceAlgorithmTest, EveryOperationRefusesABadWindow) {
    const Trace<double> trace(10, 25, 1);
    const string beyond =
        "[ERROR] BoundsOk:  Trace stops at 10 while evaluation requested between 0 and 10\n";
    const string reversed =
        "[ERROR] BoundsOk: second bin specified can not be smaller than first: bin1 = 5, bin2 = "
        "4\n";
    for (const auto& o : kOperations) {
      // Index 9 is the last of ten samples, so this is the largest window allowed, and 0 to 10
      // below is just one too far.
      EXPECT_NO_THROW(o.op(trace, 0, 9)) << o.name;
      // RMS has already logged its use in the accepted call, and each failure is to be judged on
      // its own output.
      ClearLog();
      try {
        o.op(trace, 0, 10);
        ADD_FAILURE() << o.name << " accepted a window beyond the trace";
      } catch (const InvalidTraceBoundException& e) {
        // The exception itself carries no text; the details of the window are in the log alone.
        EXPECT_EQ(e.GetMessage(), "") << o.name;
        EXPECT_EQ(e.GetExceptionName(), "Invalid Trace Bound") << o.name;
      }
      // RMS logs its use before the window line.
      EXPECT_TRUE(GetLog().ends_with(beyond)) << o.name << ": " << GetLog();
      ClearLog();
      EXPECT_THROW(o.op(trace, 5, 4), InvalidTraceBoundException) << o.name;
      EXPECT_TRUE(GetLog().ends_with(reversed)) << o.name << ": " << GetLog();
    }

    // The size is tested, the stop marker printed.
    Trace<double> marked(10, 25, 1);
    marked.SetStop(3);
    ClearLog();
    EXPECT_THROW(TA::Sum(marked, 2, 12), InvalidTraceBoundException);
    EXPECT_EQ(GetLog(),
              "[ERROR] BoundsOk:  Trace stops at 3 while evaluation requested between 2 and 12\n");
    // Asked through the base class, the exception must still give its own name.
    const TovraException& base = InvalidTraceBoundException("x");
    EXPECT_EQ(base.GetExceptionName(), "Invalid Trace Bound");
  }

  TEST_F(TraceAlgorithmTest, WindowOfOneSample) {
    // The window 2..2 holds just the 7, and its large or negative neighbours would show in a
    // result that strayed outside. The centroid is 2.5 because sample i is placed at its centre, i
    // + 0.5.
    const auto trace = Make<double>({9, -4, 7, 2});
    const struct {
      const char* name;
      double expected;
    } expectations[] = {
        {"Sum", 7},
        {"Mean", 7},
        {"Max", 7},
        {"Min", 7},
        {"Centroid", 2.5},
        {"StandardDeviation", 0},
        {"RMS", 0},
        {"Median", 7},
        {"Median, iterative", 7},
        {"RootMeanSquare", 7},
    };
    for (const auto& e : expectations)
      for (const auto& o : kOperations)
        if (string(o.name) == e.name) {
          EXPECT_EQ(o.op(trace, 2, 2), e.expected) << e.name;
        }
  }

  template <typename T>
  void
  CheckStatistics() {
    // The sum is 8 and the mean 2, so the squared deviations are 1 + 1 + 16 + 16 = 34. They are
    // divided by the number of samples, 4, not by 3. The plain squares add up to 1 + 9 + 4 + 36 =
    // 50.
    const auto trace = Make<T>({1, 3, -2, 6});
    // Exact up to the last bit of the square roots and divisions.
    const struct {
      const char* name;
      double value;
      double expected;
    } cases[] = {
        {"Sum", TA::Sum(trace, 0, 3), 8},
        {"Mean", TA::Mean(trace, 0, 3), 2},
        {"Max", TA::Max(trace, 0, 3), 6},
        {"Min", TA::Min(trace, 0, 3), -2},
        {"Centroid", TA::Centroid(trace, 0, 3), (0.5 * 1 + 1.5 * 3 - 2.5 * 2 + 3.5 * 6) / 8},
        {"StandardDeviation", TA::StandardDeviation(trace, 0, 3), std::sqrt(34. / 4)},
        {"RootMeanSquare", TA::RootMeanSquare(trace, 0, 3), std::sqrt(50. / 4)},
        {"Sum of 1..2", TA::Sum(trace, 1, 2), 1},
        {"Mean of 1..2", TA::Mean(trace, 1, 2), 0.5},
        {"Max of 1..2", TA::Max(trace, 1, 2), 3},
        {"Min of 0..1", TA::Min(trace, 0, 1), 1},
        {"Centroid of 1..2, absolute indices", TA::Centroid(trace, 1, 2), 1.5 * 3 - 2.5 * 2},
        {"StandardDeviation of 1..2", TA::StandardDeviation(trace, 1, 2), 2.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
  }

  TEST_F(TraceAlgorithmTest, StatisticsOfASmallTrace) {
    CheckStatistics<double>();
    // With int samples the mean of 1..2 is still 0.5, which a division in int would turn into 0.
    CheckStatistics<int>();
  }

  TEST_F(TraceAlgorithmTest, TimeAtRelativeSignalXInterpolatesWithinTheCrossingSample) {
    // The sum is 8, so 50 percent asks for 4. The running sum reaches it in sample 2 with nothing
    // left over, which gives the centre of that sample: 2.5 * 25 = 62.5. At 25 percent the target
    // 2 is overshot by 2 of the sample's 4, so half a sample is taken off: 2 * 25 = 50.
    const auto steps = Make<double>({0, 0, 4, 4}, 25);
    // The leading 5 lies outside the window 1..4 and must not count toward the sum, yet the time
    // is still measured from the start of the trace: 3.5 * 25 = 87.5.
    const auto offset = Make<int>({5, 0, 0, 4, 4}, 25);
    const struct {
      const char* name;
      double value;
      double expected;
    } cases[] = {
        {"50 percent", TA::TimeAtRelativeSignalX(steps, 0, 3, 50), 62.5},
        {"25 percent", TA::TimeAtRelativeSignalX(steps, 0, 3, 25), 50},
        {"100 percent", TA::TimeAtRelativeSignalX(steps, 0, 3, 100), 87.5},
        {"window from 1, absolute index", TA::TimeAtRelativeSignalX(offset, 1, 4, 50), 87.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
    EXPECT_TRUE(std::isnan(TA::TimeAtRelativeSignalX(steps, 0, 3, 0)))
        << "0 percent crosses at the first sample, of value 0: 0 / 0";
  }

  TEST_F(TraceAlgorithmTest, RiseAndFallTimesOfASampledPulse) {
    // Fast rise, slow fall: 10 % at 0.6333 samples, 50 % at 1.1667, 90 % at 2.1.
    const auto pulse = Make<int>({0, 6, 2, 0}, 25);
    EXPECT_NEAR(TA::TimeAtRelativeSignalX(pulse, 0, 3, 10), 25 * (1.5 - 5.2 / 6), 1e-12);
    EXPECT_NEAR(TA::RiseTime(pulse, 0, 3), 25 * (2.8 / 6 - 2. / 6 + 0.4), 1e-12);
    EXPECT_NEAR(TA::RiseTime(pulse, 0, 3), 40. / 3, 1e-12);
    EXPECT_NEAR(TA::FallTime(pulse, 0, 3), 25 * (2.1 - 7. / 6), 1e-12);
    // The crossings are at 0.9, 2 and 3.1 samples, so both times are 1.1 * 10 = 11.
    const auto symmetric = Make<double>({0, 2, 4, 2, 0}, 10);
    EXPECT_NEAR(TA::RiseTime(symmetric, 0, 4), 11, 1e-12);
    EXPECT_NEAR(TA::FallTime(symmetric, 0, 4), 11, 1e-12);
  }

  TEST_F(TraceAlgorithmTest, NegativeSignalGivesZeroAndALineOnStandardError) {
    const auto trace = Make<int>({1, -4, 0});
    // Starts at a value the call must overwrite, so the 0 checked below is known to come from it.
    double time = -1;
    EXPECT_EQ(StandardError([&] { time = TA::TimeAtRelativeSignalX(trace, 0, 2, 50); }),
              "Pmt trace seems wrong, signal negative (-3)...\n");
    EXPECT_EQ(time, 0);
    double rise = -1;
    // Two crossing times go into a rise time and each one reports the negative sum 1 - 4 = -3,
    // hence two lines.
    EXPECT_EQ(StandardError([&] { rise = TA::RiseTime(trace, 0, 2); }),
              "Pmt trace seems wrong, signal negative (-3)...\n"
              "Pmt trace seems wrong, signal negative (-3)...\n");
    EXPECT_EQ(rise, 0);
    EXPECT_EQ(GetLog(), "") << "nothing goes to the error logger";
  }

  TEST_F(TraceAlgorithmTest, ShapeParameterSplitsSixHundredNanosecondsAfterTheStart) {
    vector<double> samples(31, 1);
    // At a binning of 25 the split is 600 / 25 = 24 samples after the window start. The raised
    // sample sits exactly there and shows that the split sample counts on both sides: late part 3
    // + 6 = 9, early part 24 + 3 = 27.
    samples[24] = 3;
    const auto trace = Make(samples, 25);
    const struct {
      const char* name;
      unsigned int bin1;
      unsigned int bin2;
      double binning;
      double expected;
    } cases[] = {
        {"split at 24", 0, 30, 25, (6. + 3) / (24. + 3)},
        {"window ends on the split", 0, 24, 25, 0},
        {"split at 26 from bin 2", 2, 30, 25, 5. / (24. + 3)},
        {"binning 100, split at 6", 0, 30, 100, (24. + 3) / 7},
        {"binning 0", 0, 30, 0, 0},
        {"negative binning", 0, 30, -25, 0},
    };
    for (const auto& c : cases) {
      // The trace is shared by the cases, so each sets its binning on a copy. A binning of 0 or
      // below allows no split and gives 0.
      auto t = trace;
      t.SetBinning(c.binning);
      EXPECT_DOUBLE_EQ(TA::ShapeParameter(t, c.bin1, c.bin2), c.expected) << c.name;
    }
  }

  TEST_F(TraceAlgorithmTest, MedianOfOddAndEvenWindowsOnBothPaths) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The nearest double above 0.1. A mean over such samples can hardly be told from the samples
    // themselves, which is hard on a search that compares samples with a mean.
    const double justAbove = std::nextafter(0.1, 1.);
    const struct {
      const char* name;
      vector<double> samples;
      double expected;
    } cases[] = {
        {"1 2 3 4", {1, 2, 3, 4}, 2.5},
        {"5 1 3", {5, 1, 3}, 3},
        {"one sample", {-7}, -7},
        {"ten times 0.1, whose mean is not 0.1", vector<double>(10, 0.1), 0.1},
        {"0.1 and a value one bit above", {0.1, 0.1, 0.1, justAbove, 0.1, 0.1}, 0.1},
        {"repeated values", {2, 2, 2, 1}, 2},
        {"outlier", {1, 1, 1, 1, 500}, 1},
        {"even with repeats in the middle", {-3, 10, 4, 4, 4, 0}, 4},
        {"infinite sample", {1, inf, 2}, 2},
        {"negative infinity: no sample is below the mean", {2, -inf, 1}, 1},
        {"both infinities: the mean is not a number", {-inf, 3, inf, 1, 2}, 2},
        {"sum beyond the largest double", {1e308, 1.5e308, 1.7e308}, 1.5e308},
        {"middle pair beyond the largest double", {1e308, 1.7e308}, 1.35e308},
    };
    // The last argument selects the path: 100 sorts these short windows and 0 forces the iterative
    // search. Both must give the same double, so equality is used. In the last case 1e308 +
    // 1.7e308 exceeds the largest double, about 1.797e308, so the middle pair cannot simply be
    // added and halved.
    for (const auto& c : cases) {
      const auto trace = Make(c.samples);
      // Each case needs at least one sample; for an empty list the unsigned size minus 1 would
      // wrap.
      const unsigned int last = c.samples.size() - 1;
      EXPECT_EQ(TA::Median(trace, 0, last, 100), c.expected) << c.name << ", sorted";
      EXPECT_EQ(TA::Median(trace, 0, last, 0), c.expected) << c.name << ", iterative";
      EXPECT_EQ(TA::Median(trace, 0, last), c.expected) << c.name << ", default limit";
    }

    const auto withNaN = Make<double>({1, nan, 3});
    // NaN compares false with every number, so it has no place in an order. Both paths must refuse
    // it with the same message, and the log is cleared per path to compare one line at a time.
    for (const unsigned int limit : {0u, 100u}) {
      ClearLog();
      EXPECT_THROW(TA::Median(withNaN, 0, 2, limit), DoesNotComputeException) << limit;
      EXPECT_EQ(GetLog(),
                "[ERROR] Median: The window from 0 to 2 holds a sample that is not a number; it "
                "has no median.\n");
    }
  }

  TEST_F(TraceAlgorithmTest, IterativeMedianAgreesWithSortingOnManyWindows) {
    // Small value ranges make ties, wide ones make distinct values.
    std::uint64_t state = 12345;
    const auto next = [&state](const int range) {
      // Unsigned arithmetic wraps modulo 2^64, which the generator relies on. The shift keeps the
      // upper 31 bits, enough for the widest range of 1 << 30. A range of 3 yields 0, 1 or 2 and,
      // less 1, the values -1 to 1.
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return int((state >> 33) % range) - range / 2;
    };
    for (const int range : {3, 10, 1000, 1 << 30})
      for (unsigned int n = 1; n <= 60; ++n) {
        vector<int> ints(n);
        for (auto& v : ints) v = next(range);
        vector<double> doubles(ints.begin(), ints.end());
        // The factor turns the integers into fractions while equal values stay equal, so the ties
        // survive.
        for (auto& v : doubles) v *= 0.37;
        auto sorted = doubles;
        std::sort(sorted.begin(), sorted.end());
        // Odd sizes take the middle value, even sizes the mean of the middle pair: for n = 4 these
        // are elements 1 and 2 of the sorted window.
        const double expected = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5;
        EXPECT_EQ(TA::Median(Make(doubles), 0, n - 1, 0), expected) << range << " " << n;
        EXPECT_EQ(TA::Median(Make(ints), 0, n - 1, 0), TA::Median(Make(ints), 0, n - 1, n))
            << range << " " << n;
      }
  }

  TEST_F(TraceAlgorithmTest, IntTracesAccumulateWithoutOverflow) {
    // Already two of these samples exceed the largest int, 2147483647, so the sums have to be kept
    // in a wider type. The 50 percent level of 3e9 is passed in sample 1 at 4e9, half a sample too
    // far, which gives 1 * 10 = 10.
    const auto big = Make<int>({2000000000, 2000000000, 2000000000}, 10);
    EXPECT_EQ(TA::Sum(big, 0, 2), 6e9);
    EXPECT_EQ(TA::Mean(big, 0, 2), 2e9);
    EXPECT_EQ(TA::StandardDeviation(big, 0, 2), 0);
    EXPECT_EQ(TA::RootMeanSquare(big, 0, 2), 2e9);
    EXPECT_EQ(TA::TimeAtRelativeSignalX(big, 0, 2, 50), 10);
    // 50000 squared is 2.5e9, again too large for an int.
    EXPECT_EQ(TA::RootMeanSquare(Make<int>({50000, -50000}), 0, 1), 50000);

    // The pair adds up to 4294967292, and its half, 2147483646, is exact in double. The next pair
    // does the same at the lower limit, with the 7 left outside the window.
    const auto extremes = Make<int>({2147483647, 2147483645});
    EXPECT_EQ(TA::Median(extremes, 0, 1, 10), 2147483646);
    EXPECT_EQ(TA::Median(extremes, 0, 1, 0), 2147483646);
    const int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(TA::Median(Make<int>({lowest, lowest + 2, 7}), 0, 1, 0), lowest + 1.);

    // Equal samples reduce the ratio to counts: samples 24 to 30 are 7, samples 0 to 24 are 25.
    const Trace<int> longBig(31, 25, 2000000000);
    EXPECT_DOUBLE_EQ(TA::ShapeParameter(longBig, 0, 30), 7. / 25);
  }

  TEST_F(TraceAlgorithmTest, RmsIsTheStandardDeviationAndRecordsEveryUse) {
    const auto trace = Make<double>({1, 3, -2, 6});
    // Other tests in the same process also call RMS, so the count is read first and only the
    // increase is compared.
    const auto before = RegisteredUses("TraceAlgorithm::RMS()");
    EXPECT_EQ(TA::RMS(trace, 0, 3), TA::StandardDeviation(trace, 0, 3));
    EXPECT_EQ(TA::RMS(Make<int>({1, 3, -2, 6}), 0, 3), TA::StandardDeviation(trace, 0, 3));
    // The refused call counts as a use as well, since the use is recorded before the window is
    // tested; with the two calls above that makes 3.
    EXPECT_THROW(TA::RMS(trace, 3, 2), InvalidTraceBoundException);
    EXPECT_EQ(RegisteredUses("TraceAlgorithm::RMS()"), before + 3);
    EXPECT_NE(Deprecator::GetInstance().GetReport().find(
                  "|v2r8 |use TraceAlgorithm::RootMeanSquare() or "
                  "TraceAlgorithm::StandardDeviation() depending on what you actually want"),
              string::npos);
  }

}  // namespace
