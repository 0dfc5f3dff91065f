#ifndef _utl_ReaderErrorReporter_h_
#define _utl_ReaderErrorReporter_h_

// The error handler xerces calls during every parse of a Reader; one instance
// serves the process. Warnings are ignored; errors are collected as one line
// each ("Error at file ...") for the reader's validation message; a fatal error
// is logged and then thrown on as xercesc::SAXParseException, so that no parse
// ever goes on, or ends as if clean, after it.

#include <sstream>
#include <xercesc/sax/ErrorHandler.hpp>

namespace utl {

  class ReaderErrorReporter : public xercesc::ErrorHandler {
  public:
    ReaderErrorReporter() = default;
    ~ReaderErrorReporter() override = default;

    void warning(const xercesc::SAXParseException& e) override;
    void error(const xercesc::SAXParseException& e) override;
    [[noreturn]] void fatalError(const xercesc::SAXParseException& e) override;
    void resetErrors() override;

    bool
    getSawErrors() const {
      return fSawErrors;
    }
    const std::ostringstream&
    getMessages() const {
      return fMessages;
    }

  private:
    bool fSawErrors = false;
    std::ostringstream fMessages;
  };

}  // namespace utl

#endif
