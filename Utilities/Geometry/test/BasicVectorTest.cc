/*
 * Pins down how points, vectors and axial vectors hold, convert and combine their components. An
 * object stores three components together with a coordinate system, and reading it in another
 * system rewrites both, even when the object is const. Many tests therefore look at
 * GetCoordinateSystem after a read, a comparison or a refused call, and not only at the numbers.
 * The order of reads matters for the same reason: an object stays in the system it was last asked
 * for. Shifts and quarter turns of the root keep the expected values easy to work out by hand.
 */
#include <utl/AxialVector.h>
#include <utl/CoordinateSystem.h>
#include <utl/GeometryException.h>
#include <utl/Point.h>
#include <utl/Vector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  const double kHalfPi = M_PI / 2;
  // rounding of sines and cosines of the angles used
  const double kTolerance = 1e-15;

  // Made before main by the dynamic initialisation of this file: the tags and
  // the root have to be there whatever the order of initialisation.
  const Point gStaticSpherical(2, kHalfPi, kHalfPi, Root(), Point::kSpherical);
  const Vector gStaticCylindrical(1, M_PI, 3, CoordinateTransformer::GetRootCoordinateSystem(),
                                  Vector::CoordinateType::Create(Vector::CoordinateType::eCylindrical));
  const CoordinateSystemPtr gStaticSystem =
    CoordinateSystem::Translation(Vector(0, 0, 1, CoordinateTransformer::GetRootCoordinateSystem()),
                                  CoordinateTransformer::GetRootCoordinateSystem());

}


// With r = 2 and both angles at 90 degrees the spherical point lies on root's y axis. The
// cylindrical vector has rho = 1 and phi = pi, so x = cos(pi) = -1, while z = 3 passes through.
TEST(BasicVector, StaticObjectsOfOtherFilesSeeTagsAndRoot)
{
  EXPECT_EQ(gStaticSpherical.GetCoordinateSystem(), Root());
  EXPECT_NEAR(gStaticSpherical.GetX(Root()), 0, kTolerance);
  EXPECT_NEAR(gStaticSpherical.GetY(Root()), 2, kTolerance);
  EXPECT_NEAR(gStaticSpherical.GetZ(Root()), 0, kTolerance);
  EXPECT_NEAR(gStaticCylindrical.GetX(Root()), -1, kTolerance);
  EXPECT_NEAR(gStaticCylindrical.GetZ(Root()), 3, kTolerance);
  EXPECT_EQ(gStaticSystem->GetReferenceSystem(), Root());
  EXPECT_EQ(Point(0, 0, 0, gStaticSystem).GetZ(Root()), 1);
}


TEST(BasicVector, DefaultLiesAtTheOriginOfTheRoot)
{
  const Point p;
  EXPECT_EQ(p.GetCoordinateSystem(), Root());
  EXPECT_EQ(p.GetR(Root()), 0);
  EXPECT_EQ(Vector().GetCoordinateSystem(), Root());
  EXPECT_EQ(AxialVector().GetCoordinateSystem(), Root());
}


TEST(BasicVector, EachKindConvertsByItsOwnRule)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr shifted = CoordinateSystem::Translation(Vector(1, 0, 0, root), root);
  // The origin of shifted lies at root x = 1, so the point reads 1 - 1 = 0 there. The two vectors
  // below use the same numbers and keep their 1.
  EXPECT_EQ(Point(1, 0, 0, root).GetX(shifted), 0) << "a point moves with the origin";
  EXPECT_EQ(Vector(1, 0, 0, root).GetX(shifted), 1) << "a vector ignores the translation";
  EXPECT_EQ(AxialVector(1, 0, 0, root).GetX(shifted), 1) << "an axial vector ignores the translation";

  // mirror z: vectors keep x, axial vectors flip it (cofactor rule)
  const CoordinateSystemPtr mirrored =
    CoordinateSystem::FromTransformation(TransformationMatrix::TransformToBasis(1, 0, 0, 0, 1, 0, 0, 0, -1), root);
  EXPECT_EQ(Vector(1, 0, 0, root).GetX(mirrored), 1);
  EXPECT_EQ(Vector(0, 0, 1, root).GetZ(mirrored), -1);
  // The cofactor matrix is the determinant times the inverse transpose. For diag(1, 1, -1) this is
  // -1 * diag(1, 1, -1) = diag(-1, -1, 1), so x changes sign and z stays.
  EXPECT_EQ(AxialVector(1, 0, 0, root).GetX(mirrored), -1);
  EXPECT_EQ(AxialVector(0, 0, 1, root).GetZ(mirrored), 1);

  // under a proper rotation an axial vector turns like a vector
  const CoordinateSystemPtr turned = CoordinateSystem::Rotation(0.9, Vector(1, -2, 3, root), root);
  // A proper rotation has determinant 1 and its inverse transpose is the matrix itself, so the
  // cofactor rule and the vector rule give the same result.
  const Vector v(0.3, 0.4, -1.2, root);
  const AxialVector n(0.3, 0.4, -1.2, root);
  EXPECT_NEAR(v.GetX(turned), n.GetX(turned), kTolerance);
  EXPECT_NEAR(v.GetY(turned), n.GetY(turned), kTolerance);
  EXPECT_NEAR(v.GetZ(turned), n.GetZ(turned), kTolerance);
}


TEST(BasicVector, ReadingInAnotherSystemConvertsInPlace)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr cs = CoordinateSystem::RotationZ(kHalfPi, root);
  const Point p(1, 0, 0, root);
  EXPECT_TRUE(p.SameCoordinateSystem(root));
  // The y axis of cs is root's negative x axis, so root's (1, 0, 0) has y = -1 there.
  EXPECT_NEAR(p.GetY(cs), -1, kTolerance);
  // p is const, yet it now holds components in cs; the read alone moved it.
  EXPECT_EQ(p.GetCoordinateSystem(), cs);
  EXPECT_FALSE(p.SameCoordinateSystem(root));
  // the value is the same: back in root it is where it was
  EXPECT_NEAR(p.GetX(root), 1, kTolerance);
  EXPECT_NEAR(p.GetY(root), 0, kTolerance);
}


TEST(BasicVector, AccessorsInEveryRepresentation)
{
  const CoordinateSystemPtr root = Root();
  // The rows cover the places where the angles are special. At the origin cos(theta) must be 1, in
  // agreement with theta = 0, although z / r would be 0 / 0. On the z axis phi is 0 by convention,
  // and at negative x with y = 0 it is +pi.
  const struct {
    const char* fName;
    double fX, fY, fZ;
    double fR, fRho, fPhi, fTheta, fCosTheta;
  } cases[] = {
    { "origin", 0, 0, 0, 0, 0, 0, 0, 1 },
    { "negative z axis", 0, 0, -2, 2, 0, 0, M_PI, -1 },
    { "negative x half plane", -1, 0, 5, std::sqrt(26.), 1, M_PI, std::atan2(1, 5), 5 / std::sqrt(26.) },
    { "3-4-12", 3, 4, 12, 13, 5, std::atan2(4, 3), std::atan2(5, 12), 12. / 13 },
    { "below the xy plane", 1, -1, -1, std::sqrt(3.), std::sqrt(2.), -M_PI / 4, std::atan2(std::sqrt(2.), -1),
      -1 / std::sqrt(3.) },
  };
  for (const auto& c : cases) {
    const Vector v(c.fX, c.fY, c.fZ, root);
    // The squares are compared exactly because the inputs are small integers, whose squares and
    // sums have no rounding. Values that involve a root or an angle get the few-ulp comparison
    // instead.
    EXPECT_EQ(v.GetR2(root), c.fX*c.fX + c.fY*c.fY + c.fZ*c.fZ) << c.fName;
    EXPECT_DOUBLE_EQ(v.GetR(root), c.fR) << c.fName;
    EXPECT_EQ(v.GetRho2(root), c.fX*c.fX + c.fY*c.fY) << c.fName;
    EXPECT_DOUBLE_EQ(v.GetRho(root), c.fRho) << c.fName;
    EXPECT_DOUBLE_EQ(v.GetPhi(root), c.fPhi) << c.fName;
    EXPECT_DOUBLE_EQ(v.GetTheta(root), c.fTheta) << c.fName;
    EXPECT_DOUBLE_EQ(v.GetCosTheta(root), c.fCosTheta) << c.fName;

    const auto cartesian = v.GetCoordinates(root);
    EXPECT_EQ(cartesian.get<0>(), c.fX) << c.fName;
    EXPECT_EQ(cartesian.get<1>(), c.fY) << c.fName;
    EXPECT_EQ(cartesian.get<2>(), c.fZ) << c.fName;
    // The order in the tuple is rho, phi, z here, but r, theta, phi in the spherical one below:
    // the azimuth moves from second to third place.
    const auto cylindrical = v.GetCylindricalCoordinates(root);
    EXPECT_DOUBLE_EQ(cylindrical.get<0>(), c.fRho) << c.fName;
    EXPECT_DOUBLE_EQ(cylindrical.get<1>(), c.fPhi) << c.fName;
    EXPECT_EQ(cylindrical.get<2>(), c.fZ) << c.fName;
    const auto spherical = v.GetSphericalCoordinates(root);
    EXPECT_DOUBLE_EQ(spherical.get<0>(), c.fR) << c.fName;
    EXPECT_DOUBLE_EQ(spherical.get<1>(), c.fTheta) << c.fName;
    EXPECT_DOUBLE_EQ(spherical.get<2>(), c.fPhi) << c.fName;
  }
}


// r, theta and rho do not change under a turn about z, so their values could not reveal a missing
// conversion. The test looks at the system the point is left in.
TEST(BasicVector, AccessorsConvertFirst)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr cs = CoordinateSystem::RotationZ(kHalfPi, root);
  const std::function<double(const Point&)> reads[] = {
    [&](const Point& p) { return p.GetR(cs); },
    [&](const Point& p) { return p.GetPhi(cs); },
    [&](const Point& p) { return p.GetTheta(cs); },
    [&](const Point& p) { return p.GetCosTheta(cs); },
    [&](const Point& p) { return p.GetRho2(cs); },
    [&](const Point& p) { return p.GetSphericalCoordinates(cs).get<0>(); },
    [&](const Point& p) { return p.GetCylindricalCoordinates(cs).get<0>(); },
  };
  int index = 0;
  for (const auto& read : reads) {
    // A new point for each read, since the previous read would have left a shared one in cs
    // already.
    const Point p(0, 1, 0, root);
    read(p);
    EXPECT_EQ(p.GetCoordinateSystem(), cs) << "read " << index++;
  }
  EXPECT_NEAR(Point(0, 1, 0, root).GetPhi(cs), 0, kTolerance) << "root y is the new x";
}


TEST(BasicVector, ConstructsFromCoordinateKinds)
{
  // The origin is moved by (5, 5, 5) so that an unwanted conversion of a point from root would
  // show in the numbers. The constructors take their arguments as components in cs itself.
  const CoordinateSystemPtr cs = CoordinateSystem::Translation(Vector(5, 5, 5, Root()), Root());
  const struct {
    const char* fName;
    Vector fVector;
    double fX, fY, fZ;
  } cases[] = {
    { "cartesian", Vector(1, 2, 3, cs, Vector::kCartesian), 1, 2, 3 },
    { "cylindrical", Vector(1, kHalfPi, 3, cs, Vector::kCylindrical), 0, 1, 3 },
    { "spherical", Vector(2, kHalfPi, 0, cs, Vector::kSpherical), 2, 0, 0 },
    { "spherical off the axes", Vector(2, M_PI / 3, -M_PI / 4, cs, Vector::kSpherical),
      2 * std::sin(M_PI / 3) * std::cos(M_PI / 4), -2 * std::sin(M_PI / 3) * std::sin(M_PI / 4),
      2 * std::cos(M_PI / 3) },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.fVector.GetCoordinateSystem(), cs) << c.fName;
    EXPECT_NEAR(c.fVector.GetX(cs), c.fX, kTolerance) << c.fName;
    EXPECT_NEAR(c.fVector.GetY(cs), c.fY, kTolerance) << c.fName;
    EXPECT_NEAR(c.fVector.GetZ(cs), c.fZ, kTolerance) << c.fName;
  }
  const Point p(7, 0.4, -2.5, cs, Point::kSpherical);
  const auto spherical = p.GetSphericalCoordinates(cs);
  // Neighbouring doubles near 7 are about 9e-16 apart, so 1e-15 would allow a single step of
  // rounding; the radius gets four times that.
  EXPECT_NEAR(spherical.get<0>(), 7, 4*kTolerance);
  EXPECT_NEAR(spherical.get<1>(), 0.4, kTolerance);
  EXPECT_NEAR(spherical.get<2>(), -2.5, kTolerance);
}


TEST(BasicVector, CreateMapsKindsToTheirTags)
{
  typedef Point::CoordinateType Type;
  // Addresses are compared, not contents: Create has to hand out the one shared tag of each kind,
  // not an equal copy.
  EXPECT_EQ(&Type::Create(Type::eCartesian), &Point::kCartesian);
  EXPECT_EQ(&Type::Create(Type::eCylindrical), &Point::kCylindrical);
  EXPECT_EQ(&Type::Create(Type::eSpherical), &Point::kSpherical);
  EXPECT_STREQ(Type::KindTags[Type::eCylindrical], "cylindrical");
  try {
    // The cast produces a value that no kind has, and the expected message must quote that number.
    AxialVector::CoordinateType::Create(AxialVector::CoordinateType::Kind(3));
    ADD_FAILURE() << "kind 3 accepted";
  } catch (const CoordinateSystemException& e) {
    EXPECT_STREQ(e.what(), "No conversion from enum value 3 to utl::BasicVector<HepVector>::CoordinateType");
  }
}


TEST(BasicVector, EmptySystemIsRefusedAndChangesNothing)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr none;
  const Point p(1, 2, 3, root);
  // The constructor calls build temporaries that are dropped, while the reading calls share p, so
  // a partial conversion in one of them would be seen by the check at the end of the loop.
  const struct {
    const char* fName;
    std::function<void()> fCall;
  } cases[] = {
    { "Point constructor", [&] { Point(1, 2, 3, none); } },
    { "Vector kind constructor", [&] { Vector(1, 2, 3, none, Vector::kSpherical); } },
    { "AxialVector constructor", [&] { AxialVector(1, 2, 3, none); } },
    { "TransformTo", [&] { p.TransformTo(none); } },
    { "GetX", [&] { p.GetX(none); } },
    { "GetCoordinates", [&] { p.GetCoordinates(none); } },
    { "GetSphericalCoordinates", [&] { p.GetSphericalCoordinates(none); } },
    { "GetPhi", [&] { p.GetPhi(none); } },
  };
  for (const auto& c : cases) {
    try {
      c.fCall();
      ADD_FAILURE() << c.fName << " accepted an empty system";
    } catch (const CoordinateSystemException& e) {
      EXPECT_STREQ(e.what(), "NULL coordinate system pointer;") << c.fName;
    }
    // The refusal has to come before p is touched: its system must still be root, and the
    // components read after the loop are the original ones.
    EXPECT_EQ(p.GetCoordinateSystem(), root) << c.fName;
  }
  EXPECT_EQ(p.GetX(root), 1);
  EXPECT_EQ(p.GetZ(root), 3);
}


TEST(BasicVector, ComparisonConvertsTheRightOperand)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr cs = CoordinateSystem::Translation(Vector(0, 0, 4, root), root);
  const Point p(0, 0, 4, root);
  // The origin of cs lies at root z = 4, so p and q are the same place written with different
  // numbers.
  const Point q(0, 0, 0, cs);
  EXPECT_TRUE(p == q);
  // The right operand has moved into the left one's system, although q is const.
  EXPECT_EQ(q.GetCoordinateSystem(), root);
  EXPECT_FALSE(p != q);
  EXPECT_TRUE(Point(0, 0, 4.5, root) != Point(0, 0, 0, cs));
}


TEST(BasicVector, IsCloseToIsAbsoluteOrRelative)
{
  const CoordinateSystemPtr root = Root();
  // Either criterion is enough. For 1e9 and 1e9 + 10 the difference 10 fails the absolute test,
  // but relative to the size it is 1e-8, below 1e-6. Zero against 1e-7 passes on the absolute test
  // alone. The row with eps 0 fixes the comparison as strict: a difference of 0 is not below 0.
  const struct {
    const char* fName;
    Vector fA, fB;
    double fEps;
    bool fClose;
  } cases[] = {
    { "zero with itself", Vector(0, 0, 0, root), Vector(0, 0, 0, root), 1e-12, true },
    { "zero with itself, eps 0", Vector(0, 0, 0, root), Vector(0, 0, 0, root), 0, false },
    { "small absolute difference", Vector(0, 0, 0, root), Vector(1e-7, 0, 0, root), 1e-6, true },
    { "large vectors, small relative difference", Vector(1e9, 0, 0, root), Vector(1e9 + 10, 0, 0, root),
      1e-6, true },
    { "too far apart", Vector(1, 0, 0, root), Vector(1.1, 0, 0, root), 1e-3, false },
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.fA.IsCloseTo(c.fB, c.fEps), c.fClose) << c.fName;

  const CoordinateSystemPtr cs = CoordinateSystem::RotationZ(kHalfPi, root);
  // The y axis of cs is root's negative x axis, so (0, -1, 0) in cs is (1, 0, 0) in root.
  const Vector v(0, -1, 0, cs);
  EXPECT_TRUE(Vector(1, 0, 0, root).IsCloseTo(v, 1e-12));
  EXPECT_EQ(v.GetCoordinateSystem(), root);
}


TEST(BasicVector, ScalingAndNormalizingActOnTheStoredComponents)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr cs = CoordinateSystem::Translation(Vector(1, 1, 1, root), root);
  Point p(1, 2, 3, cs);
  // Scaling is about the origin of the stored system. In cs the point becomes (2, 4, 6). Doubling
  // its root components (2, 3, 4) instead would give (4, 6, 8), which is (3, 5, 7) in cs.
  p *= 2;
  EXPECT_EQ(p.GetCoordinateSystem(), cs);
  EXPECT_EQ(p.GetZ(cs), 6);
  p /= 4;
  EXPECT_EQ(p.GetY(cs), 1);

  Vector zero(0, 0, 0, root);
  // A zero vector has no direction, and it has to stay zero instead of turning into NaN through 0
  // / 0.
  zero.Normalize();
  EXPECT_EQ(zero.GetMag(), 0);
  Vector v(0, 3, 4, root);
  v.Normalize();
  // The length is 5. The exact comparison holds for 3 / 5, but multiplying by a rounded 1 / 5
  // gives 0.6000000000000001.
  EXPECT_EQ(v.GetY(root), 0.6);
  EXPECT_EQ(v.GetZ(root), 0.8);
}


TEST(BasicVector, CompoundScalingOfVectorsYieldsTheObjectAsItsOwnKind)
{
  // These are checked by the compiler: a result typed as the base class would stop the build here.
  static_assert(std::is_same_v<decltype(std::declval<Vector&>() *= 2), Vector&>);
  static_assert(std::is_same_v<decltype(std::declval<Vector&>() /= 2), Vector&>);
  static_assert(std::is_same_v<decltype(std::declval<AxialVector&>() *= 2), AxialVector&>);
  static_assert(std::is_same_v<decltype(std::declval<AxialVector&>() /= 2), AxialVector&>);

  const CoordinateSystemPtr root = Root();
  const Vector w(0, 0, 1, root);
  Vector v(1, 2, 3, root);
  // The address shows that the result is the object itself, not a scaled copy.
  EXPECT_EQ(&(v *= 1), &v);
  EXPECT_EQ((v *= 2) + w, Vector(2, 4, 7, root));
  // v still carries the doubling from the line before: (2, 4, 6) / 4 = (0.5, 1, 1.5), and
  // subtracting w lowers z to 0.5.
  EXPECT_EQ((v /= 4) - w, Vector(0.5, 1, 0.5, root));
  EXPECT_EQ(v, Vector(0.5, 1, 1.5, root));

  AxialVector a(0, 0, 2, root);
  EXPECT_EQ(&(a /= 1), &a);
  EXPECT_EQ((a *= 3) * w, 6);
  EXPECT_EQ((a /= 4) * w, 1.5);
}
