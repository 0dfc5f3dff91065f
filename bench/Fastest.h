#ifndef _Fastest_h_
#define _Fastest_h_

// The machine is shared, so runs are repeated and the fastest one of each is
// the figure to compare: ComputeStatistics("min", Fastest).

#include <algorithm>
#include <vector>

inline double
Fastest(const std::vector<double>& times)
{
  return *std::min_element(times.begin(), times.end());
}

#endif
