/*
 * Tests the static conversions between spherical and cartesian coordinates, first for points and
 * then for covariances. Points are compared with closed values and sent there and back;
 * covariances are compared with J C J^T, where J is a Jacobian differentiated numerically from the
 * point conversions, so the point tests carry the covariance tests. The last tests pin down the
 * exceptions and their messages. Triples run radius, zenith, azimuth or x, y, z, and the
 * covariance calls take the two indices, the point, the three variances and then the elements 01,
 * 02 and 12.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/AnalyticCoordinateTransformator.h>
#include <utl/MathConstants.h>
#include <utl/TovraException.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace utl;

namespace {

  typedef AnalyticCoordinateTransformator ACT;
  // Row index first. In a Jacobian the row is the output component and the column the input
  // component.
  typedef std::array<std::array<double, 3>, 3> Matrix;

  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();

  // The tolerance is absolute up to an expected value of 1 and relative above it: the radius 13
  // may be off by 1.3e-14, the zenith 0 by 1e-15. The azimuth rows fix the branch: (0, -1) gives 3
  // pi / 2 rather than -pi / 2, and -x gives pi for either sign of a zero y. For (1, -1e-20) the
  // angle plus 2 pi rounds to 2 pi, outside the half-open range, so 0 is expected.
  TEST(AnalyticCoordinateTransformator, ValuesOfTheClosedFormulas) {
    struct Case {
      const char* name;
      double actual;
      double expected;
    };
    const std::vector<Case> cases = {
        {"x on the equator", ACT::GetXFromSphericalCoordinates(2, kPi / 2, 0), 2},
        {"y on the equator", ACT::GetYFromSphericalCoordinates(2, kPi / 2, kPi / 2), 2},
        {"x at 60 deg zenith, 45 deg azimuth",
         ACT::GetXFromSphericalCoordinates(4, kPi / 3, kPi / 4),
         4 * std::sqrt(3.) / 2 * std::sqrt(0.5)},
        {"y at 60 deg zenith, 225 deg azimuth",
         ACT::GetYFromSphericalCoordinates(4, kPi / 3, 5 * kPi / 4),
         -4 * std::sqrt(3.) / 2 * std::sqrt(0.5)},
        {"z at the pole", ACT::GetZFromSphericalCoordinates(2, 0), 2},
        {"z below the equator", ACT::GetZFromSphericalCoordinates(3, 2 * kPi / 3), -1.5},
        {"radius", ACT::GetRadiusFromCartesianCoordinates(3, 4, 12), 13},
        {"radius of the origin", ACT::GetRadiusFromCartesianCoordinates(0, 0, 0), 0},
        {"zenith of +z", ACT::GetZenithFromCartesianCoordinates(0, 0, 5), 0},
        {"zenith of -z", ACT::GetZenithFromCartesianCoordinates(0, 0, -5), kPi},
        {"zenith on the equator", ACT::GetZenithFromCartesianCoordinates(1, 1, 0), kPi / 2},
        {"zenith of (1, 0, 1)", ACT::GetZenithFromCartesianCoordinates(1, 0, 1), kPi / 4},
        {"azimuth of +x", ACT::GetAzimuthFromCartesianCoordinates(1, 0), 0},
        {"azimuth of +y", ACT::GetAzimuthFromCartesianCoordinates(0, 1), kPi / 2},
        {"azimuth of -x", ACT::GetAzimuthFromCartesianCoordinates(-1, 0), kPi},
        {"azimuth of -x with -0", ACT::GetAzimuthFromCartesianCoordinates(-1, -0.), kPi},
        {"azimuth of -y", ACT::GetAzimuthFromCartesianCoordinates(0, -1), 3 * kPi / 2},
        {"azimuth of (1, -1)", ACT::GetAzimuthFromCartesianCoordinates(1, -1), 7 * kPi / 4},
        {"azimuth of the z axis", ACT::GetAzimuthFromCartesianCoordinates(0, 0), 0},
        {"azimuth just below +x", ACT::GetAzimuthFromCartesianCoordinates(1, -1e-20), 0},
    };
    // the sine and cosine of angles rounded to doubles: a few ulps
    for (const Case& c : cases)
      EXPECT_NEAR(c.actual, c.expected, 1e-15 * std::max(1., std::fabs(c.expected))) << c.name;
  }

  // The upper bound is strict, which is what the tiny negative y values probe. Doubles near 2 pi
  // are about 9e-16 apart, so for x = 1 an angle of -1e-16 plus 2 pi rounds to 2 pi itself, while
  // -1e-15 still lands below it. With x = 1e3 the angles are a thousand times smaller, and even y
  // = -1e-15 falls into the rounding case.
  TEST(AnalyticCoordinateTransformator, AzimuthStaysInsideZeroToTwoPi) {
    for (const double y : {-1e-300, -1e-17, -1e-16, -1e-15, -0.5, -1.})
      for (const double x : {1., 1e3, -1., 0.}) {
        const double azimuth = ACT::GetAzimuthFromCartesianCoordinates(x, y);
        EXPECT_GE(azimuth, 0) << x << ", " << y;
        EXPECT_LT(azimuth, kTwoPi) << x << ", " << y;
      }
  }

  // The zeniths stay away from 0 and pi, where x and y vanish and the azimuth can't be recovered.
  // The azimuths stay in [0, 2 pi), because the way back returns only that range; 6.2 lies just
  // under its end.
  TEST(AnalyticCoordinateTransformator, SphericalAndCartesianRoundTrip) {
    for (const double r : {0.5, 1., 7.25})
      for (const double zenith : {0.1, 1.0, kPi / 2, 2.5, 3.0})
        for (const double azimuth : {0., 0.3, 2.0, kPi, 4.5, 6.2}) {
          const double x = ACT::GetXFromSphericalCoordinates(r, zenith, azimuth);
          const double y = ACT::GetYFromSphericalCoordinates(r, zenith, azimuth);
          const double z = ACT::GetZFromSphericalCoordinates(r, zenith);
          // a few ulps of the angles and the radius
          EXPECT_NEAR(ACT::GetRadiusFromCartesianCoordinates(x, y, z), r, 4e-16 * r);
          EXPECT_NEAR(ACT::GetZenithFromCartesianCoordinates(x, y, z), zenith, 1e-14);
          EXPECT_NEAR(ACT::GetAzimuthFromCartesianCoordinates(x, y), azimuth, 1e-14)
              << r << " " << zenith << " " << azimuth;
        }
  }

  // the Jacobian of f: R^3 -> R^3 by central differences
  Matrix
  NumericalJacobian(const std::function<std::array<double, 3>(const std::array<double, 3>&)>& f,
                    const std::array<double, 3>& at) {
    // A compromise between two errors: truncation grows as h^2, about 1e-12 here, and rounding as
    // 1e-16 / h, about 1e-10. Both stay under the 1e-9 the covariance tests allow; a much smaller
    // step would let the rounding error exceed it.
    constexpr double h = 1e-6;
    Matrix jacobian;
    // Moving input k alone fills column k, so three passes set all nine elements and the matrix
    // needs no initial value.
    for (int k = 0; k < 3; ++k) {
      auto up = at;
      auto down = at;
      up[k] += h;
      down[k] -= h;
      const auto fUp = f(up);
      const auto fDown = f(down);
      for (int i = 0; i < 3; ++i) jacobian[i][k] = (fUp[i] - fDown[i]) / (2 * h);
    }
    return jacobian;
  }

  // Linear error propagation, J C J^T written out: element (i, j) sums J[i][k] C[k][l] J[j][l]
  // over k and l.
  Matrix
  Propagated(const Matrix& jacobian, const Matrix& covariance) {
    // The braces set the elements to zero, which the sums below start from.
    Matrix result{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l < 3; ++l)
            result[i][j] += jacobian[i][k] * covariance[k][l] * jacobian[j][l];
    return result;
  }

  std::array<double, 3>
  ToCartesian(const std::array<double, 3>& s) {
    return {ACT::GetXFromSphericalCoordinates(s[0], s[1], s[2]),
            ACT::GetYFromSphericalCoordinates(s[0], s[1], s[2]),
            ACT::GetZFromSphericalCoordinates(s[0], s[1])};
  }

  std::array<double, 3>
  ToSpherical(const std::array<double, 3>& c) {
    return {ACT::GetRadiusFromCartesianCoordinates(c[0], c[1], c[2]),
            ACT::GetZenithFromCartesianCoordinates(c[0], c[1], c[2]),
            ACT::GetAzimuthFromCartesianCoordinates(c[0], c[1])};
  }

  // a positive definite covariance with all six elements set
  const Matrix kCovariance = {{{0.04, 0.003, -0.002}, {0.003, 0.01, 0.001}, {-0.002, 0.001, 0.02}}};

  // All nine index pairs are compared although only the upper triangle of the covariance is passed
  // in. As the expected matrix is symmetric, this also checks that (i, j) and (j, i) agree.
  TEST(AnalyticCoordinateTransformator, CartesianCovarianceIsTheLinearPropagation) {
    const Matrix& e = kCovariance;
    for (const std::array<double, 3> s :
         {std::array<double, 3>{1, kPi / 2, 0}, std::array<double, 3>{3, 0.4, 1.1},
          std::array<double, 3>{0.7, 2.6, 4.0}}) {
      const Matrix expected = Propagated(NumericalJacobian(ToCartesian, s), e);
      for (unsigned int i = 0; i < 3; ++i)
        for (unsigned int j = 0; j < 3; ++j)
          // truncation error of the central differences, h^2 ~ 1e-12
          EXPECT_NEAR(
              ACT::GetCartesianCovarianceFromSpherical(i, j, s[0], s[1], s[2], e[0][0], e[1][1],
                                                       e[2][2], e[0][1], e[0][2], e[1][2]),
              expected[i][j], 1e-9)
              << "(" << i << ", " << j << ") at " << s[0] << " " << s[1] << " " << s[2];
    }
  }

  // The points keep clear of the half-plane y = 0, x > 0, where the azimuth jumps between 0 and 2
  // pi. A central difference across that jump would give a derivative of about 2 pi / 2e-6 instead
  // of the true slope. A new point has to respect this, and stay off the z axis too.
  TEST(AnalyticCoordinateTransformator, SphericalCovarianceIsTheLinearPropagation) {
    const Matrix& e = kCovariance;
    for (const std::array<double, 3> c :
         {std::array<double, 3>{1, 2, 3}, std::array<double, 3>{-0.5, 0.2, -1},
          std::array<double, 3>{0.3, -4, 0.1}}) {
      const Matrix expected = Propagated(NumericalJacobian(ToSpherical, c), e);
      for (unsigned int i = 0; i < 3; ++i)
        for (unsigned int j = 0; j < 3; ++j)
          EXPECT_NEAR(
              ACT::GetSphericalCovarianceFromCartesian(i, j, c[0], c[1], c[2], e[0][0], e[1][1],
                                                       e[2][2], e[0][1], e[0][2], e[1][2]),
              expected[i][j], 1e-9)
              << "(" << i << ", " << j << ") at " << c[0] << " " << c[1] << " " << c[2];
    }
  }

  TEST(AnalyticCoordinateTransformator, DiagonalCovarianceOnTheEquator) {
    // at r = 1, theta = pi/2, phi = 0: x follows r, y follows phi, z follows -theta
    const double sr2 = 0.25;
    const double st2 = 0.01;
    const double sp2 = 0.04;
    // The input order is r, theta, phi, so the last two variances change places: y gets 0.04 from
    // phi and z gets 0.01 from theta. The minus sign of dz/dtheta = -1 drops out in the square.
    const Matrix expected = {{{sr2, 0, 0}, {0, sp2, 0}, {0, 0, st2}}};
    for (unsigned int i = 0; i < 3; ++i)
      for (unsigned int j = 0; j < 3; ++j)
        EXPECT_NEAR(
            ACT::GetCartesianCovarianceFromSpherical(i, j, 1, kPi / 2, 0, sr2, st2, sp2, 0, 0, 0),
            // cos of the rounded pi/2 is 6e-17, not 0
            expected[i][j], 1e-16)
            << "(" << i << ", " << j << ")";
  }

  // The covariance goes to cartesian and back at the same point, so no numerical derivative is
  // involved and the tolerance can be 1e-15 instead of 1e-9.
  TEST(AnalyticCoordinateTransformator, CovarianceRoundTripGivesItBack) {
    // the two Jacobians at the same point are inverse to each other
    const Matrix& e = kCovariance;
    const std::array<double, 3> s = {2, 1.2, 0.8};
    const auto c = ToCartesian(s);
    Matrix cartesian;
    for (unsigned int i = 0; i < 3; ++i)
      for (unsigned int j = 0; j < 3; ++j)
        cartesian[i][j] = ACT::GetCartesianCovarianceFromSpherical(
            i, j, s[0], s[1], s[2], e[0][0], e[1][1], e[2][2], e[0][1], e[0][2], e[1][2]);
    for (unsigned int i = 0; i < 3; ++i)
      for (unsigned int j = 0; j < 3; ++j)
        EXPECT_NEAR(ACT::GetSphericalCovarianceFromCartesian(
                        i, j, c[0], c[1], c[2], cartesian[0][0], cartesian[1][1], cartesian[2][2],
                        cartesian[0][1], cartesian[0][2], cartesian[1][2]),
                    e[i][j], 1e-15)
            << "(" << i << ", " << j << ")";
  }

  // On the z axis the azimuth derivatives divide by x^2 + y^2 = 0, so such a point is expected to
  // be evaluated at x = y = 1e-5 z. An offset of 5e-11 still counts as on the axis, 1e-9 no longer
  // does. The final check uses the azimuth variance for unit variances, 1 / (x^2 + y^2): 1e18 at
  // (1e-9, 0) against 5e9 at the shifted point.
  TEST(AnalyticCoordinateTransformator, PointOnTheZAxisIsMovedOffIt) {
    const Matrix& e = kCovariance;
    for (const std::array<double, 3> onAxis :
         {std::array<double, 3>{0, 0, 1}, std::array<double, 3>{5e-11, -5e-11, -2}}) {
      // Keeps the sign of z: for z = -2 both coordinates become -2e-5.
      const double nudge = 1e-5 * onAxis[2];
      for (unsigned int i = 0; i < 3; ++i)
        for (unsigned int j = 0; j < 3; ++j) {
          const double value = ACT::GetSphericalCovarianceFromCartesian(
              i, j, onAxis[0], onAxis[1], onAxis[2], e[0][0], e[1][1], e[2][2], e[0][1], e[0][2],
              e[1][2]);
          EXPECT_TRUE(std::isfinite(value)) << "(" << i << ", " << j << ")";
          // Exact equality holds only if the shift is computed as the same product, 1e-5 times z.
          EXPECT_EQ(value, ACT::GetSphericalCovarianceFromCartesian(i, j, nudge, nudge, onAxis[2],
                                                                    e[0][0], e[1][1], e[2][2],
                                                                    e[0][1], e[0][2], e[1][2]))
              << "(" << i << ", " << j << ") at z = " << onAxis[2];
        }
    }
    // just outside the nudged band the point is taken as it is
    EXPECT_NE(ACT::GetSphericalCovarianceFromCartesian(2, 2, 1e-9, 0, 1, 1, 1, 1, 0, 0, 0),
              ACT::GetSphericalCovarianceFromCartesian(2, 2, 1e-5, 1e-5, 1, 1, 1, 1, 0, 0, 0));
  }

  class AnalyticCoordinateTransformatorFailure : public LogCaptureTest {};

  // The text has to appear twice, in the exception and, followed by a newline, in the log.
  TEST_F(AnalyticCoordinateTransformatorFailure, UndefinedResultsAreThrown) {
    struct Case {
      const char* name;
      std::function<void()> call;
      std::string message;
    };
    // At the origin the shift off the axis doesn't help, since 1e-5 z is 0 there. The messages for
    // non-finite input list the arguments in call order, so they also reveal a swapped argument.
    const std::vector<Case> cases = {
        {"zenith of the origin", [] { ACT::GetZenithFromCartesianCoordinates(0, 0, 0); },
         "the zenith of the origin is undefined"},
        {"spherical covariance at the origin",
         [] { ACT::GetSphericalCovarianceFromCartesian(0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0); },
         "the spherical covariance at the origin is undefined"},
        {"NaN radius", [] { ACT::GetXFromSphericalCoordinates(kNaN, 1, 1); },
         "the spherical coordinates (nan, 1, 1) are not all finite"},
        {"infinite zenith", [] { ACT::GetZFromSphericalCoordinates(1, kInf); },
         "the radius and zenith (1, inf) are not all finite"},
        {"infinite y", [] { ACT::GetAzimuthFromCartesianCoordinates(1, -kInf); },
         "the cartesian coordinates (1, -inf) are not all finite"},
        {"NaN z", [] { ACT::GetZenithFromCartesianCoordinates(1, 1, kNaN); },
         "the cartesian coordinates (1, 1, nan) are not all finite"},
        {"NaN variance",
         [] { ACT::GetCartesianCovarianceFromSpherical(0, 0, 1, 1, 1, kNaN, 1, 1, 0, 0, 0); },
         "the spherical point and covariance (1, 1, 1, nan, 1, 1, 0, 0, 0) are not all finite"},
        {"infinite covariance",
         [] { ACT::GetSphericalCovarianceFromCartesian(0, 1, 1, 1, 1, 1, 1, 1, 0, 0, kInf); },
         "the cartesian point and covariance (1, 1, 1, 1, 1, 1, 0, 0, inf) are not all finite"},
    };
    for (const Case& c : cases) {
      // The whole log is compared with one message, so the entries of the previous case have to go
      // first.
      ClearLog();
      try {
        c.call();
        // Records the failure without leaving the test, so the remaining cases still run.
        ADD_FAILURE() << c.name << ": no exception";
      } catch (const DoesNotComputeException& e) {
        EXPECT_EQ(e.GetMessage(), c.message) << c.name;
        EXPECT_EQ(GetLog(), c.message + "\n") << c.name;
      }
    }
  }

  // One case has a bad row and the other a bad column; 3 is the first index past the end. The type
  // differs from the DoesNotComputeException of undefined results.
  TEST_F(AnalyticCoordinateTransformatorFailure, IndicesOutsideTheMatrixAreThrown) {
    struct Case {
      unsigned int i;
      unsigned int j;
      std::string message;
    };
    const std::vector<Case> cases = {
        {3, 0, "covariance element (3, 0) is outside 0 to 2"},
        {1, 7, "covariance element (1, 7) is outside 0 to 2"},
    };
    for (const Case& c : cases) {
      try {
        ACT::GetCartesianCovarianceFromSpherical(c.i, c.j, 1, 1, 1, 1, 1, 1, 0, 0, 0);
        ADD_FAILURE() << c.message << ": no exception";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), c.message);
      }
      EXPECT_THROW(ACT::GetSphericalCovarianceFromCartesian(c.i, c.j, 1, 1, 1, 1, 1, 1, 0, 0, 0),
                   OutOfBoundException)
          << c.message;
    }
  }

}  // namespace
