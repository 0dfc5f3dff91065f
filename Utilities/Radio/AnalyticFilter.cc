/*
 * Keeps the cut-offs and the delay as given, for derived filters to use.
 */
#include <utl/AnalyticFilter.h>

namespace utl {

  AnalyticFilter::AnalyticFilter(const double lowerCutoff, const double upperCutoff,
                                 const double delay)
      : fLowerCutoff(lowerCutoff), fUpperCutoff(upperCutoff), fDelay(delay) {}

}  // namespace utl
