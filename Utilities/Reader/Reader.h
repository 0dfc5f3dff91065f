#ifndef _utl_Reader_h_
#define _utl_Reader_h_

// Parses one XML document, from a file or from text in memory, with xerces-c,
// validating it against its DTD or XML schema when asked, and hands out its
// document element as the top Branch. Any parse failure (unreadable file, not
// well formed, refused entity, elements nested deeper than 1000 levels) is
// logged and thrown as XMLParseException; validation errors of a document that
// names its schema are collected into one message and thrown as
// XMLValidationException. Entities are expanded, up to a limit, and only local
// regular files are loaded besides the document itself.

#include <utl/Branch.h>
#include <utl/ReaderStringInput.h>

#include <iosfwd>
#include <string>

namespace utl {

  class ReaderErrorReporter;

  class Reader {
  public:
    enum EValidationType { eDTD = 0, eSCHEMA = 1, eNONE = 2 };

    enum EInputType { eFromFile = 0, eFromMemBuf = 1 };

    Reader(const std::string& fileName, EValidationType validation);
    Reader(const ReaderStringInput& input, EValidationType validation);

    Branch
    GetTopBranch() const {
      return fTopBranch;
    }

    // the document's URI as the parser recorded it; empty when there is none
    std::string GetUri() const;

  private:
    static void Initialize();
    static Branch Parse(const std::string& source, EValidationType validation, EInputType input);

    Branch fTopBranch;

    static ReaderErrorReporter* fgErrReporter;
    static bool fgInitialized;
  };

  // the XML text of the branch's subtree and a newline
  std::ostream& operator<<(std::ostream& os, const Branch& branch);

}  // namespace utl

#endif
