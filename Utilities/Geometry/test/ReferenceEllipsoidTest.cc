/*
 * Checks the reference ellipsoid: its registry, the lookup by name, its shape, the conversion
 * between geodetic and earth-centred coordinates both ways, and the local frame at a point. Angles
 * go in and come out in radians and heights in metres, with a Triple holding latitude, longitude
 * and height in that order. Expected values are fixed numbers, a written-out iteration or the
 * point a round trip started from. WGS84 is one shared object from the registry, while ellipsoids
 * with another system are built locally. Messages are checked through captured stderr or the log
 * fixture.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/GeometryException.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/TransformationMatrix.h>
#include <utl/Vector.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  constexpr double kDeg = kPi / 180;
  // The polar radius b = a · sqrt(1 - e²), about 6356752.314 m, from the same two constants that
  // define the ellipsoid in these tests.
  const double kB = 6378137.0 * std::sqrt(1 - 0.00669437999013);

  // Returns the message of the exception, after checking that the same text was logged. If the
  // lookup succeeds, the text "no exception" is returned, which fails both the log check here and
  // the caller's comparison.
  std::string
  InvalidEllipsoidMessage(const std::string& name) {
    testing::internal::CaptureStderr();
    std::string message = "no exception";
    try {
      ReferenceEllipsoid::GetEllipsoidIDFromString(name);
    } catch (const ReferenceEllipsoid::InvalidEllipsoidException& e) {
      message = e.GetMessage();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(message), std::string::npos) << "the message is logged: " << log;
    return message;
  }

}  // namespace

TEST(ReferenceEllipsoid, RegistryHoldsWGS84OnTheRootAndRefusesLateInit) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::Get(ReferenceEllipsoid::eWGS84);
  EXPECT_EQ(wgs84.GetEquatorialRadius(), 6378137.0);
  EXPECT_EQ(wgs84.GetEccentricity2(), 0.00669437999013);
  EXPECT_EQ(wgs84.GetECEF(), Root());
  // Both ways of access must lead to the same object, so the addresses are compared and not the
  // values.
  EXPECT_EQ(&ReferenceEllipsoid::GetWGS84(), &wgs84);

  testing::internal::CaptureStderr();
  try {
    // The access above has already set up the registry, so this call comes too late. It must throw
    // even though it passes the system already in use, and must leave the registered object where
    // it was.
    ReferenceEllipsoid::InitWithECEF(Root());
    ADD_FAILURE() << "no exception";
  } catch (const InitSequenceException& e) {
    EXPECT_STREQ(e.what(),
                 "Calling InitWithECEF, but ReferenceEllipsoidRegistry already initialised.");
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("already initialised"), std::string::npos);
  EXPECT_EQ(&ReferenceEllipsoid::GetWGS84(), &wgs84);

  testing::internal::CaptureStderr();
  try {
    // 0 is the only other value the enumeration can hold
    ReferenceEllipsoid::Get(ReferenceEllipsoid::EllipsoidID(0));
    ADD_FAILURE() << "no exception";
  } catch (const ReferenceEllipsoid::InvalidEllipsoidException& e) {
    EXPECT_STREQ(e.what(), "Ellipsoid with id 0 not existent.");
    EXPECT_EQ(e.GetExceptionName(), "Invalid Reference Ellipsoid requested exception");
  }
  // The text is not looked at, but the capture has to be ended: a second one cannot be started
  // while it is open.
  testing::internal::GetCapturedStderr();
}

TEST(ReferenceEllipsoid, IdentifiersFromText) {
  // Upper and lower case are treated alike. Nothing else is forgiven: a hyphen or a trailing blank
  // makes the name unknown, and the message repeats it unchanged.
  for (const char* const name : {"WGS84", "wgs84", "WgS84"})
    EXPECT_EQ(ReferenceEllipsoid::GetEllipsoidIDFromString(name), ReferenceEllipsoid::eWGS84)
        << name;
  EXPECT_EQ(InvalidEllipsoidMessage("WGS-84"), "Unknown reference ellipsoid WGS-84");
  EXPECT_EQ(InvalidEllipsoidMessage(""), "Unknown reference ellipsoid ");
  EXPECT_EQ(InvalidEllipsoidMessage("WGS84 "), "Unknown reference ellipsoid WGS84 ");
}

TEST(ReferenceEllipsoid, ShapeAndEquality) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  // Only the equatorial radius and e² are stored constants here; the flattening follows as 1 -
  // sqrt(1 - e²).
  EXPECT_NEAR(1 / wgs84.GetFlattening(), 298.257223563, 1e-6);
  EXPECT_NEAR(wgs84.GetPolarRadius(), 6356752.3142, 1e-4);

  const CoordinateSystemPtr shifted =
      CoordinateSystem::Translation(Vector(1, 0, 0, Root()), Root());
  // Equality covers the two shape constants and the coordinate system. Each unequal case changes
  // one of them: a system moved by 1 m, a radius larger by 0.5 m, an e² smaller by 3e-14.
  EXPECT_TRUE(wgs84 == ReferenceEllipsoid(6378137.0, 0.00669437999013, Root()));
  EXPECT_TRUE(wgs84 != ReferenceEllipsoid(6378137.0, 0.00669437999013, shifted));
  EXPECT_TRUE(wgs84 != ReferenceEllipsoid(6378137.5, 0.00669437999013, Root()));
  EXPECT_TRUE(wgs84 != ReferenceEllipsoid(6378137.0, 0.0066943799901, Root()));
}

TEST(ReferenceEllipsoid, GeodeticToEarthCentred) {
  // Longitude 0 lies on +x, 90 east on +y and the north pole on +z. Height is added along the
  // outward normal, so 100 m over the south pole gives z = -(b + 100). At 45 degrees sine and
  // cosine are equal, and z / x is 1 - e²: 4517590.88 becomes 4487348.41.
  struct {
    const char* fName;
    double fLat, fLong, fHeight;  // degrees, metres
    double fX, fY, fZ;
  } const cases[] = {
      {"equator at Greenwich", 0, 0, 0, 6378137, 0, 0},
      {"equator at 90 east", 0, 90, 0, 0, 6378137, 0},
      {"north pole", 90, 0, 0, 0, 0, kB},
      {"south pole at height", -90, 0, 100, 0, 0, -kB - 100},
      {"45 north", 45, 0, 0, 4517590.878849, 0, 4487348.408866},
      {"mid-latitude site at height", -35.2, -69.3, 1400, 1844718.882250, -4881906.866441,
       -3656827.405099},
  };
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  for (const auto& c : cases) {
    const Point p = wgs84.LatitudeLongitudeHeightToPoint(c.fLat * kDeg, c.fLong * kDeg, c.fHeight);
    EXPECT_EQ(p.GetCoordinateSystem(), Root()) << c.fName;
    // 1e-6 m: the values are exact to the last digit given
    EXPECT_NEAR(p.GetX(Root()), c.fX, 1e-6) << c.fName;
    EXPECT_NEAR(p.GetY(Root()), c.fY, 1e-6) << c.fName;
    EXPECT_NEAR(p.GetZ(Root()), c.fZ, 1e-6) << c.fName;
    // The overload taking a Triple must give the same point exactly, with no tolerance.
    const Point q = wgs84.LatitudeLongitudeHeightToPoint(
        ReferenceEllipsoid::Triple(c.fLat * kDeg, c.fLong * kDeg, c.fHeight));
    EXPECT_EQ(p, q) << c.fName;
  }

  // An ellipsoid can be built with an empty system pointer; the error comes when a point has to be
  // made in it.
  const ReferenceEllipsoid unbound(6378137.0, 0.00669437999013, CoordinateSystemPtr());
  EXPECT_THROW(unbound.LatitudeLongitudeHeightToPoint(0, 0, 0), CoordinateSystemException);
}

TEST(ReferenceEllipsoid, PolesTakeTheRoundingOfTheirLatitude) {
  // ninety roundings: adding up 90 one-degree steps ends 8 ulp above pi/2
  double summed = 0;
  for (int i = 0; i < 90; ++i) summed += 1 * kDeg;
  // Makes sure that the sum really overshoots, since otherwise it would not test a latitude beyond
  // the pole.
  ASSERT_GT(summed, kPi / 2);
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  // These latitudes are accepted although some lie slightly past the pole. The limit is narrow:
  // 1e-12 rad over is accepted here, and 2e-12 rad is refused in the test of refusals.
  for (const double latitude :
       {90 * kDeg, -90 * kDeg, kPi / 2, -kPi / 2, summed, -summed, kPi / 2 + 1e-12}) {
    const Point p = wgs84.LatitudeLongitudeHeightToPoint(latitude, 0.3, 100);
    // 1e-12 rad past the pole is 6.4 um over it
    EXPECT_NEAR(std::hypot(p.GetX(Root()), p.GetY(Root())), 0, 1e-5) << latitude;
    EXPECT_NEAR(std::fabs(p.GetZ(Root())), kB + 100, 1e-8) << latitude;
  }
}

// Adds nothing of its own: it gives the refusal test a suite name and brings in ClearLog and
// GetLog from the base fixture.
class ReferenceEllipsoidRefusal : public LogCaptureTest {};

TEST_F(ReferenceEllipsoidRefusal, RefusesALatitudeBeyondThePoles) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The last 2e-12 rad are 1.1e-10 degrees, so the message needs enough digits to show
  // 90.00000000011 and not a puzzling 90. NaN compares false with everything, so a check that only
  // asked whether the latitude exceeds the limit would let it through.
  struct {
    double fLatitude;
    const char* fShown;  // in degrees
  } const cases[] = {
      {-95.2 * kDeg, "-95.2"},
      {95.2 * kDeg, "95.2"},
      {180 * kDeg, "180"},
      {kPi / 2 + 2e-12, "90.00000000011"},
      {-kPi / 2 - 2e-12, "-90.00000000011"},
      {inf, "inf"},
      {-inf, "-inf"},
      {nan, "nan"},
  };
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  for (const auto& c : cases) {
    const std::string message = std::string("Latitude ") + c.fShown +
                                " deg out of range [-90 .. 90]: a geodetic latitude lies between "
                                "the poles.";
    for (const bool triple : {false, true}) {
      // The log is emptied before each attempt, so the comparison with the whole log below also
      // shows that a refusal is logged exactly once.
      ClearLog();
      try {
        if (triple)
          wgs84.LatitudeLongitudeHeightToPoint(ReferenceEllipsoid::Triple(c.fLatitude, 0.3, 100));
        else
          wgs84.LatitudeLongitudeHeightToPoint(c.fLatitude, 0.3, 100);
        ADD_FAILURE() << c.fShown << " deg gave a point";
      } catch (const OutOfBoundException& e) {
        EXPECT_EQ(e.GetMessage(), message);
        EXPECT_EQ(GetLog(), message + "\n");
      }
    }
  }
}

TEST(ReferenceEllipsoid, FourIterationsDriftAsDocumented) {
  // The inverse stops after four iterations and takes the height before the
  // last latitude update; stored results depend on exactly that drift.
  struct {
    double fLat;                  // degrees
    // The drift vanishes at the equator and grows towards the poles: under 0.25 mm at 35 degrees,
    // about 4 mm at 60 and 13 mm at 89.9.
    double fMinDrift, fMaxDrift;  // metres
  } const cases[] = {
      {-35.2, 0.10e-3, 0.25e-3}, {60, 3.5e-3, 4.7e-3},  {-60, 3.5e-3, 4.7e-3},
      {89.9, 12e-3, 14e-3},      {-89.9, 12e-3, 14e-3}, {0, 0, 1e-8},
  };
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  for (const auto& c : cases) {
    for (const double height : {0., 1400., -300.}) {
      const Point p = wgs84.LatitudeLongitudeHeightToPoint(c.fLat * kDeg, 0.4, height);
      const ReferenceEllipsoid::Triple llh = wgs84.PointToLatitudeLongitudeHeight(p);
      // Longitude takes no part in the iteration, so it comes back to rounding.
      EXPECT_NEAR(llh.get<1>(), 0.4, 1e-15) << c.fLat;
      const Point back = wgs84.LatitudeLongitudeHeightToPoint(llh);
      // The distance in space joins the errors of latitude and height in one number.
      const double drift = (back - p).GetMag();
      // The lower bound matters as much as the upper one: an inverse made more exact would fail
      // here, because it would no longer reproduce stored results.
      EXPECT_GE(drift, c.fMinDrift) << c.fLat << " at " << height;
      EXPECT_LE(drift, c.fMaxDrift) << c.fLat << " at " << height;
    }
  }
}

TEST(ReferenceEllipsoid, InverseIsTheFourIterationsToRounding) {
  // the four iterations written out in latitude, as stored results were made
  const auto reference = [](const double x, const double y, const double z) {
    const double a = 6378137.0;
    const double e2 = 0.00669437999013;
    const double s = std::sqrt(x * x + y * y);
    const double t = z / s;
    // The start is the geocentric latitude, atan(z / s). The sweep below stops at 89.9 degrees, so
    // s is never zero.
    double latitude = std::atan(t);
    double height = 0;
    // The count is fixed and there is no test for convergence. Ending earlier or later would
    // change the drift.
    for (int i = 0; i < 4; ++i) {
      const double rn = a / std::sqrt(1 - e2 * std::sin(latitude) * std::sin(latitude));
      // The height uses the latitude from before the update in the next statement, so the returned
      // height is one step older than the returned latitude. Exchanging the two statements would
      // give other results.
      height = s / std::cos(latitude) - rn;
      latitude = std::atan(t / (1 - e2 * rn / (rn + height)));
    }
    return ReferenceEllipsoid::Triple(latitude, std::atan2(y, x), height);
  };
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  // The largest deviations over the whole sweep are kept and judged once after the loops.
  double maxLat = 0;
  double maxHeight = 0;
  for (double lat = -89.9; lat <= 89.9; lat += 0.7)
    for (const double height : {-400., 0., 1400., 1e4, 4e5}) {
      const Point p = wgs84.LatitudeLongitudeHeightToPoint(lat * kDeg, 1.1, height);
      const auto ours = wgs84.PointToLatitudeLongitudeHeight(p);
      const auto ref = reference(p.GetX(Root()), p.GetY(Root()), p.GetZ(Root()));
      // Latitude deviations count in full, while those in height are weighted by cos(lat), which
      // is only about 0.0017 at 89.9 degrees.
      maxLat = std::max(maxLat, std::fabs(ours.get<0>() - ref.get<0>()));
      // the written-out form itself loses digits towards the poles, where
      // s / cos(latitude) divides by a rounded small number
      maxHeight =
          std::max(maxHeight, std::fabs(ours.get<2>() - ref.get<2>()) * std::cos(lat * kDeg));
      EXPECT_EQ(ours.get<1>(), ref.get<1>()) << lat;
    }
  // a few units in the last place of the latitude (1e-16 rad is 0.6 nm on the ground)
  EXPECT_LT(maxLat, 1e-15);
  // and a few units in the last place of an Earth radius (1 nm)
  EXPECT_LT(maxHeight, 1e-8);
}

TEST(ReferenceEllipsoid, HeightStaysFiniteNextToThePolarAxis) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  // At 1 um from the axis the latitude is only about 1.6e-13 rad short of pi / 2, where
  // neighbouring doubles are 2.2e-16 apart. Its cosine can thus be wrong by almost one part in a
  // thousand, which on an Earth radius is kilometres. The height has to be found without that
  // division.
  struct {
    const char* fName;
    double fS;  // distance from the axis
    double fZ;
    double fHeight;
    double fTolerance;
  } const cases[] = {
      // s / cos(latitude) would give about 4 km here
      {"1 um from the axis, 500 m up", 1e-6, kB + 500, 500, 1e-6},
      {"1 mm from the axis, south", 1e-3, -kB - 20, 20, 1e-6},
      {"on the axis", 0, kB + 500, 500, 0},
      {"on the axis, south", 0, -kB - 500, 500, 0},
  };
  for (const auto& c : cases) {
    const ReferenceEllipsoid::Triple llh =
        wgs84.PointToLatitudeLongitudeHeight(Point(c.fS, 0, c.fZ, Root()));
    EXPECT_NEAR(llh.get<2>(), c.fHeight, c.fTolerance) << c.fName;
    // s / R off the pole
    EXPECT_NEAR(std::fabs(llh.get<0>()), kPi / 2, 1e-9) << c.fName;
    // The check above drops the sign, so this one makes sure the latitude belongs to the right
    // hemisphere.
    EXPECT_EQ(llh.get<0>() > 0, c.fZ > 0) << c.fName;
  }

  // Farther out the result is the one of the four iterations, offset by their 13 mm.
  for (const double lat : {89.9, 89.9999, 89.99999}) {
    // 89.99999 degrees is still about 1.1 m from the axis and shows the offset, while the case at
    // 1 mm above does not. Any special treatment of the axis has to end between these two
    // distances.
    const Point p = wgs84.LatitudeLongitudeHeightToPoint(lat * kDeg, 0, 500);
    const double height = wgs84.PointToLatitudeLongitudeHeight(p).get<2>();
    EXPECT_GT(height - 500, 8e-3) << lat;
    EXPECT_LT(height - 500, 20e-3) << lat;
  }

  // the centre: no latitude, height -b
  const ReferenceEllipsoid::Triple centre =
      wgs84.PointToLatitudeLongitudeHeight(Point(0, 0, 0, Root()));
  EXPECT_TRUE(std::isnan(centre.get<0>()));
  // With z = 0 the rule for the axis, |z| - b, leaves -b.
  EXPECT_DOUBLE_EQ(centre.get<2>(), -kB);
}

TEST(ReferenceEllipsoid, PointsAreReadInTheEllipsoidsOwnSystem) {
  const CoordinateSystemPtr ecef =
      CoordinateSystem::Translation(Vector(0, 0, 1000, Root()), Root());
  const ReferenceEllipsoid shifted(6378137.0, 0.00669437999013, ecef);
  // 1000 m above the centre of the shifted ellipsoid lies its equator point
  const Point p(6378137, 0, 1000, Root());
  // In the shifted system z is 1000 - 1000 = 0, which gives latitude 0 and height 0. Read in the
  // root system, the same point would have a latitude of about 1.6e-4 rad.
  const ReferenceEllipsoid::Triple llh = shifted.PointToLatitudeLongitudeHeight(p);
  EXPECT_NEAR(llh.get<0>(), 0, 1e-15);
  EXPECT_NEAR(llh.get<2>(), 0, 1e-9);
  // The conversion leaves the point expressed in the ellipsoid's system, although p is const and
  // was made in the root.
  EXPECT_EQ(p.GetCoordinateSystem(), ecef);
}

TEST(ReferenceEllipsoid, LocalFrameAtTheOrigin) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  const double lat = 30 * kDeg;
  const double lon = 60 * kDeg;
  const Point origin = wgs84.LatitudeLongitudeHeightToPoint(lat, lon, 250);
  const auto local = wgs84.TransformECEFToLocalSystem(origin);
  const TransformationMatrix& trans = local.get<0>();
  const TransformationMatrix& rot = local.get<1>();
  // The first part is the shift from the earth's centre to the origin, the second the rotation
  // alone.
  EXPECT_NEAR(trans.Distance(TransformationMatrix::Translation(
                  origin.GetX(Root()), origin.GetY(Root()), origin.GetZ(Root()))),
              0, 1e-9);
  // The values are given row by row, and the columns are the east, north and up axes in
  // earth-centred coordinates. The matrix therefore turns local components into earth-centred
  // ones: (1, 0, 0) becomes (-sin lon, cos lon, 0).
  const TransformationMatrix expected = TransformationMatrix::TransformToBasis(
      -std::sin(lon), -std::sin(lat) * std::cos(lon), std::cos(lat) * std::cos(lon), std::cos(lon),
      -std::sin(lat) * std::sin(lon), std::cos(lat) * std::sin(lon), 0, std::cos(lat),
      std::sin(lat));
  EXPECT_NEAR(rot.Distance(expected), 0, 1e-12);
}
