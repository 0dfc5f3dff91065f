/*
 * Transcoded text is allocated by the xerces memory manager and returned to the same one, so a
 * StrX must live wholly between XMLPlatformUtils::Initialize and Terminate.
 */
#include <utl/StrX.h>

#include <ostream>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace xercesc;

namespace utl {

  StrX::StrX(const XMLCh* const toTranscode) {
    if (toTranscode)
      fLocalForm = XMLString::transcode(toTranscode, XMLPlatformUtils::fgMemoryManager);
  }

  StrX::~StrX() {
    if (fLocalForm) XMLString::release(&fLocalForm, XMLPlatformUtils::fgMemoryManager);
  }

  std::ostream&
  operator<<(std::ostream& os, const StrX& str) {
    if (str.localForm()) os << str.localForm();
    return os;
  }

}  // namespace utl
