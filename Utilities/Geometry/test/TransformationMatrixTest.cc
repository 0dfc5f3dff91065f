/*
 * Checks the transformation matrix: its factories, product, inverse, decomposition, distance and
 * printed form. Whole matrices are compared through Distance, one number over all their elements,
 * so a single threshold is enough. Conventions that a comparison of matrices could hide, such as
 * the sense of a rotation or the order of a product, are pinned down by moving points with known
 * images. Points, free vectors and axial vectors are separate HepGeom types, and the matrix treats
 * them differently.
 */
#include <utl/TransformationMatrix.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace utl;
using HepGeom::Normal3D;
using HepGeom::Point3D;
using HepGeom::Vector3D;

namespace {

  // The cosine of this double is about 6e-17 and not 0, so quarter turns are compared with a
  // tolerance.
  const double kHalfPi = M_PI / 2;
  // rounding of a few products of sines and cosines
  const double kTolerance = 1e-14;

  // Rotation by angle about the axis (x, y, z), written out by Rodrigues' formula.
  TransformationMatrix
  HandBuiltRotation(const double angle, double x, double y, double z)
  {
    // The axis may have any length except zero, which would divide by zero and fill the matrix
    // with NaN.
    const double n = std::sqrt(x*x + y*y + z*z);
    x /= n; y /= n; z /= n;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1 - c;
    // The nine values go in row by row. For the z axis t*z*z + c is 1 and the products with x and
    // y vanish, which leaves cos, -sin, sin, cos in the upper left corner.
    return TransformationMatrix::TransformToBasis(c + t*x*x, t*x*y - s*z, t*x*z + s*y,
                                                  t*x*y + s*z, c + t*y*y, t*y*z - s*x,
                                                  t*x*z - s*y, t*y*z + s*x, c + t*z*z);
  }

  void
  ExpectNear(const Point3D<double>& actual, const Point3D<double>& expected, const std::string& name)
  {
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance) << name;
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance) << name;
    EXPECT_NEAR(actual.z(), expected.z(), kTolerance) << name;
  }

  std::string
  Print(const TransformationMatrix& m)
  {
    std::ostringstream s;
    s << m;
    return s.str();
  }

}


TEST(TransformationMatrix, FactoriesOfZeroMotionAreTheIdentity)
{
  // The sine of 0 is 0 and the cosine is 1 without rounding, so the distance to the identity is
  // required to be exactly 0, even for an axis that is not of unit length.
  const struct {
    const char* fName;
    TransformationMatrix fMatrix;
  } cases[] = {
    { "Translation(0, 0, 0)", TransformationMatrix::Translation(0, 0, 0) },
    { "RotationX(0)", TransformationMatrix::RotationX(0) },
    { "RotationY(0)", TransformationMatrix::RotationY(0) },
    { "RotationZ(0)", TransformationMatrix::RotationZ(0) },
    { "Rotation(0, 1, 2, 3)", TransformationMatrix::Rotation(0, 1, 2, 3) },
    { "TransformToBasis(unit axes)", TransformationMatrix::TransformToBasis(1, 0, 0, 0, 1, 0, 0, 0, 1) },
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.fMatrix.Distance(TransformationMatrix()), 0) << c.fName;
}


TEST(TransformationMatrix, RotationsMatchHandBuiltMatricesAtNonSymmetricAngles)
{
  // At 45 degrees sine and cosine are equal and an exchange of the two would pass unnoticed; 0.3
  // and -1.1 keep them apart, and the negative angle adds a check of the sign. The axis (0, 0, 7)
  // in the last case shows that only its direction counts.
  const double a = 0.3;
  const double b = -1.1;
  const struct {
    const char* fName;
    TransformationMatrix fMatrix;
    TransformationMatrix fExpected;
  } cases[] = {
    { "RotationX(0.3)", TransformationMatrix::RotationX(a),
      TransformationMatrix::TransformToBasis(1, 0, 0, 0, cos(a), -sin(a), 0, sin(a), cos(a)) },
    { "RotationY(0.3)", TransformationMatrix::RotationY(a),
      TransformationMatrix::TransformToBasis(cos(a), 0, sin(a), 0, 1, 0, -sin(a), 0, cos(a)) },
    { "RotationZ(0.3)", TransformationMatrix::RotationZ(a),
      TransformationMatrix::TransformToBasis(cos(a), -sin(a), 0, sin(a), cos(a), 0, 0, 0, 1) },
    { "Rotation(-1.1, 1, 2, 3)", TransformationMatrix::Rotation(b, 1, 2, 3), HandBuiltRotation(b, 1, 2, 3) },
    { "Rotation(-1.1, Triple(0.5, -2, 0.1))",
      TransformationMatrix::Rotation(b, TransformationMatrix::Triple(0.5, -2, 0.1)),
      HandBuiltRotation(b, 0.5, -2, 0.1) },
    { "Rotation about z is RotationZ", TransformationMatrix::Rotation(a, 0, 0, 7),
      TransformationMatrix::RotationZ(a) },
  };
  for (const auto& c : cases)
    EXPECT_LT(c.fMatrix.Distance(c.fExpected), kTolerance) << c.fName;
}


TEST(TransformationMatrix, RotationsAreActiveAndRightHanded)
{
  // Active means that the point moves and the axes stay. In the last case the turn takes (1, 0, 0)
  // to (0, 1, 0) and the shift then leads to (1, 3, 3); with the shift first the result would be
  // (-2, 2, 3).
  const struct {
    const char* fName;
    TransformationMatrix fMatrix;
    Point3D<double> fFrom;
    Point3D<double> fTo;
  } cases[] = {
    { "RotationZ takes x to y", TransformationMatrix::RotationZ(kHalfPi), { 1, 0, 0 }, { 0, 1, 0 } },
    { "RotationY takes z to x", TransformationMatrix::RotationY(kHalfPi), { 0, 0, 1 }, { 1, 0, 0 } },
    { "RotationX takes y to z", TransformationMatrix::RotationX(kHalfPi), { 0, 1, 0 }, { 0, 0, 1 } },
    { "Rotation about (1, 1, 1) cycles the axes",
      TransformationMatrix::Rotation(2*M_PI/3, 1, 1, 1), { 1, 0, 0 }, { 0, 1, 0 } },
    { "rotation acts before translation",
      TransformationMatrix::Translation(1, 2, 3) * TransformationMatrix::RotationZ(kHalfPi),
      { 1, 0, 0 }, { 1, 3, 3 } },
  };
  for (const auto& c : cases)
    ExpectNear(c.fMatrix * c.fFrom, c.fTo, c.fName);
}


TEST(TransformationMatrix, KindsOfVectorTransformByTheirOwnRules)
{
  // The same matrix would take the point (1, 0, 0) to (2, 2, 3); the two vector types keep their
  // components.
  const TransformationMatrix move = TransformationMatrix::Translation(1, 2, 3);
  const Vector3D<double> v = move * Vector3D<double>(1, 0, 0);
  EXPECT_EQ(v, Vector3D<double>(1, 0, 0)) << "a free vector ignores the translation";
  const Normal3D<double> n = move * Normal3D<double>(1, 0, 0);
  EXPECT_EQ(n, Normal3D<double>(1, 0, 0)) << "an axial vector ignores the translation";

  // under a reflection an axial vector takes the cofactor matrix: sign flip
  const TransformationMatrix mirrorZ = TransformationMatrix::TransformToBasis(1, 0, 0, 0, 1, 0, 0, 0, -1);
  EXPECT_EQ(mirrorZ * Vector3D<double>(1, 0, 0), Vector3D<double>(1, 0, 0));
  // The cofactors of diag(1, 1, -1) are diag(-1, -1, 1), so an axial vector in the mirror plane is
  // reversed and one along the mirror's normal is kept.
  EXPECT_EQ(mirrorZ * Normal3D<double>(1, 0, 0), Normal3D<double>(-1, 0, 0));
  EXPECT_EQ(mirrorZ * Normal3D<double>(0, 0, 1), Normal3D<double>(0, 0, 1));
}


TEST(TransformationMatrix, TransformToBasisIsThePassiveChangeOfBasis)
{
  // new axes: x' = y, y' = -x, z' = z, i.e. the old axes turned by +90 deg
  const TransformationMatrix basis = TransformationMatrix::TransformToBasis(0, 1, 0, -1, 0, 0, 0, 0, 1);
  // Turning the axes by +90 degrees changes the coordinates just as turning the points by -90
  // degrees would. Each row of the matrix is a new axis written in the old system.
  EXPECT_LT(basis.Distance(TransformationMatrix::RotationZ(-kHalfPi)), kTolerance);
  // the old y axis is the new x axis
  ExpectNear(basis * Point3D<double>(0, 1, 0), Point3D<double>(1, 0, 0), "y in the new basis");
}


TEST(TransformationMatrix, InverseUndoesTheTransformation)
{
  // The inverse of a pure shift is the opposite shift.
  EXPECT_LT(TransformationMatrix::Translation(1, -2, 3).Inverse()
            .Distance(TransformationMatrix::Translation(-1, 2, -3)), kTolerance);
  // With rotations involved, negating the shift is not enough: the inverse also has to turn it
  // back. Three factors without any symmetry make such a slip visible.
  const TransformationMatrix m = TransformationMatrix::Translation(4, 5, -6) *
    TransformationMatrix::Rotation(0.7, 1, -2, 0.5) * TransformationMatrix::RotationX(-0.2);
  // The inverse has to work from both sides, so both products are checked.
  EXPECT_LT((m * m.Inverse()).Distance(TransformationMatrix()), kTolerance);
  EXPECT_LT((m.Inverse() * m).Distance(TransformationMatrix()), kTolerance);
}


TEST(TransformationMatrix, ProductAssignmentMultipliesOnTheRight)
{
  TransformationMatrix m = TransformationMatrix::Translation(1, 2, 3);
  // The new factor goes on the right and therefore acts first: (1, 0, 0) turns to (0, 1, 0) and is
  // then shifted to (1, 3, 3). Multiplied on the left it would give (-2, 2, 3).
  m *= TransformationMatrix::RotationZ(kHalfPi);
  ExpectNear(m * Point3D<double>(1, 0, 0), Point3D<double>(1, 3, 3), "translation * rotation");
}


TEST(TransformationMatrix, DecomposeGivesTranslationThenRotation)
{
  const TransformationMatrix translation = TransformationMatrix::Translation(1, 2, 3);
  const TransformationMatrix rotation = TransformationMatrix::RotationX(0.3);
  // The parts give the matrix back as get<0>() * get<1>(). In the opposite order the shift would
  // be a different one, since the rotation would act on it.
  const auto parts = (translation * rotation).Decompose();
  EXPECT_LT(parts.get<0>().Distance(translation), kTolerance);
  EXPECT_LT(parts.get<1>().Distance(rotation), kTolerance);
}


TEST(TransformationMatrix, DistanceSumsOverTheTwelveElements)
{
  // The distance is the root of the summed squares: sqrt(9 + 16) = 5.
  EXPECT_EQ(TransformationMatrix::Translation(3, 4, 0).Distance(TransformationMatrix()), 5);
  EXPECT_EQ(TransformationMatrix::RotationZ(0.4).Distance(TransformationMatrix::RotationZ(0.4)), 0);
}


TEST(TransformationMatrix, PrintsTheFourRowsOnOneLine)
{
  EXPECT_EQ(Print(TransformationMatrix()), "[[1 0 0 0] [0 1 0 0] [0 0 1 0] [0 0 0 1]]");
  // The shift stands in the fourth column, and the fourth row is always printed as 0 0 0 1.
  EXPECT_EQ(Print(TransformationMatrix::Translation(1, 2, 3)), "[[1 0 0 1] [0 1 0 2] [0 0 1 3] [0 0 0 1]]");
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  // 0.25 is exact in binary and lies halfway between 0.2 and 0.3; the expected text takes the even
  // digit.
  s << TransformationMatrix::Translation(0.25, 0, 0);
  EXPECT_EQ(s.str(), "[[1.0 0.0 0.0 0.2] [0.0 1.0 0.0 0.0] [0.0 0.0 1.0 0.0] [0.0 0.0 0.0 1.0]]")
    << "the stream's number format applies";
}
