#include <utl/Deprecator.h>
#include <utl/ErrorLogger.h>
#include <utl/TabularStream.h>

namespace utl {

  void
  Deprecator::Deprecated(const std::string& theInterface, const std::string& theVersion,
                         const std::string& theNewUsageHint) {
    const auto it = fData.find(theInterface);
    if (it != fData.end())
      it->second.IncrementUsage();
    else
      fData.emplace(theInterface, DeprecationInfo(theNewUsageHint, theVersion));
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
    table << delr;
    return table.Str();
  }

}  // namespace utl
