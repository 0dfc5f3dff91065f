#ifndef _utl_StrX_h_
#define _utl_StrX_h_

// Holds the local-code-page form of one 16-bit xerces string, for messages and
// for handing parser texts to std::string. The text is transcoded once at
// construction and released with the object; a null input gives a null text.

#include <iosfwd>
#include <xercesc/util/XercesDefs.hpp>

namespace utl {

  class StrX {
  public:
    explicit StrX(const XMLCh* const toTranscode);
    ~StrX();

    const char*
    localForm() const {
      return fLocalForm;
    }

  private:
    StrX(const StrX&) = delete;
    StrX& operator=(const StrX&) = delete;

    char* fLocalForm = nullptr;
  };

  // writes nothing for a null text
  std::ostream& operator<<(std::ostream& os, const StrX& str);

}  // namespace utl

#endif
