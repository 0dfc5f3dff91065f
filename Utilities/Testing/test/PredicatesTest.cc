/*
 * Checks the comparison predicates of utl/Test.h and the reporting wrapper tst::Verify. The
 * floating-point cases sit in one table, so predicates of different types and tolerances run
 * through the same loop; integers, triples, names and blanks have tests of their own. The Verify
 * tests capture standard error around the calls and compare the text exactly, so a changed
 * predicate name or number format fails here as well.
 */
#include <gtest/gtest.h>
#include <tst/Verify.h>
#include <utl/Test.h>

#include <string>

using namespace utl;

namespace {

  struct PredicateCase {
    const char* fName;
    // A plain function pointer, so a row's lambda can capture nothing and has to build its
    // predicate, tolerance included, in its own body.
    bool (*fPredicate)(double, double);
    double fLhs;
    double fRhs;
    bool fExpected;
  };

  // The CloseTo rows show that passing either the absolute or the relative test is enough: 1000
  // and 1001 differ by 1 but relatively by 2 / 2001, about 0.001, while 0 and 0.001 differ
  // relatively by 2 but absolutely by only 0.001.
  const PredicateCase kPredicateCases[] = {
      {"equal values are Equal", [](double a, double b) { return Equal()(a, b); }, 1.5, 1.5, true},
      {"nearby values are not Equal", [](double a, double b) { return Equal()(a, b); }, 1.5,
       1.5000001, false},
      // 1.5 - 1.0 is exactly 0.5: the bound itself fails
      {"CloseAbs at its bound", [](double a, double b) { return CloseAbs(0.5)(a, b); }, 1, 1.5,
       false},
      {"CloseAbs inside its bound", [](double a, double b) { return CloseAbs(0.5)(a, b); }, 1,
       1.4999, true},
      {"CloseAbs of two zeros", [](double a, double b) { return CloseAbs(0.5)(a, b); }, 0, 0, true},
      {"CloseAbs with zero tolerance", [](double a, double b) { return CloseAbs(0)(a, b); }, 2, 2,
       false},
      // 2 |3 - 5| / (3 + 5) is exactly 0.5
      {"CloseRel at its bound", [](double a, double b) { return CloseRel(0.5)(a, b); }, 3, 5,
       false},
      {"CloseRel inside its bound", [](double a, double b) { return CloseRel(0.5)(a, b); }, 3, 4.9,
       true},
      {"CloseRel of two zeros is 0/0", [](double a, double b) { return CloseRel(0.5)(a, b); }, 0, 0,
       false},
      {"CloseRel of opposite signs", [](double a, double b) { return CloseRel(0.5)(a, b); }, -1, 1,
       false},
      {"CloseTo relatively close only", [](double a, double b) { return CloseTo(0.01)(a, b); },
       1000, 1001, true},
      {"CloseTo absolutely close only", [](double a, double b) { return CloseTo(0.01)(a, b); }, 0,
       0.001, true},
      {"CloseTo neither", [](double a, double b) { return CloseTo(0.01)(a, b); }, 1, 1.1, false},
      {"CloseTo default epsilon", [](double a, double b) { return CloseTo()(a, b); }, 0, 9e-7,
       true},
      {"CloseTo default epsilon exceeded", [](double a, double b) { return CloseTo()(a, b); }, 1,
       1.00001, false},
      {"Not of CloseAbs at its bound", [](double a, double b) { return Not<CloseAbs>(0.5)(a, b); },
       1, 1.5, true},
      {"Not of Equal", [](double a, double b) { return Not<Equal>()(a, b); }, 1, 1, false},
      {"Test with a predicate", [](double a, double b) { return Test(CloseRel(0.1), a, b); }, 10,
       10.5, true},
      {"Test with a default predicate", [](double a, double b) { return Test<CloseTo>(a, b); }, 1,
       2, false},
  };

}  // namespace

TEST(Predicates, AreStrictAtTheirBounds) {
  for (const auto& c : kPredicateCases)
    EXPECT_EQ(c.fPredicate(c.fLhs, c.fRhs), c.fExpected) << c.fName;
}

TEST(Predicates, ConvertIntegersToDouble) {
  // 2 * 5 / 205 is about 0.049, inside 0.1, while the plain difference of 5 is outside the 4.5 of
  // the next line.
  EXPECT_TRUE(CloseRel(0.1)(100, 105));
  EXPECT_FALSE(CloseAbs(4.5)(100, 105));
  // unsigned difference would wrap without the conversion
  EXPECT_TRUE(CloseAbs(10)(3u, 5u));
}

TEST(Predicates, CompareTriplesByDistance) {
  const CloseTo::Triple a(3, 4, 0);
  const CloseTo::Triple b(3, 4, 1e-3);
  EXPECT_TRUE(CloseAbs(1.1e-3)(a, b));
  // The distance equals the tolerance here, and the bound is strict for triples too.
  EXPECT_FALSE(CloseAbs(1e-3)(a, b));
  // |a| = 5, so 2e-3 / 10 = 2e-4
  EXPECT_TRUE(CloseRel(2.1e-4)(a, b));
  EXPECT_FALSE(CloseRel(1.9e-4)(a, b));
  EXPECT_TRUE(CloseTo(1e-9)(a, a));
}

// The tolerance is part of the name and is written in default stream format, which is why 1e-6
// must appear as 1e-06.
TEST(Predicates, Names) {
  EXPECT_EQ(Equal::Name(), "equal");
  EXPECT_EQ(CloseAbs(0.001).Name(), "absolutely close (@0.001) to");
  EXPECT_EQ(CloseRel().Name(), "relatively close (@1e-06) to");
  EXPECT_EQ(CloseTo(0.5).Name(), "close (@0.5) to");
  EXPECT_EQ(Not<Equal>().Name(), "not equal");
}

TEST(Predicates, IsSpaceCoversEveryBlank) {
  for (const char c : std::string(" \t\r\n\v\f")) EXPECT_TRUE(IsSpace(c)) << int(c);
  EXPECT_FALSE(IsSpace('_'));
  // Where char is signed this character is negative, a value the standard isspace must not be
  // given without a conversion to unsigned char.
  EXPECT_FALSE(IsSpace('\xe9'));
}

// The three calls go through the three overloads: a default-built predicate, one built from a
// tolerance, and one passed as an object.
TEST(Verify, WritesNothingOnSuccess) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(tst::Verify<Equal>(3, 3));
  EXPECT_TRUE(tst::Verify<CloseAbs>(1.0, 1.1, 0.2));
  EXPECT_TRUE(tst::Verify(CloseRel(0.1), 10.0, 10.5));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Verify, WritesTheFailureLine) {
  struct Case {
    const char* fName;
    bool (*fCall)();
    const char* fLine;
  } const cases[] = {
      {"Equal", [] { return tst::Verify<Equal>(1, 2); }, "Failure: 1 not equal 2\n"},
      {"CloseAbs", [] { return tst::Verify<CloseAbs>(1.0, 2.0, 0.5); },
       "Failure: 1 not absolutely close (@0.5) to 2\n"},
      {"CloseRel", [] { return tst::Verify<CloseRel>(0.0, 0.0, 1e-6); },
       "Failure: 0 not relatively close (@1e-06) to 0\n"},
      {"six digits", [] { return tst::Verify(Equal(), 3.14159265, 2.718281828); },
       "Failure: 3.14159 not equal 2.71828\n"},
      {"strings", [] { return tst::Verify<Equal>(std::string("a"), std::string("b")); },
       "Failure: a not equal b\n"},
  };
  for (const auto& c : cases) {
    // Only one capture of standard error can be open at a time, so each case opens its own and
    // closes it before the next begins.
    testing::internal::CaptureStderr();
    const bool ok = c.fCall();
    EXPECT_FALSE(ok) << c.fName;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.fLine) << c.fName;
  }
}
