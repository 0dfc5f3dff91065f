/*
 * Converts between geodetic coordinates and UTM grid values with power series, and carries the
 * zone, band and ellipsoid needed to read those values back. Input in latitude and longitude is
 * wrapped, assigned a zone and band, and projected about that zone's central meridian; a Cartesian
 * point first goes through the ellipsoid to take the same path. The way back uses the stored zone
 * for the meridian and the stored band for the hemisphere, so both must belong to the northing and
 * easting. The ellipsoid is held by pointer and not owned.
 */
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/UTMPoint.h>

#include <boost/tuple/tuple_io.hpp>
#include <cmath>
#include <ostream>
#include <sstream>

using namespace std;

namespace utl {

  namespace {

    // Scale on the central meridian: grid lengths there are 0.04 % shorter than on the ellipsoid,
    // which balances the stretching further out.
    constexpr double kK0 = 0.9996;
    constexpr double kFalseEasting = 500000.0;
    // Added south of the equator so that northings stay positive there.
    constexpr double kFalseNorthing = 1e7;
    constexpr double kZoneWidth = 0.10471975511965978;   // 6 degrees
    constexpr double kBandHeight = 0.13962634015954636;  // 8 degrees
    constexpr double kOneDegree = 0.017453292519943295;
    constexpr char kBands[] = "CDEFGHJKLMNPQRSTUVWX";
    constexpr int kMinZone = 1;
    constexpr int kMaxZone = 60;

    // longitude of the central meridian of a zone
    inline double
    CentralMeridian(const int zone) {
      // Zone 1 gives -177 degrees and zone 31 gives 3 degrees.
      return (zone - 0.5) * kZoneWidth - kPi;
    }

    // factor of the latitude term of the meridian arc, shared by both directions
    inline double
    MeridianFactor(const double e2) {
      const double e4 = e2 * e2;
      const double e6 = e4 * e2;
      const double e8 = e6 * e2;
      // The forward series multiplies the latitude by this factor and the inverse divides by it,
      // so a change in one direction alone would break the round trip.
      return 1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256 - 175 * e8 / 16384;
    }

    // The longitude taken into (-pi, pi] by whole turns (remainder is exact), so
    // that one beyond the antimeridian gets the zone and projection of the
    // meridian it names. -pi itself stays, the western edge of zone 1, as pi
    // stays the eastern edge of zone 60.
    double
    LongitudeInRange(const double lambda) {
      // A NaN or infinity must stop here, because the zone is later found by converting a floor to
      // int, which is undefined for such values.
      if (!isfinite(lambda)) {
        ostringstream msg;
        msg << "Longitude " << lambda / kOneDegree
            << " deg is not a finite number. Cannot calculate zone.";
        LogAndThrow<UTMPoint::UTMZoneException>(msg.str());
      }
      if (-kPi <= lambda && lambda <= kPi) return lambda;
      // For example, 190 degrees becomes -170 degrees.
      const double inRange = remainder(lambda, kTwoPi);
      return inRange == -kPi ? kPi : inRange;
    }

  }  // namespace

  UTMPoint::UTMPoint(const double northing, const double easting, const double height,
                     const int zone, const char band, const ReferenceEllipsoid& ellipsoid)
      : fNorthing(northing),
        fEasting(easting),
        fHeight(height),
        fZone(zone),
        fBand(band),
        fEllipsoid(&ellipsoid) {
    // The zone has to be checked before use, as CentralMeridian would turn any integer into a
    // meridian.
    VerifyZone();
  }

  UTMPoint::UTMPoint(const double northing, const double easting, const double height,
                     const int zone, const char band,
                     const ReferenceEllipsoid::EllipsoidID ellipsoid)
      : UTMPoint(northing, easting, height, zone, band, ReferenceEllipsoid::Get(ellipsoid)) {}

  // The zeros, including the invalid zone 0, are placeholders: the setter either replaces them or
  // throws, and then no object exists.
  UTMPoint::UTMPoint(const UTMPoint& other, const ReferenceEllipsoid& ellipsoid)
      : fNorthing(0), fEasting(0), fHeight(0), fZone(0), fBand(0), fEllipsoid(&ellipsoid) {
    SetFromOtherDatum(other);
  }

  UTMPoint::UTMPoint(const UTMPoint& other, const ReferenceEllipsoid::EllipsoidID ellipsoid)
      : UTMPoint(other, ReferenceEllipsoid::Get(ellipsoid)) {}

  UTMPoint::UTMPoint(const Point& point, const ReferenceEllipsoid& ellipsoid)
      : fNorthing(0), fEasting(0), fHeight(0), fZone(0), fBand(0), fEllipsoid(&ellipsoid) {
    SetFromCartesian(point);
  }

  UTMPoint::UTMPoint(const Point& point, const ReferenceEllipsoid::EllipsoidID ellipsoid)
      : UTMPoint(point, ReferenceEllipsoid::Get(ellipsoid)) {}

  UTMPoint::UTMPoint(const double latitude, const double longitude, const double height,
                     const ReferenceEllipsoid& ellipsoid)
      : fNorthing(0), fEasting(0), fHeight(height), fZone(0), fBand(0), fEllipsoid(&ellipsoid) {
    SetFromLatitudeLongitude(latitude, longitude);
  }

  UTMPoint::UTMPoint(const double latitude, const double longitude, const double height,
                     const ReferenceEllipsoid::EllipsoidID ellipsoid)
      : UTMPoint(latitude, longitude, height, ReferenceEllipsoid::Get(ellipsoid)) {}

  bool
  UTMPoint::operator==(const UTMPoint& p) const {
    // The numbers are compared exactly, so a point that went through a conversion and back may
    // differ in its last digits and compare unequal. Ellipsoids are compared by value, not by
    // address.
    return fNorthing == p.fNorthing && fEasting == p.fEasting && fHeight == p.fHeight &&
           fZone == p.fZone && fBand == p.fBand && *fEllipsoid == *p.fEllipsoid;
  }

  void
  UTMPoint::VerifyZone() {
    if (fZone < kMinZone || fZone > kMaxZone) {
      ostringstream msg;
      msg << "Zone out of bounds: " << fZone << " not in " << kMinZone << ".." << kMaxZone << '.';
      FATAL(msg);
      throw UTMZoneException(msg.str());
    }
  }

  void
  UTMPoint::SetFromOtherDatum(const UTMPoint& other) {
    // Compared by value, so another object describing an equal ellipsoid is accepted; the new
    // point then refers to the ellipsoid it was given, not to that of other.
    if (*fEllipsoid != *other.fEllipsoid) {
      const string msg = "DATUM conversions not implemented in UTMPoint constructor";
      FATAL(msg);
      throw UTMException(msg);
    }
    fNorthing = other.fNorthing;
    fEasting = other.fEasting;
    fHeight = other.fHeight;
    fZone = other.fZone;
    fBand = other.fBand;
  }

  void
  UTMPoint::SetFromCartesian(const Point& point) {
    const ReferenceEllipsoid::Triple llh = fEllipsoid->PointToLatitudeLongitudeHeight(point);
    // The height is stored here because SetFromLatitudeLongitude leaves it untouched.
    fHeight = llh.get<2>();
    SetFromLatitudeLongitude(llh.get<0>(), llh.get<1>());
  }

  // Expects radians and a longitude already wrapped. The exceptions come first because they
  // override the regular 6 degree grid: latitude 60, longitude 4 gives zone 32 instead of 31, and
  // latitude 75, longitude 20 gives 33 instead of 34.
  int
  UTMPoint::ZoneFromLatitudeLongitude(const double phi, const double lambda) {
    // Norway: zone 32 widened westwards over the coast
    if (56 * kOneDegree <= phi && phi < 64 * kOneDegree && 3 * kOneDegree <= lambda &&
        lambda < 12 * kOneDegree)
      return 32;
    // Svalbard: the even zones 32 to 36 are not used, their neighbours widened
    if (72 * kOneDegree <= phi && phi < 84 * kOneDegree) {
      if (0 <= lambda && lambda < 9 * kOneDegree) return 31;
      if (9 * kOneDegree <= lambda && lambda < 21 * kOneDegree) return 33;
      if (21 * kOneDegree <= lambda && lambda < 33 * kOneDegree) return 35;
      if (33 * kOneDegree <= lambda && lambda < 42 * kOneDegree) return 37;
    }
    return int(floor(lambda / kZoneWidth)) + 31;
  }

  char
  UTMPoint::BandFromLatitude(const double phi) {
    // checked as a double: converting a NaN or huge latitude to int is undefined
    const double index = floor(phi / kBandHeight) + 10;
    // Latitude 50 degrees gives floor(6.25) + 10 = 16, which is U. A NaN fails this test and the
    // next one and so reaches the exception.
    if (0 <= index && index < 20) return kBands[int(index)];
    // band X is 12 degrees high
    if (72 * kOneDegree <= phi && phi < 84 * kOneDegree) return 'X';
    ostringstream msg;
    msg << "Latitude " << phi / kOneDegree
        << " deg out of range [-80 .. 84]. Cannot calculate band letter.";
    LogAndThrow<UTMZoneException>(msg.str());
  }

  void
  UTMPoint::SetFromLatitudeLongitude(const double phi, const double theLongitude) {
    const double lambda = LongitudeInRange(theLongitude);
    fZone = ZoneFromLatitudeLongitude(phi, lambda);
    // Besides naming the band, this call rejects latitudes near the poles, which keeps the tangent
    // below finite.
    fBand = BandFromLatitude(phi);

    const double lambda0 = CentralMeridian(fZone);
    const double a = fEllipsoid->GetEquatorialRadius();
    const double e2 = fEllipsoid->GetEccentricity2();
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double e8 = e6 * e2;
    const double ep2 = e2 / (1 - e2);

    const double sinPhi = sin(phi);
    const double cosPhi = cos(phi);
    const double tanPhi = tan(phi);
    // Radius of curvature across the meridian (prime vertical) at this latitude.
    const double n = a / sqrt(1 - e2 * sinPhi * sinPhi);
    const double t = tanPhi * tanPhi;
    const double c = ep2 * cosPhi * cosPhi;
    // Angular distance from the central meridian, shrunk by the latitude: 3 degrees at latitude 60
    // gives 0.0524 * 0.5 = 0.0262. The series runs in powers of this value, so its error grows
    // away from the meridian.
    const double aa = (lambda - lambda0) * cosPhi;
    const double a2 = aa * aa;
    const double a3 = a2 * aa;
    const double a4 = a2 * a2;
    const double a5 = a4 * aa;
    const double a6 = a3 * a3;

    // Length of the meridian arc from the equator to phi, negative in the south.
    const double m =
        a *
        (MeridianFactor(e2) * phi -
         (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024 + 105 * e8 / 4096) * sin(2 * phi) +
         (15 * e4 / 256 + 45 * e6 / 1024 + 525 * e8 / 16384) * sin(4 * phi) -
         (35 * e6 / 3072 + 175 * e8 / 12288) * sin(6 * phi) + (315 * e8 / 131072) * sin(8 * phi));

    // Odd powers only, so east and west mirror each other around the false easting; on the central
    // meridian aa is 0 and the easting is exactly 500000.
    fEasting =
        kK0 * n *
            (aa + (1 - t + c) * a3 / 6 + (5 - 18 * t + t * t + 72 * c - 58 * ep2) * a5 / 120) +
        kFalseEasting;
    // Even powers only: points equally far east and west of the meridian share a northing, which
    // lies further from the equator than the bare arc.
    fNorthing = kK0 * (m + n * tanPhi *
                               (a2 / 2 + (5 - t + 9 * c + 4 * c * c) * a4 / 24 +
                                (61 - 58 * t + t * t + 600 * c - 330 * ep2) * a6 / 720));
    // The test agrees with the bands, as latitudes below 0 get M or a lower letter. A raw northing
    // of -1000 is stored as 9999000.
    if (phi < 0) fNorthing += kFalseNorthing;
  }

  boost::tuple<double, double, double>
  UTMPoint::GetGeodeticCoordinates() const {
    const double a = fEllipsoid->GetEquatorialRadius();
    const double e2 = fEllipsoid->GetEccentricity2();
    const double root = sqrt(1 - e2);
    // Small expansion parameter of the inverse series; on a sphere it is 0, and phi1 below equals
    // mu.
    const double e1 = (1 - root) / (1 + root);
    const double e1_2 = e1 * e1;
    const double e1_3 = e1_2 * e1;
    const double e1_4 = e1_2 * e1_2;
    const double ep2 = e2 / (1 - e2);
    const double lambda0 = CentralMeridian(fZone);

    const double x = fEasting - kFalseEasting;
    // The hemisphere comes from the band alone: a northing of 9999000 means 1000 south of the
    // equator with band M, but 9999000 north of it with band N.
    const double y = fBand < 'N' ? fNorthing - kFalseNorthing : fNorthing;

    const double m = y / kK0;
    const double mu = m / (a * MeridianFactor(e2));
    // Footpoint latitude: the latitude at which the central meridian has this northing. The terms
    // below correct it for the distance from that meridian.
    const double phi1 = mu + (3 * e1 / 2 - 27 * e1_3 / 32) * sin(2 * mu) +
                        (21 * e1_2 / 16 - 55 * e1_4 / 32) * sin(4 * mu) +
                        (151 * e1_3 / 96) * sin(6 * mu) + (1097 * e1_4 / 512) * sin(8 * mu);

    const double sinPhi1 = sin(phi1);
    const double cosPhi1 = cos(phi1);
    const double tanPhi1 = tan(phi1);
    const double w = 1 - e2 * sinPhi1 * sinPhi1;
    const double n1 = a / sqrt(w);
    const double t1 = tanPhi1 * tanPhi1;
    const double c1 = ep2 * cosPhi1 * cosPhi1;
    // Radius of curvature along the meridian, whereas n1 is the one across it.
    const double r1 = a * (1 - e2) / pow(w, 1.5);
    // Undoes the false easting and the scale, giving the distance from the central meridian as a
    // fraction of n1.
    const double d = x / (n1 * kK0);
    const double d2 = d * d;
    const double d3 = d2 * d;
    const double d4 = d2 * d2;
    const double d5 = d4 * d;
    const double d6 = d3 * d3;

    // The leading correction moves the footpoint latitude towards the equator in both hemispheres,
    // because tanPhi1 carries the sign.
    const double latitude =
        phi1 - (n1 * tanPhi1 / r1) *
                   (d2 / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * ep2) * d4 / 24 +
                    (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * ep2 - 3 * c1 * c1) * d6 / 720);
    // Dividing by cosPhi1 reverses the shrinking by latitude in the forward direction. The result
    // is not wrapped, so an easting beyond the eastern edge of zone 60 can give a longitude above
    // pi.
    const double longitude =
        lambda0 + (d - (1 + 2 * t1 + c1) * d3 / 6 +
                   (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * ep2 + 24 * t1 * t1) * d5 / 120) /
                      cosPhi1;
    return boost::make_tuple(latitude, longitude, fHeight);
  }

  Point
  UTMPoint::GetPoint(const CoordinateSystemPtr& theCS) const {
    const boost::tuple<double, double, double> llh = GetGeodeticCoordinates();
    const Point p =
        fEllipsoid->LatitudeLongitudeHeightToPoint(llh.get<0>(), llh.get<1>(), llh.get<2>());
    if (theCS) p.TransformTo(theCS);
    return p;
  }

  ostream&
  operator<<(ostream& os, const UTMPoint& p) {
    if (!os.good()) return os;
    return os << p.GetCoordinates();
  }

}  // namespace utl
