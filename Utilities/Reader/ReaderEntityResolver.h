#ifndef _utl_ReaderEntityResolver_h_
#define _utl_ReaderEntityResolver_h_

// Decides which external entities, DTDs and schemas a Reader's parser may
// load: only local regular files (no network, no devices, no pipes). A
// relative name is taken relative to the directory of the entity that names
// it, or to the working directory when that has no location (memory input).
// Anything else is refused with XMLParseException, which ends the parse; a
// file that does not exist is left to xerces to report.

#include <string>
#include <xercesc/util/XMLEntityResolver.hpp>

namespace utl {

  class ReaderEntityResolver : public xercesc::XMLEntityResolver {
  public:
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

    // The local file that a system id names, seen from the entity at base (a
    // path or a file: URL, empty for none); the empty text when the id is a
    // URL of another kind.
    static std::string GetLocalPath(const std::string& systemId, const std::string& base);
  };

}  // namespace utl

#endif
