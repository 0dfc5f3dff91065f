/*
 * Checks the conversion between geodetic and UTM grid coordinates in both directions, the choice
 * of zone and band, the refusals, comparison and printing. The two numeric constructors order
 * their arguments differently: one takes latitude, longitude and height with angles in radians,
 * the other takes northing before easting, then height, zone and band. Tables give angles in
 * degrees, which are scaled by kDeg at the call. Refusals whose text matters go through MessageOf,
 * which also checks that the text was logged to stderr.
 */
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/UTMPoint.h>
#include <utl/Vector.h>

#include <boost/tuple/tuple_io.hpp>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  constexpr double kDeg = kPi / 180;

  const ReferenceEllipsoid&
  WGS84() {
    return ReferenceEllipsoid::GetWGS84();
  }

  // Runs f and returns the message of an E it throws. Without a throw the result is "no
  // exception", which the callers' comparisons then reject, and other exception types pass through
  // uncaught. Stderr is captured around the call, and since gtest holds one such capture at a
  // time, f must not start its own.
  template <class E, class F>
  std::string
  MessageOf(F f) {
    testing::internal::CaptureStderr();
    std::string message = "no exception";
    try {
      f();
    } catch (const E& e) {
      message = e.GetMessage();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(message), std::string::npos) << "logged: " << log;
    return message;
  }

}  // namespace

TEST(UTMPoint, KnownPlaces) {
  // reference values of an exact transverse Mercator; the series agrees within
  // 1 mm inside a standard zone
  struct {
    const char* fName;
    double fLat, fLong;  // degrees
    int fZone;
    char fBand;
    // Southern northings carry a false 10000000 m: half a degree south of the equator gives
    // 9944734.9629, about 55265 m short of it. The easting is 500000 on the central meridian.
    double fEasting, fNorthing;
  } const cases[] = {
      {"Andes site", -35.2, -69.3, 19, 'H', 472691.2380, 6104736.1176},
      {"Andes central meridian", -35.2, -69, 19, 'H', 500000, 6104777.3294},
      {"Tokyo", 35.68, 139.69, 54, 'S', 381454.3458, 3949247.2365},
      {"Sydney", -33.87, 151.21, 56, 'H', 334435.7061, 6250816.3978},
      {"Greenwich on the equator", 0, 0, 31, 'N', 166021.4431, 0},
      {"date line, just south", -0.5, -177, 1, 'M', 500000, 9944734.9629},
      {"Svalbard zone 33", 78.22, 15.65, 33, 'X', 514813.5273, 8683004.1533},
      {"Svalbard zone 35", 78, 25, 35, 'X', 453588.9825, 8659161.9973},
      {"Svalbard zone 37", 78, 40, 37, 'X', 523208.7381, 8658567.6999},
      {"far north", 83.9, -20, 27, 'X', 511863.2692, 9317033.0971},
  };
  for (const auto& c : cases) {
    const UTMPoint p(c.fLat * kDeg, c.fLong * kDeg, 42, WGS84());
    EXPECT_EQ(p.GetZone(), c.fZone) << c.fName;
    EXPECT_EQ(p.GetBand(), c.fBand) << c.fName;
    EXPECT_NEAR(p.GetEasting(), c.fEasting, 1e-3) << c.fName;
    EXPECT_NEAR(p.GetNorthing(), c.fNorthing, 1e-3) << c.fName;
    EXPECT_EQ(p.GetHeight(), 42) << c.fName;

    // and back: well below a millimetre on the ground
    const UTMPoint q(c.fNorthing, c.fEasting, 42, c.fZone, c.fBand, ReferenceEllipsoid::eWGS84);
    const auto llh = q.GetGeodeticCoordinates();
    EXPECT_NEAR(llh.get<0>(), c.fLat * kDeg, 2e-10) << c.fName;
    // A step in longitude covers less ground towards the poles, so the bound grows by 1 /
    // cos(latitude): at 83.9 degrees it is about 1.9e-9 instead of 2e-10.
    EXPECT_NEAR(llh.get<1>(), c.fLong * kDeg, 2e-10 / std::cos(c.fLat * kDeg)) << c.fName;
    EXPECT_EQ(llh.get<2>(), 42) << c.fName;
  }
}

TEST(UTMPoint, NorwayZoneIsWidenedWestwards) {
  // Bergen lies 3.7 degrees west of the central meridian of zone 32, outside a
  // standard zone: the series is good to a few centimetres only there
  const UTMPoint p(60.39 * kDeg, 5.32 * kDeg, 0, WGS84());
  // By plain six-degree steps longitude 5.32 would fall in zone 31, since (5.32 + 180) / 6 is
  // 30.9. Between latitudes 56 and 64 zone 32 starts at 3 degrees instead.
  EXPECT_EQ(p.GetZone(), 32);
  EXPECT_EQ(p.GetBand(), 'V');
  EXPECT_NEAR(p.GetEasting(), 297230.2202, 0.05);
  EXPECT_NEAR(p.GetNorthing(), 6700510.1753, 0.05);
}

// A zone owns its western edge: -174 is zone 2 and a hair less is zone 1. The widened zones follow
// the same rule, and their latitude range includes the lower end only: at 3 degrees east, 56 gives
// 32 and 64 gives 31. From latitude 72 on, zones 32, 34 and 36 drop out, so 9 degrees goes to 33,
// 21 to 35 and 33 to 37.
TEST(UTMPoint, ZoneEdges) {
  struct {
    double fLat, fLong;  // degrees
    int fZone;
  } const cases[] = {
      {-35.2, -69.3, 19},
      {0, -180, 1},
      {0, 179.999999, 60},
      {0, -174, 2},
      {0, -174.000001, 1},
      {0, 0, 31},
      {0, -0.000001, 30},
      // Norway
      {60, 5, 32},
      {60, 2, 31},
      {50, 5, 31},
      {56, 3, 32},
      {55.9999, 3, 31},
      {63.9999, 3, 32},
      {64, 3, 31},
      {60, 2.9999, 31},
      {60, 11.9999, 32},
      {60, 12, 33},
      // Svalbard
      {78, 8, 31},
      {78, 10, 33},
      {78, 25, 35},
      {78, 40, 37},
      {78, 45, 38},
      {78, -0.0001, 30},
      {78, 0, 31},
      {72, 9, 33},
      {71.9999, 9, 32},
      {83.9999, 41.9999, 37},
      {78, 42, 38},
      {78, 33, 37},
      {78, 21, 35},
  };
  for (const auto& c : cases) {
    const UTMPoint p(c.fLat * kDeg, c.fLong * kDeg, 0, WGS84());
    EXPECT_EQ(p.GetZone(), c.fZone) << c.fLat << ", " << c.fLong;
  }
  // pi rounds into zone 60; just beyond it lies zone 1
  EXPECT_EQ(UTMPoint(0, kPi, 0, WGS84()).GetZone(), 60);
  EXPECT_EQ(UTMPoint(0, kPi + 0.01, 0, WGS84()).GetZone(), 1);
}

// Whole turns are taken off: 3645 is ten turns and 45. Both 540 and -540 come out as 180 in zone
// 60, whereas a plain -180 belongs to zone 1, so it matters which end of the range an odd half
// turn lands on.
TEST(UTMPoint, LongitudesBeyondTheAntimeridianGiveWhatTheirValueInRangeGives) {
  struct {
    double fLat, fLong, fInRange;  // degrees
    int fZone;
  } const cases[] = {
      {0, 190, -170, 2},  {0, -190, 170, 59},    {0, 540, 180, 60},
      {0, -540, 180, 60}, {0, 360, 0, 31},       {-35.2, 290.7, -69.3, 19},
      {45, 3645, 45, 38}, {-0.5, -537, -177, 1}, {60, 365, 5, 32},  // Norway
      {78, 370, 10, 33},                                            // Svalbard
      {78, -320, 40, 37},                                           // Svalbard
  };
  for (const auto& c : cases) {
    const UTMPoint p(c.fLat * kDeg, c.fLong * kDeg, 7, WGS84());
    const UTMPoint inRange(c.fLat * kDeg, c.fInRange * kDeg, 7, WGS84());
    EXPECT_EQ(p.GetZone(), c.fZone) << c.fLong;
    EXPECT_EQ(p.GetZone(), inRange.GetZone()) << c.fLong;
    EXPECT_EQ(p.GetBand(), inRange.GetBand()) << c.fLong;
    // the two longitudes differ by the rounding of whole turns only
    EXPECT_NEAR(p.GetEasting(), inRange.GetEasting(), 1e-6) << c.fLong;
    EXPECT_NEAR(p.GetNorthing(), inRange.GetNorthing(), 1e-6) << c.fLong;
    // The inverse gives the longitude within the range, not the one passed in: 190 comes back as
    // -170.
    const auto llh = p.GetGeodeticCoordinates();
    const auto expected = inRange.GetGeodeticCoordinates();
    EXPECT_NEAR(llh.get<0>(), expected.get<0>(), 1e-13) << c.fLong;
    EXPECT_NEAR(llh.get<1>(), expected.get<1>(), 1e-13) << c.fLong;
    EXPECT_EQ(llh.get<2>(), 7) << c.fLong;
    // and the zone it made is one the library accepts
    const UTMPoint again(p.GetNorthing(), p.GetEasting(), 7, p.GetZone(), p.GetBand(), WGS84());
    EXPECT_EQ(again, p) << c.fLong;
  }
}

TEST(UTMPoint, RefusesALongitudeThatIsNotFinite) {
  const struct {
    double fLong;
    const char* fText;
  } cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MessageOf<UTMPoint::UTMZoneException>([&] { UTMPoint(0.5, c.fLong, 0, WGS84()); }),
              std::string("Longitude ") + c.fText +
                  " deg is not a finite number. Cannot calculate zone.");
}

// A band owns its southern edge, so -72 is D while -72.0001 is still C. Bands are 8 degrees high
// except X, which runs from 72 up to 84, and the letter after N is P.
TEST(UTMPoint, BandEdges) {
  struct {
    double fLat;  // degrees
    char fBand;
  } const cases[] = {
      {-80, 'C'},   {-72.0001, 'C'}, {-72, 'D'},   {-35.2, 'H'},   {-0.0001, 'M'},
      {0, 'N'},     {7.9999, 'N'},   {8, 'P'},     {71.9999, 'W'}, {72, 'X'},
      {79.99, 'X'}, {80, 'X'},       {83.99, 'X'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UTMPoint(c.fLat * kDeg, 0.1, 0, WGS84()).GetBand(), c.fBand) << c.fLat;

  EXPECT_EQ(MessageOf<UTMPoint::UTMZoneException>([] { UTMPoint(84 * kDeg, 0, 0, WGS84()); }),
            "Latitude 84 deg out of range [-80 .. 84]. Cannot calculate band letter.");
  EXPECT_EQ(MessageOf<UTMPoint::UTMZoneException>([] { UTMPoint(-80.01 * kDeg, 0, 0, WGS84()); }),
            "Latitude -80.01 deg out of range [-80 .. 84]. Cannot calculate band letter.");
  // no band index is formed from a latitude that has none
  EXPECT_EQ(MessageOf<UTMPoint::UTMZoneException>(
                [] { UTMPoint(std::numeric_limits<double>::quiet_NaN(), 0, 0, WGS84()); }),
            "Latitude nan deg out of range [-80 .. 84]. Cannot calculate band letter.");
  // In degrees this is still a finite number but far beyond what an integer can hold, so the range
  // test has to come before any conversion to an index.
  EXPECT_EQ(MessageOf<UTMPoint::UTMZoneException>([] { UTMPoint(-1e300, 0, 0, WGS84()); }),
            "Latitude -5.72958e+301 deg out of range [-80 .. 84]. Cannot calculate band letter.");
}

TEST(UTMPoint, CentralMeridianAndHemispheres) {
  // the central meridian of zone 31, computed as the conversion does
  const double lambda0 = 30.5 * 0.10471975511965978 - kPi;
  const UTMPoint equator(0, lambda0, 0, WGS84());
  // Exact equality can hold because lambda0 is formed with the same operations as in the
  // conversion and cancels to a zero offset; 3 * kDeg could differ in the last bits.
  EXPECT_EQ(equator.GetEasting(), 500000);
  EXPECT_EQ(equator.GetNorthing(), 0);
  EXPECT_EQ(equator.GetBand(), 'N');

  const UTMPoint north(45 * kDeg, lambda0, 0, WGS84());
  const UTMPoint south(-45 * kDeg, lambda0, 0, WGS84());
  EXPECT_EQ(north.GetEasting(), 500000);
  EXPECT_LT(south.GetBand(), 'N');
  // the meridian arc is odd in latitude: the false northing is all that differs
  EXPECT_NEAR(north.GetNorthing() + south.GetNorthing(), 1e7, 1e-6);
  // The sign must come back too, which needs the false northing to be taken off again for a
  // southern band.
  EXPECT_NEAR(south.GetGeodeticCoordinates().get<0>(), -45 * kDeg, 1e-12);
}

TEST(UTMPoint, RoundTripsThroughPoints) {
  const CoordinateSystemPtr cs = CoordinateSystem::RotationZ(
      0.7, CoordinateSystem::Translation(Vector(100, -20, 3, Root()), Root()));
  for (const double lat : {-79., -35.2, 0.5, 47.3, 83.}) {
    // The tilt takes the longitude from about -80.6 degrees at latitude -79 to -57.4 at 83, so the
    // five points fall in five different zones, 17 to 21.
    const double lon = -69.3 * kDeg + lat * kDeg / 7;
    const UTMPoint utm(lat * kDeg, lon, 1400, WGS84());
    const Point p = utm.GetPoint(cs);
    EXPECT_EQ(p.GetCoordinateSystem(), cs) << lat;
    // An empty system asks for the ellipsoid's own ECEF system.
    EXPECT_EQ(utm.GetPoint(CoordinateSystemPtr()).GetCoordinateSystem(), WGS84().GetECEF()) << lat;

    const UTMPoint back(p, ReferenceEllipsoid::eWGS84);
    EXPECT_EQ(back.GetZone(), utm.GetZone()) << lat;
    EXPECT_EQ(back.GetBand(), utm.GetBand()) << lat;
    // the four-iteration inverse on the ellipsoid dominates: up to 13 mm near the poles
    EXPECT_NEAR(back.GetNorthing(), utm.GetNorthing(), 15e-3) << lat;
    EXPECT_NEAR(back.GetEasting(), utm.GetEasting(), 15e-3) << lat;
    EXPECT_NEAR(back.GetHeight(), 1400, 15e-3) << lat;
  }
}

TEST(UTMPoint, CopiesOnTheSameEllipsoidOnly) {
  const UTMPoint p(6104777.3294, 500000, 1400, 19, 'H', WGS84());
  const UTMPoint same(p, ReferenceEllipsoid::eWGS84);
  EXPECT_EQ(same, p);
  EXPECT_FALSE(same != p);
  EXPECT_NE(UTMPoint(6104777.3294, 500000, 1401, 19, 'H', WGS84()), p);

  // This ellipsoid is built on a system moved by 1 along x. Equal grid numbers on it mean another
  // place, so neither the copy nor the comparison may ignore the ellipsoid.
  const ReferenceEllipsoid elsewhere(
      6378137.0, 0.00669437999013, CoordinateSystem::Translation(Vector(1, 0, 0, Root()), Root()));
  const std::string message = MessageOf<UTMPoint::UTMException>([&] { UTMPoint(p, elsewhere); });
  EXPECT_EQ(message, "DATUM conversions not implemented in UTMPoint constructor");
  EXPECT_NE(UTMPoint(6104777.3294, 500000, 1400, 19, 'H', elsewhere), p);
}

TEST(UTMPoint, ZoneIsChecked) {
  for (const int zone : {0, 61, -3}) {
    const std::string message =
        MessageOf<UTMPoint::UTMZoneException>([&] { UTMPoint(0, 500000, 0, zone, 'N', WGS84()); });
    EXPECT_EQ(message, "Zone out of bounds: " + std::to_string(zone) + " not in 1..60.");
  }
  EXPECT_NO_THROW(UTMPoint(0, 500000, 0, 1, 'N', WGS84()));
  EXPECT_NO_THROW(UTMPoint(0, 500000, 0, 60, 'N', WGS84()));
  // the zone exception is a UTM exception
  EXPECT_EQ(UTMPoint::UTMZoneException().GetExceptionName(), "Invalid UTM zone exception");
  EXPECT_EQ(UTMPoint::UTMException().GetExceptionName(), "Invalid UTM operation exception");
  // EXPECT_THROW does not go through MessageOf, so the log is captured by hand to keep it out of
  // the test output.
  testing::internal::CaptureStderr();
  EXPECT_THROW(UTMPoint(0, 500000, 0, 61, 'N', WGS84()), UTMPoint::UTMException);
  testing::internal::GetCapturedStderr();
}

TEST(UTMPoint, PrintForm) {
  const UTMPoint p(6098810, 500000, 1400, 19, 'H', WGS84());
  // The default precision of six digits turns 6098810 into 6.09881e+06. Northing comes first, and
  // the boost tuple manipulators change the brackets and the separator.
  std::ostringstream os;
  os << p;
  EXPECT_EQ(os.str(), "(6.09881e+06 500000 1400 19 H)");

  std::ostringstream custom;
  custom << boost::tuples::set_open('[') << boost::tuples::set_close(']')
         << boost::tuples::set_delimiter(',') << p;
  EXPECT_EQ(custom.str(), "[6.09881e+06,500000,1400,19,H]");

  std::ostringstream wide;
  // The printed text is 30 characters long, so a width of 34 puts four blanks before the whole of
  // it, not before the first number.
  wide << std::setw(34) << p << '|';
  EXPECT_EQ(wide.str(), "    (6.09881e+06 500000 1400 19 H)|");

  std::ostringstream failed;
  failed.setstate(std::ios::failbit);
  failed << p;
  failed.clear();
  EXPECT_EQ(failed.str(), "");
}
