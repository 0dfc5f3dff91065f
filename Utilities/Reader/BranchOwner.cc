/*
 * Releases the document, and with it its nodes, when ownership ends.
 */
#include <utl/BranchOwner.h>

#include <xercesc/dom/DOMDocument.hpp>

namespace utl {

  BranchOwner::~BranchOwner() {
    if (fDocument) fDocument->release();
  }

}  // namespace utl
