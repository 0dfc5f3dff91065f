#ifndef _utl_BranchOwner_h_
#define _utl_BranchOwner_h_

// Sole owner of one parsed DOM document. It is only ever held through a
// boost::shared_ptr whose copies sit in every Branch of that document, so the
// document is released with the last Branch (or Reader) that refers to it.

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
XERCES_CPP_NAMESPACE_END

namespace utl {

  class BranchOwner {
  public:
    explicit BranchOwner(xercesc::DOMDocument* const document) : fDocument(document) {}
    ~BranchOwner();

    BranchOwner(const BranchOwner&) = delete;
    BranchOwner& operator=(const BranchOwner&) = delete;

  private:
    xercesc::DOMDocument* fDocument;
  };

}  // namespace utl

#endif
