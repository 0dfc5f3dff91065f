/*
 * Turns a file or a string into a DOM tree and returns its document element as a Branch that
 * shares ownership of the tree. Both constructors go through Parse, which sets up xerces on first
 * use, configures a new parser for the call, runs it, and then judges the errors collected during
 * the run. Exceptions of the parser are first reduced to a text and rethrown as one type after the
 * parser is gone. The error reporter is static and shared by successive parses, so its state has
 * to be cleared before each run. The document belongs to the parser until the very end, when a
 * BranchOwner takes it.
 */
#include <utl/BranchOwner.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/Reader.h>
#include <utl/ReaderEntityResolver.h>
#include <utl/ReaderErrorReporter.h>
#include <utl/StrX.h>
#include <utl/TovraException.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace xercesc;
namespace fs = std::filesystem;

namespace utl {

  ReaderErrorReporter* Reader::fgErrReporter = nullptr;
  // Set only after both the platform and the reporter exist, so an attempt that throws is repeated
  // by the next Reader.
  bool Reader::fgInitialized = false;

  namespace {

    // Entity expansions allowed in one document: far more than a stored
    // configuration uses, far fewer than an exponential entity blow-up needs.
    constexpr XMLSize_t kEntityExpansionLimit = 10000;

    // Elements nested deeper than this are refused: far beyond any
    // configuration, and shallow enough for the serializer behind
    // Branch::String and Clone, which descends once per level on the stack
    // (under 160 kB of it at the limit).
    constexpr XMLSize_t kMaxDepth = 1000;

    // A null local form becomes an empty string, because building a std::string from a null
    // pointer is undefined. The result is a copy, so it outlives the temporary StrX.
    std::string
    ToString(const XMLCh* const text) {
      const StrX local(text);
      return local.localForm() ? std::string(local.localForm()) : std::string();
    }

    // Counts the open elements while it parses, and ends the parse at the
    // first element deeper than kMaxDepth, before the document grows further.
    class DepthLimitedParser : public XercesDOMParser {
    public:
      using XercesDOMParser::XercesDOMParser;

      void
      startElement(const XMLElementDecl& declaration, const unsigned int urlId,
                   const XMLCh* const prefix, const RefVectorOf<XMLAttr>& attributes,
                   const XMLSize_t nAttributes, const bool isEmpty, const bool isRoot) override {
        // Tested before the base class builds the node, so a refused element never enters the
        // tree. With 999 elements open, the 1000th level is still accepted; with 1000 open, the
        // next start tag is refused, even that of an empty element.
        if (fOpen >= kMaxDepth) Refuse(declaration);
        XercesDOMParser::startElement(declaration, urlId, prefix, attributes, nAttributes, isEmpty,
                                      isRoot);
        // an empty element gets no endElement
        if (!isEmpty) ++fOpen;
      }

      void
      endElement(const XMLElementDecl& declaration, const unsigned int urlId, const bool isRoot,
                 const XMLCh* const prefix) override {
        XercesDOMParser::endElement(declaration, urlId, isRoot, prefix);
        --fOpen;
      }

    private:
      // Thrown through the scanner, which cleans up on the way, and reported
      // by Parse like the parser's own failures.
      [[noreturn]] void
      Refuse(const XMLElementDecl& declaration) const {
        std::ostringstream msg;
        msg << "element '" << ToString(declaration.getFullName()) << "'";
        if (const Locator* const locator = getScanner()->getLocator()) {
          msg << " at line " << locator->getLineNumber() << ", column "
              << locator->getColumnNumber();
          const std::string file = ToString(locator->getSystemId());
          if (!file.empty()) msg << " of file \"" << file << "\"";
        }
        msg << " is nested deeper than the limit of " << kMaxDepth << " levels";
        throw XMLParseException(msg.str());
      }

      // Elements started but not yet ended. It is not reset anywhere, which works because Parse
      // creates a new parser for each document.
      XMLSize_t fOpen = 0;
    };

    // the value of the first attribute of the element whose name, after any
    // prefix, is noNamespaceSchemaLocation
    bool
    FindSchemaLocation(const DOMElement& element, std::string& location) {
      const DOMNamedNodeMap* const attributes = element.getAttributes();
      if (!attributes) return false;
      for (XMLSize_t i = 0, n = attributes->getLength(); i < n; ++i) {
        const DOMNode* const attribute = attributes->item(i);
        const std::string name = ToString(attribute->getNodeName());
        // The prefix is cut off, not resolved to a namespace: "xsi:noNamespaceSchemaLocation" has
        // its colon at 3, and the text from 4 on is compared. Without a match, location keeps its
        // old value.
        const auto colon = name.find(':');
        const std::string localName = colon == std::string::npos ? name : name.substr(colon + 1);
        if (localName == "noNamespaceSchemaLocation") {
          location = ToString(attribute->getNodeValue());
          return true;
        }
      }
      return false;
    }

    bool
    FileExists(const std::string& name) {
      // The error_code overload reports failures through the status instead of throwing. A
      // directory counts as existing; a path whose status cannot be obtained counts as missing.
      std::error_code error;
      const fs::file_status status = fs::status(name, error);
      return fs::status_known(status) && status.type() != fs::file_type::not_found;
    }

  }  // namespace

  // Parse either returns a branch on a real element or does not return, so a constructed Reader
  // has a non-empty top branch.
  Reader::Reader(const std::string& fileName, const EValidationType validation)
      : fTopBranch(Parse(fileName, validation, eFromFile)) {}

  Reader::Reader(const ReaderStringInput& input, const EValidationType validation)
      : fTopBranch(Parse(input.GetInputString(), validation, eFromMemBuf)) {}

  std::string
  Reader::GetUri() const {
    const DOMNode* const node = fTopBranch.GetDOMNode();
    if (!node) return std::string();
    const DOMDocument* const document = node->getOwnerDocument();
    if (!document || !document->getDocumentURI()) return std::string();
    return ToString(document->getDocumentURI());
  }

  void
  Reader::Initialize() {
    if (fgInitialized) return;
    try {
      XMLPlatformUtils::Initialize();
    } catch (const XMLException& e) {
      LogAndThrow<XMLParseException>("An error occurred during parsing, message: " +
                                     ToString(e.getMessage()));
    }
    fgErrReporter = new ReaderErrorReporter;
    fgInitialized = true;
  }

  Branch
  Reader::Parse(const std::string& source, const EValidationType validation,
                const EInputType input) {
    // Has to come first: the reporter is null before it, and the xerces objects below need the
    // initialized platform and its memory manager.
    Initialize();
    // Errors of an earlier parse, also one that ended in an exception, must
    // not count against this one.
    fgErrReporter->resetErrors();

    // declared before the parser, which refers to both until it is deleted
    SecurityManager securityManager;
    securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
    ReaderEntityResolver entityResolver;

    bool failed = true;
    std::string failure;
    std::unique_ptr<DepthLimitedParser> parser;
    try {
      // No validator and no grammar pool are passed, so grammars loaded for one document are not
      // carried over to the next.
      parser =
          std::make_unique<DepthLimitedParser>(nullptr, XMLPlatformUtils::fgMemoryManager, nullptr);
      parser->setDoSchema(false);
      parser->setValidationScheme(XercesDOMParser::Val_Never);
      // Expanded entity content is put directly into the tree, so navigation meets no entity
      // reference nodes in between.
      parser->setCreateEntityReferenceNodes(false);
      parser->setSecurityManager(&securityManager);
      parser->setXMLEntityResolver(&entityResolver);
      // When the resolver returns null, xerces must not fall back on opening the entity by itself.
      parser->setDisableDefaultEntityResolution(true);

      switch (validation) {
        case eDTD:
          // Val_Auto validates only a document that brings a grammar; the schema mode below uses
          // Val_Always, which reports a document without one as an error.
          parser->setValidationScheme(XercesDOMParser::Val_Auto);
          break;
        case eSCHEMA:
          parser->setDoSchema(true);
          parser->setValidationScheme(XercesDOMParser::Val_Always);
          parser->setValidationSchemaFullChecking(true);
          // Schema processing depends on namespaces being enabled.
          parser->setDoNamespaces(true);
          break;
        case eNONE:
          parser->setValidationScheme(XercesDOMParser::Val_Never);
          break;
        default:
          ERROR("You have selected an invalid validation mode");
          std::exit(1);
      }

      parser->setErrorHandler(fgErrReporter);

      if (input == eFromFile)
        parser->parse(source.c_str());
      else {
        // The final false leaves the buffer with source, which the parser reads in place; source
        // therefore has to stay unchanged until parse returns.
        const MemBufInputSource memBuf(reinterpret_cast<const XMLByte*>(source.data()),
                                       source.size(), "", false);
        parser->parse(memBuf);
      }
      failed = false;
    } catch (const XMLException& e) {
      failure = ToString(e.getMessage());
    } catch (const SAXException& e) {
      failure = ToString(e.getMessage());
    } catch (const DOMException& e) {
      failure = ToString(e.getMessage());
    } catch (const OutOfMemoryException& e) {
      // This type does not derive from XMLException, so it needs a handler of its own.
      failure = ToString(e.getMessage());
    } catch (const TovraException& e) {
      failure = e.GetMessage();
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown exception";
    }
    // The flag decides, not the text, since a failure may come with an empty message.
    if (failed) {
      parser.reset();
      LogAndThrow<XMLParseException>("An error occurred during parsing, message: " + failure);
    }

    // getDocument leaves ownership with the parser, so on the throwing paths below parser.reset()
    // also frees the document.
    DOMDocument* const document = parser->getDocument();
    DOMElement* const top = document ? document->getDocumentElement() : nullptr;
    if (!top) {
      parser.reset();
      LogAndThrow<XMLParseException>(
          "An error occurred during parsing, message: "
          "the document has no document element");
    }

    // Reached when the parse ran to its end but errors were reported on the way. Whether they are
    // fatal depends on the document element naming a schema.
    if (fgErrReporter->getSawErrors()) {
      std::string schema;
      if (FindSchemaLocation(*top, schema)) {
        // xerces loads a relative schema of a file relative to the file
        const std::string schemaPath =
            input == eFromFile ? ReaderEntityResolver::GetLocalPath(schema, source) : schema;
        std::ostringstream msg;
        // A missing schema gets its own message in place of the collected ones. For example,
        // "tank.xsd" named in "conf/a.xml" is looked up as "conf/tank.xsd". A URL that is not a
        // file URL gives an empty path and so ends here too.
        if (!FileExists(schemaPath)) {
          msg << "Could not find the schema validation file \"" << schema << "\" ";
          if (input == eFromFile)
            msg << "which was requested the by configuration file \"" << source << "\".";
        } else {
          if (input == eFromFile)
            msg << "Schema validation failed for file \"" << source << "\". ";
          else
            msg << "Schema validation failed after parameter replacement";
          msg << "The following errors were reported while parsing: "
              << fgErrReporter->getMessages().str() << '\n';
          // The text is included because the reported line numbers refer to the string in memory,
          // which the user has no file to compare with.
          if (input == eFromMemBuf)
            msg << "Here is the XML as it reads after parameter replacement:\n" << source;
        }
        parser.reset();
        LogAndThrow<XMLValidationException>(msg.str());
      }
      // Without a named schema the errors lead to a warning only, and the caller still gets the
      // branch.
      std::ostringstream msg;
      msg << "No schema (.xsd) document is available for "
          << (input == eFromMemBuf ? "in-memory string" : "file") << " \"" << source << "\". "
          << "It will not be validated!";
      WARNING(msg);
      fgErrReporter->resetErrors();
    }

    // the parser gives the document up to its one owner
    const boost::shared_ptr<BranchOwner> owner(
        new BranchOwner(parser->adoptDocument(), input == eFromFile ? source : std::string()));
    // Only after adoptDocument may the parser go; before that, deleting it would destroy the
    // document and leave top dangling. The node itself does not move, so top stays valid under the
    // new owner.
    parser.reset();
    return Branch(top, owner);
  }

  std::ostream&
  operator<<(std::ostream& os, const Branch& branch) {
    return os << branch.String() << std::endl;
  }

}  // namespace utl
