/*
 * Checks a fixed-size vector with real and complex components: filling by comma list,
 * bounds-checked access, magnitude and element-wise arithmetic. The rules on result types and list
 * length are static assertions, so breaking them stops the build instead of failing a test. Make
 * goes through the comma assignment itself and supplies inputs and expected values to the tests,
 * so a fault in that assignment would show in several of them. Results that are exact in double
 * are compared with equality, while magnitudes get a tolerance.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/SVector.h>
#include <utl/TovraException.h>

#include <cmath>
#include <complex>
#include <type_traits>

using namespace utl;
using std::complex;

namespace {

  typedef SVector<3, double> V3;
  typedef SVector<3, complex<double>> C3;

  // Whether one more comma-separated value can follow.
  template <class Proxy>
  concept TakesAnotherValue = requires(Proxy p) {
    p, 1.0;
  };
  // The second argument counts the components already filled: after two of three another value
  // fits, after three none does.
  static_assert(TakesAnotherValue<ListVectorAssignmentProxy<V3, 2>>);
  static_assert(!TakesAnotherValue<ListVectorAssignmentProxy<V3, 3>>,
                "a value beyond the last component does not compile");

  V3
  Make(const double x, const double y, const double z) {
    V3 v;
    // Assignment binds tighter than the comma, so this reads as ((v = x), y), z: the assignment
    // yields a proxy and each comma fills the next component. It has to be a statement of its own,
    // because commas in a declaration separate declarators.
    v = x, y, z;
    return v;
  }

  class SVectorTest : public LogCaptureTest {};

  TEST_F(SVectorTest, ConstructionAndListAssignment) {
    const V3 zero;
    EXPECT_EQ(zero, V3(0));
    const V3 twos(2);
    EXPECT_EQ(twos[0], 2);
    EXPECT_EQ(twos[1], 2);
    EXPECT_EQ(twos[2], 2);
    EXPECT_EQ(V3::GetSize(), 3u);

    V3 v(9);
    v = 1, 2, 3;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);
    v = 7, 8;
    EXPECT_EQ(v, Make(7, 8, 3)) << "components after the list keep their values";
    v.Clear(-1);
    EXPECT_EQ(v, V3(-1));
    EXPECT_EQ(v.End() - v.Begin(), 3);
  }

  TEST_F(SVectorTest, AtChecksTheSignedIndex) {
    V3 v = Make(1, 2, 3);
    v.At(1) = 5;
    EXPECT_EQ(v[1], 5);
    const V3& cv = v;
    EXPECT_EQ(cv.At(2), 3);
    // These are the nearest invalid indices on either side. The log must show -1 as such, which an
    // index converted to unsigned would not.
    for (const int i : {-1, 3}) EXPECT_THROW(v.At(i), OutOfBoundException) << i;
    EXPECT_EQ(GetLog(),
              "Component -1 requested of a vector of 3 components.\n"
              "Component 3 requested of a vector of 3 components.\n");
  }

  TEST_F(SVectorTest, MagnitudeAndNormalisation) {
    // 1e-15: the magnitude passes through one sqrt and a few roundings.
    const struct {
      const char* name;
      C3 v;
      double mag;
    } cases[] = {
        {"real 3-4-0", C3(0) + Make(3, 4, 0), 5},
        {"complex 3+4i", C3(complex<double>(3, 4)) * Make(1, 0, 0), 5},
        {"complex components", C3(complex<double>(1, 1)), std::sqrt(6.)},
        {"zero", C3(0), 0},
    };
    // For three components 1+i the squared moduli add up to 3 * 2 = 6, hence the sqrt(6). The zero
    // vector must stay zero when normalised; a plain division by its magnitude would give NaN and
    // fail the comparison.
    for (const auto& c : cases) {
      EXPECT_NEAR(c.v.GetMag(), c.mag, 1e-15) << c.name;
      EXPECT_NEAR(c.v.GetMag2(), c.mag * c.mag, 1e-14) << c.name;
      auto unit = c.v;
      unit.Normalize();
      EXPECT_NEAR(unit.GetMag(), c.mag > 0 ? 1 : 0, 1e-15) << c.name;
    }
    auto v = Make(0, 3, 4);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v[1], 0.6);
    EXPECT_DOUBLE_EQ(v[2], 0.8);
  }

  TEST_F(SVectorTest, ElementWiseArithmeticHasTheResultTypeOfTheComponents) {
    const V3 a = Make(1, 2, 3);
    const V3 b = Make(4, 5, 6);
    const C3 c(complex<double>(0, 1));
    static_assert(std::is_same_v<decltype(a + c), C3>);
    static_assert(std::is_same_v<decltype(c * a), C3>);
    // An int vector times a double must widen, or the factor 0.5 would be lost to truncation.
    static_assert(std::is_same_v<decltype(SVector<2, int>() * 0.5), SVector<2, double>>);
    static_assert(std::is_same_v<decltype(SVector<2, int>() + SVector<2, int>()), SVector<2, int>>);

    // Subtraction and division do not commute, so the scalar is tried on both sides: 1 - a gives
    // 0, -1, -2, and 6 / a gives 6, 3, 2.
    const struct {
      const char* name;
      V3 result;
      V3 expected;
    } cases[] = {
        {"a + b", a + b, Make(5, 7, 9)},     {"a - b", a - b, Make(-3, -3, -3)},
        {"a * b", a * b, Make(4, 10, 18)},   {"b / a", b / a, Make(4, 2.5, 2)},
        {"a * 2", a * 2, Make(2, 4, 6)},     {"2 * a", 2 * a, Make(2, 4, 6)},
        {"a + 1", a + 1, Make(2, 3, 4)},     {"1 - a", 1 - a, Make(0, -1, -2)},
        {"a / 2", a / 2, Make(0.5, 1, 1.5)}, {"6 / a", 6 / a, Make(6, 3, 2)},
        {"-a", -a, Make(-1, -2, -3)},
    };
    for (const auto& k : cases) EXPECT_EQ(k.result, k.expected) << k.name;

    const auto mixed = a + c;
    EXPECT_EQ(mixed[2], complex<double>(3, 1));

    // The steps undo one another: a + b - a gives b, then b * a / b gives a, and 3 / 1.5 doubles
    // it. The intermediate values, such as 4, 10, 18, are exact in double, so equality is enough.
    V3 v = a;
    v += b;
    v -= a;
    EXPECT_EQ(v, b);
    v *= a;
    v /= b;
    EXPECT_EQ(v, a);
    v *= 3;
    v /= 1.5;
    EXPECT_EQ(v, Make(2, 4, 6));
    EXPECT_NE(v, a);
  }

}  // namespace
