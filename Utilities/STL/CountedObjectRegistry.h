#ifndef _utl_CountedObjectRegistry_h_
#define _utl_CountedObjectRegistry_h_

// Registry of object counts per type: for each registered type five functions
// that return how many objects were created, destroyed, exist, were copied and
// assigned. The counts are read when printed, never stored. The counting side
// is the user's class template CountedObject<T>, which registers its
// functions once; the first registration of a type wins.

#include <iosfwd>
#include <map>
#include <string>
#include <typeinfo>

namespace utl {

  template <class T>
  class CountedObject;

  class CountedObjectRegistry {
  public:
    typedef long Counter;

    // The table of counts of every type whose readable name begins with
    // filter (all types for an empty filter), without a final newline.
    static void PrintStatistics(std::ostream& os, const std::string& filter);

  private:
    class Counters {
    public:
      typedef Counter (*intFP)();

      Counters(intFP countCreated, intFP countDestroyed, intFP countExisting, intFP countCopied,
               intFP countAssigned)
          : fCountCreated(countCreated),
            fCountDestroyed(countDestroyed),
            fCountExisting(countExisting),
            fCountCopied(countCopied),
            fCountAssigned(countAssigned) {}

      Counter
      GetCreated() const {
        return fCountCreated();
      }
      Counter
      GetDestroyed() const {
        return fCountDestroyed();
      }
      Counter
      GetExisting() const {
        return fCountExisting();
      }
      Counter
      GetCopied() const {
        return fCountCopied();
      }
      Counter
      GetAssigned() const {
        return fCountAssigned();
      }

    private:
      intFP fCountCreated;
      intFP fCountDestroyed;
      intFP fCountExisting;
      intFP fCountCopied;
      intFP fCountAssigned;
    };

    CountedObjectRegistry() = delete;

    static void RegisterObjectCounters(const std::type_info& theType, Counters::intFP countCreated,
                                       Counters::intFP countDestroyed,
                                       Counters::intFP countExisting, Counters::intFP countCopied,
                                       Counters::intFP countAssigned);

    static std::map<std::string, Counters> gfRegistry;

    template <class T>
    friend class CountedObject;
  };

}  // namespace utl

#endif
