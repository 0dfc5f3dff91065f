/*
 * Each use goes through one map keyed by interface name, which holds the counts and also fixes the
 * row order of the report.
 */
#include <utl/Deprecator.h>
#include <utl/ErrorLogger.h>
#include <utl/TabularStream.h>

namespace utl {

  void
  Deprecator::Deprecated(const std::string& theInterface, const std::string& theVersion,
                         const std::string& theNewUsageHint) {
    // the first use's hint and version stay
    const auto [it, added] = fData.try_emplace(theInterface, theNewUsageHint, theVersion);
    // A new entry already starts at a count of 1, so only a repeat adds to it.
    if (!added) it->second.IncrementUsage();
    WARNING_TERSE("Outdated interface used: " + theInterface);
  }

  std::string
  Deprecator::GetReport() const {
    TabularStream table("l|r|l|l");
    table << "Interface" << endc << "Count" << endc << "Since" << endc << "Hint" << endr << hline;
    for (const auto& entry : fData) {
      const auto& info = entry.second;
      table << entry.first << endc << info.GetCount() << endc << info.GetVersion() << endc
            << info.GetHint() << endr;
    }
    // With no entries the result is the header line alone, without the rule below it.
    table << delr;
    return table.Str();
  }

}  // namespace utl
