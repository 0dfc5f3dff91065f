#ifndef _utl_RealTimeStopwatch_h_
#define _utl_RealTimeStopwatch_h_

// Accumulates elapsed wall-clock time (gettimeofday, microsecond resolution,
// so it follows changes of the system clock) over repeated start/stop
// intervals. Results in ns.

#include <sys/time.h>

namespace utl {

  class RealTimeStopwatch {
  public:
    // running from construction when start is true
    explicit RealTimeStopwatch(bool start = true);

    // stopped, sum cleared
    void Reset();
    // no effect while running: the start of the running interval is kept
    void Start();
    // stops if running; returns the accumulated time in ns
    double Stop();
    // the accumulated time in ns, the running interval included
    double GetTime();

  private:
    double GetRunningTime() const;

    bool fIsStopped = true;
    timeval fStart;
    double fTimeSum = 0;
  };

}  // namespace utl

#endif
