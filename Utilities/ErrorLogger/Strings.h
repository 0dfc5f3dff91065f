#ifndef _utl_Strings_h_
#define _utl_Strings_h_

// Texts of station-id lists for messages: "stations 1..3 7 removed".

#include <string>
#include <vector>

namespace utl {

  inline
  const char*
  Plural(const int n)
  {
    return n > 1 ? "s" : "";
  }

  // Sorted ids, runs of three or more consecutive ids as "first..last".
  std::string ToStringOfIds(std::vector<int> ids);

  // "" for no ids, else "station[s] <ids> <message>".
  std::string StationIdListWithMessageString(const std::vector<int>& stationIds,
                                             const std::string& message);

  // Logs StationIdListWithMessageString at info severity; nothing for no ids.
  void StationIdListWithMessage(const std::vector<int>& stationIds, const std::string& message);

}

#endif
