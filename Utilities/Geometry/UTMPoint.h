#ifndef _utl_UTMPoint_h_
#define _utl_UTMPoint_h_

// A position in the UTM grid on a reference ellipsoid: northing and easting in
// the internal length unit (false easting 500 km, false northing 10000 km in the
// southern bands), height above the ellipsoid, zone 1..60 (with the Norway and
// Svalbard exceptions) and band letter C..X. Conversions use the classical
// series in e² (k0 = 0.9996): against exact transverse Mercator, within 0.1 mm
// forward and 0.4 mm inverse inside the standard 6° zones; in the widened Norway
// and Svalbard zones, up to 6° from the central meridian, within 0.7 mm forward
// but up to 5 cm inverse. Band and zone out of range throw UTMZoneException;
// another ellipsoid in the copy constructor throws UTMException. The ellipsoid
// must outlive the point.

#include <utl/CoordinateSystemPtr.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/TovraException.h>

#include <boost/tuple/tuple.hpp>
#include <iosfwd>
#include <string>

namespace utl {

  class Point;

  class UTMPoint {
  public:
    class UTMException : public TovraException {
    public:
      explicit UTMException(std::string message = std::string()) : TovraException(message) {}
      std::string
      GetExceptionName() const override {
        return "Invalid UTM operation exception";
      }
    };

    class UTMZoneException : public UTMException {
    public:
      explicit UTMZoneException(std::string message = std::string()) : UTMException(message) {}
      std::string
      GetExceptionName() const override {
        return "Invalid UTM zone exception";
      }
    };

    UTMPoint(const double northing, const double easting, const double height, const int zone,
             const char band, const ReferenceEllipsoid& ellipsoid);
    UTMPoint(const double northing, const double easting, const double height, const int zone,
             const char band, const ReferenceEllipsoid::EllipsoidID ellipsoid);

    // the same position on the given ellipsoid (which must be the same one)
    UTMPoint(const UTMPoint& other, const ReferenceEllipsoid& ellipsoid);
    UTMPoint(const UTMPoint& other, const ReferenceEllipsoid::EllipsoidID ellipsoid);

    // the point is converted into the ellipsoid's ECEF system in place
    UTMPoint(const Point& point, const ReferenceEllipsoid& ellipsoid);
    UTMPoint(const Point& point, const ReferenceEllipsoid::EllipsoidID ellipsoid);

    // geodetic latitude and longitude in radians; a longitude beyond the
    // antimeridian counts as its value in (-pi, pi], a non-finite one throws
    // UTMZoneException
    UTMPoint(const double latitude, const double longitude, const double height,
             const ReferenceEllipsoid& ellipsoid);
    UTMPoint(const double latitude, const double longitude, const double height,
             const ReferenceEllipsoid::EllipsoidID ellipsoid);

    UTMPoint(const UTMPoint&) = default;
    UTMPoint& operator=(const UTMPoint&) = default;
    ~UTMPoint() = default;

    double
    GetNorthing() const {
      return fNorthing;
    }
    double
    GetEasting() const {
      return fEasting;
    }
    double
    GetHeight() const {
      return fHeight;
    }
    int
    GetZone() const {
      return fZone;
    }
    char
    GetBand() const {
      return fBand;
    }
    const ReferenceEllipsoid&
    GetEllipsoid() const {
      return *fEllipsoid;
    }

    boost::tuple<double, double, double>
    GetCoordinates3() const {
      return boost::make_tuple(fNorthing, fEasting, fHeight);
    }
    boost::tuple<double, double, double, int>
    GetCoordinates4() const {
      return boost::make_tuple(fNorthing, fEasting, fHeight, fZone);
    }
    boost::tuple<double, double, double, int, char>
    GetCoordinates() const {
      return boost::make_tuple(fNorthing, fEasting, fHeight, fZone, fBand);
    }

    // the five values and the ellipsoid
    bool operator==(const UTMPoint& p) const;
    bool
    operator!=(const UTMPoint& p) const {
      return !operator==(p);
    }

    // (latitude, longitude, height), angles in radians
    boost::tuple<double, double, double> GetGeodeticCoordinates() const;

    // the position in theCS; with an empty theCS in the ellipsoid's ECEF system
    Point GetPoint(const CoordinateSystemPtr& theCS) const;

  private:
    void VerifyZone();
    void SetFromOtherDatum(const UTMPoint& other);
    void SetFromCartesian(const Point& point);
    void SetFromLatitudeLongitude(const double theLatitude, const double theLongitude);

    static char BandFromLatitude(const double theLatitude);
    static int ZoneFromLatitudeLongitude(const double theLatitude, const double theLongitude);

    double fNorthing;
    double fEasting;
    double fHeight;
    int fZone;
    char fBand;
    const ReferenceEllipsoid* fEllipsoid;
  };

  // (northing easting height zone band) in the stream's tuple format; nothing
  // when the stream is not good
  std::ostream& operator<<(std::ostream& os, const UTMPoint& p);

}  // namespace utl

#endif
