/*
 * Stores five function pointers per type under its type_info name and calls them while printing
 * one table row per matching type. Registration keeps the names as the compiler gives them;
 * PrintStatistics demangles each key before filtering, so a filter is matched against readable
 * names. Rows follow the order of the stored keys, not of the readable names.
 */
#include <utl/CountedObjectRegistry.h>
#include <utl/TabularStream.h>
#include <utl/TypeId.h>

#include <ostream>

namespace utl {

  std::map<std::string, CountedObjectRegistry::Counters> CountedObjectRegistry::gfRegistry;

  void
  CountedObjectRegistry::RegisterObjectCounters(const std::type_info& theType,
                                                const Counters::intFP countCreated,
                                                const Counters::intFP countDestroyed,
                                                const Counters::intFP countExisting,
                                                const Counters::intFP countCopied,
                                                const Counters::intFP countAssigned) {
    const char* key = theType.name();
    if (*key == '*') ++key;
    // emplace leaves an existing entry alone, so a second registration changes nothing.
    gfRegistry.emplace(
        key, Counters(countCreated, countDestroyed, countExisting, countCopied, countAssigned));
  }

  void
  CountedObjectRegistry::PrintStatistics(std::ostream& os, const std::string& filter) {
    TabularStream table("| l |r|r|r|r|r|");
    table << hline << "name" << endc << "ctor" << endc << "dtor" << endc << " E " << endc << "cctor"
          << endc << " = " << endr << hline;
    for (const auto& entry : gfRegistry) {
      const std::string name = TypeId::Demangle(entry.first);
      // compare gives 0 only when the name starts with the filter; a name shorter than the filter
      // is skipped.
      if (name.compare(0, filter.size(), filter)) continue;
      const Counters& c = entry.second;
      table << name << endc << c.GetCreated() << ' ' << endc << c.GetDestroyed() << ' ' << endc
            << c.GetExisting() << ' ' << endc << c.GetCopied() << ' ' << endc << c.GetAssigned()
            << ' ' << endr;
    }
    table << hline;
    os << table;
  }

}  // namespace utl
