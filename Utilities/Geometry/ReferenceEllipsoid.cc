#include <utl/CoordinateTransformer.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/StringCompare.h>
#include <utl/TransformationMatrix.h>

#include <cmath>
#include <sstream>

using namespace std;

namespace utl {

  ReferenceEllipsoid::Registry* ReferenceEllipsoid::gfRegistry = nullptr;

  namespace {

    constexpr double kWGS84EquatorialRadius = 6378137.0;
    constexpr double kWGS84Eccentricity2 = 0.00669437999013;

    // Below this cos(latitude), about 0.6 m from the polar axis, the rounding of
    // a latitude next to ±pi/2 alone moves s / cos(latitude) by more than the
    // 13 mm by which the four iterations miss there; the height is then taken
    // from the well-conditioned projection onto the normal instead.
    constexpr double kPolarAxisCosine = 1e-7;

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
    double latitude = atan(t);
    double height = 0;

    if (s != 0) {
      for (int i = 0; i < 4; ++i) {
        const double rn = GetRn(latitude);
        const double cosLat = cos(latitude);
        if (fabs(cosLat) >= kPolarAxisCosine)
          height = s / cosLat - rn;
        else {
          const double sinLat = sin(latitude);
          height = s * cosLat + z * sinLat -
                   fEquatorialRadius * sqrt(1 - fEccentricity2 * sinLat * sinLat);
        }
        latitude = atan(t / (1 - fEccentricity2 * rn / (rn + height)));
      }
    } else
      height = fabs(z) - GetPolarRadius();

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
