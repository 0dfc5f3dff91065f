#ifndef _utl_BranchOwner_h_
#define _utl_BranchOwner_h_

// Sole owner of one parsed DOM document. It is only ever held through a
// boost::shared_ptr whose copies sit in every Branch of that document, so the
// document is released with the last Branch (or Reader) that refers to it.
// It also keeps the name of the file the document was read from, empty for a
// document read from memory, for the branches' messages.

#include <string>
#include <utility>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
XERCES_CPP_NAMESPACE_END

namespace utl {

  class BranchOwner {
  public:
    explicit BranchOwner(xercesc::DOMDocument* const document, std::string fileName = std::string())
        : fDocument(document), fFileName(std::move(fileName)) {}
    ~BranchOwner();

    const std::string&
    GetFileName() const {
      return fFileName;
    }

    BranchOwner(const BranchOwner&) = delete;
    BranchOwner& operator=(const BranchOwner&) = delete;

  private:
    xercesc::DOMDocument* fDocument;
    std::string fFileName;
  };

}  // namespace utl

#endif
