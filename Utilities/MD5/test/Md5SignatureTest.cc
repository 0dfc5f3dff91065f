/*
 * Checks signatures against MD5 digests of the expected printed text, so a change in number
 * formatting or in the order of the table shows up as a mismatch. Some digests are also written
 * out, which guards against an error shared by Md5Signature and Md5Sum.
 */
#include <gtest/gtest.h>
#include <utl/Md5Signature.h>
#include <utl/Md5Sum.h>
#include <utl/TabulatedFunction.h>

#include <string>
#include <vector>

using namespace utl;

TEST(Md5Signature, SignsThePrintedTable) {
  TabulatedFunction table;
  table.PushBack(1, 2);
  table.PushBack(3, 4);
  // the digest of "tf1x3x2y4y"
  EXPECT_EQ(Md5Signature(table, 6), "391f0c4c9e0c86bc47e8693a6c6edf51");
  EXPECT_EQ(Md5Signature(table, 6), Md5Sum("tf1x3x2y4y").GetHexDigest());
  EXPECT_EQ(Md5Signature(TabulatedFunction(), 6), "114d6a415b3d04db792ca7c0da0c7a55");

  // the interpolation settings are not signed
  TabulatedFunction settings(table);
  settings.SetInterpolationOrder(3);
  settings.SetBoundaryTolerance(0.5);
  EXPECT_EQ(Md5Signature(settings, 6), Md5Signature(table, 6));
}

TEST(Md5Signature, TablesEqualToThePrecisionShareTheSignature) {
  const TabulatedFunction a({1.01, 2}, {5, 6});
  const TabulatedFunction b({1.012, 2}, {5, 6});
  const TabulatedFunction c({1.1, 2}, {5, 6});
  const TabulatedFunction d({1.01, 2}, {5, 6.5});
  // At two digits 1.01 and 1.012 both print as 1; at four they stay apart.
  EXPECT_EQ(Md5Signature(a, 2), Md5Signature(b, 2));
  EXPECT_EQ(Md5Signature(a, 2), Md5Sum("tf1x2x5y6y").GetHexDigest());
  EXPECT_NE(Md5Signature(a, 4), Md5Signature(b, 4));
  // 1.1 and 6.5 need just two digits, so c and d still differ from a.
  EXPECT_NE(Md5Signature(a, 2), Md5Signature(c, 2));
  EXPECT_NE(Md5Signature(a, 2), Md5Signature(d, 2));
}

TEST(Md5Signature, SignsANumberAtItsPrecision) {
  struct Case {
    double fValue;
    unsigned int fPrecision;
    const char* fText;
  };
  // General notation turns to an exponent once the decimal exponent reaches the precision: 1234567
  // has exponent 6, above 3. At 17 digits the binary rounding of 0.1 becomes visible.
  const std::vector<Case> cases = {
      {0.1, 3, "0.1"},          {0.1, 17, "0.10000000000000001"},
      {1234567, 3, "1.23e+06"}, {-2.5, 6, "-2.5"},
      {1e-300, 2, "1e-300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Md5Signature(c.fValue, c.fPrecision), Md5Sum(c.fText).GetHexDigest()) << c.fText;
  EXPECT_EQ(Md5Signature(0.1, 3), "cb5ae17636e975f9bf71ddf5bc542075");
  EXPECT_EQ(Md5Signature(0.1, 17), "49bf7f475e56c8fa84b9a548215c852b");
}
