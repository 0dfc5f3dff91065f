#ifndef _utl_ErrorLogger_h_
#define _utl_ErrorLogger_h_

// The one process-wide logger. A message below the minimum severity is
// dropped; otherwise it is written as one line whose layout follows the
// verbosity (eFileInfo, the default: "[TAG] file:line: function: message").
// A file name under the source root loses its first GetBaseDirLength()
// characters (the root and its slash); any other is shown from its last utl/
// or tst/ directory (an installed header: utl/Name.h), or whole when it has
// none. The tag is coloured only on standard error when that is a terminal.
// The logger is never destroyed, so it works during static teardown. Use the
// macros below rather than Log itself.

#include <utl/Singleton.h>

#include <boost/format.hpp>

#include <iosfwd>
#include <sstream>
#include <string>

namespace utl {

  namespace Verbosity {
    enum EVerbosity {
      eDefault = -1,
      eSilent = 0,
      eTerse = 1,
      eFunction = 2,
      eSeverity = 3,
      eFileInfo = 4,
      eVerbose = eFileInfo,
      eAnnoying = 5
    };
  }


  class ErrorLogger : public LeakingSingleton<ErrorLogger> {
  public:
    enum ESeverityLevel {
      eDebug = -1,
      eMinSeverity = eDebug,
      eInfo = 0,
      eWarning = 1,
      eError = 2,
      eFatal = 3,
      eMaxSeverity = eFatal
    };

    typedef Verbosity::EVerbosity EVerbosity;

    void Log(ESeverityLevel severity,
             const std::string& functionName, const std::string& fileName, int lineNumber,
             const std::string& message,
             EVerbosity verbosity = Verbosity::eDefault, bool stripBaseDir = true) const;

    void Log(ESeverityLevel severity,
             const std::string& functionName, const std::string& fileName, int lineNumber,
             const std::ostringstream& message,
             EVerbosity verbosity = Verbosity::eDefault, bool stripBaseDir = true) const
    { Log(severity, functionName, fileName, lineNumber, message.str(), verbosity, stripBaseDir); }

    void Log(ESeverityLevel severity,
             const std::string& functionName, const std::string& fileName, int lineNumber,
             const boost::format& message,
             EVerbosity verbosity = Verbosity::eDefault, bool stripBaseDir = true) const
    { Log(severity, functionName, fileName, lineNumber, message.str(), verbosity, stripBaseDir); }

    const std::string& GetSeverityName(ESeverityLevel severity, bool color) const;

    // The logger keeps only the address: the stream must outlive every use of
    // the logger that may write to it. There is no way back to standard error.
    void SetStream(std::ostream& os) { fOStream = &os; }
    void SetVerbosity(const EVerbosity verbosity) { fVerbosity = verbosity; }
    EVerbosity GetVerbosity() const { return fVerbosity; }
    void SetMinSeverity(const ESeverityLevel severity) { fMinSeverity = severity; }
    ESeverityLevel GetMinSeverity() const { return fMinSeverity; }
    void SetColorOutput(const bool color) { fColorOutput = color; }
    unsigned int GetBaseDirLength() const { return fBaseDirLength; }

  private:
    ErrorLogger();
    ErrorLogger(const ErrorLogger&) = delete;
    ErrorLogger& operator=(const ErrorLogger&) = delete;

    std::ostream* fOStream = nullptr;
    EVerbosity fVerbosity = Verbosity::eFileInfo;
    unsigned int fBaseDirLength = 0;
    bool fColorOutput = true;
    ESeverityLevel fMinSeverity = eInfo;

    friend class LeakingSingleton<ErrorLogger>;
  };

}


#define LOG_MESSAGE_(severity, message) \
  utl::ErrorLogger::GetInstance().Log(severity, __func__, __FILE__, __LINE__, message)

#define LOG_TERSE_MESSAGE_(severity, message) \
  utl::ErrorLogger::GetInstance().Log(severity, __func__, __FILE__, __LINE__, message, \
                                      utl::Verbosity::eFunction)

#define INFO(message) LOG_MESSAGE_(utl::ErrorLogger::eInfo, message)
#define WARNING(message) LOG_MESSAGE_(utl::ErrorLogger::eWarning, message)
#define ERROR(message) LOG_MESSAGE_(utl::ErrorLogger::eError, message)
#define FATAL(message) LOG_MESSAGE_(utl::ErrorLogger::eFatal, message)

#define INFO_TERSE(message) LOG_TERSE_MESSAGE_(utl::ErrorLogger::eInfo, message)
#define WARNING_TERSE(message) LOG_TERSE_MESSAGE_(utl::ErrorLogger::eWarning, message)
#define ERROR_TERSE(message) LOG_TERSE_MESSAGE_(utl::ErrorLogger::eError, message)
#define FATAL_TERSE(message) LOG_TERSE_MESSAGE_(utl::ErrorLogger::eFatal, message)

#define DEBUGLOG(message)

#define LOGG4COUT(message) \
  utl::ErrorLogger::GetInstance().Log(utl::ErrorLogger::eInfo, "G4COut", "", 0, message, \
                                      utl::Verbosity::eSeverity)
#define LOGG4CERR(message) \
  utl::ErrorLogger::GetInstance().Log(utl::ErrorLogger::eError, "G4CErr", "", 0, message, \
                                      utl::Verbosity::eSeverity)

#endif
