/*
 * Prints three numerical demonstrations: a spline through a table beside linear interpolation and
 * the exact function, a few special functions, and the signature of a table. The functions share
 * no state, and the caller supplies the table and the display units.
 */
#include <utl/LambertW.h>
#include <utl/Md5Signature.h>
#include <utl/NormalDistribution.h>
#include <utl/SplineInterpolator.h>
#include <utl/TabulatedFunction.h>
#include <utl/UnitsConfig.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "RoadSteps.h"

using namespace utl;

// The table must be equally spaced in x, as the zenith density of the
// configuration is.
void
ShowSplineThroughTable(const TabulatedFunction& table, const UnitsConfig& units) {
  // The spline receives only the first and last x and the y values, so it places the points evenly
  // between them itself.
  const std::vector<double> values(table.YBegin(), table.YEnd());
  const utl::Spline::Interpolator1D spline(table.XFront(), table.XBack(), values);
  const double a = units.GetAngleUnit();
  std::cout << "== a spline through the zenith density, against the table's linear "
               "interpolation and sin cos ==\n";
  for (const double degrees : {10., 25., 40., 55.}) {
    const double zenith = degrees * a;
    std::cout << "  " << zenith / a << ' ' << units.GetAngleName() << ": spline " << spline(zenith)
              << ", linear " << table.Y(zenith) << ", exact " << std::sin(zenith) * std::cos(zenith)
              << '\n';
  }
}

void
ShowSpecialFunctions() {
  // Known values to compare with: about 0.5671, -3.5772 and 1.9600. The -1 branch is real only
  // from -1/e up to 0, and -0.1 lies in that range.
  std::cout << "== special functions ==\n"
            << "  W0(1) = " << LambertW<0>(1) << " (the omega constant)\n"
            << "  W-1(-0.1) = " << LambertW<-1>(-0.1) << '\n'
            << "  inverse normal CDF of 0.975 = " << InverseNormalCDF(0.975) << '\n';
}

void
ShowTableSignature(const TabulatedFunction& table) {
  std::cout << "== the MD5 signature of the zenith table, 6 digits ==\n"
            << "  " << Md5Signature(table, 6) << '\n';
}
