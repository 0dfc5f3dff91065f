/*
 * Checks the arithmetic of points, vectors and axial vectors when the operands live in different
 * coordinate systems. A binary operation brings its right operand into the system of the left one,
 * even if that operand is const, and gives its result there. The fixture's two systems are turned
 * and moved against each other, so a skipped conversion shows up in the numbers.
 */
#include <utl/AxialVector.h>
#include <utl/CoordinateSystem.h>
#include <utl/Point.h>
#include <utl/Vector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  const double kHalfPi = M_PI / 2;
  // rounding of sines and cosines of the angles used
  const double kTolerance = 1e-15;

  template<class V>
  void
  ExpectAt(const V& v, const CoordinateSystemPtr& cs, const double x, const double y, const double z,
           const std::string& name)
  {
    // Components are read in cs and would agree wherever the result is held, so its system is
    // tested separately.
    EXPECT_EQ(v.GetCoordinateSystem(), cs) << name << ": result system";
    ExpectComponentsNear(v, cs, x, y, z, kTolerance, name);
  }

  // Left operands in root, right operands in a system turned by 90 deg about
  // z and moved: what is (1, 0, 0) there is (0, 1, 0) in root (as a vector).
  class VectorOperations : public testing::Test {
  protected:
    VectorOperations() :
      fRoot(Root()),
      fOther(CoordinateSystem::Translation(Vector(10, 20, 30, fRoot), CoordinateSystem::RotationZ(kHalfPi, fRoot)))
    { }

    // This member must stay declared ahead of fOther, whose initialiser uses it.
    const CoordinateSystemPtr fRoot;
    const CoordinateSystemPtr fOther;
  };

}


TEST_F(VectorOperations, RightOperandIsConvertedIntoTheLeftSystem)
{
  {
    const Point p(1, 1, 1, fRoot);
    const Vector v(1, 0, 0, fOther);
    ExpectAt(p + v, fRoot, 1, 2, 1, "point + vector");
    EXPECT_EQ(v.GetCoordinateSystem(), fRoot) << "point + vector: right operand";
    // A new vector is needed, as the sum above has already moved v into root.
    const Vector w(1, 0, 0, fOther);
    ExpectAt(p - w, fRoot, 1, 0, 1, "point - vector");
    EXPECT_EQ(w.GetCoordinateSystem(), fRoot) << "point - vector: right operand";
  }
  {
    const Point p(1, 1, 1, fRoot);
    const Point q(0, 0, 0, fOther);
    // A point also takes the shift of the origin: the origin of fOther is (10, 20, 30) in root,
    // whereas for vectors only the turn counts.
    ExpectAt(p - q, fRoot, 1 - 10, 1 - 20, 1 - 30, "point - point");
    EXPECT_EQ(q.GetCoordinateSystem(), fRoot) << "point - point: right operand";
  }
  {
    const Vector a(1, 2, 3, fRoot);
    const Vector b(1, 0, 0, fOther);
    ExpectAt(a + b, fRoot, 1, 3, 3, "vector + vector");
    EXPECT_EQ(b.GetCoordinateSystem(), fRoot) << "vector + vector: right operand";
    const Vector c(1, 0, 0, fOther);
    ExpectAt(a - c, fRoot, 1, 1, 3, "vector - vector");
    // The y axis of fOther is root's -x, so this is (1, 0, 0) in root and the product picks out
    // the x component of a, which is 1.
    const Vector d(0, -1, 0, fOther);
    EXPECT_NEAR(a * d, 1, kTolerance) << "scalar product";
    EXPECT_EQ(d.GetCoordinateSystem(), fRoot) << "scalar product: right operand";
  }
  {
    Vector a(1, 2, 3, fRoot);
    const Vector b(1, 0, 0, fOther);
    a += b;
    ExpectAt(a, fRoot, 1, 3, 3, "+=");
    EXPECT_EQ(b.GetCoordinateSystem(), fRoot) << "+=: right operand";
    // (0, 1, 0) in fOther is (-1, 0, 0) in root; taking it off raises x from 1 to 2.
    a -= Vector(0, 1, 0, fOther);
    ExpectAt(a, fRoot, 2, 3, 3, "-=");
  }
}


TEST_F(VectorOperations, ScalingAndNegationStayInTheVectorsSystem)
{
  const Vector v(1, -2, 3, fOther);
  ExpectAt(2. * v, fOther, 2, -4, 6, "a * v");
  ExpectAt(v * 2., fOther, 2, -4, 6, "v * a");
  ExpectAt(-v, fOther, -1, 2, -3, "-v");
  const Vector n = Normalized(Vector(0, 0, -4, fOther));
  ExpectAt(n, fOther, 0, 0, -1, "Normalized");
}


TEST_F(VectorOperations, CrossIsRightHandedInTheLeftSystem)
{
  const Vector x(1, 0, 0, fRoot);
  const Vector y(0, 1, 0, fRoot);
  const AxialVector z = Cross(x, y);
  ExpectAt(z, fRoot, 0, 0, 1, "x cross y");
  // (1, 0, 0) in fOther is root's y
  const Vector yOther(1, 0, 0, fOther);
  ExpectAt(cross(x, yOther), fRoot, 0, 0, 1, "x cross y given in another system");
  EXPECT_EQ(yOther.GetCoordinateSystem(), fRoot);
  ExpectAt(Cross(y, x), fRoot, 0, 0, -1, "y cross x");
}


TEST_F(VectorOperations, DotProductWithAxialVectorsConvertsByTheAxialRule)
{
  // in a mirrored system an axial vector flips where a vector does not
  const CoordinateSystemPtr mirrored = CoordinateSystem::FromTransformation(
    TransformationMatrix::TransformToBasis(1, 0, 0, 0, 1, 0, 0, 0, -1), fRoot);
  const Vector v(1, 0, 0, mirrored);
  const AxialVector a(1, 0, 0, fRoot);
  // On its way into the mirrored system a becomes (-1, 0, 0), as an axial vector gains the
  // determinant -1 as a factor; the plain vector rule would give +1 here.
  EXPECT_EQ(v * a, -1) << "vector * axial vector";
  EXPECT_EQ(a.GetCoordinateSystem(), mirrored);

  const AxialVector b(1, 0, 0, mirrored);
  const Vector w(2, 0, 0, fRoot);
  EXPECT_EQ(b * w, 2) << "axial vector * vector";
  EXPECT_EQ(w.GetCoordinateSystem(), mirrored);
}


TEST_F(VectorOperations, AxialVectorAndVectorConvertIntoEachOther)
{
  const AxialVector a(1, 2, 3, fOther);
  const Vector v = a;
  // The conversion keeps the components and the system as they are and adds no sign.
  ExpectAt(v, fOther, 1, 2, 3, "axial to vector");
  const AxialVector b(v);
  ExpectAt(b, fOther, 1, 2, 3, "vector to axial");
  EXPECT_EQ(a.GetMag2(), 14);
  EXPECT_EQ(v.GetMag2(), 14);
  EXPECT_DOUBLE_EQ(b.GetMag(), std::sqrt(14.));
}


// An arc cosine would fail the first case: cos(1e-9) differs from 1 by 5e-19, which a double
// cannot hold, so the angle would come out as 0.
TEST_F(VectorOperations, AngleIsAccurateNearZeroAndPi)
{
  const struct {
    const char* fName;
    Vector fLeft, fRight;
    double fAngle;
    double fTolerance;
  } cases[] = {
    { "nearly parallel", Vector(1, 0, 0, fRoot), Vector(1, 1e-9, 0, fRoot), 1e-9, 1e-24 },
    { "nearly antiparallel", Vector(1, 0, 0, fRoot), Vector(-1, 1e-9, 0, fRoot), M_PI - 1e-9, 1e-15 },
    { "antiparallel", Vector(1, 0, 0, fRoot), Vector(-1, 0, 0, fRoot), M_PI, 1e-15 },
    { "perpendicular, different lengths", Vector(1, 0, 0, fRoot), Vector(0, 5, 0, fRoot), kHalfPi, 1e-15 },
    { "parallel", Vector(2, 2, 2, fRoot), Vector(1, 1, 1, fRoot), 0, 1e-15 },
    { "across systems", Vector(1, 0, 0, fRoot), Vector(1, 0, 0, fOther), kHalfPi, 1e-15 },
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Angle(c.fLeft, c.fRight), c.fAngle, c.fTolerance) << c.fName;
  // A zero vector has no direction, so NaN is required rather than an angle of 0.
  EXPECT_TRUE(std::isnan(Angle(Vector(0, 0, 0, fRoot), Vector(1, 0, 0, fRoot)))) << "zero vector";
}
