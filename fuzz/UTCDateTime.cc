// Any date text gives a date-time or one of the library's exceptions; what
// parses also converts to a time stamp and prints in every text form.
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/UTCDateTime.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "QuietOutput.h"

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size)
{
  QuietOutput();
  std::istringstream is(std::string(reinterpret_cast<const char*>(data), size));
  try {
    utl::UTCDateTime dt;
    while (is >> dt) {
      const utl::TimeStamp ts = dt.GetTimeStamp();
      const utl::UTCDateTime back(ts);
      std::ostringstream os;
      os << back << ' ' << dt.GetInTovraFormat() << ' ' << dt.GetInMySQLFormat();
      std::istringstream again(back.GetInXMLFormat());
      utl::UTCDateTime reread;
      again >> reread;
    }
  } catch (const utl::TovraException&) {
  }
  return 0;
}
