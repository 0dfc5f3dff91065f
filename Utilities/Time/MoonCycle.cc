/*
 * Counts mean lunar months from a time's modified Julian date and shifts the count to the asked
 * phase.
 */
#include <utl/ModifiedJulianDate.h>
#include <utl/MoonCycle.h>

#include <cmath>

namespace utl {

  double
  MoonCycle::GetLunation(const LunationType type, const LunationEpoch epoch) const {
    // mean synodic months since the new moon of 2000-01-06
    double lunation = (ModifiedJulianDate(fTime) - 51549.59757) / 29.530589;
    if (epoch == eJan2004) lunation -= 49.0;

    switch (type) {
      case eFirstQuarter:
        return lunation - 0.25;
      case eFullMoon:
        return lunation - 0.5;
      case eLastQuarter:
        return lunation - 0.75;
      default:
        return lunation;
    }
  }

  long
  MoonCycle::GetFullMoonCycle(const LunationEpoch epoch) const {
    // Floor, not a bare cast: a lunation of 0.3 is -0.2 from the full moon and must give -1, not
    // 0.
    return long(std::floor(GetLunation(eFullMoon, epoch)));
  }

}  // namespace utl
