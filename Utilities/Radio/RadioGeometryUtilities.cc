/*
 * Relates radio signals and positions to the geometry of an air shower. The constructor builds an
 * orthonormal frame from the shower axis and the magnetic field and stores it as a matrix and its
 * transpose, which the position and trace conversions then apply in either direction. The other
 * functions use neither matrix: they predict the field direction as a Lorentz part plus a scaled
 * charge-excess part, and measure how far a measured field lies from it. Non-finite vectors and
 * positions are refused with an exception, whereas degenerate directions mostly pass through as
 * zero vectors until a function needs a real direction.
 */
#include <utl/GeometryUtilities.h>
#include <utl/Line.h>
#include <utl/LogAndThrow.h>
#include <utl/MathConstants.h>
#include <utl/RadioGeometryUtilities.h>
#include <utl/TovraException.h>

#include <cmath>
#include <sstream>
#include <string>

#include "internal/RadioMath.h"

using utl::radiomath::ThreeVector;

namespace utl {

  namespace {

    template <class V>
    ThreeVector
    ComponentsIn(const V& v, const CoordinateSystemPtr& cs) {
      const auto c = v.GetCoordinates(cs);
      // The type of c depends on V, so the template keyword is needed for get<0> to parse as a
      // template call.
      return ThreeVector(c.template get<0>(), c.template get<1>(), c.template get<2>());
    }

    // Reading the components in the vector's own system involves no rotation, so a zero vector
    // stays exactly zero for IsZero.
    template <class V>
    ThreeVector
    OwnComponents(const V& v) {
      return ComponentsIn(v, v.GetCoordinateSystem());
    }

    std::string
    ToString(const ThreeVector& v) {
      std::ostringstream text;
      text << '(' << v.X() << ", " << v.Y() << ", " << v.Z() << ')';
      return text.str();
    }

    bool
    IsFinite(const ThreeVector& v) {
      return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
    }

    // An exact comparison: a tiny vector counts as non-zero, and so does one holding a NaN.
    bool
    IsZero(const ThreeVector& v) {
      return v == ThreeVector();
    }

    // The default argument is evaluated where the check is called, so the error names the calling
    // method. A helper that wraps this check has to pass its own function argument on, or the
    // error would name the helper.
    template <class V>
    void
    CheckFinite(const V& v, const std::string& what,
                const char* const function = __builtin_FUNCTION()) {
      const ThreeVector c = OwnComponents(v);
      if (!IsFinite(c))
        LogAndThrow<DoesNotComputeException>(what + ' ' + ToString(c) + " is not finite", function);
    }

    void
    CheckFinite(const double value, const std::string& what,
                const char* const function = __builtin_FUNCTION()) {
      if (!std::isfinite(value)) {
        std::ostringstream message;
        message << what << ' ' << value << " is not finite";
        LogAndThrow<DoesNotComputeException>(message.str(), function);
      }
    }

    // a finite direction of non-zero length
    void
    CheckDirection(const Vector& v, const std::string& what,
                   const char* const function = __builtin_FUNCTION()) {
      // Finiteness comes first because a NaN compares unequal to zero and would slip through the
      // length test.
      CheckFinite(v, what, function);
      if (IsZero(OwnComponents(v)))
        LogAndThrow<DoesNotComputeException>(what + " has zero length", function);
    }

    // Tests for zero only; the caller has to have checked the inputs for finiteness before.
    void
    CheckNonZeroForAngle(const Vector& v, const std::string& what,
                         const char* const function = __builtin_FUNCTION()) {
      if (IsZero(OwnComponents(v)))
        LogAndThrow<DoesNotComputeException>(what + " vanishes: the angle is undefined", function);
    }

    // Attaches cs to the components as they stand; nothing is rotated, so v has to be expressed in
    // cs already.
    Vector
    ToVector(const ThreeVector& v, const CoordinateSystemPtr& cs) {
      return Vector(v.X(), v.Y(), v.Z(), cs);
    }

    ThreeVector
    Product(const UblasMatrix& m, const ThreeVector& v) {
      return ThreeVector(m(0, 0) * v.X() + m(0, 1) * v.Y() + m(0, 2) * v.Z(),
                         m(1, 0) * v.X() + m(1, 1) * v.Y() + m(1, 2) * v.Z(),
                         m(2, 0) * v.X() + m(2, 1) * v.Y() + m(2, 2) * v.Z());
    }

    TraceV3D
    Product(const UblasMatrix& matrix, const TraceV3D& trace) {
      // the elements in locals, so that the loop is over plain doubles
      const double m00 = matrix(0, 0), m01 = matrix(0, 1), m02 = matrix(0, 2);
      const double m10 = matrix(1, 0), m11 = matrix(1, 1), m12 = matrix(1, 2);
      const double m20 = matrix(2, 0), m21 = matrix(2, 1), m22 = matrix(2, 2);
      const std::size_t n = trace.GetSize();
      // sized at once rather than grown sample by sample; the markers are those
      // that appending every sample to an empty trace leaves
      TraceV3D result(n, trace.GetBinning());
      // The stop marker is the index of the last sample, 1023 for 1024 samples. The case of n = 0
      // is split off because n - 1 would wrap around in unsigned arithmetic.
      result.SetStop(n ? n - 1 : 0);
      for (std::size_t i = 0; i < n; ++i) {
        // Source and result are separate traces, so writing r[0] leaves s[0] intact for the two
        // rows that still read it.
        const Vector3D& s = trace[i];
        Vector3D& r = result[i];
        r[0] = m00 * s[0] + m01 * s[1] + m02 * s[2];
        r[1] = m10 * s[0] + m11 * s[1] + m12 * s[2];
        r[2] = m20 * s[0] + m21 * s[1] + m22 * s[2];
      }
      return result;
    }

  }  // namespace

  // Only finiteness is enforced here. A degenerate axis or field still gives an object, whose
  // conversions return zeros and whose height function throws.
  RadioGeometryUtilities::RadioGeometryUtilities(Vector showeraxis, CoordinateSystemPtr cs,
                                                 Vector magneticField)
      : fcs(cs),
        fMagneticField(magneticField),
        fTransformationMatrix(3, 3),
        fInverseTransformationMatrix(3, 3) {
    CheckFinite(showeraxis, "the shower axis");
    CheckFinite(magneticField, "the magnetic field");
    const CoordinateSystemPtr& axisCS = showeraxis.GetCoordinateSystem();
    const ThreeVector axis = OwnComponents(showeraxis);
    const ThreeVector v(-axis.X(), -axis.Y(), -axis.Z());
    // A zero axis or field, or an axis along the field, leaves the frame
    // vectors zero (Unit keeps them so): the frame then maps everything to 0.
    const ThreeVector bHat = ComponentsIn(magneticField, axisCS).Unit();
    // With v the reversed axis, a is v x B, b is v x (v x B), and c = a x b = |a|² v, so the third
    // frame axis runs against showeraxis. For an axis (0, 0, 1) and a field (1, 0, 0): a = (0, -1,
    // 0), b = (-1, 0, 0), c = (0, 0, -1). The lengths depend on the axis length and its angle to
    // the field, which is why each row is normalised afterwards.
    const ThreeVector a = v.Cross(bHat);
    const ThreeVector b = v.Cross(a);
    const ThreeVector c = a.Cross(b);
    const ThreeVector rows[3] = {a.Unit(), b.Unit(), c.Unit()};
    for (unsigned int i = 0; i < 3; ++i) {
      // The rows were computed in the axis's system, but the matrix is applied to components in
      // fcs, so each row is re-expressed there first.
      const ThreeVector row = ComponentsIn(ToVector(rows[i], axisCS), fcs);
      // Orthonormal rows make the transpose the inverse. Both matrices are filled in one statement
      // so that they cannot drift apart.
      fTransformationMatrix(i, 0) = fInverseTransformationMatrix(0, i) = row.X();
      fTransformationMatrix(i, 1) = fInverseTransformationMatrix(1, i) = row.Y();
      fTransformationMatrix(i, 2) = fInverseTransformationMatrix(2, i) = row.Z();
    }
  }

  // Finds the shower-plane z at which the position (x, y, z) lies on the ground, the plane z = 0
  // of fcs.
  double
  RadioGeometryUtilities::GetHeightInShowerPlane(const double x, const double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      std::ostringstream message;
      message << "the shower-plane position (" << x << ", " << y << ") is not finite";
      LogAndThrow<DoesNotComputeException>(message.str());
    }
    const UblasMatrix& m = fTransformationMatrix;
    // This test has to precede the next one: an all-zero frame also has m(2, 2) = 0 and would be
    // reported as a horizontal axis.
    if (m(2, 0) == 0 && m(2, 1) == 0 && m(2, 2) == 0)
      LogAndThrow<DoesNotComputeException>(
          "the shower-plane frame is degenerate (a zero axis or field, or the axis along the "
          "field): it has no height above the ground");
    // An exact test: an almost horizontal axis passes and yields a very large height.
    if (m(2, 2) == 0)
      LogAndThrow<DoesNotComputeException>(
          "the shower axis is horizontal: its shower plane does not meet the ground at a unique "
          "height");
    // Solves x m(0,2) + y m(1,2) + z m(2,2) = 0, the fcs height of the position, for z. With x =
    // 100, y = 0, m(0,2) = 0.6 and m(2,2) = -0.8, z is 75, and indeed 60 - 0.8 x 75 = 0.
    return -(x * m(0, 2) + y * m(1, 2)) / m(2, 2);
  }

  // The height is chosen so that the point lands on the ground, its z in fcs being 0 up to
  // rounding. Frames without a unique height throw from GetHeightInShowerPlane.
  Point
  RadioGeometryUtilities::GetVectorFromShowerPlaneVxB(const double x, const double y) const {
    const ThreeVector p =
        Product(fInverseTransformationMatrix, ThreeVector(x, y, GetHeightInShowerPlane(x, y)));
    return Point(p.X(), p.Y(), p.Z(), fcs);
  }

  Point
  RadioGeometryUtilities::GetVectorFromShowerPlaneVxB(const double x, const double y,
                                                      const double z,
                                                      const bool verticalZero) const {
    const ThreeVector position(x, y, z);
    if (!IsFinite(position))
      LogAndThrow<DoesNotComputeException>("the shower-plane position " + ToString(position) +
                                           " is not finite");
    const ThreeVector p = Product(fInverseTransformationMatrix, position);
    // verticalZero drops the point straight down onto z = 0 of fcs and keeps its horizontal
    // position; it does not slide it along the shower axis.
    return Point(p.X(), p.Y(), verticalZero ? 0 : p.Z(), fcs);
  }

  Point
  RadioGeometryUtilities::GetVectorFromShowerPlaneVxB(const double x, const double y,
                                                      const double z) const {
    return GetVectorFromShowerPlaneVxB(x, y, z, false);
  }

  // Coordinates count from the origin of fcs, as no core is subtracted: x and y give the distance
  // to the axis only if the axis passes through that origin. On an exception x, y and z keep their
  // old values.
  void
  RadioGeometryUtilities::GetVectorInShowerPlaneVxB(double& x, double& y, double& z,
                                                    const Point& point) const {
    CheckFinite(point, "the point");
    const ThreeVector p = Product(fTransformationMatrix, ComponentsIn(point, fcs));
    x = p.X();
    y = p.Y();
    z = p.Z();
  }

  // The samples carry no coordinate system that is checked here; they have to be components in
  // fcs.
  TraceV3D
  RadioGeometryUtilities::GetTraceInShowerPlaneVxB(const TraceV3D& trace) const {
    return Product(fTransformationMatrix, trace);
  }

  TraceV3D
  RadioGeometryUtilities::GetTraceFromShowerPlaneVxB(const TraceV3D& trace) const {
    return Product(fInverseTransformationMatrix, trace);
  }

  // The cross product of two unit vectors, so its length is the sine of the angle between axis and
  // field: 0.5 at 30 degrees, 0 for parallel directions. It is axis x B, opposite in sign to the
  // first axis of the shower-plane frame.
  Vector
  RadioGeometryUtilities::GetLorentzVector(const Vector& showeraxis, Vector vMagField) {
    CheckFinite(showeraxis, "the shower axis");
    CheckFinite(vMagField, "the magnetic field");
    const CoordinateSystemPtr& axisCS = showeraxis.GetCoordinateSystem();
    const ThreeVector aHat = OwnComponents(showeraxis).Unit();
    const ThreeVector bHat = ComponentsIn(vMagField, axisCS).Unit();
    return ToVector(aHat.Cross(bHat), axisCS);
  }

  double
  RadioGeometryUtilities::GetAngleToLorentzVector(const Vector& measuredEField,
                                                  const Vector& showeraxis, Vector vMagField) {
    CheckFinite(measuredEField, "the measured field");
    const Vector lorentz = GetLorentzVector(showeraxis, vMagField);
    CheckNonZeroForAngle(measuredEField, "the measured field");
    CheckNonZeroForAngle(lorentz,
                         "the Lorentz vector (of a zero axis or field, or of the axis along the "
                         "field)");
    return Angle(measuredEField, lorentz);
  }

  // Gives the unit vector from the station straight towards the shower axis, perpendicular to it.
  // With the core at the origin, a vertical axis and a station at (30, 40, 50), d is (30, 40, 50),
  // p is (0, 0, 50) and r is (-30, -40, 0), which normalises to (-0.6, -0.8, 0).
  Vector
  RadioGeometryUtilities::GetChargeExcessVector(const Point& core, const Vector& showeraxis,
                                                const Point& stationPosition) {
    CheckFinite(core, "the core");
    CheckFinite(stationPosition, "the station position");
    CheckFinite(showeraxis, "the shower axis");
    // a zero axis stays zero, and the result points from the station to the core
    Vector aHat = showeraxis;
    aHat.Normalize();
    const Vector d = stationPosition - core;
    const Vector p = (d * aHat) * aHat;
    // A station exactly at the core makes both lengths 0, fails the strict comparison below and
    // also gives a zero vector.
    Vector r = (core - stationPosition) + p;
    // For a station on the axis the two terms cancel up to rounding, and the
    // remainder would be normalised into a direction of pure noise.
    if (!(r.GetMag() > 1e-12 * d.GetMag())) return Vector(0, 0, 0, r.GetCoordinateSystem());
    r.Normalize();
    return r;
  }

  // The sum is not normalised. The charge-excess part has length |chargeExcessStrength| while the
  // Lorentz part shrinks with the sine of the angle to the field, so the same strength turns the
  // expected direction more when the axis is closer to the field.
  Vector
  RadioGeometryUtilities::GetExpectedEFieldVector(const Point& core, const Vector& showeraxis,
                                                  const Point& stationPosition,
                                                  const Vector& vMagField,
                                                  const double chargeExcessStrength) {
    CheckFinite(chargeExcessStrength, "the charge-excess strength");
    const Vector chargeExcess =
        chargeExcessStrength * GetChargeExcessVector(core, showeraxis, stationPosition);
    return GetLorentzVector(showeraxis, vMagField) + chargeExcess;
  }

  double
  RadioGeometryUtilities::GetAngleToEFieldExpectation(const Vector& measuredEField,
                                                      const Point& core, const Vector& showeraxis,
                                                      const Point& stationPosition,
                                                      const Vector& vMagField,
                                                      const double chargeExcessStrength) {
    CheckFinite(measuredEField, "the measured field");
    const Vector expected =
        GetExpectedEFieldVector(core, showeraxis, stationPosition, vMagField, chargeExcessStrength);
    // The expected field can vanish as well, when both parts are zero or cancel each other, and no
    // angle exists then.
    CheckNonZeroForAngle(measuredEField, "the measured field");
    CheckNonZeroForAngle(expected, "the expected field");
    return Angle(measuredEField, expected);
  }

  // Compares the two fields by their azimuths in the plane perpendicular to the axis, after
  // dropping the components along it. The result is signed, expected minus measured, and lies in
  // (-pi, pi].
  double
  RadioGeometryUtilities::GetAngleToEFieldExpectation2D(const Vector& measuredEField,
                                                        const Point& core, const Vector& showeraxis,
                                                        const Point& stationPosition,
                                                        const Vector& vMagField,
                                                        const double chargeExcessStrength,
                                                        CoordinateSystemPtr cs) {
    CheckFinite(measuredEField, "the measured field");
    const Vector expected =
        GetExpectedEFieldVector(core, showeraxis, stationPosition, vMagField, chargeExcessStrength);
    const CoordinateSystemPtr& axisCS = showeraxis.GetCoordinateSystem();
    const ThreeVector axis = OwnComponents(showeraxis);
    const ThreeVector field = ComponentsIn(vMagField, axisCS);
    // zero for a zero axis or field or an axis along the field; both azimuths
    // are then 0, and so is the result
    const ThreeVector u = axis.Cross(ThreeVector(-field.X(), -field.Y(), -field.Z()));
    // u points along -(axis x B), so the Lorentz part of the expected field has a negative first
    // component. u and w are built in the axis's system and normalised before they are moved to
    // cs, where both fields are read too; a dot product needs both sides in one system.
    const ThreeVector w = axis.Cross(u);
    const ThreeVector uInCS = ComponentsIn(ToVector(u.Unit(), axisCS), cs);
    const ThreeVector wInCS = ComponentsIn(ToVector(w.Unit(), axisCS), cs);
    const ThreeVector e = ComponentsIn(expected, cs);
    const ThreeVector m = ComponentsIn(measuredEField, cs);
    const auto dot = [](const ThreeVector& l, const ThreeVector& r) {
      // Starting from 0.0 turns a sum of negative zeros into +0.0. With -0.0 as its x argument an
      // arc tangent can return pi rather than 0.
      return 0.0 + l.X() * r.X() + l.Y() * r.Y() + l.Z() * r.Z();
    };
    const ThreeVector te(dot(uInCS, e), dot(wInCS, e), 0);
    // The sign is chosen so that the first component is not positive, the side on which the
    // Lorentz part lies: (3, 4) becomes (-3, -4), while (-3, 4) stays.
    ThreeVector tm(dot(uInCS, m), dot(wInCS, m), 0);
    // a measured polarisation is known only up to its sign
    if (tm.X() > 0) tm = ThreeVector(-tm.X(), -tm.Y(), 0);
    // Azimuths on either side of the negative x axis differ by almost a full turn: 174.3 and
    // -174.3 degrees give 348.6, which the loops bring to -11.4.
    double difference = te.Phi() - tm.Phi();
    while (difference <= -kPi) difference += kTwoPi;
    while (difference > kPi) difference -= kTwoPi;
    return difference;
  }

  // The reciprocal of the expected field's length: without charge excess it is 1 for an axis
  // perpendicular to the field and 2 at 30 degrees. An expected field of zero gives infinity, not
  // an exception.
  double
  RadioGeometryUtilities::GetSignalCorrectionFactor(const Point& core, const Vector& showeraxis,
                                                    const Point& stationPosition,
                                                    const Vector& vMagField,
                                                    const double chargeExcessStrength) {
    return 1 / GetExpectedEFieldVector(core, showeraxis, stationPosition, vMagField,
                                       chargeExcessStrength)
                   .GetMag();
  }

  double
  RadioGeometryUtilities::GetDistanceToAxis(const Vector& ShowerAxis, const Point& CorePosition,
                                            const Point& AntennaPosition) {
    // A zero axis is refused here, unlike in the vector functions above, because a line needs a
    // direction. The axis need not have unit length for this check.
    CheckDirection(ShowerAxis, "the shower axis");
    CheckFinite(CorePosition, "the core");
    CheckFinite(AntennaPosition, "the antenna position");
    return GeometryUtilities::Distance(AntennaPosition, Line(CorePosition, ShowerAxis));
  }

}  // namespace utl
