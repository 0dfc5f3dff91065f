/*
 * Checks the local systems built at a site on the ellipsoid, with x to the east, y to the north
 * and z up. The axes are compared with their formulas in root coordinates, and steps along them
 * are converted back to latitude, longitude and height to confirm their sense. The remaining cases
 * cover the system a new one hangs below, a site given as a UTM point, and the refusal of an empty
 * system pointer.
 */
#include <gtest/gtest.h>
#include <utl/BaseCSPolicy.h>
#include <utl/CoordinateSystem.h>
#include <utl/DerivedCSPolicy.h>
#include <utl/GeometryException.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/TovraCoordinateSystem.h>
#include <utl/UTMPoint.h>
#include <utl/Vector.h>

#include <cmath>
#include <tuple>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  constexpr double kDeg = kPi / 180;
  // The policy decides how the new system is tied in: this variant hangs below the reference of
  // the system passed in, while the base variant can itself be the reference of further systems.
  typedef TovraCoordinateSystemConstructor<DerivedCSPolicy> SiteSystem;
  typedef TovraCoordinateSystemConstructor<BaseCSPolicy> BaseSiteSystem;

  // A vector carries no position, so the site's origin drops out and a unit vector of the site
  // reads as that axis in root components.
  void
  ExpectNear(const Vector& v, const double x, const double y, const double z, const double eps,
             const char* what) {
    EXPECT_NEAR(v.GetX(Root()), x, eps) << what;
    EXPECT_NEAR(v.GetY(Root()), y, eps) << what;
    EXPECT_NEAR(v.GetZ(Root()), z, eps) << what;
  }

}  // namespace

TEST(TovraCoordinateSystem, AxesAtGreenwichOnTheEquator) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  const CoordinateSystemPtr site =
      SiteSystem::Create(wgs84.LatitudeLongitudeHeightToPoint(0, 0, 0), wgs84, Root());
  // At latitude and longitude 0 the earth-centred x axis points up, y east and z north, so the
  // site's axes are the root's in another order.
  ExpectNear(Vector(1, 0, 0, site), 0, 1, 0, 1e-15, "x is east");
  ExpectNear(Vector(0, 1, 0, site), 0, 0, 1, 1e-15, "y is north");
  ExpectNear(Vector(0, 0, 1, site), 1, 0, 0, 1e-15, "z is up");
  const Point origin(0, 0, 0, site);
  // Doubles near 6.4e6 are about 1e-9 apart, so the origin gets a wider tolerance than the unit
  // vectors.
  EXPECT_NEAR(origin.GetX(Root()), 6378137, 1e-8);
  EXPECT_NEAR(origin.GetY(Root()), 0, 1e-8);
  EXPECT_NEAR(origin.GetZ(Root()), 0, 1e-8);
}

TEST(TovraCoordinateSystem, EastPointsEastAtAnAsymmetricSite) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  // South and west make both sines negative, and the two angles differ, so a lost sign or an
  // exchanged angle shows up.
  const double lat = -35.2 * kDeg;
  const double lon = -69.3 * kDeg;
  const Point origin = wgs84.LatitudeLongitudeHeightToPoint(lat, lon, 1400);
  const CoordinateSystemPtr site = SiteSystem::Create(origin, ReferenceEllipsoid::eWGS84, Root());

  // East is about (0.935, 0.353, 0); it has no z component at any latitude.
  ExpectNear(Vector(1, 0, 0, site), -std::sin(lon), std::cos(lon), 0, 1e-12, "east");
  ExpectNear(Vector(0, 1, 0, site), -std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon),
             std::cos(lat), 1e-12, "north");
  ExpectNear(Vector(0, 0, 1, site), std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
             std::sin(lat), 1e-12, "up");

  struct {
    const char* fName;
    double fX, fY, fZ;               // in the site system
    double fDLat, fDLong, fDHeight;  // sign of the geodetic change
  } const moves[] = {
      {"east", 1000, 0, 0, 0, 1, 0},  {"west", -1000, 0, 0, 0, -1, 0},
      {"north", 0, 1000, 0, 1, 0, 0}, {"south", 0, -1000, 0, -1, 0, 0},
      {"up", 0, 0, 1000, 0, 0, 1},
  };
  // The site's own position goes through the same inverse as the moved points, so the small error
  // of that inverse largely cancels in the differences.
  const ReferenceEllipsoid::Triple at = wgs84.PointToLatitudeLongitudeHeight(Point(0, 0, 0, site));
  EXPECT_NEAR(at.get<0>(), lat, 1e-12);
  EXPECT_NEAR(at.get<1>(), lon, 1e-12);
  for (const auto& m : moves) {
    const ReferenceEllipsoid::Triple llh =
        wgs84.PointToLatitudeLongitudeHeight(Point(m.fX, m.fY, m.fZ, site));
    // A kilometre north is about 1.6e-4 rad, far above the scale of 1e-6. A kilometre east drops
    // the tangent plane's contact by 1000² / (2 · 6.4e6), about 0.08 m in height, which stays
    // under 0.1.
    const double dLat = llh.get<0>() - at.get<0>();
    const double dLong = llh.get<1>() - at.get<1>();
    const double dHeight = llh.get<2>() - at.get<2>();
    // a kilometre along one axis moves the others by curvature only (< 0.1 m, < 1e-6 rad)
    for (const auto& [d, sign, scale] :
         {std::tuple(dLat, m.fDLat, 1e-6), std::tuple(dLong, m.fDLong, 1e-6),
          std::tuple(dHeight, m.fDHeight, 0.1)}) {
      if (sign > 0)
        EXPECT_GT(d, scale) << m.fName;
      else if (sign < 0)
        EXPECT_LT(d, -scale) << m.fName;
      else
        EXPECT_LT(std::fabs(d), scale) << m.fName;
    }
  }
}

TEST(TovraCoordinateSystem, HangsBelowTheReferenceOfTheGivenSystem) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  const Point origin = wgs84.LatitudeLongitudeHeightToPoint(0.3, 0.2, 10);
  const CoordinateSystemPtr derived =
      CoordinateSystem::Translation(Vector(5, 6, 7, Root()), Root());
  const CoordinateSystemPtr site = SiteSystem::Create(origin, wgs84, derived);
  // The site is not placed below the derived system it was given but beside it, under their common
  // reference.
  EXPECT_EQ(site->GetReferenceSystem(), Root());
  // the origin is the given point, whatever system was passed
  const Point o(0, 0, 0, site);
  EXPECT_NEAR((o - origin).GetMag(), 0, 1e-8);

  // systems made relative to the base variant hang below it
  const CoordinateSystemPtr base = BaseSiteSystem::Create(origin, wgs84, Root());
  const CoordinateSystemPtr below = CoordinateSystem::Translation(Vector(0, 0, 1, base), base);
  EXPECT_EQ(below->GetReferenceSystem(), base);
  const Point up(0, 0, 0, below);
  // The shift of 1 is along z of the base system, the local vertical, so the height rises from 10
  // to 11.
  EXPECT_NEAR(wgs84.PointToLatitudeLongitudeHeight(up).get<2>(), 11, 1e-6);
}

TEST(TovraCoordinateSystem, FromAUTMPoint) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  // The northing comes before the easting. An easting of 500000 is the central meridian of the
  // zone, -69 degrees for zone 19. Southern northings count from 10000000 at the equator, so this
  // point is about 3895 km south of it.
  const UTMPoint utm(6104777.3294, 500000, 1400, 19, 'H', wgs84);
  const CoordinateSystemPtr site = SiteSystem::Create(utm, Root());
  const ReferenceEllipsoid::Triple llh = wgs84.PointToLatitudeLongitudeHeight(Point(0, 0, 0, site));
  // the reference values are from an exact transverse Mercator; the series agrees to < 1 mm
  EXPECT_NEAR(llh.get<0>(), -35.2 * kDeg, 1e-9);
  EXPECT_NEAR(llh.get<1>(), -69 * kDeg, 1e-9);
  EXPECT_NEAR(llh.get<2>(), 1400, 1e-3);
}

TEST(TovraCoordinateSystem, RefusesAnEmptyReferenceSystem) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  const Point origin = wgs84.LatitudeLongitudeHeightToPoint(0.3, 0.2, 10);
  // Both variants must refuse with the same text; one pass names the ellipsoid by reference, the
  // other by its identifier.
  for (const bool base : {false, true}) {
    try {
      if (base)
        BaseSiteSystem::Create(origin, wgs84, CoordinateSystemPtr());
      else
        SiteSystem::Create(origin, ReferenceEllipsoid::eWGS84, CoordinateSystemPtr());
      ADD_FAILURE() << "no exception";
    } catch (const CoordinateSystemException& e) {
      EXPECT_STREQ(e.what(), "NULL coordinate system pointer;") << base;
    }
  }
}
