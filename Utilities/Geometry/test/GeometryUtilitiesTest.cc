/*
 * Checks lines, planes, angle normalisation, intersections and distances against values worked out
 * by hand. Points and vectors are mostly built in the root system by two short helpers and results
 * are read back there, so the expected numbers are plain root coordinates. Tables of cases carry a
 * name or the input value into the failure text. Where a constructor is expected to log a
 * complaint, stderr is captured around it, and one capture has to be closed before the next is
 * opened.
 */
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/GeometryUtilities.h>
#include <utl/Line.h>
#include <utl/MathConstants.h>
#include <utl/Plane.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/Vector.h>

#include <cmath>
#include <limits>
#include <string>

#include "GeometryTestHelpers.h"

using namespace utl;
using namespace utl::GeometryUtilities;

namespace {

  Point
  P(const double x, const double y, const double z) {
    return Point(x, y, z, Root());
  }

  Vector
  V(const double x, const double y, const double z) {
    return Vector(x, y, z, Root());
  }

  // Reading p leaves it expressed in the root system, so a check of the system p is held in
  // belongs before this call.
  void
  ExpectAt(const Point& p, const double x, const double y, const double z, const double eps,
           const std::string& what) {
    ExpectComponentsNear(p, Root(), x, y, z, eps, what);
  }

}  // namespace

TEST(Line, NormalisesItsDirectionOrLogsAZeroOne) {
  const CoordinateSystemPtr cs = CoordinateSystem::RotationX(0.5, Root());
  // The direction has length 5 along the z axis of cs; divided by its length it becomes (0, 0, 1)
  // there and stays expressed in cs.
  const Line line(Point(1, 2, 3, cs), Vector(0, 0, 5, cs));
  EXPECT_EQ(line.GetDirection().GetCoordinateSystem(), cs);
  EXPECT_DOUBLE_EQ(line.GetDirection().GetZ(cs), 1);
  EXPECT_EQ(line.GetAnchor(), Point(1, 2, 3, cs));

  testing::internal::CaptureStderr();
  // A zero vector has no direction to normalise. The constructor does not throw: it logs, and the
  // line keeps a zero direction, expressed in the root system instead of cs.
  const Line bad(Point(1, 2, 3, cs), Vector(0, 0, 0, cs));
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("Line class initialized with invalid direction!"),
      std::string::npos);
  EXPECT_EQ(bad.GetDirection().GetCoordinateSystem(), Root());
  EXPECT_EQ(bad.GetDirection().GetMag2(), 0);

  testing::internal::CaptureStderr();
  const Plane flat(P(0, 0, 0), V(0, 0, 0));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Plane initialized with invalid normal!"),
            std::string::npos);
  EXPECT_EQ(flat.GetNormal().GetMag2(), 0);
  // (3, 4, 0) has length 5, so the y component of the unit normal is 4 / 5.
  EXPECT_DOUBLE_EQ(Plane(P(0, 0, 0), V(3, 4, 0)).GetNormal().GetY(Root()), 0.8);
}

TEST(Line, PropagatesAndGivesPerpendicularPlanes) {
  const Line line(P(1, 1, 1), V(0, 3, 4));
  // The unit direction is (0, 0.6, 0.8), so 10 units lead to (1, 1 + 6, 1 + 8) and -5 units to (1,
  // 1 - 3, 1 - 4). The argument is a signed length along the line, not a multiple of the vector
  // passed in.
  ExpectAt(line.Propagate(10), 1, 7, 9, 1e-12, "propagate");
  ExpectAt(line.Propagate(-5), 1, -2, -3, 1e-12, "propagate back");
  const Plane plane = line.GetPerpendicularPlane();
  EXPECT_EQ(plane.GetAnchor(), line.GetAnchor());
  EXPECT_NEAR(plane.GetNormal().GetZ(Root()), 0.8, 1e-15);
  // Given a point, the plane passes through that point instead of the line's anchor; the zero
  // tolerance asks for unchanged coordinates.
  ExpectAt(line.GetPerpendicularPlane(P(5, 5, 5)).GetAnchor(), 5, 5, 5, 0, "anchor");
}

TEST(GeometryUtilities, NormalizeAngle) {
  // Whole turns are taken off until the angle lies in [-pi, pi]: 3 pi / 2 - 2 pi gives -pi / 2.
  // Both ends are valid results: pi and -pi come back as they are, while 3 pi and 7 pi end at -pi.
  struct {
    double fAngle;
    double fExpected;
  } const cases[] = {
      {3 * kPi / 2, -kPi / 2},
      {-3 * kPi / 2, kPi / 2},
      {7 * kPi, -kPi},
      {3 * kPi, -kPi},
      {kPi, kPi},
      {-kPi, -kPi},
      {0.5, 0.5},
      {0, 0},
      {2 * kPi + 0.25, 0.25},
      {-100 * kPi - 0.25, -0.25},
  };
  for (const auto& c : cases) EXPECT_NEAR(NormalizeAngle(c.fAngle), c.fExpected, 1e-12) << c.fAngle;

  // beyond the range of a 32-bit turn count the result stays in range
  for (const double angle : {1e10, -1e10, 1e15, -3e18, 1e300, -1e300}) {
    const double r = NormalizeAngle(angle);
    EXPECT_LE(std::fabs(r), kPi) << angle;
    EXPECT_NEAR(std::remainder(angle - r, 2 * kPi), 0, 1e-6 * std::fabs(angle)) << angle;
  }
  // An infinite angle has no remainder after whole turns, so the result is NaN and not some angle
  // within the range.
  EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(NormalizeAngle(-std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(GeometryUtilities, LineMeetsTheEllipsoid) {
  const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
  const double b = wgs84.GetPolarRadius();
  // The expected points are compared by index, so their order counts: the point farther along the
  // line's direction comes first. That is why "down from above" lists -b before b. A miss gives no
  // point, and a tangent gives one point, not the same one twice.
  struct {
    const char* fName;
    Point fAnchor;
    Vector fDirection;
    double fHeight;
    std::vector<Point> fExpected;
  } const cases[] = {
      {"along x", P(0, 0, 0), V(1, 0, 0), 0, {P(6378137, 0, 0), P(-6378137, 0, 0)}},
      {"along x at 1000 m", P(0, 0, 0), V(1, 0, 0), 1000, {P(6379137, 0, 0), P(-6379137, 0, 0)}},
      {"along z", P(0, 0, 0), V(0, 0, 1), 0, {P(0, 0, b), P(0, 0, -b)}},
      {"down from above", P(0, 0, 7000000), V(0, 0, -1), 0, {P(0, 0, -b), P(0, 0, b)}},
      {"passing above", P(0, 0, 7000000), V(1, 0, 0), 0, {}},
      {"tangent at the pole", P(0, 0, b), V(0, 1, 0), 0, {P(0, 0, b)}},
  };
  for (const auto& c : cases) {
    const std::vector<Point> points = Intersection(wgs84, c.fHeight, Line(c.fAnchor, c.fDirection));
    // A wrong count ends the test here, before the loop could index past the end of the shorter
    // list.
    ASSERT_EQ(points.size(), c.fExpected.size()) << c.fName;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].GetCoordinateSystem(), wgs84.GetECEF()) << c.fName;
      ExpectAt(points[i], c.fExpected[i].GetX(Root()), c.fExpected[i].GetY(Root()),
               c.fExpected[i].GetZ(Root()), 1e-6,
               c.fName + std::string(" point ") + std::to_string(i));
    }
  }
}

TEST(GeometryUtilities, LineMeetsTheEllipsoidInItsOwnSystem) {
  // an ellipsoid whose centre lies 1000 km up the root's x axis
  const CoordinateSystemPtr ecef = CoordinateSystem::Translation(V(1e6, 0, 0), Root());
  const ReferenceEllipsoid shifted(6378137.0, 0.00669437999013, ecef);
  const std::vector<Point> points = Intersection(shifted, 0, Line(P(0, 0, 0), V(1, 0, 0)));
  ASSERT_EQ(points.size(), 2u);
  // The centre is at x = 1e6, so the crossings are at 7378137 and -5378137 in root coordinates.
  // The vertical line further down, at x = -6e6, is 7e6 from this centre and misses, though it is
  // only 6e6 from the root's origin.
  ExpectAt(points[0], 1e6 + 6378137, 0, 0, 1e-6, "far side");
  ExpectAt(points[1], 1e6 - 6378137, 0, 0, 1e-6, "near side");
  // a line that misses the shifted ellipsoid but would hit one at the root
  EXPECT_TRUE(Intersection(shifted, 0, Line(P(-6e6, 0, 0), V(0, 0, 1))).empty());
}

TEST(GeometryUtilities, PlanesMeetInALine) {
  // The direction follows the cross product of the normals in the order given: z × x = +y.
  // Swapping the planes would turn it round.
  const Line line = Intersection(Plane(P(0, 0, 0), V(0, 0, 1)), Plane(P(0, 0, 0), V(1, 0, 0)));
  ExpectAt(line.GetAnchor(), 0, 0, 0, 1e-15, "anchor");
  EXPECT_NEAR(line.GetDirection().GetY(Root()), 1, 1e-15);

  // z = 5 and x = 2, anchors elsewhere on them: the anchor is the point of
  // the common line nearest to the anchors' midpoint
  const Line shifted =
      Intersection(Plane(P(7, -3, 5), V(0, 0, 2)), Plane(P(2, 9, -1), V(-1, 0, 0)));
  // The anchors (7, -3, 5) and (2, 9, -1) have the midpoint (4.5, 3, 2). The common line fixes x =
  // 2 and z = 5, so only y = 3 is taken from the midpoint.
  ExpectAt(shifted.GetAnchor(), 2, 3, 5, 1e-12, "shifted anchor");
  EXPECT_NEAR(std::fabs(shifted.GetDirection().GetY(Root())), 1, 1e-15);
}

TEST(GeometryUtilities, PlaneMeetsALine) {
  const Plane plane(P(3, 4, 5), V(0, 0, 1));
  ExpectAt(Intersection(plane, Line(P(0, 0, 0), V(0, 0, 1))), 0, 0, 5, 1e-12, "up");
  // The point lies on the line taken as endless in both directions: here it is 5 units behind the
  // anchor.
  ExpectAt(Intersection(plane, Line(P(0, 0, 0), V(0, 0, -1))), 0, 0, 5, 1e-12, "down");
  ExpectAt(Intersection(plane, Line(P(1, 1, 1), V(1, 0, 1))), 5, 1, 5, 1e-12, "slanted");
}

TEST(GeometryUtilities, Distances) {
  EXPECT_DOUBLE_EQ(Distance(P(3, 4, 0), Line(P(0, 0, 0), V(0, 0, 1))), 5);
  EXPECT_DOUBLE_EQ(Distance(P(3, 4, 17), Line(P(0, 0, -2), V(0, 0, 3))), 5);
  EXPECT_EQ(Distance(P(0, 0, 9), Line(P(0, 0, 0), V(0, 0, 1))), 0);

  // The distance between skew lines has a sign, that of (anchor1 - anchor2) · (direction1 ×
  // direction2). For "skew" this is (0, 0, -2) · (0, 0, 1) = -2. Swapping the lines flips both
  // factors and keeps the sign; reversing one direction flips it. Parallel lines have no cross
  // product, and the distance is the part of the offset across them: (5, 1, 0) leaves 1.
  struct {
    const char* fName;
    Line fLine1;
    Line fLine2;
    double fDistance;
  } const cases[] = {
      {"parallel", Line(P(0, 0, 0), V(1, 0, 0)), Line(P(5, 1, 0), V(-1, 0, 0)), 1},
      {"skew", Line(P(0, 0, 0), V(1, 0, 0)), Line(P(0, 0, 2), V(0, 1, 0)), -2},
      {"skew swapped", Line(P(0, 0, 2), V(0, 1, 0)), Line(P(0, 0, 0), V(1, 0, 0)), -2},
      {"skew reversed", Line(P(0, 0, 0), V(1, 0, 0)), Line(P(0, 0, 2), V(0, -1, 0)), 2},
      {"meeting", Line(P(0, 0, 0), V(1, 0, 0)), Line(P(3, 0, 0), V(0, 1, 1)), 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Distance(c.fLine1, c.fLine2), c.fDistance, 1e-12) << c.fName;

  // Coincident lines: |b|² and (b·s1)² agree up to rounding, and their
  // difference is often a tiny negative number; the distance is then 0, not NaN.
  const Vector d = Normalized(V(0.1, 0.7, 0.3));
  int negativeResidues = 0;
  for (int i = 1; i <= 200; ++i) {
    const double t = 0.37 * i;
    const Line l1(P(1.1, 2.3, 0.7), d);
    const Line l2(P(1.1, 2.3, 0.7) + t * d, d);
    const Vector b = l1.GetAnchor() - l2.GetAnchor();
    const double along = b * l1.GetDirection();
    // Counts how often rounding makes the squared distance negative, where a plain square root
    // would give NaN.
    if (b.GetMag2() - along * along < 0) ++negativeResidues;
    const double distance = Distance(l1, l2);
    EXPECT_FALSE(std::isnan(distance)) << t;
    // the cancellation leaves about sqrt(epsilon) of the anchor distance
    EXPECT_NEAR(distance, 0, 1e-7 * t) << t;
  }
  // Without at least one negative residue the loop would pass without having met the case it is
  // there for.
  EXPECT_GT(negativeResidues, 0) << "the case is exercised";
}
