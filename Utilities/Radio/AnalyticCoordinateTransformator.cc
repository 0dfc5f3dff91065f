/*
 * Evaluates the conversion formulas one result at a time, without any state between calls. Each
 * function first checks its arguments, so that a bad one ends in a logged exception and not in a
 * silent NaN. The two covariance functions build the Jacobian at the given point and the full
 * symmetric covariance matrix, then let Propagate work out the single element asked for.
 */
#include <utl/AnalyticCoordinateTransformator.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/TovraException.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

namespace utl {

  namespace {

    typedef double Matrix3[3][3];

    // The default argument is evaluated where the function is called, so the log names the public
    // function that was given the bad values and not this helper. The message lists all the
    // values, not just the offending one.
    void
    CheckFinite(const std::initializer_list<double> values, const char* const what,
                const char* const function = __builtin_FUNCTION()) {
      for (const double v : values)
        if (!std::isfinite(v)) {
          std::ostringstream message;
          message << what << " (";
          const char* separator = "";
          for (const double w : values) {
            message << separator << w;
            separator = ", ";
          }
          message << ") are not all finite";
          LogAndThrow<DoesNotComputeException>(message.str(), function);
        }
    }

    void
    CheckIndices(const unsigned int i, const unsigned int j,
                 const char* const function = __builtin_FUNCTION()) {
      // The indices are unsigned, so a negative one arrives as a huge number and is caught by the
      // same comparison.
      if (i > 2 || j > 2)
        LogAndThrow<OutOfBoundException>("covariance element (" + std::to_string(i) + ", " +
                                             std::to_string(j) + ") is outside 0 to 2",
                                         function);
    }

    // element (i, j) of J E J^T
    double
    Propagate(const Matrix3& jacobian, const Matrix3& covariance, const unsigned int i,
              const unsigned int j) {
      double sum = 0;
      for (unsigned int k = 0; k < 3; ++k) {
        // The inner sum is element (k, j) of E J^T; the outer one weights it with row i of J. No
        // full product matrix is formed.
        double row = 0;
        for (unsigned int l = 0; l < 3; ++l) row += covariance[k][l] * jacobian[j][l];
        sum += jacobian[i][k] * row;
      }
      return sum;
    }

  }  // namespace

  double
  AnalyticCoordinateTransformator::GetXFromSphericalCoordinates(const double r, const double zenith,
                                                                const double azimuth) {
    CheckFinite({r, zenith, azimuth}, "the spherical coordinates");
    return (std::cos(azimuth) * r) * std::sin(zenith);
  }

  double
  AnalyticCoordinateTransformator::GetYFromSphericalCoordinates(const double r, const double zenith,
                                                                const double azimuth) {
    CheckFinite({r, zenith, azimuth}, "the spherical coordinates");
    return (std::sin(azimuth) * r) * std::sin(zenith);
  }

  double
  AnalyticCoordinateTransformator::GetZFromSphericalCoordinates(const double r,
                                                                const double zenith) {
    CheckFinite({r, zenith}, "the radius and zenith");
    return std::cos(zenith) * r;
  }

  double
  AnalyticCoordinateTransformator::GetRadiusFromCartesianCoordinates(const double x, const double y,
                                                                     const double z) {
    CheckFinite({x, y, z}, "the cartesian coordinates");
    return std::sqrt(x * x + y * y + z * z);
  }

  double
  AnalyticCoordinateTransformator::GetZenithFromCartesianCoordinates(const double x, const double y,
                                                                     const double z) {
    // This call also checks that the coordinates are finite. A radius of 0 has to be caught before
    // the division, as 0/0 would give NaN.
    const double radius = GetRadiusFromCartesianCoordinates(x, y, z);
    if (radius == 0) LogAndThrow<DoesNotComputeException>("the zenith of the origin is undefined");
    return std::acos(z / radius);
  }

  double
  AnalyticCoordinateTransformator::GetAzimuthFromCartesianCoordinates(const double x,
                                                                      const double y) {
    CheckFinite({x, y}, "the cartesian coordinates");
    // atan2 covers -pi to pi, so the lower half plane needs a full turn added: (0, -1) gives -pi/2
    // and becomes 3 pi/2.
    double azimuth = std::atan2(y, x);
    if (azimuth < 0) {
      azimuth += kTwoPi;
      // a tiny negative angle rounds up to 2 pi, which is outside [0, 2 pi)
      if (azimuth == kTwoPi) azimuth = 0;
    }
    return azimuth;
  }

  double
  AnalyticCoordinateTransformator::GetCartesianCovarianceFromSpherical(
      const unsigned int i, const unsigned int j, const double r, const double theta,
      const double phi, const double e00, const double e11, const double e22, const double e01,
      const double e02, const double e12) {
    CheckIndices(i, j);
    CheckFinite({r, theta, phi, e00, e11, e22, e01, e02, e12},
                "the spherical point and covariance");
    const double sinTheta = std::sin(theta);
    const double cosTheta = std::cos(theta);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    // Rows are x, y, z and columns the derivatives by r, theta, phi. At r = 2, theta = pi/2, phi =
    // 0 the y row is about (0, 0, 2), so a phi variance of 0.01 becomes a y variance of 0.04.
    const Matrix3 jacobian = {
        {sinTheta * cosPhi, r * cosTheta * cosPhi, -r * sinTheta * sinPhi},
        {sinTheta * sinPhi, r * cosTheta * sinPhi, r * sinTheta * cosPhi},
        {cosTheta, -r * sinTheta, 0},
    };
    const Matrix3 covariance = {
        {e00, e01, e02},
        {e01, e11, e12},
        {e02, e12, e22},
    };
    return Propagate(jacobian, covariance, i, j);
  }

  double
  AnalyticCoordinateTransformator::GetSphericalCovarianceFromCartesian(
      const unsigned int i, const unsigned int j, double x2, double y2, const double z2,
      const double e00, const double e11, const double e22, const double e01, const double e02,
      const double e12) {
    CheckIndices(i, j);
    CheckFinite({x2, y2, z2, e00, e11, e22, e01, e02, e12}, "the cartesian point and covariance");
    // The limit is absolute, whatever the size of z2. For x2 = y2 = 0 and z2 = 10 the point moves
    // to (1e-4, 1e-4, 10), which makes rho2 2e-8 and keeps the divisions below defined.
    if (std::fabs(x2) < 1e-10 && std::fabs(y2) < 1e-10) {
      x2 = 1e-5 * z2;
      y2 = 1e-5 * z2;
    }
    const double rho2 = x2 * x2 + y2 * y2;
    // Tested after the shift, because with z2 = 0 the shifted point is still the origin. rho and
    // rho2 are divisors in the Jacobian.
    if (rho2 == 0)
      LogAndThrow<DoesNotComputeException>("the spherical covariance at the origin is undefined");
    const double r2 = rho2 + z2 * z2;
    const double r = std::sqrt(r2);
    const double rho = std::sqrt(rho2);
    // Rows are r, theta, phi and columns the derivatives by x, y, z. At (3, 4, 0) the theta row is
    // (0, 0, -0.2), so a z variance of 0.25 becomes a theta variance of 0.01.
    const Matrix3 jacobian = {
        {x2 / r, y2 / r, z2 / r},
        {x2 * z2 / (r2 * rho), y2 * z2 / (r2 * rho), -rho / r2},
        {-y2 / rho2, x2 / rho2, 0},
    };
    const Matrix3 covariance = {
        {e00, e01, e02},
        {e01, e11, e12},
        {e02, e12, e22},
    };
    return Propagate(jacobian, covariance, i, j);
  }

}  // namespace utl
