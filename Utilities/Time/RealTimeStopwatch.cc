/*
 * Adds up wall-clock intervals, with a flag deciding whether fStart marks an open one.
 */
#include <utl/RealTimeStopwatch.h>

namespace utl {

  RealTimeStopwatch::RealTimeStopwatch(const bool start) {
    if (start) Start();
  }

  void
  RealTimeStopwatch::Reset() {
    fIsStopped = true;
    fTimeSum = 0;
  }

  void
  RealTimeStopwatch::Start() {
    if (fIsStopped) {
      gettimeofday(&fStart, nullptr);
      fIsStopped = false;
    }
  }

  double
  RealTimeStopwatch::Stop() {
    if (!fIsStopped) {
      fTimeSum += GetRunningTime();
      fIsStopped = true;
    }
    return fTimeSum;
  }

  double
  RealTimeStopwatch::GetTime() {
    // The open interval is added to the result but not stored, so repeated calls do not count it
    // twice.
    return fIsStopped ? fTimeSum : fTimeSum + GetRunningTime();
  }

  // From 1 s 900000 us to 2 s 100000 us this gives 1e9 - 8e8 = 2e8 ns; the negative microsecond
  // part needs no carry.
  double
  RealTimeStopwatch::GetRunningTime() const {
    timeval now;
    gettimeofday(&now, nullptr);
    // each difference as an integer first, so no precision is lost
    return double(now.tv_sec - fStart.tv_sec) * 1e9 + double(now.tv_usec - fStart.tv_usec) * 1000.0;
  }

}  // namespace utl
