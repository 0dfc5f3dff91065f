#include <utl/ReaderEntityResolver.h>
#include <utl/StrX.h>
#include <utl/TovraException.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace xercesc;
namespace fs = std::filesystem;

namespace utl {

  namespace {

    // length of a leading "scheme:" of a URL, 0 when there is none; one
    // letter before the colon is not taken for a scheme
    std::string::size_type
    SchemeLength(const std::string& id) {
      if (id.empty() || !std::isalpha(static_cast<unsigned char>(id[0]))) return 0;
      std::string::size_type i = 1;
      while (i < id.size() && (std::isalnum(static_cast<unsigned char>(id[i])) || id[i] == '+' ||
                               id[i] == '-' || id[i] == '.'))
        ++i;
      return (i < id.size() && id[i] == ':' && i > 1) ? i + 1 : 0;
    }

    // the path of a file: URL or plain path; false for any other URL
    bool
    ToPath(const std::string& id, std::string& path) {
      const auto scheme = SchemeLength(id);
      if (!scheme) {
        path = id;
        return true;
      }
      std::string name = id.substr(0, scheme - 1);
      for (auto& c : name) c = std::tolower(static_cast<unsigned char>(c));
      if (name != "file") return false;
      path = id.substr(scheme);
      // file://localhost/p, file:///p and file:/p all name /p
      if (path.compare(0, 11, "//localhost") == 0)
        path.erase(0, 11);
      else if (path.compare(0, 2, "//") == 0)
        path.erase(0, 2);
      return !path.empty() && path[0] == '/';
    }

  }  // namespace

  std::string
  ReaderEntityResolver::GetLocalPath(const std::string& systemId, const std::string& base) {
    std::string path;
    if (!ToPath(systemId, path)) return std::string();
    fs::path p(path);
    if (p.is_relative()) {
      std::string basePath;
      if (!base.empty() && ToPath(base, basePath)) p = fs::path(basePath).parent_path() / p;
    }
    return p.lexically_normal().string();
  }

  InputSource*
  ReaderEntityResolver::resolveEntity(XMLResourceIdentifier* const resource) {
    const StrX id(resource->getSystemId());
    if (!id.localForm() || !*id.localForm()) return nullptr;
    const StrX base(resource->getBaseURI());
    const std::string systemId = id.localForm();
    const std::string path =
        GetLocalPath(systemId, base.localForm() ? base.localForm() : std::string());

    // A missing file is left to xerces, which reports it as it reports any
    // unreadable DTD or schema; anything that exists must be a regular file.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (path.empty() ||
        (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular))
      // Reader::Parse logs this when it ends the parse
      throw XMLParseException("Refusing to load \"" + systemId +
                              "\": only local regular files are read");

    const std::string absolute = fs::absolute(path, error).string();
    XMLCh* const xmlPath =
        XMLString::transcode(absolute.c_str(), XMLPlatformUtils::fgMemoryManager);
    std::unique_ptr<XMLCh, void (*)(XMLCh*)> janitor(
        xmlPath, [](XMLCh* p) { XMLString::release(&p, XMLPlatformUtils::fgMemoryManager); });
    return new LocalFileInputSource(xmlPath, XMLPlatformUtils::fgMemoryManager);
  }

}  // namespace utl
