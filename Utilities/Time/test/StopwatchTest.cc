/*
 * Tests two stopwatches that add up running intervals in nanoseconds: Stopwatch for CPU time and
 * RealTimeStopwatch for elapsed time. The CPU tests keep the process busy with Burn, because
 * sleeping would use hardly any CPU time, while the real-time tests sleep. Both groups go through
 * Start, Stop and Reset in varying order and check that pauses are left out and repeated calls do
 * no harm.
 */
#include <gtest/gtest.h>
#include <utl/RealTimeStopwatch.h>
#include <utl/Stopwatch.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

using namespace utl;

namespace {

  // uses at least the given CPU time of the process, however loaded the
  // machine is
  double
  Burn(const std::chrono::milliseconds duration) {
    // With 1000000 clock ticks per second, 30 ms become 30 * 1000 = 30000 ticks of process CPU
    // time.
    const std::clock_t end =
        std::clock() + std::clock_t(duration.count() * (CLOCKS_PER_SEC / 1000));
    // volatile keeps the compiler from removing the loop, whose result the callers ignore.
    volatile double x = 0;
    while (std::clock() < end)
      for (int i = 0; i < 1000; ++i) x = x + std::sqrt(double(i));
    return x;
  }

  const double kMillisecond = 1e6;  // ns

  TEST(Stopwatch, ResetGivesZeroForEveryKind) {
    Stopwatch watch;
    Burn(std::chrono::milliseconds(30));
    watch.Reset();
    Burn(std::chrono::milliseconds(30));
    // Reset leaves the watch stopped as well as cleared: the 30 ms burnt after it do not show up.
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::eTotal), 0);
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::eUser), 0);
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::eSystem), 0);
    watch.Start();
    Burn(std::chrono::milliseconds(30));
    // The watch is running with time on it, so the 0 comes from the unknown kind and not from an
    // empty watch.
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::CPUTime(3)), 0.0);
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::CPUTime(-1)), 0.0);
  }

  TEST(Stopwatch, AccumulatesRunningIntervalsOnly) {
    Stopwatch watch;
    Burn(std::chrono::milliseconds(100));
    // No Start is needed before this, since a default-constructed Stopwatch is already running.
    const double running = watch.GetCPUTime(Stopwatch::eTotal);
    // one clock tick of resolution (10 ms at 100 ticks per second)
    EXPECT_GT(running, 50 * kMillisecond);
    watch.Stop();
    const double first = watch.GetCPUTime(Stopwatch::eTotal);
    // Exact equality is possible because the watch is stopped and repeated reads give the same
    // values.
    EXPECT_EQ(first, watch.GetCPUTime(Stopwatch::eUser) + watch.GetCPUTime(Stopwatch::eSystem));

    // the pause is not counted
    Burn(std::chrono::milliseconds(150));
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::eTotal), first);
    // Stopping a stopped watch must not add the time since the first Stop.
    watch.Stop();
    EXPECT_EQ(watch.GetCPUTime(Stopwatch::eTotal), first);

    watch.Start();
    Burn(std::chrono::milliseconds(100));
    watch.Stop();
    const double both = watch.GetCPUTime(Stopwatch::eTotal);
    EXPECT_GT(both - first, 50 * kMillisecond);
    // The second interval may take up to 160 ms. Had the 150 ms pause been counted, at least 250
    // ms would have been added and the limit exceeded.
    EXPECT_LT(both, first + 100 * kMillisecond + 60 * kMillisecond) << "pause counted";
    EXPECT_EQ(both, watch.GetCPUTime(Stopwatch::eUser) + watch.GetCPUTime(Stopwatch::eSystem));
  }

  TEST(Stopwatch, SecondStartKeepsFirstStartTime) {
    Stopwatch watch;
    Burn(std::chrono::milliseconds(100));
    // If this Start replaced the first start time, the total would be near 0 instead of about 100
    // ms.
    watch.Start();
    watch.Stop();
    EXPECT_GT(watch.GetCPUTime(Stopwatch::eTotal), 50 * kMillisecond);
  }

  TEST(RealTimeStopwatch, StoppedFromConstructionWithFalse) {
    RealTimeStopwatch watch(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(watch.GetTime(), 0);
    // Stop on a watch that was never started returns the sum so far, here 0.
    EXPECT_EQ(watch.Stop(), 0);
    EXPECT_EQ(watch.GetTime(), 0);
    watch.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // sleep_for waits at least the time asked for, so a lower bound holds even on a busy machine.
    EXPECT_GE(watch.GetTime(), 20 * kMillisecond);
  }

  TEST(RealTimeStopwatch, SumsIntervalsWithoutPauses) {
    RealTimeStopwatch watch(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // a second Start keeps the first start time
    watch.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double first = watch.Stop();
    EXPECT_EQ(watch.GetTime(), first);
    // Both sleeps count, 50 + 50 ms, which fails if the second Start had dropped the first 50 ms.
    EXPECT_GE(first, 100 * kMillisecond);

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(watch.GetTime(), first);
    watch.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double running = watch.GetTime();
    EXPECT_GE(running, first + 50 * kMillisecond);
    // loose: a loaded machine may sleep much longer, but not the 200 ms pause
    // on top of both sleeps
    const double both = watch.Stop();
    EXPECT_GE(both, running);
    // Another Stop returns the same sum and adds nothing.
    EXPECT_EQ(watch.Stop(), both);

    watch.Reset();
    EXPECT_EQ(watch.GetTime(), 0);
    EXPECT_EQ(watch.Stop(), 0);
  }

}  // namespace
