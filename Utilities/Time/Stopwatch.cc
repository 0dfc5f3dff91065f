/*
 * Adds up the CPU time of the whole process, user and system apart, over start/stop intervals. The
 * sums stay in clock ticks and become nanoseconds only when read.
 */
#include <unistd.h>
#include <utl/Stopwatch.h>

namespace utl {

  const long Stopwatch::fgClockTicks = sysconf(_SC_CLK_TCK);

  Stopwatch::Stopwatch() { times(&fStart); }

  void
  Stopwatch::Reset() {
    fIsStopped = true;
    fUserTimeSum = 0;
    fSystemTimeSum = 0;
  }

  void
  Stopwatch::Start() {
    if (fIsStopped) {
      // Taken only when stopped, since a new mark during a run would lose the time since the old
      // one.
      times(&fStart);
      fIsStopped = false;
    }
  }

  void
  Stopwatch::Stop() {
    if (!fIsStopped) {
      tms now;
      times(&now);
      fUserTimeSum += now.tms_utime - fStart.tms_utime;
      fSystemTimeSum += now.tms_stime - fStart.tms_stime;
      fIsStopped = true;
    }
  }

  double
  Stopwatch::GetCPUTime(const CPUTime kind) {
    tms now;
    // Left unset when stopped; each use below repeats this test.
    if (!fIsStopped) times(&now);

    clock_t ticks = 0;
    switch (kind) {
      case eUser:
        ticks = fUserTimeSum;
        if (!fIsStopped) ticks += now.tms_utime - fStart.tms_utime;
        break;
      case eSystem:
        ticks = fSystemTimeSum;
        if (!fIsStopped) ticks += now.tms_stime - fStart.tms_stime;
        break;
      case eTotal:
        ticks = fUserTimeSum + fSystemTimeSum;
        if (!fIsStopped)
          ticks += now.tms_utime - fStart.tms_utime + now.tms_stime - fStart.tms_stime;
        break;
      default:
        return 0.0;
    }
    // At 100 ticks per second, 250 ticks give 2.5e9 ns.
    return double(ticks) / double(fgClockTicks) * 1e9;
  }

}  // namespace utl
