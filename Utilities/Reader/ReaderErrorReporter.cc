#include <utl/ErrorLogger.h>
#include <utl/ReaderErrorReporter.h>
#include <utl/StrX.h>

#include <xercesc/sax/SAXParseException.hpp>

using namespace xercesc;

namespace utl {

  namespace {

    void
    WriteLocation(std::ostream& os, const SAXParseException& e) {
      os << StrX(e.getSystemId()) << "\", line " << e.getLineNumber() << ", column "
         << e.getColumnNumber() << ": " << StrX(e.getMessage()) << '\n';
    }

  }  // namespace

  void
  ReaderErrorReporter::warning(const SAXParseException&) {}

  void
  ReaderErrorReporter::error(const SAXParseException& e) {
    fSawErrors = true;
    fMessages << "Error at file \"";
    WriteLocation(fMessages, e);
  }

  void
  ReaderErrorReporter::fatalError(const SAXParseException& e) {
    fSawErrors = true;
    std::ostringstream msg;
    msg << "Fatal Error at file \"";
    WriteLocation(msg, e);
    ERROR(msg);
    // Returning would let xerces stop the scan silently and hand out a
    // half-built document; throwing ends the parse, and Reader reports it.
    throw SAXParseException(e);
  }

  void
  ReaderErrorReporter::resetErrors() {
    fSawErrors = false;
    fMessages.str(std::string());
    fMessages.clear();
  }

}  // namespace utl
