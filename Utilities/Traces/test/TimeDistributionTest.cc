/*
 * Checks a sparse histogram of time slots and the window statistics computed from it. The
 * container tests cover text output, access by slot number or by time, refusal of unusable times,
 * addition and comparison. The statistics are checked twice: against values worked out by hand,
 * and bit for bit against BruteForce, a plain slot-by-slot summation over many windows. Text and
 * Make carry most of the container checks, turning a distribution into one comparable string and a
 * list of pairs into a distribution.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/TimeDistribution.h>
#include <utl/TimeDistributionAlgorithm.h>
#include <utl/TovraException.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  typedef TimeDistributionAlgorithm TDA;

  class TimeDistributionTest : public LogCaptureTest {};

  template <typename T>
  string
  Text(const TimeDistribution<T>& td) {
    std::ostringstream os;
    Print(os, td);
    return os.str();
  }

  // Slots are set, not added to, so a slot listed twice keeps its last value. The slot number is
  // an int, which picks the overload by slot; a double there would be taken as a time.
  template <typename T>
  TimeDistribution<T>
  Make(const vector<std::pair<int, T>>& slots, const double slotSize = 25) {
    TimeDistribution<T> td(slotSize);
    for (const auto& [slot, value] : slots) td.SetTime(slot, value);
    return td;
  }

  TEST_F(TimeDistributionTest, PrintsTheOneLineTextForm) {
    // The letter after TD gives the value type. Slots print in ascending order whatever the order
    // of filling: 4 is set before -2 but printed after it.
    const struct {
      const char* name;
      string text;
      string expected;
    } cases[] = {
        {"int", Text(Make<int>({{3, 2}, {7, 1}}, 25)), "TDI[25]{3:2,7:1}"},
        {"empty double", Text(TimeDistribution<double>(12.5)), "TDD[12.5]{}"},
        {"negative slot, fractions", Text(Make<double>({{4, 3}, {-2, 1.5}}, 0.5)),
         "TDD[0.5]{-2:1.5,4:3}"},
        {"one slot", Text(Make<int>({{0, -1}}, 10)), "TDI[10]{0:-1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
  }

  TEST_F(TimeDistributionTest, AnEmptyDistribution) {
    const TimeDistribution<double> td(12.5);
    EXPECT_EQ(td.GetStart(), 0);
    // Stop lies one below start, so a loop from start to stop inclusive runs zero times.
    EXPECT_EQ(td.GetStop(), -1);
    EXPECT_EQ(td.GetNumSlots(), 0);
    EXPECT_EQ(td.GetBinning(), 12.5);
    EXPECT_TRUE(td.SparseBegin() == td.SparseEnd());
    EXPECT_EQ(TDA::Sum(td, -5, 5), 0);
    EXPECT_EQ(TDA::Mean(td, -5, 5), 0);
    EXPECT_EQ(TDA::Centroid(td, -5, 5), 0);
    EXPECT_EQ(TDA::RMS(td, -5, 5), 0);
    EXPECT_EQ(TDA::MeanRMS(td, -5, 5), TDA::TupleD(0, 0));
  }

  TEST_F(TimeDistributionTest, FillsSlotsByNumberAndByTime) {
    TimeDistribution<int> td(25);
    // The argument type selects the meaning: the int 3 is a slot number, the double 25. is a time
    // divided by the slot size.
    td.AddTime(3, 2);
    td.AddTime(3, 5);
    td.AddTime(0., 1);    // slot 0
    td.AddTime(24.9, 1);  // slot 0
    td.AddTime(25., 4);   // slot 1
    // Times round down, not toward zero: -0.1 / 25 = -0.004 belongs to slot -1. Truncation would
    // put it into slot 0 and change the count there.
    td.AddTime(-0.1, 6);  // slot -1
    td.SetTime(-1, 9);
    td.SetTime(200., 8);  // slot 8
    EXPECT_EQ(Text(td), "TDI[25]{-1:9,0:2,1:4,3:7,8:8}");
    EXPECT_EQ(td.GetStart(), -1);
    EXPECT_EQ(td.GetStop(), 8);
    // Counts the slots present, here -1, 0, 1, 3 and 8, and not the span of ten from start to
    // stop.
    EXPECT_EQ(td.GetNumSlots(), 5);

    const auto& constTd = td;
    EXPECT_EQ(constTd[5], 0);
    // 80 / 25 = 3.2 falls into slot 3, which holds 2 + 5 = 7.
    EXPECT_EQ(constTd[80.], 7);
    EXPECT_EQ(td.At(4), 0);
    EXPECT_EQ(td.At(-10.), 9);
    EXPECT_EQ(td.GetNumSlots(), 5) << "reading never inserts";

    // On a non-const object the brackets insert a missing slot, even when 0 is added, so the count
    // goes from 5 to 6. At and the const brackets above only read.
    td[4] += 0;
    td[112.5] = 3;  // slot 4
    EXPECT_EQ(td.GetNumSlots(), 6);
    // Storing 0 keeps the slot present; it takes Purge to drop such slots, and it returns how many
    // went.
    td[3] = 0;
    td.SetTime(0, 0);
    EXPECT_EQ(td.Purge(), 2) << "slots 0 and 3 hold 0";
    EXPECT_EQ(Text(td), "TDI[25]{-1:9,1:4,4:3,8:8}");

    vector<std::pair<int, int>> entries;
    for (auto it = td.SparseBegin(); it != td.SparseEnd(); ++it)
      entries.emplace_back(std::get<0>(*it), std::get<1>(*it));
    EXPECT_EQ(entries, (vector<std::pair<int, int>>{{-1, 9}, {1, 4}, {4, 3}, {8, 8}}));
    // The slots left are -1, 1, 4 and 8. A lower bound is the first present slot not below the
    // request, so 2 leads to 4, an exact hit to itself, and 9 to the end.
    const struct {
      int slot;
      int first;
    } lowerBounds[] = {{-5, -1}, {-1, -1}, {0, 1}, {2, 4}, {8, 8}};
    for (const auto& b : lowerBounds)
      EXPECT_EQ(std::get<0>(*td.SparseLowerBound(b.slot)), b.first) << b.slot;
    EXPECT_TRUE(td.SparseLowerBound(9) == td.SparseEnd());

    td.Clear();
    EXPECT_EQ(Text(td), "TDI[25]{}");
  }

  TEST_F(TimeDistributionTest, RefusesTimesWithoutASlot) {
    TimeDistribution<double> td(25);
    // NaN has no slot, and 1e300 / 25 = 4e298 is far beyond the int range of slot numbers. Both
    // the writing and the reading access must refuse, and the writing one must leave no slot
    // behind.
    for (const double time : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
      EXPECT_THROW(td.AddTime(time, 1.), OutOfBoundException) << time;
      EXPECT_THROW(td.At(time), OutOfBoundException) << time;
    }
    EXPECT_EQ(td.GetNumSlots(), 0);
    TimeDistribution<double> zero(0);
    EXPECT_THROW(zero.SetTime(1., 1.), OutOfBoundException) << "slot size 0";
    ClearLog();
    EXPECT_THROW(td.AddTime(1e300, 1.), OutOfBoundException);
    EXPECT_EQ(GetLog(), "Time 1e+300 has no slot of size 25.\n");
  }

  TEST_F(TimeDistributionTest, AddsSlotBySlotAndComparesSlotSizes) {
    const auto a = Make<double>({{1, 1}, {3, 2}});
    const auto b = Make<double>({{3, 0.5}, {4, 4}});
    const auto sum = a + b;
    EXPECT_EQ(Text(sum), "TDD[25]{1:1,3:2.5,4:4}");
    auto inPlace = a;
    inPlace += b;
    EXPECT_EQ(inPlace, sum);
    EXPECT_NE(inPlace, a);

    // The slots and values match those of a and only the slot size differs, so it alone decides
    // the comparison and the refusal below.
    const auto other = Make<double>({{1, 1}, {3, 2}}, 10);
    EXPECT_FALSE(a == other) << "same slots, different slot sizes";
    EXPECT_TRUE(a != other);
    EXPECT_TRUE(a == Make<double>({{3, 2}, {1, 1}}));
    ClearLog();
    // The copy is compared with a after the throw, which shows that the slot sizes are tested
    // before any slot is changed.
    auto refused = a;
    EXPECT_THROW(refused += other, OutOfBoundException);
    EXPECT_EQ(refused, a);
    EXPECT_EQ(GetLog(), "Cannot add time distributions of slot sizes 25 and 10.\n");
  }

  template <typename T>
  void
  CheckAlgorithms() {
    // The present slots are 2, 3 and 5, with a gap at 4. A window is ordered, clipped to 2..5, and
    // gives 0 unless both clipped ends are present: 1..3 becomes 2..3 with sum 4, but 2..4 gives
    // 0. Means divide by the requested length, so 0..9 gives 6 / 10. The centroid of 2..5 is (2 *
    // 1 + 3 * 3 + 5 * 2) / 6 = 3.5, and the squares add up to 1 + 9 + 4 = 14.
    const auto td = Make<T>({{2, 1}, {3, 3}, {5, 2}});
    const struct {
      const char* name;
      double value;
      double expected;
    } cases[] = {
        {"Sum 2..5", TDA::Sum(td, 2, 5), 6},
        {"Sum 5..2", TDA::Sum(td, 5, 2), 6},
        {"Sum 0..9, clipped", TDA::Sum(td, 0, 9), 6},
        {"Sum 2..4, slot 4 absent", TDA::Sum(td, 2, 4), 0},
        {"Sum 1..3, clipped start present", TDA::Sum(td, 1, 3), 4},
        {"Sum 3..3", TDA::Sum(td, 3, 3), 3},
        {"Sum 6..9, beyond the last slot", TDA::Sum(td, 6, 9), 0},
        {"Mean 0..9, divided by 10", TDA::Mean(td, 0, 9), 0.6},
        {"Mean 2..5", TDA::Mean(td, 2, 5), 1.5},
        {"Centroid 2..5", TDA::Centroid(td, 2, 5), 3.5},
        {"Centroid 9..0", TDA::Centroid(td, 9, 0), 3.5},
        {"Centroid 2..4", TDA::Centroid(td, 2, 4), 0},
        {"mean of MeanRMS 2..5", std::get<0>(TDA::MeanRMS(td, 2, 5)), 1.5},
        {"spread of MeanRMS 2..5", std::get<1>(TDA::MeanRMS(td, 2, 5)), std::sqrt(14. / 4 - 2.25)},
        {"RMS 2..5", TDA::RMS(td, 2, 5), std::sqrt(14. / 4 - 2.25)},
        {"RMS 0..9", TDA::RMS(td, 0, 9), std::sqrt(14. / 10 - 0.36)},
        {"RMS 2..4", TDA::RMS(td, 2, 4), 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
  }

  TEST_F(TimeDistributionTest, WindowStatisticsClipToThePresentSlots) {
    CheckAlgorithms<double>();
    CheckAlgorithms<int>();

    // From the lowest to the highest int there are 2^32 = 4294967296 slots, a length that does not
    // fit in an int, and the two entries add up to 2.
    const auto extremes = Make<int>({{std::numeric_limits<int>::min(), 1}, {0, 1}});
    EXPECT_EQ(TDA::Mean(extremes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              2 / 4294967296.)
        << "the window length does not overflow";
  }

  // The window statistics as the rules state them: slot by slot from the
  // clipped start to the clipped stop, an absent slot adding 0.
  struct Reference {
    double fSum = 0;
    double fMoment = 0;
    double fSquares = 0;
    // Length of the window as requested, before clipping; at least 1, so dividing by it is always
    // defined.
    double fLength = 0;
    // True when both clipped ends are present slots. Otherwise the sums stay 0.
    bool fValid = false;
  };

  template <typename T>
  Reference
  BruteForce(const TimeDistribution<T>& td, const int bin1, const int bin2) {
    // Presence has to come from the sparse iteration, since At returns 0 both for an absent slot
    // and for a stored 0.
    std::set<int> present;
    for (auto it = td.SparseBegin(); it != td.SparseEnd(); ++it) present.insert(std::get<0>(*it));
    Reference r;
    // Widened before subtracting, because the distance between the two int limits overflows an
    // int.
    r.fLength = double(std::llabs(std::int64_t(bin2) - bin1)) + 1;
    const int start = std::max(std::min(bin1, bin2), td.GetStart());
    const int stop = std::min(std::max(bin1, bin2), td.GetStop());
    r.fValid = present.count(start) && present.count(stop);
    if (r.fValid)
      for (std::int64_t slot = start; slot <= stop; ++slot) {
        const double v = td.At(int(slot));
        // Values are added in double and in ascending slot order. Both matter, because the results
        // are compared to the last bit.
        r.fSum += v;
        r.fMoment += double(slot) * v;
        r.fSquares += v * v;
      }
    return r;
  }

  // Stricter than == in that 0 and -0 differ, and yet two NaNs of equal bits agree. The second is
  // needed: a window holding just the stored 0 of slot 12 has the centroid 0 / 0.
  bool
  SameBits(const double a, const double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  }

  template <typename T>
  void
  CheckAgainstBruteForce(const TimeDistribution<T>& td, const char* const name) {
    // The range -12 to 25 reaches past both ends of the slots used, -7 to 20, and the int limits
    // are added as extremes. Pairing each of the 40 bins with each gives 1600 windows, reversed
    // ones included.
    vector<int> bins = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int bin = -12; bin <= 25; ++bin) bins.push_back(bin);
    for (const int bin1 : bins)
      for (const int bin2 : bins) {
        const auto r = BruteForce(td, bin1, bin2);
        // For an invalid window the expected results are a plain 0. The centroid needs this guard
        // too, as its sums would otherwise give 0 / 0.
        const double mean = r.fValid ? r.fSum / r.fLength : 0;
        const double spread = r.fValid ? std::sqrt(r.fSquares / r.fLength - mean * mean) : 0;
        const auto [meanOfPair, spreadOfPair] = TDA::MeanRMS(td, bin1, bin2);
        const struct {
          const char* function;
          double value;
          double expected;
        } cases[] = {
            {"Sum", TDA::Sum(td, bin1, bin2), r.fValid ? r.fSum : 0},
            {"Mean", TDA::Mean(td, bin1, bin2), r.fSum / r.fLength},
            {"Centroid", TDA::Centroid(td, bin1, bin2), r.fValid ? r.fMoment / r.fSum : 0},
            {"RMS", TDA::RMS(td, bin1, bin2), spread},
            {"mean of MeanRMS", meanOfPair, mean},
            {"spread of MeanRMS", spreadOfPair, spread},
        };
        for (const auto& c : cases)
          EXPECT_TRUE(SameBits(c.value, c.expected))
              << name << ' ' << c.function << '(' << bin1 << ", " << bin2 << ") = " << c.value
              << ", expected " << c.expected;
      }
  }

  TEST_F(TimeDistributionTest, WindowStatisticsEqualASlotBySlotReference) {
    // Gaps between the slots, a present slot holding 0, and values whose
    // sums depend on the order of summation, so that every window is
    // compared bit for bit: windows starting or stopping in gaps, before the
    // first or after the last slot, reversed, and those without any slot.
    const auto sparse = Make<double>({{-7, 1e16},
                                      {-3, 1},
                                      {0, -1e16},
                                      {1, 3.5},
                                      {2, 0.1},
                                      {6, -2.25},
                                      {7, 1e-3},
                                      {12, 0},
                                      {20, 7}});
    // In ascending order the sum over -7..0 is 0, because 1e16 + 1 rounds back to 1e16 in double.
    // Adding the 1 last would give 1, so a changed order of summation is noticed.
    CheckAgainstBruteForce(sparse, "double");
    // The square of 1 << 30 is 2^60 and its moment at slot -7 is about -7.5e9. Neither fits in an
    // int, so the products must be formed in double to match.
    const auto counts = Make<int>(
        {{-7, 1 << 30}, {-3, 1}, {0, -(1 << 30)}, {1, 3}, {6, 1 << 29}, {7, -5}, {12, 0}, {20, 1}});
    CheckAgainstBruteForce(counts, "int");
    CheckAgainstBruteForce(Make<double>({{4, 2.5}}), "one slot");
    // No slot is present, so each window must give 0 for all the statistics.
    CheckAgainstBruteForce(TimeDistribution<int>(25), "empty");
  }

}  // namespace
