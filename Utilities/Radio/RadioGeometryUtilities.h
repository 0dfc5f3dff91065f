#ifndef _utl_RadioGeometryUtilities_h_
#define _utl_RadioGeometryUtilities_h_

// The shower-plane frame of an air shower and the expected radio polarisation.
// The frame's axes are v x B, v x (v x B) and v, with v = -showeraxis (the
// axis points from the ground towards where the shower comes from) and B the
// geomagnetic field; shower-plane positions are relative to the origin of the
// system cs. Angles in radians. A zero axis or field, or an axis along the
// field, gives zero frame vectors: a frame that maps everything to 0, a zero
// Lorentz vector, a 2D angle of 0. What cannot give a number is logged and
// thrown as DoesNotComputeException: non-finite components, the ground height
// of a horizontal axis or a zero frame, an angle to a vanishing vector, the
// distance to a zero axis. Trace samples are converted as they are.

#include <utl/CoordinateSystemPtr.h>
#include <utl/Point.h>
#include <utl/Trace.h>
#include <utl/UblasMatrix.h>
#include <utl/Vector.h>

namespace utl {

  class RadioGeometryUtilities {
  public:
    RadioGeometryUtilities(Vector showeraxis, CoordinateSystemPtr cs, Vector magneticField);

    // The third shower-plane coordinate of the point with shower-plane
    // coordinates (x, y) that lies in the plane z = 0 of cs; thrown for an axis
    // that is horizontal in cs, whose shower plane does not meet that plane,
    // and for a zero frame.
    double GetHeightInShowerPlane(double x, double y) const;

    // The ground point (z = 0 in cs) below the shower-plane position (x, y).
    Point GetVectorFromShowerPlaneVxB(double x, double y) const;
    // The point at shower-plane coordinates (x, y, z); with verticalZero its
    // z in cs is set to 0.
    Point GetVectorFromShowerPlaneVxB(double x, double y, double z, bool verticalZero) const;
    // as above with verticalZero false
    Point GetVectorFromShowerPlaneVxB(double x, double y, double z) const;
    // The shower-plane coordinates of point (converted into cs in place).
    void GetVectorInShowerPlaneVxB(double& x, double& y, double& z, const Point& point) const;

    // Every sample turned into, or out of, shower-plane components. The result
    // keeps the binning and has start 0 and its stop on the last sample.
    TraceV3D GetTraceInShowerPlaneVxB(const TraceV3D& trace) const;
    TraceV3D GetTraceFromShowerPlaneVxB(const TraceV3D& trace) const;

    // showeraxis x B in unit vectors, in the axis's system: the direction of the
    // geomagnetic emission, as long as the sine of the angle between the two
    // (zero for a zero axis or field).
    static Vector GetLorentzVector(const Vector& showeraxis, Vector vMagField);
    static double GetAngleToLorentzVector(const Vector& measuredEField, const Vector& showeraxis,
                                          Vector vMagField);
    // The unit vector from the station towards the axis through core,
    // perpendicular to it, in the core's system (a zero axis counts as none: the
    // unit vector towards the core); zero for a station on the axis
    // (to within 1e-12 of its distance from the core, below which rounding
    // would leave a direction of pure noise).
    static Vector GetChargeExcessVector(const Point& core, const Vector& showeraxis,
                                        const Point& stationPosition);
    // Lorentz vector + chargeExcessStrength x charge-excess vector (not unit).
    static Vector GetExpectedEFieldVector(const Point& core, const Vector& showeraxis,
                                          const Point& stationPosition, const Vector& vMagField,
                                          double chargeExcessStrength);
    static double GetAngleToEFieldExpectation(const Vector& measuredEField, const Point& core,
                                              const Vector& showeraxis,
                                              const Point& stationPosition, const Vector& vMagField,
                                              double chargeExcessStrength);
    // The azimuth of the expected field minus that of the measured one in the
    // shower plane (components read in cs), in (-pi, pi]. The measured field,
    // known only up to its sign, is first turned into the half-plane where its
    // v x B component is not positive.
    static double GetAngleToEFieldExpectation2D(const Vector& measuredEField, const Point& core,
                                                const Vector& showeraxis,
                                                const Point& stationPosition,
                                                const Vector& vMagField,
                                                double chargeExcessStrength,
                                                CoordinateSystemPtr cs);
    // 1 / |expected field|; infinite when the expected field vanishes.
    static double GetSignalCorrectionFactor(const Point& core, const Vector& showeraxis,
                                            const Point& stationPosition, const Vector& vMagField,
                                            double chargeExcessStrength);
    // The perpendicular distance of the antenna from the axis through the core.
    static double GetDistanceToAxis(const Vector& ShowerAxis, const Point& CorePosition,
                                    const Point& AntennaPosition);

  private:
    const CoordinateSystemPtr fcs;
    const Vector fMagneticField;
    // rows: the unit frame vectors in fcs (fcs components to shower-plane ones)
    UblasMatrix fTransformationMatrix;
    // its transpose
    UblasMatrix fInverseTransformationMatrix;
  };

}  // namespace utl

#endif
