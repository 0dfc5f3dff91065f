#ifndef _utl_GeometryException_h_
#define _utl_GeometryException_h_

// The two exceptions of the geometry classes. CoordinateSystemException is
// what every geometry operation throws on an empty coordinate-system pointer
// ("NULL coordinate system pointer;") or an unknown coordinate kind.

#include <utl/TovraException.h>

#include <string>

namespace utl {

  class GeometryException : public TovraException {
  public:
    explicit GeometryException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override
    { return "Generic exception in the Geometry package"; }
  };


  class CoordinateSystemException : public GeometryException {
  public:
    explicit CoordinateSystemException(const std::string& message = std::string())
      : GeometryException(message) { }
    std::string GetExceptionName() const override
    { return "Exception in coordinate system handling"; }
  };

}

#endif
