#ifndef _utl_BasicVector_h_
#define _utl_BasicVector_h_

// Three components bound to the coordinate system they are expressed in; the
// common base of Point, Vector and AxialVector (T their CLHEP type, which sets
// how they convert). Every read names the system wanted and converts the
// object there in place first; the value represented never changes. Angles in
// radians. An empty system throws CoordinateSystemException and leaves the
// object as it was.

#include <utl/CoordinateSystemPtr.h>
#include <utl/CoordinateTransformer.h>

#include <boost/tuple/tuple.hpp>

#include <cmath>
#include <type_traits>

namespace utl {

  template<class T>
  class BasicVector {
    static_assert(std::is_same_v<T, HepGeom::Point3D<double>> ||
                      std::is_same_v<T, HepGeom::Vector3D<double>> ||
                      std::is_same_v<T, HepGeom::Normal3D<double>>,
                  "BasicVector supports HepGeom::Point3D<double>, HepGeom::Vector3D<double> and "
                  "HepGeom::Normal3D<double> only (Point, Vector, AxialVector)");

  public:
    typedef boost::tuple<double, double, double> Triple;

    // maps three numbers (p1, p2, p3) to cartesian components
    class CoordinateType {
    public:
      enum Kind {
        eCartesian = 0,
        eCylindrical = 1,
        eSpherical = 2
      };
      static constexpr const char* KindTags[] = { "cartesian", "cylindrical", "spherical" };

      // the tag object of kind k; CoordinateSystemException for other values
      static const CoordinateType& Create(Kind k);

      // constexpr, so that the tag objects are initialised at compile time
      constexpr CoordinateType() = default;
      virtual ~CoordinateType() = default;
      virtual double x(double p1, double p2, double p3) const = 0;
      virtual double y(double p1, double p2, double p3) const = 0;
      virtual double z(double p1, double p2, double p3) const = 0;
    };

  protected:
    // (x, y, z)
    class cCartesian : public CoordinateType {
    public:
      constexpr cCartesian() = default;
      double x(const double p1, double, double) const override { return p1; }
      double y(double, const double p2, double) const override { return p2; }
      double z(double, double, const double p3) const override { return p3; }
    };

    // (rho, phi, z), phi from the x axis towards the y axis
    class cCylindrical : public CoordinateType {
    public:
      constexpr cCylindrical() = default;
      double x(const double rho, const double phi, double) const override { return rho*std::cos(phi); }
      double y(const double rho, const double phi, double) const override { return rho*std::sin(phi); }
      double z(double, double, const double z) const override { return z; }
    };

    // (r, theta, phi), theta from the z axis, phi from the x axis towards y
    class cSpherical : public CoordinateType {
    public:
      constexpr cSpherical() = default;
      double x(const double r, const double theta, const double phi) const override
      { return r*std::sin(theta)*std::cos(phi); }
      double y(const double r, const double theta, const double phi) const override
      { return r*std::sin(theta)*std::sin(phi); }
      double z(const double r, const double theta, double) const override
      { return r*std::cos(theta); }
    };

  public:
    // constant-initialised, so usable from any static initialiser
    static const cCartesian kCartesian;
    static const cCylindrical kCylindrical;
    static const cSpherical kSpherical;

    // (0, 0, 0) in the root system
    BasicVector();
    BasicVector(double x, double y, double z, const CoordinateSystemPtr& theCoordinateSystem);
    BasicVector(double p1, double p2, double p3, const CoordinateSystemPtr& theCoordinateSystem,
                const CoordinateType& theType);

    // converts in place when newCoordinateSystem is another system
    void TransformTo(const CoordinateSystemPtr& newCoordinateSystem) const
    {
      if (newCoordinateSystem != fCoordinateSystem)
        UncheckedTransformTo(newCoordinateSystem);
    }

    const CoordinateSystemPtr& GetCoordinateSystem() const { return fCoordinateSystem; }
    bool SameCoordinateSystem(const CoordinateSystemPtr& cs) const { return cs == fCoordinateSystem; }

    double GetX(const CoordinateSystemPtr& cs) const { TransformTo(cs); return fVector.x(); }
    double GetY(const CoordinateSystemPtr& cs) const { TransformTo(cs); return fVector.y(); }
    double GetZ(const CoordinateSystemPtr& cs) const { TransformTo(cs); return fVector.z(); }
    Triple GetCoordinates(const CoordinateSystemPtr& cs) const
    { TransformTo(cs); return Triple(fVector.x(), fVector.y(), fVector.z()); }

    double GetR2(const CoordinateSystemPtr& cs) const { TransformTo(cs); return fVector.mag2(); }
    double GetR(const CoordinateSystemPtr& cs) const { return std::sqrt(GetR2(cs)); }
    double GetRho2(const CoordinateSystemPtr& cs) const { TransformTo(cs); return fVector.perp2(); }
    double GetRho(const CoordinateSystemPtr& cs) const { return std::sqrt(GetRho2(cs)); }
    // in (-pi, pi]; 0 on the z axis
    double GetPhi(const CoordinateSystemPtr& cs) const;
    // in [0, pi]; 0 at the origin
    double GetTheta(const CoordinateSystemPtr& cs) const;
    // 1 at the origin
    double GetCosTheta(const CoordinateSystemPtr& cs) const;
    // (rho, phi, z)
    Triple GetCylindricalCoordinates(const CoordinateSystemPtr& cs) const;
    // (r, theta, phi)
    Triple GetSphericalCoordinates(const CoordinateSystemPtr& cs) const;

    // v is converted in place into this system first
    bool operator==(const BasicVector& v) const;
    bool operator!=(const BasicVector& v) const { return !(*this == v); }
    // true when eps^2 exceeds the squared distance, absolute or relative to
    // the summed squared lengths; v is converted in place first
    bool IsCloseTo(const BasicVector& v, double eps) const;

    // on the stored components, no conversion
    BasicVector& operator*=(const double a) { fVector *= a; return *this; }
    BasicVector& operator/=(const double a) { fVector /= a; return *this; }
    // a zero triple stays zero
    void Normalize();

  protected:
    BasicVector(const T& theVector, const CoordinateSystemPtr& theCoordinateSystem);

    // the components in newCoordinateSystem, without changing this object
    T TransformedVector(const CoordinateSystemPtr& newCoordinateSystem) const;

    static constexpr double fgEpsilon = 1e-9;

    mutable CoordinateSystemPtr fCoordinateSystem;
    mutable T fVector;

  private:
    void UncheckedTransformTo(const CoordinateSystemPtr& newCoordinateSystem) const;
  };

}

#endif
