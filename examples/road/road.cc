// The library's typical road: log lines in the logger's layouts, then a
// validated XML configuration with unit-scaled values and random parameters
// drawn with a fixed seed (TypicalRoad.cc).
//
//   tovraRoad [configuration.xml]

#include "TypicalRoad.h"

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>

#include <iostream>

using namespace utl;

namespace {

  void
  ShowLogLines()
  {
    ErrorLogger& log = ErrorLogger::GetInstance();
    std::cout << "== log lines at each severity and verbosity ==" << std::endl;
    log.SetMinSeverity(ErrorLogger::eDebug);
    log.Log(ErrorLogger::eDebug, __func__, __FILE__, __LINE__, "a debug line");
    INFO("an info line");
    WARNING("a warning line");
    for (const auto v : { Verbosity::eTerse, Verbosity::eFunction, Verbosity::eSeverity }) {
      log.SetVerbosity(v);
      ERROR("an error line at verbosity " + std::to_string(int(v)));
    }
    log.SetVerbosity(Verbosity::eFileInfo);
    log.SetMinSeverity(ErrorLogger::eInfo);
    try {
      LogAndThrow<InvalidConfigurationException>("a failure is logged, then thrown");
    } catch (const TovraException& e) {
      std::cout << "caught " << e.GetExceptionName() << ": " << e.what() << "\n" << std::endl;
    }
  }

}


int
main(const int argc, const char* const argv[])
{
  // Log lines and the program's own output share one stream, in order.
  ErrorLogger::GetInstance().SetStream(std::cout);
  ShowLogLines();
  return RunTypicalRoad(argc > 1 ? argv[1] : TOVRA_ROAD_CONFIG);
}
