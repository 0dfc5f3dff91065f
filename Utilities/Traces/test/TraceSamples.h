#ifndef _TraceSamples_h_
#define _TraceSamples_h_

// Traces from sample lists and back, for the tests of this area.

#include <utl/Trace.h>

#include <vector>

namespace tracetest {

  // A trace of these samples, start 0 and stop one past the last.
  template <typename T>
  utl::Trace<T>
  Make(const std::vector<T>& samples, const double binning = 25) {
    return utl::Trace<T>(samples.size(), samples.data(), binning);
  }

  template <typename T>
  std::vector<T>
  Samples(const utl::Trace<T>& trace) {
    return std::vector<T>(trace.Begin(), trace.End());
  }

}  // namespace tracetest

#endif
