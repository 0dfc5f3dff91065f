/*
 * Checks RadioGeometryUtilities on hand-worked geometries: the shower-plane frame built from an
 * axis, a coordinate system and a magnetic field, and the static functions for the Lorentz vector,
 * the charge excess, the expected field, angles and distances. The frame's axes lie along v x B, v
 * x (v x B) and v, where v is minus the shower axis. The first tests pin the frame and its maps
 * for points and traces in both directions. Zero or parallel inputs are expected to give a silent
 * zero frame and a zero Lorentz vector, while non-finite input must throw and log one line.
 */
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/CoordinateTransformer.h>
#include <utl/GeometryException.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/RadioGeometryUtilities.h>
#include <utl/TovraException.h>
#include <utl/Trace.h>
#include <utl/Vector.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RadioFailureTest.h"

using namespace utl;

namespace {

  typedef RadioGeometryUtilities RGU;

  // rounding of a few products and sums of components of order 1
  constexpr double kRounding = 1e-14;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  CoordinateSystemPtr
  Root() {
    return CoordinateTransformer::GetRootCoordinateSystem();
  }

  // A unit vector from angles in radians: zenith 0 is the z axis of cs, and azimuth runs from x
  // towards y.
  Vector
  Direction(const double zenith, const double azimuth, const CoordinateSystemPtr& cs) {
    return Vector(1, zenith, azimuth, cs, Vector::kSpherical);
  }

  // Bare numbers without a coordinate system; the caller has to know in which system or frame they
  // were read.
  struct Components {
    double x;
    double y;
    double z;
  };

  Components
  InShowerPlane(const RGU& frame, const Point& point) {
    Components c{};
    frame.GetVectorInShowerPlaneVxB(c.x, c.y, c.z, point);
    return c;
  }

  // A tolerance of 0 asks for equal values, with -0 and 0 counted as equal.
  void
  ExpectNear(const Components& actual, const Components& expected, const double tolerance,
             const std::string& name) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
  }

  void
  ExpectComponents(const Vector& v, const CoordinateSystemPtr& cs, const Components& expected,
                   const double tolerance, const std::string& name) {
    EXPECT_NEAR(v.GetX(cs), expected.x, tolerance) << name;
    EXPECT_NEAR(v.GetY(cs), expected.y, tolerance) << name;
    EXPECT_NEAR(v.GetZ(cs), expected.z, tolerance) << name;
  }

  // With v = (0, 0, -1) and B = (1, 0, 0), v x B is (0, -1, 0) and v x (v x B) is (-1, 0, 0). The
  // components are 0 and 1 in size, so the products are exact and the tolerance can be 0.
  TEST(RadioGeometryUtilities, VerticalShowerInAFieldAlongX) {
    const RGU frame(Vector(0, 0, 1, Root()), Root(), Vector(1, 0, 0, Root()));
    // the columns of the rotation are the images of the unit points; its rows
    // are (0, -1, 0), (-1, 0, 0) and (0, 0, -1)
    ExpectNear(InShowerPlane(frame, Point(1, 0, 0, Root())), {0, -1, 0}, 0, "x");
    ExpectNear(InShowerPlane(frame, Point(0, 1, 0, Root())), {-1, 0, 0}, 0, "y");
    ExpectNear(InShowerPlane(frame, Point(0, 0, 1, Root())), {0, 0, -1}, 0, "z");
    // The shower plane of a vertical axis is the ground itself, so the height is 0 wherever x and
    // y lie.
    for (const double x : {-3.0, 0.0, 2.5})
      for (const double y : {-1.0, 0.0, 7.0})
        EXPECT_EQ(frame.GetHeightInShowerPlane(x, y), 0) << x << " " << y;
  }

  // Angles are in radians. The axis points back to where the shower comes from, so the shower
  // moves along its negative.
  struct Geometry {
    const char* name;
    double axisZenith;
    double axisAzimuth;
    double fieldZenith;
    double fieldAzimuth;
    double fieldStrength;
  };

  // No axis here is parallel to its field, which would make the frame degenerate, and none is
  // horizontal: the largest zenith angle, 1.45, stays below pi / 2, so the shower plane meets the
  // ground at a unique height. Strengths from 0.24 to 50 would show a dependence on the field's
  // length.
  const std::vector<Geometry> kGeometries = {
      {"vertical shower, inclined field", 0, 0, 2.2, 1.5, 0.24},
      {"inclined from the north", 0.6, kPi / 2, 2.2, kPi / 2, 0.24},
      {"nearly horizontal from the west", 1.45, kPi, 2.0, 1.3, 50},
      {"steep from south-east", 0.2, 5.5, 0.9, 0.3, 1},
  };

  // the frame's unit axes, read in cs, from the images of the shower-plane
  // unit points
  std::vector<Vector>
  FrameAxes(const RGU& frame, const CoordinateSystemPtr& cs) {
    // Subtracting the origin turns the image points into vectors. The last argument false keeps
    // the vertical component, which true would set to 0.
    const Point origin(0, 0, 0, cs);
    return {frame.GetVectorFromShowerPlaneVxB(1, 0, 0, false) - origin,
            frame.GetVectorFromShowerPlaneVxB(0, 1, 0, false) - origin,
            frame.GetVectorFromShowerPlaneVxB(0, 0, 1, false) - origin};
  }

  TEST(RadioGeometryUtilities, FrameIsVxBVxVxBAndV) {
    const CoordinateSystemPtr site = CoordinateSystem::RotationZ(0.4, Root());
    for (const Geometry& g : kGeometries) {
      const Vector axis = Direction(g.axisZenith, g.axisAzimuth, site);
      const Vector field = g.fieldStrength * Direction(g.fieldZenith, g.fieldAzimuth, site);
      const RGU frame(axis, site, field);
      const std::vector<Vector> e = FrameAxes(frame, site);
      const Vector v = -axis;
      const Vector vxB = Cross(v, field);
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(e[i].GetMag(), 1, kRounding) << g.name << " axis " << i;
      EXPECT_NEAR(e[0] * v, 0, kRounding) << g.name;
      EXPECT_NEAR(e[0] * field, 0, kRounding * g.fieldStrength) << g.name;
      // Being perpendicular to v and the field leaves the sign open. The product with v x B equals
      // its full length when the unit vector points the same way, so a flipped axis fails here.
      // The tolerance grows with the field because the products do.
      EXPECT_NEAR(e[0] * vxB, vxB.GetMag(), kRounding * g.fieldStrength) << g.name;
      EXPECT_NEAR(e[1] * v, 0, kRounding) << g.name;
      EXPECT_NEAR(e[1] * Cross(v, vxB), Cross(v, vxB).GetMag(), kRounding * g.fieldStrength)
          << g.name;
      ExpectComponents(e[2], site, {v.GetX(site), v.GetY(site), v.GetZ(site)}, kRounding, g.name);
    }
  }

  TEST(RadioGeometryUtilities, FrameDoesNotDependOnTheSystemsOfItsInputs) {
    const CoordinateSystemPtr site =
        CoordinateSystem::Translation(Vector(100, -50, 3, Root()), Root());
    const CoordinateSystemPtr tilted = CoordinateSystem::RotationX(0.3, Root());
    const CoordinateSystemPtr turned = CoordinateSystem::RotationZ(-1.1, tilted);
    for (const Geometry& g : kGeometries) {
      const Vector axis = Direction(g.axisZenith, g.axisAzimuth, site);
      const Vector field = g.fieldStrength * Direction(g.fieldZenith, g.fieldAzimuth, site);
      const RGU reference(axis, site, field);
      // The same axis, written in components of another system. A constructor that read these
      // numbers without converting them would build a different frame.
      const Vector axisElsewhere(axis.GetX(tilted), axis.GetY(tilted), axis.GetZ(tilted), tilted);
      const Vector fieldElsewhere(field.GetX(turned), field.GetY(turned), field.GetZ(turned),
                                  turned);
      const RGU frame(axisElsewhere, site, fieldElsewhere);
      // In site the second point is (-140, 57, -3); coordinates of this size and the chain of
      // rotations call for 1e-12 in place of kRounding.
      for (const Point& p : {Point(1, 2, 3, site), Point(-40, 7, 0, Root())})
        ExpectNear(InShowerPlane(frame, p), InShowerPlane(reference, p), 1e-12, g.name);
    }
  }

  TEST(RadioGeometryUtilities, ShowerPlaneCoordinatesAreRelativeToTheOriginOfCs) {
    const CoordinateSystemPtr site =
        CoordinateSystem::Translation(Vector(1000, 2000, 10, Root()), Root());
    const RGU frame(Vector(0, 0, 1, site), site, Vector(1, 0, 0, site));
    ExpectNear(InShowerPlane(frame, Point(1000, 2000, 10, Root())), {0, 0, 0}, 0, "origin");
    ExpectNear(InShowerPlane(frame, Point(1001, 2000, 10, Root())), {0, -1, 0}, kRounding,
               "one metre along x");
    // The way back: (0, -1, 0) is one metre along x in site, thus 1001 in the root system. The
    // tolerance scales with 1000, since doubles near 1001 are about 1e-13 apart.
    const Point p = frame.GetVectorFromShowerPlaneVxB(0, -1, 0, false);
    EXPECT_TRUE(p.GetCoordinateSystem() == site);
    EXPECT_NEAR(p.GetX(Root()), 1001, kRounding * 1000);
  }

  TEST(RadioGeometryUtilities, PointsGoIntoAndOutOfTheShowerPlane) {
    const CoordinateSystemPtr site = CoordinateSystem::RotationZ(0.4, Root());
    for (const Geometry& g : kGeometries) {
      const RGU frame(Direction(g.axisZenith, g.axisAzimuth, site), site,
                      g.fieldStrength * Direction(g.fieldZenith, g.fieldAzimuth, site));
      for (const Components c :
           {Components{1, 2, 3}, Components{-250, 40, 0}, Components{0, 0, -9}}) {
        // relative to the largest coordinate
        const double tolerance = 1e-15 * 250;
        ExpectNear(InShowerPlane(frame, frame.GetVectorFromShowerPlaneVxB(c.x, c.y, c.z, false)), c,
                   tolerance, g.name);
        // Without the last argument the height is kept, as with false; if the default were true,
        // the z set to 0 would spoil the way back.
        ExpectNear(InShowerPlane(frame, frame.GetVectorFromShowerPlaneVxB(c.x, c.y, c.z)), c,
                   tolerance, g.name);
        // The two-argument form picks the third coordinate itself, so that the point lies on the
        // ground. GetHeightInShowerPlane must return that same coordinate.
        const Point ground = frame.GetVectorFromShowerPlaneVxB(c.x, c.y);
        EXPECT_NEAR(ground.GetZ(site), 0, tolerance) << g.name;
        ExpectNear(InShowerPlane(frame, ground), {c.x, c.y, frame.GetHeightInShowerPlane(c.x, c.y)},
                   tolerance, g.name);
        // Setting z to 0 differs from finding the ground point. For the axis from the north, (0,
        // 0, -9) lies at about (0, 5.08, 7.43) and drops straight down to (0, 5.08, 0), while the
        // two-argument form with (0, 0) gives the origin.
        const Point dropped = frame.GetVectorFromShowerPlaneVxB(c.x, c.y, c.z, true);
        const Point full = frame.GetVectorFromShowerPlaneVxB(c.x, c.y, c.z, false);
        EXPECT_EQ(dropped.GetZ(site), 0) << g.name;
        EXPECT_EQ(dropped.GetX(site), full.GetX(site)) << g.name;
        EXPECT_EQ(dropped.GetY(site), full.GetY(site)) << g.name;
      }
    }
  }

  TraceV3D
  TestTrace(const std::size_t n) {
    TraceV3D trace(n, 12.5);
    for (std::size_t i = 0; i < n; ++i) {
      trace[i][0] = std::sin(0.1 * i);
      trace[i][1] = -0.5 + 0.01 * i;
      trace[i][2] = std::cos(0.3 * i) * 2;
    }
    // A start marker other than 0, so that a transform that copied it would be noticed; the tests
    // expect 0.
    trace.SetStart(2);
    return trace;
  }

  TEST(RadioGeometryUtilities, TracesGoIntoAndOutOfTheShowerPlane) {
    const CoordinateSystemPtr site = CoordinateSystem::RotationY(0.2, Root());
    for (const Geometry& g : kGeometries) {
      const RGU frame(Direction(g.axisZenith, g.axisAzimuth, site), site,
                      g.fieldStrength * Direction(g.fieldZenith, g.fieldAzimuth, site));
      const TraceV3D trace = TestTrace(50);
      const TraceV3D plane = frame.GetTraceInShowerPlaneVxB(trace);
      const TraceV3D back = frame.GetTraceFromShowerPlaneVxB(plane);
      for (const TraceV3D* t : {&plane, &back}) {
        EXPECT_EQ(t->GetSize(), trace.GetSize()) << g.name;
        EXPECT_EQ(t->GetBinning(), 12.5) << g.name;
        EXPECT_EQ(t->GetStart(), 0u) << g.name;
        EXPECT_EQ(t->GetStop(), 49u) << g.name;
      }
      for (std::size_t i = 0; i < trace.GetSize(); ++i) {
        // a sample turns as the point with those components in the frame's system
        const Components expected =
            InShowerPlane(frame, Point(trace[i][0], trace[i][1], trace[i][2], site));
        // Tolerance 0: the trace map and the point map must give identical numbers. The way back
        // rounds a second time and gets kRounding.
        ExpectNear({plane[i][0], plane[i][1], plane[i][2]}, expected, 0, g.name);
        ExpectNear({back[i][0], back[i][1], back[i][2]}, {trace[i][0], trace[i][1], trace[i][2]},
                   kRounding, g.name);
      }
    }
  }

  TEST(RadioGeometryUtilities, TraceMarkersAreThoseOfAppendingEverySample) {
    const RGU frame(Vector(0, 0, 1, Root()), Root(), Vector(1, 0, 0, Root()));
    struct Case {
      std::size_t size;
      std::size_t stop;
    };
    // Stop is the size minus 1, except for the empty trace, where 0 - 1 would wrap round in an
    // unsigned type. An empty trace and one of a single sample thus both give 0.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4096, 4095}}) {
      const TraceV3D plane = frame.GetTraceInShowerPlaneVxB(TestTrace(c.size));
      EXPECT_EQ(plane.GetSize(), c.size);
      EXPECT_EQ(plane.GetStart(), 0u) << c.size;
      EXPECT_EQ(plane.GetStop(), c.stop) << c.size;
      EXPECT_EQ(frame.GetTraceFromShowerPlaneVxB(TestTrace(c.size)).GetStop(), c.stop) << c.size;
    }
  }

  TEST(RadioGeometryUtilities, LorentzVector) {
    struct Case {
      const char* name;
      Vector axis;
      Vector field;
      Components expected;
    };
    // The vector is unit axis x unit field: (0, 0, 1) x (0, 1, 0) = (-1, 0, 0). Its length is the
    // sine of the angle between them, sqrt(0.5) for 45 degrees. With the axis in place of v it has
    // the opposite sign to v x B, the first axis of the frame. Zero or parallel inputs give zero,
    // where dividing by a zero length would give NaN.
    const std::vector<Case> cases = {
        {"z cross y", Vector(0, 0, 1, Root()), Vector(0, 2, 0, Root()), {-1, 0, 0}},
        {"lengths do not count", Vector(0, 0, 5, Root()), Vector(0, 0.1, 0, Root()), {-1, 0, 0}},
        {"45 degrees", Vector(0, 0, 1, Root()), Vector(0, 1, 1, Root()), {-std::sqrt(0.5), 0, 0}},
        {"parallel", Vector(1, 1, 0, Root()), Vector(-2, -2, 0, Root()), {0, 0, 0}},
        {"zero axis", Vector(0, 0, 0, Root()), Vector(0, 2, 0, Root()), {0, 0, 0}},
        {"zero field", Vector(0, 0, 1, Root()), Vector(0, 0, 0, Root()), {0, 0, 0}},
    };
    for (const Case& c : cases) {
      const Vector lorentz = RGU::GetLorentzVector(c.axis, c.field);
      EXPECT_TRUE(lorentz.GetCoordinateSystem() == c.axis.GetCoordinateSystem()) << c.name;
      ExpectComponents(lorentz, Root(), c.expected, kRounding, c.name);
    }
    // in the axis's system, with the field converted there
    const CoordinateSystemPtr turned = CoordinateSystem::RotationZ(kPi / 2, Root());
    // Both systems share z. Were the field's (0, 2, 0) read in turned without conversion, the
    // result would lie along y of the root system and not along -x.
    const Vector lorentz = RGU::GetLorentzVector(Vector(0, 0, 1, turned), Vector(0, 2, 0, Root()));
    EXPECT_TRUE(lorentz.GetCoordinateSystem() == turned);
    ExpectComponents(lorentz, Root(), {-1, 0, 0}, kRounding, "mixed systems");
  }

  TEST(RadioGeometryUtilities, ChargeExcessPointsFromTheStationToTheAxis) {
    const CoordinateSystemPtr site = CoordinateSystem::Translation(Vector(5, 5, 0, Root()), Root());
    struct Case {
      const char* name;
      Point core;
      Vector axis;
      Point station;
      Components expected;
    };
    const double h = std::sqrt(0.5);
    // The way from station to core loses its part along the axis and is scaled to length 1. In the
    // inclined case (-10, 0, 0) has the part (-5, 0, -5) along the axis; (-5, 0, 5) is left, which
    // scales to (-h, 0, h). For a station on an inclined axis the remainder can be mere rounding,
    // which must give zero and not be scaled up to a unit vector.
    const std::vector<Case> cases = {
        {"vertical",
         Point(0, 0, 0, Root()),
         Vector(0, 0, 1, Root()),
         Point(100, 0, 0, Root()),
         {-1, 0, 0}},
        {"vertical, station above ground",
         Point(0, 0, 0, Root()),
         Vector(0, 0, 3, Root()),
         Point(0, -20, 40, Root()),
         {0, 1, 0}},
        {"inclined",
         Point(0, 0, 0, Root()),
         Vector(1, 0, 1, Root()),
         Point(10, 0, 0, Root()),
         {-h, 0, h}},
        {"core in another system",
         Point(-5, -5, 0, site),
         Vector(0, 0, 1, Root()),
         Point(0, 30, 0, Root()),
         {0, -1, 0}},
        {"station on the axis",
         Point(0, 0, 0, Root()),
         Vector(0, 0, 1, Root()),
         Point(0, 0, 50, Root()),
         {0, 0, 0}},
        {"station on an inclined axis",
         Point(1, 2, 0, Root()),
         Vector(0.3, 0.4, 0.5, Root()),
         Point(1 + 0.3 * 700, 2 + 0.4 * 700, 0.5 * 700, Root()),
         {0, 0, 0}},
        // without an axis nothing is taken off the way to the core
        {"zero axis",
         Point(0, 0, 0, Root()),
         Vector(0, 0, 0, Root()),
         Point(30, 0, 40, Root()),
         {-0.6, 0, -0.8}},
        {"station at the core",
         Point(4, 5, 6, Root()),
         Vector(0, 1, 1, Root()),
         Point(4, 5, 6, Root()),
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
      const Vector chargeExcess = RGU::GetChargeExcessVector(c.core, c.axis, c.station);
      EXPECT_TRUE(chargeExcess.GetCoordinateSystem() == c.core.GetCoordinateSystem()) << c.name;
      ExpectComponents(chargeExcess, Root(), c.expected, kRounding, c.name);
    }
  }

  TEST(RadioGeometryUtilities, ExpectedFieldAndItsAngles) {
    const Point core(0, 0, 0, Root());
    const Vector axis(0, 0, 1, Root());
    const Point station(100, 0, 0, Root());
    const Vector field(0, 2, 0, Root());
    // Lorentz (-1, 0, 0) plus strength times the charge excess (-1, 0, 0)
    const Vector expected = RGU::GetExpectedEFieldVector(core, axis, station, field, 0.25);
    ExpectComponents(expected, Root(), {-1.25, 0, 0}, kRounding, "expected field");
    // The factor is the inverse length of the expected field, 1 / 1.25 = 0.8.
    EXPECT_NEAR(RGU::GetSignalCorrectionFactor(core, axis, station, field, 0.25), 0.8, kRounding);

    const Point north(0, 100, 0, Root());
    // Lorentz (-1, 0, 0) plus 0.5 (0, -1, 0)
    ExpectComponents(RGU::GetExpectedEFieldVector(core, axis, north, field, 0.5), Root(),
                     {-1, -0.5, 0}, kRounding, "perpendicular charge excess");
    EXPECT_NEAR(RGU::GetSignalCorrectionFactor(core, axis, north, field, 0.5), 1 / std::sqrt(1.25),
                kRounding);
    const Vector measured(-1, 0, 0, Root());
    EXPECT_NEAR(RGU::GetAngleToEFieldExpectation(measured, core, axis, north, field, 0.5),
                std::atan(0.5), kRounding);
    EXPECT_NEAR(RGU::GetAngleToLorentzVector(Vector(0, -3, 0, Root()), axis, field), kPi / 2,
                kRounding);
    // The sign counts in this angle: a field opposite to (-1, 0, 0) is pi away, not 0 as in the
    // shower-plane version below.
    EXPECT_NEAR(RGU::GetAngleToLorentzVector(Vector(1, 0, 0, Root()), axis, field), kPi, kRounding);
  }

  TEST(RadioGeometryUtilities, SignalCorrectionFactor) {
    const Point core(0, 0, 0, Root());
    const Point station(70, -30, 0, Root());
    for (const double fieldZenith : {0.3, 1.0, 2.0}) {
      const Vector axis = Direction(0.4, 1.0, Root());
      const Vector field = Direction(fieldZenith, 2.5, Root());
      // without charge excess: 1 / sin of the angle between axis and field
      EXPECT_NEAR(RGU::GetSignalCorrectionFactor(core, axis, station, field, 0),
                  1 / std::sin(Angle(axis, field)), 1e-13)
          << fieldZenith;
    }
    // a charge excess that cancels the Lorentz vector (-1, 0, 0) exactly
    EXPECT_EQ(RGU::GetSignalCorrectionFactor(core, Vector(0, 0, 1, Root()),
                                             Point(-100, 0, 0, Root()), Vector(0, 1, 0, Root()), 1),
              std::numeric_limits<double>::infinity());
  }

  TEST(RadioGeometryUtilities, AngleToTheExpectationInTheShowerPlane) {
    const Point core(0, 0, 0, Root());
    const Vector axis(0, 0, 1, Root());
    const Vector field(1, 0, 0, Root());
    // u = axis x (-field) = (0, -1, 0), w = axis x u = (1, 0, 0); the Lorentz
    // vector is (0, 1, 0), so te = (-1, 0) for no charge excess
    struct Case {
      const char* name;
      Point station;
      double strength;
      Vector measured;
      double expected;
    };
    // The result is the azimuth of te minus that of tm, brought into (-pi, pi]; te and tm hold the
    // components of the expected and the measured field along u and w. Turned by +30 degrees, the
    // measured (-0.5, 0.87, 0) has tm = (-0.87, -0.5) at -5pi/6, and pi + 5pi/6 = 11pi/6 wraps to
    // -pi/6. The measured field counts up to its sign, so (0, -1, 0) gives 0 just as (0, 1, 0)
    // does.
    const std::vector<Case> cases = {
        {"measured as expected", Point(0, 100, 0, Root()), 0, Vector(0, 1, 0, Root()), 0},
        {"measured with the other sign", Point(0, 100, 0, Root()), 0, Vector(0, -1, 0, Root()), 0},
        {"measured turned by +30 deg", Point(0, 100, 0, Root()), 0,
         Vector(-std::sin(kPi / 6), std::cos(kPi / 6), 0, Root()), -kPi / 6},
        {"measured turned by -30 deg", Point(0, 100, 0, Root()), 0,
         Vector(std::sin(kPi / 6), std::cos(kPi / 6), 0, Root()), kPi / 6},
        // charge excess (-1, 0, 0) makes E = (-1, 1, 0): te = (-1, -1) at -3pi/4,
        // tm = (-1, 0) at pi, and the difference wraps to pi/4
        {"with charge excess", Point(100, 0, 0, Root()), 1, Vector(0, 1, 0, Root()), kPi / 4},
        // E = (1, 1, 0) with the station on the other side: te = tm = (-1, 1)
        {"charge excess from the other side", Point(-100, 0, 0, Root()), 1, Vector(1, 1, 0, Root()),
         0},
        // E = (-3, 1, 0): te = (-1, -3), tm = (-1, 0)
        {"strong charge excess", Point(100, 0, 0, Root()), 3, Vector(0, 1, 0, Root()),
         std::atan(3.)},
    };
    for (const Case& c : cases) {
      const double angle = RGU::GetAngleToEFieldExpectation2D(c.measured, core, axis, c.station,
                                                              field, c.strength, Root());
      EXPECT_NEAR(angle, c.expected, kRounding) << c.name;
      EXPECT_GT(angle, -kPi) << c.name;
      EXPECT_LE(angle, kPi) << c.name;
    }
  }

  TEST(RadioGeometryUtilities, AngleInTheShowerPlaneWhenTheExpectationIsFlipped) {
    // The Lorentz vector (0, 1, 0) lies along -u = (0, 1, 0), so its first
    // component is negative; a charge excess 3 (0, -1, 0) turns E into
    // (0, -2, 0) with te = (2, 0). The same measured field is flipped to
    // (-2, 0), half a turn away.
    const double angle = RGU::GetAngleToEFieldExpectation2D(
        Vector(0, -2, 0, Root()), Point(0, 0, 0, Root()), Vector(0, 0, 1, Root()),
        Point(0, 100, 0, Root()), Vector(1, 0, 0, Root()), 3, Root());
    // te lies at azimuth 0 and the flipped measured field at pi. The size alone is compared, since
    // rounding can leave the angle next to either end of the range.
    EXPECT_NEAR(std::fabs(angle), kPi, kRounding);
    EXPECT_GT(angle, -kPi);
    EXPECT_LE(angle, kPi);
  }

  TEST(RadioGeometryUtilities, DistanceToAxis) {
    struct Case {
      const char* name;
      Vector axis;
      Point core;
      Point antenna;
      double expected;
    };
    // The distance is taken at right angles to the axis, whose length does not count. In the
    // inclined case the 10 along x makes 45 degrees with the axis, so the distance is 10
    // sqrt(0.5), about 7.07.
    const std::vector<Case> cases = {
        {"vertical", Vector(0, 0, 1, Root()), Point(0, 0, 0, Root()), Point(3, 4, 0, Root()), 5},
        {"on the axis", Vector(0, 0, 2, Root()), Point(1, 1, 0, Root()), Point(1, 1, 9, Root()), 0},
        {"inclined", Vector(1, 0, 1, Root()), Point(0, 0, 0, Root()), Point(10, 0, 0, Root()),
         10 * std::sqrt(0.5)},
    };
    for (const Case& c : cases)
      EXPECT_NEAR(RGU::GetDistanceToAxis(c.axis, c.core, c.antenna), c.expected, 1e-13) << c.name;
  }

  // a degenerate frame writes nothing
  class RadioGeometryUtilitiesDegenerate : public LogCaptureTest {};

  TEST_F(RadioGeometryUtilitiesDegenerate, FrameMapsEverythingToZero) {
    const CoordinateSystemPtr site =
        CoordinateSystem::Translation(Vector(10, 20, 30, Root()), Root());
    struct Case {
      const char* name;
      Vector axis;
      Vector field;
    };
    const std::vector<Case> cases = {
        {"zero axis", Vector(0, 0, 0, Root()), Vector(1, 0, 0, Root())},
        {"zero field", Vector(0, 0, 1, Root()), Vector(0, 0, 0, Root())},
        {"axis along the field", Vector(0, 0, 1, Root()), Vector(0, 0, 0.3, Root())},
        {"axis against the field", Vector(1, 1, 0, Root()), Vector(-2, -2, 0, Root())},
    };
    for (const Case& c : cases) {
      ClearLog();
      const RGU frame(c.axis, site, c.field);
      // The coordinate along the axis vanishes too. In site the point is (-7, -24, -25), which
      // would give 25 along v for the vertical axis; a zero field is enough to lose it.
      ExpectNear(InShowerPlane(frame, Point(3, -4, 5, Root())), {0, 0, 0}, 0, c.name);
      // Mapped back, the position becomes the origin of site, which is (10, 20, 30) in the root
      // system. The two-argument form is left out here because it throws for a degenerate frame.
      const Point origin = frame.GetVectorFromShowerPlaneVxB(1, 2, 3, false);
      ExpectNear({origin.GetX(site), origin.GetY(site), origin.GetZ(site)}, {0, 0, 0}, 0, c.name);
      const TraceV3D plane = frame.GetTraceInShowerPlaneVxB(TestTrace(3));
      const TraceV3D back = frame.GetTraceFromShowerPlaneVxB(TestTrace(3));
      for (std::size_t i = 0; i < 3; ++i) {
        ExpectNear({plane[i][0], plane[i][1], plane[i][2]}, {0, 0, 0}, 0, c.name);
        ExpectNear({back[i][0], back[i][1], back[i][2]}, {0, 0, 0}, 0, c.name);
      }
      // both frame vectors vanish, and with them both azimuths
      EXPECT_EQ(
          RGU::GetAngleToEFieldExpectation2D(Vector(0.3, -1, 0.2, Root()), Point(0, 0, 0, Root()),
                                             c.axis, Point(100, 50, 0, Root()), c.field, 0.2, site),
          0)
          << c.name;
      // A degenerate frame is a valid result: no exception and no log line, in contrast to
      // non-finite input. The ClearLog at the top of the loop ties a stray line to its case.
      EXPECT_EQ(GetLog(), "") << c.name;
    }
  }

  class RadioGeometryUtilitiesFailure : public RadioFailureTest {
  protected:
    void
    ExpectThrows(const char* const name, const std::function<void()>& call,
                 const std::string& message) {
      ExpectLoggedThrow<DoesNotComputeException>(name, call, message);
    }
  };

  TEST_F(RadioGeometryUtilitiesFailure, FrameNeedsAFiniteAxisAndField) {
    const Vector z(0, 0, 1, Root());
    const Vector x(1, 0, 0, Root());
    struct Case {
      const char* name;
      Vector axis;
      Vector field;
      std::string message;
    };
    const std::vector<Case> cases = {
        {"NaN axis", Vector(kNaN, 0, 1, Root()), x, "the shower axis (nan, 0, 1) is not finite"},
        {"infinite field", z, Vector(std::numeric_limits<double>::infinity(), 0, 0, Root()),
         "the magnetic field (inf, 0, 0) is not finite"},
    };
    for (const Case& c : cases) {
      // A zero axis or field passes, a non-finite one is refused. The same text is expected from
      // the constructor, the shower-plane angle and the Lorentz vector.
      ExpectThrows(
          c.name, [&c] { RGU(c.axis, Root(), c.field); }, c.message);
      ExpectThrows(
          c.name,
          [&c] {
            RGU::GetAngleToEFieldExpectation2D(Vector(1, 0, 0, Root()), Point(0, 0, 0, Root()),
                                               c.axis, Point(1, 0, 0, Root()), c.field, 0, Root());
          },
          c.message);
    }
    for (const Case& c : cases)
      ExpectThrows(
          c.name, [&c] { RGU::GetLorentzVector(c.axis, c.field); }, c.message);
  }

  TEST_F(RadioGeometryUtilitiesFailure, UndefinedPositionsAndAnglesAreThrown) {
    const RGU vertical(Vector(0, 0, 1, Root()), Root(), Vector(1, 0, 0, Root()));
    // The field (0, 1, 1) is not parallel to this axis, so the frame itself is defined. Its shower
    // plane stands upright, though, so there is no unique height or ground point.
    const RGU horizontal(Vector(1, 0, 0, Root()), Root(), Vector(0, 1, 1, Root()));
    const Point core(0, 0, 0, Root());
    const Vector axis(0, 0, 1, Root());
    const Vector field(0, 1, 0, Root());
    // The calls capture the locals above by reference and are run at the end of this test, while
    // those still exist. For a bad shower-plane position the text lists the coordinates that were
    // passed: two for the height, three for the point.
    const struct {
      const char* name;
      std::function<void()> call;
      std::string message;
    } cases[] = {
        {"height for a horizontal axis", [&] { horizontal.GetHeightInShowerPlane(1, 2); },
         "the shower axis is horizontal: its shower plane does not meet the ground at a unique "
         "height"},
        {"ground point for a horizontal axis",
         [&] { horizontal.GetVectorFromShowerPlaneVxB(1, 2); },
         "the shower axis is horizontal: its shower plane does not meet the ground at a unique "
         "height"},
        {"NaN height", [&] { vertical.GetHeightInShowerPlane(kNaN, 2); },
         "the shower-plane position (nan, 2) is not finite"},
        {"NaN shower-plane point", [&] { vertical.GetVectorFromShowerPlaneVxB(1, 2, kNaN, true); },
         "the shower-plane position (1, 2, nan) is not finite"},
        {"NaN point",
         [&] {
           double x, y, z;
           vertical.GetVectorInShowerPlaneVxB(x, y, z, Point(0, kNaN, 0, Root()));
         },
         "the point (0, nan, 0) is not finite"},
        {"NaN axis for the charge excess",
         [&] {
           RGU::GetChargeExcessVector(core, Vector(0, kNaN, 1, Root()), Point(1, 0, 0, Root()));
         },
         "the shower axis (0, nan, 1) is not finite"},
        {"NaN station", [&] { RGU::GetChargeExcessVector(core, axis, Point(kNaN, 0, 0, Root())); },
         "the station position (nan, 0, 0) is not finite"},
        {"NaN strength",
         [&] { RGU::GetExpectedEFieldVector(core, axis, Point(1, 0, 0, Root()), field, kNaN); },
         "the charge-excess strength nan is not finite"},
        {"angle to a zero measured field",
         [&] { RGU::GetAngleToLorentzVector(Vector(0, 0, 0, Root()), axis, field); },
         "the measured field vanishes: the angle is undefined"},
        {"angle to a vanishing Lorentz vector",
         [&] {
           // GetLorentzVector returns zero for such an axis and field without complaint; it is the
           // angle to a zero vector that is undefined.
           RGU::GetAngleToLorentzVector(Vector(1, 0, 0, Root()), axis, Vector(0, 0, 2, Root()));
         },
         "the Lorentz vector (of a zero axis or field, or of the axis along the field) vanishes: "
         "the angle is undefined"},
        {"angle to the Lorentz vector of a zero field",
         [&] {
           // A zero field leads to the same text as a parallel one: the message names both causes,
           // since the zero vector no longer tells them apart.
           RGU::GetAngleToLorentzVector(Vector(1, 0, 0, Root()), axis, Vector(0, 0, 0, Root()));
         },
         "the Lorentz vector (of a zero axis or field, or of the axis along the field) vanishes: "
         "the angle is undefined"},
        {"ground point of a zero frame",
         [&] { RGU(Vector(0, 0, 0, Root()), Root(), field).GetVectorFromShowerPlaneVxB(1, 2); },
         "the shower-plane frame is degenerate (a zero axis or field, or the axis along the "
         "field): it has no height above the ground"},
        {"angle to a vanishing expectation",
         [&] {
           RGU::GetAngleToEFieldExpectation(Vector(1, 0, 0, Root()), core, axis,
                                            Point(-100, 0, 0, Root()), field, 1);
         },
         "the expected field vanishes: the angle is undefined"},
        {"distance to a zero axis",
         [&] { RGU::GetDistanceToAxis(Vector(0, 0, 0, Root()), core, Point(1, 0, 0, Root())); },
         "the shower axis has zero length"},
    };
    for (const auto& c : cases) ExpectThrows(c.name, c.call, c.message);
  }

  // The null system raises a CoordinateSystemException, not the DoesNotComputeException of the
  // failures above. An exception of another type would pass the handler and fail the test; the log
  // is not looked at.
  TEST(RadioGeometryUtilities, EmptySystemIsRefusedByTheGeometry) {
    try {
      RGU(Vector(0, 0, 1, Root()), CoordinateSystemPtr(), Vector(1, 0, 0, Root()));
      ADD_FAILURE() << "no exception";
    } catch (const CoordinateSystemException& e) {
      EXPECT_EQ(e.GetMessage(), "NULL coordinate system pointer;");
    }
  }

}  // namespace
