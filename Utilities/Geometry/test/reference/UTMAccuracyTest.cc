// The UTM series against GeographicLib's exact transverse Mercator over a grid
// of every zone: within 1 mm forward and inverse inside the standard zones.
// Built only when GeographicLib is found.

#include <gtest/gtest.h>
#include <utl/MathConstants.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/UTMPoint.h>

#include <GeographicLib/UTMUPS.hpp>
#include <cmath>

using namespace utl;

namespace {

  constexpr double kDeg = kPi / 180;

  bool
  IsWidened(const double lat, const double lon) {
    return (56 <= lat && lat < 64 && 3 <= lon && lon < 12) ||
           (72 <= lat && lat < 84 && 0 <= lon && lon < 42);
  }

}  // namespace

TEST(UTMAccuracy, StandardZonesAgreeWithExactTransverseMercatorWithin1mm) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  for (double lat = -80; lat < 84; lat += 1)
    for (int zone = 1; zone <= 60; ++zone)
      for (double offset = -2.999; offset <= 2.999; offset += 0.5) {
        const double lon = (zone - 0.5) * 6 - 180 + offset;
        if (IsWidened(lat, lon)) continue;
        const UTMPoint ours(lat * kDeg, lon * kDeg, 0, wgs84);
        ASSERT_EQ(ours.GetZone(), zone) << lat << ", " << lon;
        int refZone;
        bool north;
        double x, y;
        GeographicLib::UTMUPS::Forward(lat, lon, refZone, north, x, y);
        ASSERT_EQ(refZone, zone) << lat << ", " << lon;
        EXPECT_NEAR(ours.GetEasting(), x, 1e-3) << lat << ", " << lon;
        EXPECT_NEAR(ours.GetNorthing(), y, 1e-3) << lat << ", " << lon;

        // the inverse of the exact grid coordinates, as a distance on the ground
        const auto llh = UTMPoint(y, x, 0, zone, ours.GetBand(), wgs84).GetGeodeticCoordinates();
        const double dNorth = (llh.get<0>() - lat * kDeg) * wgs84.GetEquatorialRadius();
        const double dEast =
            (llh.get<1>() - lon * kDeg) * wgs84.GetEquatorialRadius() * std::cos(lat * kDeg);
        EXPECT_LT(std::hypot(dNorth, dEast), 1e-3) << lat << ", " << lon;
      }
}
