/*
 * Turns an iterator name into a register entry whose hint spells out the replacement:
 * StationsBegin gives 'StationsBegin(ComponentSelector::eHasData)'.
 */
#include <utl/Deprecator.h>
#include <utl/IteratorDeprecator.h>

namespace utl {

  void
  IteratorDeprecator::Deprecated(const std::string& theIteratorName) {
    Deprecator::GetInstance().Deprecated(
        theIteratorName, "v3r1",
        "The default assumption of iterating over all elements with eHasData is deprecated. "
        "Please explicitly specify what you want to iterate over. The exact replacement for "
        "your code is '" +
            theIteratorName + "(ComponentSelector::eHasData)'.");
  }

}  // namespace utl
