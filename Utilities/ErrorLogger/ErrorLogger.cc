#include <utl/ErrorLogger.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace utl {

  namespace {

    typedef std::array<std::string, 5> TagTable;

    const TagTable&
    PlainTags()
    {
      static const TagTable tags = { "[DEBUG]", "[INFO]", "[WARN]", "[ERROR]", "[FATAL]" };
      return tags;
    }

    const TagTable&
    ColoredTags()
    {
      static const TagTable tags = {
        "\033[1;35m[DEBUG]\033[0m",
        "\033[1;34m[INFO]\033[0m",
        "\033[1;36m[WARN]\033[0m",
        "\033[1;31m[ERROR]\033[0m",
        "\033[1;31m[FATAL]\033[0m"
      };
      return tags;
    }

    constexpr std::string_view kSourceRoot = TOVRA_SOURCE_DIR "/";

    // A name under the source root loses the root. Any other name is a header
    // installed with the library and included elsewhere (or not ours): it is
    // shown from its include directory, the last utl/ or tst/ before the file,
    // so that the install prefix never shows, or whole when it has none.
    std::string_view
    ShownFileName(const std::string_view fileName)
    {
      if (fileName.size() > kSourceRoot.size() && fileName.starts_with(kSourceRoot))
        return fileName.substr(kSourceRoot.size());
      const auto utl = fileName.rfind("/utl/");
      const auto tst = fileName.rfind("/tst/");
      const auto npos = std::string_view::npos;
      const auto slash = utl == npos ? tst : (tst == npos ? utl : std::max(utl, tst));
      return slash == npos ? fileName : fileName.substr(slash + 1);
    }

    // Severities outside the table are shown with the nearest tag.
    unsigned int
    TagIndex(const ErrorLogger::ESeverityLevel severity)
    {
      const int index = int(severity) - int(ErrorLogger::eMinSeverity);
      return index < 0 ? 0 : (index > 4 ? 4 : index);
    }

  }


  ErrorLogger::ErrorLogger() :
    fBaseDirLength(kSourceRoot.size())
  { }


  const std::string&
  ErrorLogger::GetSeverityName(const ESeverityLevel severity, const bool color)
    const
  {
    return (color ? ColoredTags() : PlainTags())[TagIndex(severity)];
  }


  void
  ErrorLogger::Log(const ESeverityLevel severity,
                   const std::string& functionName, const std::string& fileName,
                   const int lineNumber,
                   const std::string& message,
                   const EVerbosity verbosity, const bool stripBaseDir)
    const
  {
    if (severity < fMinSeverity)
      return;

    // A silenced logger stays silent, also for calls that name a verbosity;
    // a logger left at eDefault silences only the calls that defer to it.
    if (fVerbosity == Verbosity::eSilent)
      return;
    const int v = (verbosity == Verbosity::eDefault) ? fVerbosity : verbosity;
    if (v <= Verbosity::eSilent)
      return;

    std::ostream& os = fOStream ? *fOStream : std::cerr;

    if (v >= Verbosity::eSeverity) {
      const bool color = !fOStream && fColorOutput && isatty(STDERR_FILENO);
      os << GetSeverityName(severity, color) << ' ';
    }
    if (v >= Verbosity::eFileInfo) {
      if (stripBaseDir)
        os << ShownFileName(fileName);
      else
        os << fileName;
      os << ':' << lineNumber << ": ";
    }
    if (v >= Verbosity::eFunction)
      os << functionName << ": ";
    os << message << std::endl;
  }

}
