/*
 * Checks how transformations move points, vectors and axial vectors, and how the coordinate system
 * held by each object changes on the way. A product such as t * p first brings p into the system
 * of t, even when p is const, and returns the image in that system. Tests therefore build fresh
 * operands where the starting system matters. Expected components are read in a named system
 * through ExpectAt, whatever system the result is held in.
 */
#include <utl/CoordinateSystem.h>
#include <utl/GeometryException.h>
#include <utl/Transformation.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  const double kHalfPi = M_PI / 2;
  // rounding of sines and cosines and a few products of them
  const double kTolerance = 1e-14;

  // Compares the components v has in cs, not those it is stored with, so a result held in another
  // system still passes when it is the same geometric object.
  template<class V>
  void
  ExpectAt(const V& v, const CoordinateSystemPtr& cs, const double x, const double y, const double z,
           const std::string& name)
  {
    ExpectComponentsNear(v, cs, x, y, z, kTolerance, name);
  }

}


TEST(Transformation, ActsOnEachKindByItsRule)
{
  const CoordinateSystemPtr root = Root();
  const Transformation shift = Transformation::Translation(Vector(1, 0, 0, root), root);
  ExpectAt(shift * Point(0, 0, 0, root), root, 1, 0, 0, "translated point");
  // The zero vector and the origin have equal components but follow different rules: the shift
  // takes the point to (1, 0, 0) and must leave the vector at zero.
  ExpectAt(shift * Vector(0, 0, 0, root), root, 0, 0, 0, "translated zero vector");
  ExpectAt(shift * Vector(5, 0, 0, root), root, 5, 0, 0, "translated vector");
  ExpectAt(shift * AxialVector(0, 2, 0, root), root, 0, 2, 0, "translated axial vector");

  const Transformation turn = Transformation::RotationZ(kHalfPi, root);
  ExpectAt(turn * Vector(1, 0, 0, root), root, 0, 1, 0, "rotation is active, counter-clockwise");
  ExpectAt(turn * AxialVector(1, 0, 0, root), root, 0, 1, 0, "axial vector under a rotation");
  ExpectAt(turn * Point(1, 0, 0, root), root, 0, 1, 0, "point on x turned by 90 deg about z lands on y");
  ExpectAt(turn * Point(0, 1, 2, root), root, -1, 0, 2, "point on y turned by 90 deg about z lands on -x");
}


TEST(Transformation, FactoryVectorIsConvertedIntoTheSystemInPlace)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr turned = CoordinateSystem::RotationZ(kHalfPi, root);
  const Vector axis(1, 0, 0, turned);  // root's y axis
  const Transformation t = Transformation::Rotation(kHalfPi, axis, root);
  // The factory moved the const axis itself into root, where it reads (0, 1, 0). Had the
  // components (1, 0, 0) been used unconverted, the turn would be about root's x and take z to (0,
  // -1, 0).
  EXPECT_EQ(axis.GetCoordinateSystem(), root);
  ExpectAt(t * Point(0, 0, 1, root), root, 1, 0, 0, "z turned about y lands on x");
}


TEST(Transformation, FactoriesStoreTheMatrixAsGiven)
{
  const CoordinateSystemPtr root = Root();
  // The system is turned against root on purpose: a shift of (1, 2, 3) given in cs has other
  // components in root, so a matrix stored in root's terms would not match.
  const CoordinateSystemPtr cs = CoordinateSystem::RotationY(0.2, root);
  const double a = 0.61;
  const struct {
    const char* fName;
    Transformation fTransformation;
    TransformationMatrix fExpected;
  } cases[] = {
    { "Translation", Transformation::Translation(Vector(1, 2, 3, cs), cs), TransformationMatrix::Translation(1, 2, 3) },
    { "Rotation", Transformation::Rotation(a, Vector(-1, 2, 0.5, cs), cs), TransformationMatrix::Rotation(a, -1, 2, 0.5) },
    { "RotationX", Transformation::RotationX(a, cs), TransformationMatrix::RotationX(a) },
    { "RotationY", Transformation::RotationY(a, cs), TransformationMatrix::RotationY(a) },
    { "RotationZ", Transformation::RotationZ(a, cs), TransformationMatrix::RotationZ(a) },
    { "FromTransformation", Transformation::FromTransformation(TransformationMatrix::Translation(0, 1, 0), cs),
      TransformationMatrix::Translation(0, 1, 0) },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.fTransformation.GetCoordinateSystem(), cs) << c.fName;
    EXPECT_LT(c.fTransformation.Distance(TransformationPolicy(c.fExpected, cs)), kTolerance) << c.fName;
  }
}


TEST(Transformation, InAProductTheRightFactorActsFirst)
{
  const CoordinateSystemPtr root = Root();
  const Transformation turn = Transformation::RotationZ(kHalfPi, root);
  const Transformation shift = Transformation::Translation(Vector(1, 0, 0, root), root);
  // The origin is first shifted to (1, 0, 0) and then turned onto y. In the other order the turn
  // leaves the origin alone and only the shift shows.
  ExpectAt((turn * shift) * Point(0, 0, 0, root), root, 0, 1, 0, "turn * shift");
  ExpectAt((shift * turn) * Point(0, 0, 0, root), root, 1, 0, 0, "shift * turn");
  TransformationPolicy t = turn;
  t *= shift;
  ExpectAt(t * Point(0, 0, 0, root), root, 0, 1, 0, "*=");
}


TEST(Transformation, ReExpressingKeepsTheMotion)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr turned = CoordinateSystem::RotationZ(kHalfPi, root);
  const Transformation shift = Transformation::Translation(Vector(1, 0, 0, root), root);
  const Transformation copy = shift;
  copy.TransformTo(turned);
  EXPECT_EQ(copy.GetCoordinateSystem(), turned);
  // The y axis of turned is root's -x, so a shift along root's x reads (0, -1, 0) there.
  EXPECT_LT(copy.Distance(TransformationPolicy(TransformationMatrix::Translation(0, -1, 0), turned)), kTolerance);
  EXPECT_LT(shift.Distance(copy), kTolerance) << "distance to itself re-expressed";

  // the same physical image before and after re-expression
  const Transformation motion = Transformation::FromTransformation(
    TransformationMatrix::Translation(3, -1, 2) * TransformationMatrix::Rotation(0.8, 1, 1, -1), root);
  const CoordinateSystemPtr far = CoordinateSystem::Translation(Vector(-4, 7, 1, turned),
                                                                CoordinateSystem::RotationX(0.5, turned));
  // Each product gets a new point, because the product moves its operand into the transformation's
  // system.
  const Point before = motion * Point(1, 2, 3, root);
  motion.TransformTo(far);
  const Point after = motion * Point(1, 2, 3, root);
  // The second image is held in far, so both images are compared by their components in root.
  ExpectAt(after, root, before.GetX(root), before.GetY(root), before.GetZ(root), "image after re-expression");
}


TEST(Transformation, OperandEndsUpInTheTransformationsSystem)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr a = CoordinateSystem::Translation(Vector(0, 0, 1, root), root);
  const CoordinateSystemPtr b = CoordinateSystem::RotationX(1, root);
  const Transformation t = Transformation::RotationZ(0.3, a);
  const Point p(1, 2, 3, b);
  const Point image = t * p;
  // The point started in b and is const, yet it now sits in a: code that shares an operand must
  // not count on its system staying the same.
  EXPECT_EQ(p.GetCoordinateSystem(), a);
  EXPECT_EQ(image.GetCoordinateSystem(), a);
  const Transformation other = Transformation::RotationY(0.1, b);
  // The returned number does not matter here; the call is made for its side effect on other, which
  // goes from b to a.
  t.Distance(other);
  EXPECT_EQ(other.GetCoordinateSystem(), a);
}


TEST(Transformation, MirrorFlipsAxialVectorsOnly)
{
  const CoordinateSystemPtr root = Root();
  // Flips z, so the determinant is -1. An axial vector gets that sign as an extra factor: (1, 0,
  // 0) becomes (-1, 0, 0), while for (0, 0, 1) the two flips cancel.
  const Transformation mirror = Transformation::FromTransformation(
    TransformationMatrix::TransformToBasis(1, 0, 0, 0, 1, 0, 0, 0, -1), root);
  ExpectAt(mirror * Vector(1, 0, 0, root), root, 1, 0, 0, "vector along x");
  ExpectAt(mirror * AxialVector(1, 0, 0, root), root, -1, 0, 0, "axial vector along x");
  ExpectAt(mirror * AxialVector(0, 0, 1, root), root, 0, 0, 1, "axial vector along z");
  ExpectAt(mirror * Point(1, 2, 3, root), root, 1, 2, -3, "point");
}


TEST(Transformation, EmptySystemIsRefused)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr none;
  const Vector v(1, 2, 3, root);
  const Transformation t = Transformation::RotationX(1, root);
  const struct {
    const char* fName;
    std::function<void()> fCall;
  } cases[] = {
    { "Translation", [&] { Transformation::Translation(v, none); } },
    { "Rotation", [&] { Transformation::Rotation(1, v, none); } },
    { "RotationX", [&] { Transformation::RotationX(1, none); } },
    { "RotationY", [&] { Transformation::RotationY(1, none); } },
    { "RotationZ", [&] { Transformation::RotationZ(1, none); } },
    { "FromTransformation", [&] { Transformation::FromTransformation(TransformationMatrix(), none); } },
    { "TransformationPolicy constructor", [&] { TransformationPolicy(TransformationMatrix(), none); } },
    { "TransformTo", [&] { t.TransformTo(none); } },
  };
  for (const auto& c : cases) {
    try {
      c.fCall();
      ADD_FAILURE() << c.fName << " accepted an empty system";
    } catch (const CoordinateSystemException& e) {
      EXPECT_STREQ(e.what(), "NULL coordinate system pointer;") << c.fName;
    }
  }
  // A refused TransformTo must leave the transformation in the system it had.
  EXPECT_EQ(t.GetCoordinateSystem(), root);
}


TEST(Transformation, DefaultIsTheIdentityInTheRoot)
{
  const TransformationPolicy identity;
  EXPECT_EQ(identity.GetCoordinateSystem(), Root());
  ExpectAt(identity * Point(1, 2, 3, Root()), Root(), 1, 2, 3, "identity");
}
