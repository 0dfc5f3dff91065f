#ifndef _utl_Stopwatch_h_
#define _utl_Stopwatch_h_

// Accumulates the CPU time (user and system, of the whole process, not of the
// calling thread) over repeated start/stop intervals. Runs from construction.
// Resolution is one clock tick of times(2), typically 10 ms; results in ns.

#include <sys/times.h>

#include <ctime>

namespace utl {

  class Stopwatch {
  public:
    enum CPUTime { eTotal = 0, eUser = 1, eSystem = 2 };

    Stopwatch();

    // stopped, sums cleared
    void Reset();
    // no effect while running: the start of the running interval is kept
    void Start();
    // no effect while stopped
    void Stop();

    // accumulated CPU time in ns, the running interval included; 0 for a kind
    // outside the enumeration
    double GetCPUTime(CPUTime kind);

  private:
    static const long fgClockTicks;

    bool fIsStopped = false;
    tms fStart;
    clock_t fUserTimeSum = 0;
    clock_t fSystemTimeSum = 0;
  };

}  // namespace utl

#endif
