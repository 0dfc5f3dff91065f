// The library's typical road, step by step: log lines at each severity and
// verbosity, and a library exception caught by its base class.

#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <iostream>

using namespace utl;

namespace {

  void
  ReadDetectorSpacing()
  {
    LogAndThrow<InvalidConfigurationException>("detector spacing must be positive");
  }

}


int
main()
{
  ErrorLogger& log = ErrorLogger::GetInstance();
  // Log lines and the program's own output share one stream, in order.
  log.SetStream(std::cout);
  log.SetMinSeverity(ErrorLogger::eDebug);

  std::cout << "== one line per severity, default verbosity ==" << std::endl;
  log.Log(ErrorLogger::eDebug, __func__, __FILE__, __LINE__, "a debug line");
  INFO("an info line");
  WARNING("a warning line");
  ERROR("an error line");
  FATAL("a fatal line");

  std::cout << "== one line per verbosity ==" << std::endl;
  for (const auto v : { Verbosity::eTerse, Verbosity::eFunction, Verbosity::eSeverity,
                        Verbosity::eFileInfo }) {
    log.SetVerbosity(v);
    INFO("verbosity " + std::to_string(int(v)));
  }
  log.SetVerbosity(Verbosity::eFileInfo);
  INFO_TERSE("a terse line");

  std::cout << "== a library exception ==" << std::endl;
  try {
    ReadDetectorSpacing();
  } catch (const TovraException& e) {
    std::cout << "caught " << e.GetExceptionName() << ": " << e.what() << std::endl;
  }

  std::cout << "1.5 km is " << 1.5 * kilometer / meter << " m, 1 s is "
            << second / nanosecond << " ns" << std::endl;
  return 0;
}
