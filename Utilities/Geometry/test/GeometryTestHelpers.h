#ifndef _GeometryTestHelpers_h_
#define _GeometryTestHelpers_h_

// What the geometry tests share: the root system and the check of a point,
// vector or axial vector read in a given system.

#include <utl/CoordinateSystemPtr.h>
#include <utl/CoordinateTransformer.h>

#include <gtest/gtest.h>

#include <string>

inline utl::CoordinateSystemPtr
Root()
{
  return utl::CoordinateTransformer::GetRootCoordinateSystem();
}


// reads v in cs, so v is expressed there afterwards
template<class V>
void
ExpectComponentsNear(const V& v, const utl::CoordinateSystemPtr& cs, const double x, const double y,
                     const double z, const double tolerance, const std::string& name)
{
  EXPECT_NEAR(v.GetX(cs), x, tolerance) << name;
  EXPECT_NEAR(v.GetY(cs), y, tolerance) << name;
  EXPECT_NEAR(v.GetZ(cs), z, tolerance) << name;
}

#endif
