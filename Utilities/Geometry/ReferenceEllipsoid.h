#ifndef _utl_ReferenceEllipsoid_h_
#define _utl_ReferenceEllipsoid_h_

// A rotational ellipsoid (equatorial radius a, squared first eccentricity e²)
// bound to its Earth-centred, Earth-fixed system: origin at the centre, z the
// polar axis, x towards longitude 0. Latitudes and longitudes are geodetic, in
// radians; heights in the internal length unit above the ellipsoid. The inverse
// conversion runs exactly four iterations with no convergence test, so a round
// trip drifts by about 0.2 mm at 35°, 4 mm at 60° and 13 mm near the poles;
// within 0.6 m of the polar axis the height is the exact one of the last latitude.
// The registry holds WGS84, created on first use with the root system as its ECEF.

#include <utl/CoordinateSystemPtr.h>
#include <utl/TovraException.h>

#include <boost/tuple/tuple.hpp>
#include <map>
#include <string>

namespace utl {

  class Point;
  class TransformationMatrix;

  class ReferenceEllipsoid {
  public:
    enum EllipsoidID { eWGS84 = 1 };

    typedef std::map<EllipsoidID, const ReferenceEllipsoid> Registry;
    typedef boost::tuple<double, double, double> Triple;

    class InvalidEllipsoidException : public TovraException {
    public:
      explicit InvalidEllipsoidException(const std::string& message = std::string())
          : TovraException(message) {}
      std::string
      GetExceptionName() const override {
        return "Invalid Reference Ellipsoid requested exception";
      }
    };

    ReferenceEllipsoid(const double equatorialRadius, const double eccentricity2,
                       CoordinateSystemPtr ecef)
        : fEquatorialRadius(equatorialRadius), fEccentricity2(eccentricity2), fECEF(ecef) {}

    double
    GetEquatorialRadius() const {
      return fEquatorialRadius;
    }
    double
    GetEccentricity2() const {
      return fEccentricity2;
    }
    const CoordinateSystemPtr
    GetECEF() const {
      return fECEF;
    }
    // f = 1 - sqrt(1 - e²)
    double GetFlattening() const;
    // b = a (1 - f)
    double GetPolarRadius() const;

    // same a, same e² and the same ECEF system object
    bool
    operator==(const ReferenceEllipsoid& e) const {
      return fEquatorialRadius == e.fEquatorialRadius && fEccentricity2 == e.fEccentricity2 &&
             fECEF == e.fECEF;
    }
    bool
    operator!=(const ReferenceEllipsoid& e) const {
      return !operator==(e);
    }

    // A point in the ECEF system; throws CoordinateSystemException when it is
    // empty. A latitude beyond ±pi/2 by more than 1e-12 rad (rounding: the
    // poles themselves pass) or not a number is logged and thrown as
    // OutOfBoundException before anything is computed.
    Point LatitudeLongitudeHeightToPoint(const double latitude, const double longitude,
                                         const double height) const;
    Point LatitudeLongitudeHeightToPoint(const Triple& latLongHeight) const;

    // (latitude, longitude, height); the point is converted into the ECEF system
    // in place. The centre gives a latitude that is not a number.
    Triple PointToLatitudeLongitudeHeight(const Point& thePoint) const;

    // (translation, rotation) whose product places the east-north-up frame at
    // theOrigin in the ECEF system
    boost::tuple<TransformationMatrix, TransformationMatrix> TransformECEFToLocalSystem(
        const Point& theOrigin) const;

    // throws InvalidEllipsoidException for an identifier that is not registered
    static const ReferenceEllipsoid& Get(const EllipsoidID id);
    static const ReferenceEllipsoid&
    GetWGS84() {
      return Get(eWGS84);
    }
    // Creates the registry with WGS84 bound to ecef. Must come before any
    // lookup; a second call throws InitSequenceException.
    static void InitWithECEF(const CoordinateSystemPtr& ecef);
    // "WGS84" in any letter case; anything else throws InvalidEllipsoidException
    static EllipsoidID GetEllipsoidIDFromString(const std::string& str);

  private:
    ReferenceEllipsoid();

    // radius of curvature in the prime vertical at geodetic latitude phi
    double GetRn(const double phi) const;

    static void RegisterOneEllipsoid(const EllipsoidID theID, const double theEquatorialRadius,
                                     const double theEccentricity,
                                     const CoordinateSystemPtr& theCS);

    double fEquatorialRadius;
    double fEccentricity2;
    CoordinateSystemPtr fECEF;

    // never freed: references to the entries stay valid to the end of the process
    static Registry* gfRegistry;
  };

}  // namespace utl

#endif
