#include <utl/CoordinateTransformer.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/StringCompare.h>
#include <utl/TovraUnits.h>
#include <utl/TransformationMatrix.h>

#include <cmath>
#include <iomanip>
#include <sstream>

using namespace std;

namespace utl {

  ReferenceEllipsoid::Registry* ReferenceEllipsoid::gfRegistry = nullptr;

  namespace {

    constexpr double kWGS84EquatorialRadius = 6378137.0;
    constexpr double kWGS84Eccentricity2 = 0.00669437999013;

    // Within about 0.6 m of the polar axis (|tan(latitude)| above 1e7) the height
    // is the projection onto the normal, s cos + z sin - a sqrt(1 - e² sin²):
    // it joins the rule on the axis itself (|z| - b), where the four iterations'
    // s / cos - Rn would carry their 13 mm offset up to the axis and, done in
    // terms of a latitude rounded next to ±pi/2, lose all its digits.
    constexpr double kPolarAxisCosine = 1e-7;

    // A pole computed in radians carries the rounding of its computation:
    // 90 one-degree steps added up end 8 ulp (2e-15 rad) above pi/2. 1e-12 rad
    // leaves room for thousands of such roundings and is 6 um on the ground,
    // far below the inverse's own 13 mm drift next to the poles.
    constexpr double kPoleTolerance = 1e-12;

  }  // namespace

  double
  ReferenceEllipsoid::GetFlattening() const {
    return 1 - sqrt(1 - fEccentricity2);
  }

  double
  ReferenceEllipsoid::GetPolarRadius() const {
    return fEquatorialRadius * (1 - GetFlattening());
  }

  double
  ReferenceEllipsoid::GetRn(const double phi) const {
    const double sinPhi = sin(phi);
    return fEquatorialRadius / sqrt(1 - fEccentricity2 * sinPhi * sinPhi);
  }

  Point
  ReferenceEllipsoid::LatitudeLongitudeHeightToPoint(const double latitude, const double longitude,
                                                     const double height) const {
    // Beyond the poles the formulas fold the latitude back onto another place.
    if (!(fabs(latitude) <= kPiOnTwo + kPoleTolerance)) {
      ostringstream msg;
      msg << setprecision(13) << "Latitude " << latitude / degree
          << " deg out of range [-90 .. 90]: a geodetic latitude lies between the poles.";
      LogAndThrow<OutOfBoundException>(msg.str());
    }
    const double rn = GetRn(latitude);
    const double cosLat = cos(latitude);
    return Point((rn + height) * cosLat * cos(longitude), (rn + height) * cosLat * sin(longitude),
                 ((1 - fEccentricity2) * rn + height) * sin(latitude), fECEF);
  }

  Point
  ReferenceEllipsoid::LatitudeLongitudeHeightToPoint(const Triple& llh) const {
    return LatitudeLongitudeHeightToPoint(llh.get<0>(), llh.get<1>(), llh.get<2>());
  }

  ReferenceEllipsoid::Triple
  ReferenceEllipsoid::PointToLatitudeLongitudeHeight(const Point& thePoint) const {
    const double x = thePoint.GetX(fECEF);
    const double y = thePoint.GetY(fECEF);
    const double z = thePoint.GetZ(fECEF);

    const double s = sqrt(x * x + y * y);
    const double longitude = atan2(y, x);
    const double t = z / s;
    double latitude;
    double height;

    if (s != 0) {
      // The iteration runs on tan(latitude): sin² and cos follow from it with
      // square roots only, which is both faster than the trigonometric form and
      // free of the loss next to ±pi/2; the results agree to rounding.
      double tanLat = t;
      for (int i = 0; i < 4; ++i) {
        double rn;
        if (fabs(tanLat) * kPolarAxisCosine <= 1) {
          const double tan2 = tanLat * tanLat;
          const double secLat = sqrt(1 + tan2);
          rn = fEquatorialRadius / sqrt(1 - fEccentricity2 * tan2 / (1 + tan2));
          height = s * secLat - rn;
        } else {
          const double cotLat = 1 / tanLat;
          const double q = sqrt(1 + cotLat * cotLat);
          const double cosLat = fabs(cotLat) / q;
          const double sinLat = copysign(1 / q, tanLat);
          const double w = sqrt(1 - fEccentricity2 * sinLat * sinLat);
          rn = fEquatorialRadius / w;
          height = s * cosLat + z * sinLat - fEquatorialRadius * w;
        }
        tanLat = t / (1 - fEccentricity2 * rn / (rn + height));
      }
      latitude = atan(tanLat);
    } else {
      // on the axis: ±pi/2, or not a number at the centre
      latitude = atan(t);
      height = fabs(z) - GetPolarRadius();
    }

    return Triple(latitude, longitude, height);
  }

  boost::tuple<TransformationMatrix, TransformationMatrix>
  ReferenceEllipsoid::TransformECEFToLocalSystem(const Point& theOrigin) const {
    const Triple llh = PointToLatitudeLongitudeHeight(theOrigin);
    const double latitude = llh.get<0>();
    const double longitude = llh.get<1>();
    const double sinLat = sin(latitude);
    const double cosLat = cos(latitude);
    const double sinLong = sin(longitude);
    const double cosLong = cos(longitude);

    // columns: east, north and up at the origin, in ECEF components
    const TransformationMatrix rot = TransformationMatrix::TransformToBasis(
        -sinLong, -sinLat * cosLong, cosLat * cosLong, cosLong, -sinLat * sinLong, cosLat * sinLong,
        0, cosLat, sinLat);
    const TransformationMatrix trans = TransformationMatrix::Translation(
        theOrigin.GetX(fECEF), theOrigin.GetY(fECEF), theOrigin.GetZ(fECEF));
    return boost::make_tuple(trans, rot);
  }

  void
  ReferenceEllipsoid::RegisterOneEllipsoid(const EllipsoidID theID,
                                           const double theEquatorialRadius,
                                           const double theEccentricity,
                                           const CoordinateSystemPtr& theCS) {
    const bool inserted =
        gfRegistry->emplace(theID, ReferenceEllipsoid(theEquatorialRadius, theEccentricity, theCS))
            .second;
    if (!inserted) {
      ostringstream msg;
      msg << "Double insertion of ellipsoid with id" << int(theID);
      WARNING(msg);
    }
  }

  void
  ReferenceEllipsoid::InitWithECEF(const CoordinateSystemPtr& ecef) {
    if (gfRegistry)
      LogAndThrow<InitSequenceException>(
          "Calling InitWithECEF, but ReferenceEllipsoidRegistry already initialised.");
    gfRegistry = new Registry;
    RegisterOneEllipsoid(eWGS84, kWGS84EquatorialRadius, kWGS84Eccentricity2, ecef);
  }

  const ReferenceEllipsoid&
  ReferenceEllipsoid::Get(const EllipsoidID id) {
    if (!gfRegistry) InitWithECEF(CoordinateTransformer::GetRootCoordinateSystem());
    const Registry::const_iterator it = gfRegistry->find(id);
    if (it == gfRegistry->end()) {
      ostringstream msg;
      msg << "Ellipsoid with id " << int(id) << " not existent.";
      LogAndThrow<InvalidEllipsoidException>(msg.str());
    }
    return it->second;
  }

  ReferenceEllipsoid::EllipsoidID
  ReferenceEllipsoid::GetEllipsoidIDFromString(const string& str) {
    if (StringEquivalent(str, "WGS84")) return eWGS84;
    LogAndThrow<InvalidEllipsoidException>("Unknown reference ellipsoid " + str);
  }

}  // namespace utl
