/*
 * Solves intersections and distances in closed form from the anchors and unit directions or
 * normals that Line and Plane keep, and reduces angles by whole turns. The ellipsoid case works on
 * components read in ECEF, while the other cases use the vector operators, which bring operands
 * into a common system.
 */
#include <utl/AxialVector.h>
#include <utl/GeometryUtilities.h>
#include <utl/Line.h>
#include <utl/MathConstants.h>
#include <utl/Plane.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/Test.h>
#include <utl/Vector.h>

#include <algorithm>
#include <cmath>

using namespace std;

namespace utl::GeometryUtilities {

  namespace {

    // Above this many turns 2n no longer fits a 32-bit integer; the exact
    // remainder takes over there (and gives NaN for an infinite angle).
    constexpr double kMaxTurns = 1 << 30;

  }  // namespace

  // For 1.5 pi, turns is 1.25, so one whole turn is removed and -0.5 pi results. NaN fails both
  // comparisons and comes back unchanged.
  double
  NormalizeAngle(const double angle) {
    if (angle > kPi) {
      const double turns = (angle + kPi) / kTwoPi;
      if (!(turns < kMaxTurns)) return remainder(angle, kTwoPi);
      const int twoN = 2 * int(turns);
      return angle + twoN * (-kPi);
    }
    if (angle < -kPi) {
      const double turns = (kPi - angle) / kTwoPi;
      if (!(turns < kMaxTurns)) return remainder(angle, kTwoPi);
      const int twoN = 2 * int(turns);
      return angle + twoN * kPi;
    }
    return angle;
  }

  vector<Point>
  Intersection(const ReferenceEllipsoid& ellipsoid, const double height, const Line& line) {
    const double alpha = ellipsoid.GetEquatorialRadius() + height;
    const double beta = ellipsoid.GetPolarRadius() + height;
    const double alpha2 = alpha * alpha;
    const double beta2 = beta * beta;

    const CoordinateSystemPtr ecef = ellipsoid.GetECEF();
    const Vector& direction = line.GetDirection();
    const Point& anchor = line.GetAnchor();
    const double u = direction.GetX(ecef);
    const double v = direction.GetY(ecef);
    const double w = direction.GetZ(ecef);
    const double x = anchor.GetX(ecef);
    const double y = anchor.GetY(ecef);
    const double z = anchor.GetZ(ecef);

    // Putting anchor + k * direction into the ellipsoid equation gives a quadratic in k with roots
    // ba ± sqrt(dis). With both radii 5, anchor (-10, 0, 0) and direction (1, 0, 0), ba is 10 and
    // dis is 25, so k is 15 and 5.
    const double a = beta2 * (u * u + v * v) + alpha2 * w * w;
    const double ba = -(alpha2 * w * z + beta2 * (u * x + v * y)) / a;
    const double dis = ba * ba - (beta2 * (x * x + y * y) + alpha2 * (z * z - beta2)) / a;

    const auto along = [&](const double k) { return Point(x + k * u, y + k * v, z + k * w, ecef); };

    vector<Point> result;
    if (CloseTo(1e-6)(dis, 0.))
      result.push_back(along(ba));
    else if (dis > 0) {
      const double root = sqrt(dis);
      result.push_back(along(ba + root));
      result.push_back(along(ba - root));
    }
    return result;
  }

  Line
  Intersection(const Plane& p1, const Plane& p2) {
    const Point& a1 = p1.GetAnchor();
    const Vector& n1 = p1.GetNormal();
    const Vector& n2 = p2.GetNormal();

    // a1 - b is the midpoint of the anchors; alpha and beta shift it along the normals until it
    // satisfies both plane equations. The determinant has this short form only for unit normals.
    // Normals x and y with anchors (2, 0, 0) and (0, 4, 0) give alpha 1, beta 2 and the point (2,
    // 4, 0).
    const Vector b = (a1 - p2.GetAnchor()) * 0.5;
    const double n1b = n1 * b;
    const double n2b = n2 * b;
    const double nn = n1 * n2;
    const double det = 1 - nn * nn;
    const double alpha = (n1b + n2b * nn) / det;
    const double beta = -(n1b * nn + n2b) / det;

    const Point anchor = a1 - b + alpha * n1 + beta * n2;
    return Line(anchor, Vector(Cross(n1, n2)));
  }

  Point
  Intersection(const Plane& plane, const Line& line) {
    const Vector& n = plane.GetNormal();
    const Point& al = line.GetAnchor();
    const Vector& dir = line.GetDirection();
    // The sign and length of n cancel in the quotient.
    return al - ((n * (al - plane.GetAnchor())) / (n * dir)) * dir;
  }

  double
  Distance(const Point& point, const Line& line) {
    const Vector& dir = line.GetDirection();
    const Vector b = point - line.GetAnchor();
    // Removing the part of b along dir this way needs dir to have unit length.
    const Vector perp = b - (b * dir) * dir;
    return perp.GetMag();
  }

  double
  Distance(const Line& line1, const Line& line2) {
    const Vector b = line1.GetAnchor() - line2.GetAnchor();
    const Vector& s1 = line1.GetDirection();
    const AxialVector n = Cross(s1, line2.GetDirection());
    const double norm2 = n.GetMag2();
    // An exactly zero cross product would make the division below 0 / 0.
    if (norm2 == 0) {
      const double along = b * s1;
      // for coincident lines the two terms agree up to rounding, which may
      // leave a tiny negative difference
      return sqrt(max(0., b.GetMag2() - along * along));
    }
    return b * n / sqrt(norm2);
  }

}  // namespace utl::GeometryUtilities
