/*
 * Writes a distribution as text, slots ascending because they come from a std::map.
 */
#include <utl/TimeDistribution.h>

#include <ostream>
#include <type_traits>

namespace utl {

  template <TimeDistributionSample T>
  void
  Print(std::ostream& os, const TimeDistribution<T>& td) {
    os << "TD" << (std::is_integral_v<T> ? 'I' : 'D') << '[' << td.GetBinning() << "]{";
    // Empty until one slot is written, so no slots give {} and no comma trails.
    const char* separator = "";
    // A present slot holding 0 is printed too, as 3:0, unless Purge dropped it.
    for (auto it = td.SparseBegin(); it != td.SparseEnd(); ++it) {
      const auto [slot, value] = *it;
      os << separator << slot << ':' << value;
      separator = ",";
    }
    os << '}';
  }

  template void Print(std::ostream&, const TimeDistribution<int>&);
  template void Print(std::ostream&, const TimeDistribution<double>&);

}  // namespace utl
