/*
 * Checks that a polynomial evaluates its coefficients from the constant term upwards, converts to
 * a truth value without becoming comparable, and survives a trip through a text stream. An empty
 * coefficient list is refused with the same message whether it comes from a constructor or from
 * reading. Reading takes numbers until an extraction fails, so the fail bit is set even after a
 * successful read.
 */
#include <utl/Polynomial.h>
#include <utl/ReadStream.h>
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <ComparisonConcepts.h>

#include <sstream>
#include <vector>

using namespace utl;

namespace {

  TEST(Polynomial, EvaluatesInAscendingPowers)
  {
    struct Case {
      std::vector<double> fCoeff;
      double fX;
      double fExpected;
    };
    // The order of the powers shows in {1, 2, 3} at 2: ascending gives 1 + 2·2 + 3·4 = 17,
    // descending would give 4 + 4 + 3 = 11.
    const Case cases[] = {
      { { 4 }, 10, 4 },
      { { 1, 2 }, 3, 7 },
      { { 1, 2, 3 }, 2, 17 },
      { { 0, 0, 0, 1 }, -2, -8 },
      { { 1, -1 }, 0, 1 },
    };
    for (const Case& c : cases) {
      const Polynomial p(c.fCoeff);
      EXPECT_EQ(p(c.fX), c.fExpected) << "degree " << c.fCoeff.size() - 1 << " at " << c.fX;
    }
    EXPECT_EQ(Polynomial(2.5)(100), 2.5);
  }


  TEST(Polynomial, RefusesAnEmptyCoefficientList)
  {
    try {
      Polynomial p{ std::vector<double>() };
      ADD_FAILURE() << "no exception";
    } catch (const DoesNotComputeException& e) {
      EXPECT_EQ(e.GetMessage(), "Polynomial should have at least one coefficient!");
    }
  }


  TEST(Polynomial, TestsFalseOnlyWhenAllCoefficientsAreZero)
  {
    EXPECT_FALSE(Polynomial(0.));
    EXPECT_TRUE(Polynomial({ 0, 0 }).IsZero());
    // The test for zero is exact, without a tolerance: 1e-300 already counts.
    EXPECT_TRUE(Polynomial({ 0, 1e-300 }));
    EXPECT_FALSE(Polynomial({ 0, 1e-300 }).IsZero());
    EXPECT_TRUE(!Polynomial({ 0, 0, 0 }));
  }


  TEST(Polynomial, DoesNotCompareThroughItsTruthValue)
  {
    // {1, 2, 3} and {7, 8} both test true: through the conversion they compared equal
    static_assert(NoComparisonCompiles<Polynomial, Polynomial>);
    static_assert(NoComparisonCompiles<Polynomial, ReadStream>);
    const Polynomial p({ 1, 2, 3 });
    // The conversion stays usable in logical expressions; it is comparisons that must not compile.
    EXPECT_TRUE(p && Polynomial({ 7, 8 }));
  }


  TEST(Polynomial, WritesEachCoefficientFollowedByABlank)
  {
    std::ostringstream os;
    os << Polynomial({ 1, 2.5 });
    EXPECT_EQ(os.str(), "1 2.5 ");

    // the stream's own formatting applies
    std::ostringstream fixed;
    fixed.precision(2);
    fixed << std::fixed << Polynomial({ 1, -0.125 });
    // -0.125 is exact in binary, so two decimals meet a tie, which goes to the even digit: -0.12
    // and not -0.13.
    EXPECT_EQ(fixed.str(), "1.00 -0.12 ");
  }


  TEST(Polynomial, ReadsBackWhatItWrites)
  {
    const std::vector<std::vector<double>> lists = {
      { 1, 2.5 }, { -3 }, { 0, 0, 1e-20, 6.02e23 }, { 1.0 / 3, 2.0 / 3 },
    };
    for (const auto& coeff : lists) {
      std::stringstream text;
      // 17 significant digits identify a double; with the default of 6, 1.0 / 3 would come back as
      // 0.333333 and the exact comparison would fail.
      text.precision(17);
      text << Polynomial(coeff);
      Polynomial p(99.);
      text >> p;
      EXPECT_EQ(p.GetCoefficients(), coeff) << "text \"" << text.str() << '"';
      // reading ends with the extraction that failed
      EXPECT_TRUE(text.fail());
      EXPECT_FALSE(text.bad());
    }
  }


  TEST(Polynomial, ReadingStopsAtTheFirstTokenThatIsNotANumber)
  {
    std::istringstream text("1 2 three 4");
    Polynomial p(0.);
    text >> p;
    EXPECT_EQ(p.GetCoefficients(), std::vector<double>({ 1, 2 }));
    EXPECT_TRUE(text.fail());
  }


  TEST(Polynomial, ReadingWithoutANumberThrowsAndKeepsTheTarget)
  {
    for (const char* const input : { "abc 1 2", "", "   " }) {
      std::istringstream text(input);
      // None of the inputs contains 7 or 8, so a read that changed the target before throwing
      // would show.
      Polynomial p({ 7, 8 });
      try {
        text >> p;
        ADD_FAILURE() << "no exception for \"" << input << '"';
      } catch (const DoesNotComputeException& e) {
        EXPECT_EQ(e.GetMessage(), "Polynomial should have at least one coefficient!");
      }
      EXPECT_EQ(p.GetCoefficients(), std::vector<double>({ 7, 8 })) << '"' << input << '"';
    }
  }

}  // namespace
