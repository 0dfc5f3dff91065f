/*
 * Throws a coordinate system exception, catches it as its geometry base and reads it through
 * TovraException, so the name must be resolved by the object's actual type.
 */
#include <utl/GeometryException.h>

#include <gtest/gtest.h>

using namespace utl;

TEST(GeometryException, NamesAndHierarchy)
{
  try {
    throw CoordinateSystemException("bad system");
  } catch (const GeometryException& e) {
    const TovraException& base = e;
    EXPECT_STREQ(base.what(), "bad system");
    EXPECT_EQ(base.GetExceptionName(), "Exception in coordinate system handling");
  }
  EXPECT_EQ(GeometryException("x").GetExceptionName(), "Generic exception in the Geometry package");
  EXPECT_EQ(GeometryException("x").GetMessage(), "x");
}
