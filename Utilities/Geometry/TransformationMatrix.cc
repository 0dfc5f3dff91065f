/*
 * Builds affine matrices from single elements, from the closed forms of the axis rotations or from
 * CLHEP's general rotation, and measures, splits and prints them. Each factory hands a HepGeom
 * transform to the private explicit constructor, which copies it into fTransform. Arguments go in
 * as they come, so a NaN angle or a skewed basis ends up in the matrix.
 */
#include <utl/TransformationMatrix.h>

#include <cmath>
#include <ostream>

using namespace std;

namespace utl {

  namespace {

    // Transform3D builds from its twelve elements only through a protected
    // constructor; this shim reaches it and is sliced back right away.
    struct ElementTransform : public HepGeom::Transform3D {
      // Elements run row by row with the translation last in each row. The struct adds no data, so
      // slicing loses nothing.
      ElementTransform(const double xx, const double xy, const double xz, const double dx,
                       const double yx, const double yy, const double yz, const double dy,
                       const double zx, const double zy, const double zz, const double dz) :
        HepGeom::Transform3D(xx, xy, xz, dx, yx, yy, yz, dy, zx, zy, zz, dz) { }
    };

  }


  TransformationMatrix
  TransformationMatrix::Translation(const double x, const double y, const double z)
  {
    return TransformationMatrix(ElementTransform(1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z));
  }


  // Each row is a new axis, so a component is the dot product with that axis: with (0, 1, 0) as
  // first row, (0, 5, 0) gets 5 as its first component. The result is a rotation only if the axes
  // are orthonormal and right-handed.
  TransformationMatrix
  TransformationMatrix::TransformToBasis(const double x1, const double y1, const double z1,
                                         const double x2, const double y2, const double z2,
                                         const double x3, const double y3, const double z3)
  {
    return TransformationMatrix(ElementTransform(x1, y1, z1, 0,
                                                 x2, y2, z2, 0,
                                                 x3, y3, z3, 0));
  }


  TransformationMatrix
  TransformationMatrix::RotationX(const double angle)
  {
    double s, c;
    sincos(angle, &s, &c);
    // At pi/2, s is 1 and c is 0, so (0, 1, 0) goes to (0, 0, 1): y turns towards z.
    return TransformationMatrix(ElementTransform(1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0));
  }


  TransformationMatrix
  TransformationMatrix::RotationY(const double angle)
  {
    double s, c;
    sincos(angle, &s, &c);
    // The minus sign sits below the diagonal here, because a right-handed turn about y takes z
    // towards x: at pi/2, (0, 0, 1) goes to (1, 0, 0).
    return TransformationMatrix(ElementTransform(c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0));
  }


  TransformationMatrix
  TransformationMatrix::RotationZ(const double angle)
  {
    double s, c;
    sincos(angle, &s, &c);
    return TransformationMatrix(ElementTransform(c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0));
  }


  TransformationMatrix
  TransformationMatrix::Rotation(const double angle, const double x, const double y, const double z)
  {
    return TransformationMatrix(HepGeom::Rotate3D(angle,
                                                  HepGeom::Point3D<double>(0, 0, 0),
                                                  HepGeom::Point3D<double>(x, y, z)));
  }


  TransformationMatrix
  TransformationMatrix::Rotation(const double angle, const Triple& v)
  {
    return Rotation(angle, v.get<0>(), v.get<1>(), v.get<2>());
  }


  double
  TransformationMatrix::Distance(const TransformationMatrix& second) const
  {
    double sum = 0;
    // the fourth row is constant and does not count
    for (int row = 0; row < kDimension - 1; ++row)
      for (int column = 0; column < kDimension; ++column) {
        // Lengths and pure numbers enter the same sum, so the result depends on the length unit.
        // Against the identity, Translation(3, 4, 0) gives 5 and RotationZ(pi) gives sqrt(8).
        const double d = fTransform(row, column) - second.fTransform(row, column);
        sum += d*d;
      }
    return sqrt(sum);
  }


  boost::tuple<TransformationMatrix, TransformationMatrix>
  TransformationMatrix::Decompose() const
  {
    HepGeom::Scale3D scale;
    HepGeom::Rotate3D rotation;
    HepGeom::Translate3D translation;
    // CLHEP fills its arguments in the order scale, rotation, translation, while the returned
    // tuple starts with the translation.
    fTransform.getDecomposition(scale, rotation, translation);
    return boost::make_tuple(TransformationMatrix(translation), TransformationMatrix(rotation));
  }


  ostream&
  operator<<(ostream& s, const TransformationMatrix& m)
  {
    s << '[';
    for (int row = 0; row < TransformationMatrix::kDimension; ++row) {
      if (row)
        s << ' ';
      s << '[';
      for (int column = 0; column < TransformationMatrix::kDimension; ++column) {
        if (column)
          s << ' ';
        s << m.fTransform(row, column);
      }
      s << ']';
    }
    return s << ']';
  }

}
