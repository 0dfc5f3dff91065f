#ifndef _utl_AnalyticCoordinateTransformator_h_
#define _utl_AnalyticCoordinateTransformator_h_

// Closed formulas between spherical (radius, zenith from +z, azimuth from +x
// towards +y; radians) and cartesian coordinates, and the first-order
// propagation of a 3 x 3 covariance between the two, one element at a time.
// Azimuths lie in [0, 2 pi). Non-finite arguments, the zenith of the origin, a
// spherical covariance at the origin and indices outside 0 to 2 are logged and
// thrown (DoesNotComputeException, OutOfBoundException).

namespace utl {

  class AnalyticCoordinateTransformator {
  public:
    AnalyticCoordinateTransformator() {}
    ~AnalyticCoordinateTransformator() {}

    static double GetXFromSphericalCoordinates(double r, double zenith, double azimuth);
    static double GetYFromSphericalCoordinates(double r, double zenith, double azimuth);
    static double GetZFromSphericalCoordinates(double r, double zenith);

    static double GetRadiusFromCartesianCoordinates(double x, double y, double z);
    static double GetZenithFromCartesianCoordinates(double x, double y, double z);
    static double GetAzimuthFromCartesianCoordinates(double x, double y);

    // Element (i, j) of the covariance of (x, y, z) from that of (r, theta,
    // phi): variances e00, e11, e22, covariances e01 (r, theta), e02 (r, phi),
    // e12 (theta, phi).
    static double GetCartesianCovarianceFromSpherical(unsigned int i, unsigned int j, double r,
                                                      double theta, double phi, double e00,
                                                      double e11, double e22, double e01,
                                                      double e02, double e12);

    // Element (i, j) of the covariance of (r, theta, phi) at (x2, y2, z2) from
    // that of (x, y, z): variances e00, e11, e22, covariances e01 (x, y), e02
    // (x, z), e12 (y, z). A point within 1e-10 of the z axis, where the azimuth
    // is undefined, is moved to (1e-5 z2, 1e-5 z2, z2) first.
    static double GetSphericalCovarianceFromCartesian(unsigned int i, unsigned int j, double x2,
                                                      double y2, double z2, double e00, double e11,
                                                      double e22, double e01, double e02,
                                                      double e12);
  };

}  // namespace utl

#endif
