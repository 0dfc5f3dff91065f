#ifndef _utl_MoonCycle_h_
#define _utl_MoonCycle_h_

// Lunation number of a time stamp: mean synodic months (29.530589 days) since
// the new moon at MJD 51549.59757 (2000-01-06), or 49 fewer from the 2004
// epoch, counted to the asked phase. The integer part counts completed cycles,
// the fraction the progress since the phase. Mean motion only: the true phases
// differ by up to about half a day.

#include <utl/TimeStamp.h>

namespace utl {

  class MoonCycle {
  public:
    enum LunationType { eNewMoon = 0, eFirstQuarter = 1, eFullMoon = 2, eLastQuarter = 3 };

    enum LunationEpoch { eJan2000 = 0, eJan2004 = 1 };

    MoonCycle(const TimeStamp& time) : fTime(time) {}

    double GetLunation(LunationType type, LunationEpoch epoch) const;
    // the index of the last full moon at or before the time, counted from 0
    // for the first full moon after the epoch's new moon (negative before it)
    long GetFullMoonCycle(LunationEpoch epoch) const;

  private:
    const TimeStamp fTime;
  };

}  // namespace utl

#endif
