#ifndef _utl_TransformationMatrix_h_
#define _utl_TransformationMatrix_h_

// An affine transformation of space (3x3 linear part R and translation d) over
// HepGeom::Transform3D. Angles in radians, rotations active and right-handed;
// in a product a * b the matrix b acts first. Applied to a point it gives
// R p + d, to a free vector R v, to an axial vector cof(R) n (sign flips under
// a reflection). CLHEP's own behaviour at its edges (zero axis, singular
// matrix) is kept; nothing is checked here.

#include <CLHEP/Geometry/Normal3D.h>
#include <CLHEP/Geometry/Point3D.h>
#include <CLHEP/Geometry/Transform3D.h>
#include <CLHEP/Geometry/Vector3D.h>

#include <boost/operators.hpp>
#include <boost/tuple/tuple.hpp>

#include <iosfwd>

namespace utl {

  class TransformationMatrix : public boost::multipliable<TransformationMatrix> {
  public:
    static constexpr int kDimension = 4;
    typedef boost::tuple<double, double, double> Triple;

    // the identity
    TransformationMatrix() = default;

    static TransformationMatrix Translation(double x, double y, double z);
    // rows of the 3x3 part, in this order; the passive change to the basis
    // whose axes have these components in the present system
    static TransformationMatrix TransformToBasis(double x1, double y1, double z1,
                                                 double x2, double y2, double z2,
                                                 double x3, double y3, double z3);
    static TransformationMatrix RotationX(double angle);
    static TransformationMatrix RotationY(double angle);
    static TransformationMatrix RotationZ(double angle);
    // about the axis through the origin with direction (x, y, z), any length
    static TransformationMatrix Rotation(double angle, double x, double y, double z);
    static TransformationMatrix Rotation(double angle, const Triple& v);

    // this = this * second: second acts first
    TransformationMatrix& operator*=(const TransformationMatrix& second)
    { fTransform = fTransform * second.fTransform; return *this; }

    TransformationMatrix Inverse() const { return TransformationMatrix(fTransform.inverse()); }

    // root of the summed squared differences of the twelve stored elements
    double Distance(const TransformationMatrix& second) const;

    // (translation, rotation) with this = translation * rotation * scale;
    // the scale is dropped
    boost::tuple<TransformationMatrix, TransformationMatrix> Decompose() const;

    // Application by the rule of each kind (point, free vector, axial vector)
    HepGeom::Point3D<double> operator*(const HepGeom::Point3D<double>& p) const
    { return fTransform * p; }
    HepGeom::Vector3D<double> operator*(const HepGeom::Vector3D<double>& v) const
    { return fTransform * v; }
    HepGeom::Normal3D<double> operator*(const HepGeom::Normal3D<double>& n) const
    { return fTransform * n; }

  private:
    typedef HepGeom::Transform3D InternalTransform;

    explicit TransformationMatrix(const InternalTransform& t) : fTransform(t) { }

    InternalTransform fTransform;

    // [[xx xy xz dx] [yx yy yz dy] [zx zy zz dz] [0 0 0 1]] in the stream's
    // number format, no newline
    friend std::ostream& operator<<(std::ostream& s, const TransformationMatrix& m);
  };

  std::ostream& operator<<(std::ostream& s, const TransformationMatrix& m);

}

#endif
