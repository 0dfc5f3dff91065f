/*
 * Turns station ids into short text for log messages: the ids are sorted and runs folded, then the
 * noun and the message are put around them.
 */
#include <utl/Strings.h>
#include <utl/ErrorLogger.h>

#include <algorithm>
#include <sstream>

namespace utl {

  std::string
  ToStringOfIds(std::vector<int> ids)
  {
    std::sort(ids.begin(), ids.end());
    std::ostringstream os;
    for (auto it = ids.cbegin(); it != ids.cend(); ) {
      auto last = it;
      // A run grows only while the next id is exactly one higher. A duplicate ends it, so 3 3 4
      // gives "3" and then the pair "3 4".
      while (last + 1 != ids.cend() && *(last + 1) == *last + 1)
        ++last;
      if (it != ids.cbegin())
        os << ' ';
      const auto runLength = last - it + 1;
      if (runLength == 1)
        os << *it;
      else if (runLength == 2)
        os << *it << ' ' << *last;
      else
        os << *it << ".." << *last;
      it = last + 1;
    }
    return os.str();
  }


  std::string
  StationIdListWithMessageString(const std::vector<int>& stationIds, const std::string& message)
  {
    if (stationIds.empty())
      return "";
    return std::string("station") + Plural(stationIds.size()) + ' ' +
           ToStringOfIds(stationIds) + ' ' + message;
  }


  void
  StationIdListWithMessage(const std::vector<int>& stationIds, const std::string& message)
  {
    if (!stationIds.empty())
      INFO(StationIdListWithMessageString(stationIds, message));
  }

}
