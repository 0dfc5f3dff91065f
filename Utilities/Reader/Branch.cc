#include <utl/Branch.h>
#include <utl/BranchOwner.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/Reader.h>
#include <utl/Singleton.h>
#include <utl/StrX.h>
#include <utl/TabulatedFunction.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/TovraUnitParser.h>
#include <utl/UTCDateTime.h>

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <type_traits>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace xercesc;

namespace utl {

  namespace {

    // Appends the local-code-page form of a parser text. ASCII reads the
    // same in every local code page, so it is copied straight; only other
    // texts go through the xerces transcoder.
    void
    AppendText(std::string& out, const XMLCh* const text) {
      if (!text) return;
      const XMLCh* p = text;
      while (*p && *p < 0x80) ++p;
      if (!*p) {
        out.append(text, p);
        return;
      }
      const StrX local(text);
      if (local.localForm()) out += local.localForm();
    }

    std::string
    ToString(const XMLCh* const text) {
      std::string out;
      AppendText(out, text);
      return out;
    }

    // letter case ignored, as CharEqualNoCase does on the transcoded name
    bool
    IsUnitName(const XMLCh* const name) {
      constexpr char kUnit[] = "unit";
      for (int i = 0; i < 4; ++i) {
        const XMLCh c = name[i];
        if (c >= 0x80 || std::tolower(static_cast<unsigned char>(c)) != kUnit[i]) return false;
      }
      return !name[4];
    }

    bool
    IsElement(const DOMNode* const node) {
      return node && node->getNodeType() == DOMNode::ELEMENT_NODE;
    }

    AttributeMap
    MakeAttributeMap(const DOMNode& node) {
      AttributeMap map;
      const DOMNamedNodeMap* const attributes = node.getAttributes();
      if (attributes)
        for (XMLSize_t i = 0, n = attributes->getLength(); i < n; ++i) {
          const DOMNode* const attribute = attributes->item(i);
          map[ToString(attribute->getNodeName())] = ToString(attribute->getNodeValue());
        }
      return map;
    }

    // blank-separated non-empty parts
    std::vector<std::string>
    Split(const std::string& text, const char separator) {
      std::vector<std::string> parts;
      std::string::size_type begin = 0;
      while (begin < text.size()) {
        const auto end = std::min(text.find(separator, begin), text.size());
        if (end > begin) parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
      }
      return parts;
    }

    template <typename T>
    const char* TypeName();
    template <>
    const char*
    TypeName<double>() {
      return "double";
    }
    template <>
    const char*
    TypeName<int>() {
      return "int";
    }
    template <>
    const char*
    TypeName<unsigned int>() {
      return "unsigned int";
    }
    template <>
    const char*
    TypeName<bool>() {
      return "bool";
    }
    template <>
    const char*
    TypeName<std::string>() {
      return "string";
    }

    // one value; the stream's default flags, so a number must start the
    // text and a bool is 1 or 0, to which the words true and false are added
    template <typename T>
    bool
    Extract(std::istream& is, T& t) {
      return bool(is >> t);
    }

    bool
    Extract(std::istream& is, bool& b) {
      if (is >> b) return true;
      is.clear();
      std::string word;
      if (!(is >> word)) return false;
      if (word == "true" || word == "false") {
        b = word == "true";
        return true;
      }
      is.setstate(std::ios::failbit);
      return false;
    }

    bool
    Extract(std::istream& is, std::string& word) {
      return bool(is >> word);
    }

    // Reads one double as stream extraction with the default flags does:
    // blanks skipped, then the longest text of the form [+-]digits[.digits]
    // [(e|E)[+-]digits], which must hold a digit before any exponent and one
    // after the "e". This spares the stream's locale look-ups on every number,
    // which cost more than the conversion. Returns false, p unchanged, when
    // no number starts at p.
    bool
    ReadDouble(const char*& p, const char* const end, double& value) {
      const auto isDigit = [](const char c) { return c >= '0' && c <= '9'; };
      const char* q = p;
      while (q != end && std::isspace(static_cast<unsigned char>(*q))) ++q;
      const char* const begin = q;
      if (q != end && (*q == '+' || *q == '-')) ++q;
      bool mantissa = false;
      for (; q != end && isDigit(*q); ++q) mantissa = true;
      if (q != end && *q == '.')
        for (++q; q != end && isDigit(*q); ++q) mantissa = true;
      if (!mantissa) return false;
      if (q != end && (*q == 'e' || *q == 'E')) {
        ++q;
        if (q != end && (*q == '+' || *q == '-')) ++q;
        if (q == end || !isDigit(*q)) return false;
        while (q != end && isDigit(*q)) ++q;
      }
      // from_chars takes no "+"; what it reads is strtod's form otherwise
      const char* const first = *begin == '+' ? begin + 1 : begin;
      const auto result = std::from_chars(first, q, value);
      if (result.ec != std::errc() || result.ptr != q) {
        // Out of range: the stream gives 0 or a denormal for an underflow
        // and fails on an overflow; ask it.
        std::istringstream is(std::string(begin, q));
        if (!(is >> value)) return false;
      }
      p = q;
      return true;
    }

    // One stream for all reads: constructing a stream sets up its locale,
    // which costs more than reading a number. Reads never nest.
    std::istringstream&
    StreamOver(const std::string& text) {
      static std::istringstream stream;
      stream.clear();
      stream.str(text);
      return stream;
    }

    // where() opens the message of a failure
    template <class F>
    TimeStamp
    ToTimeStamp(const std::string& text, const F& where) {
      try {
        return boost::lexical_cast<UTCDateTime>(text).GetTimeStamp();
      } catch (const boost::bad_lexical_cast&) {
        LogAndThrow<XMLParseException>(where() + ": \"" + text + "\" is not a UTC date-time");
      } catch (const OutOfBoundException& e) {
        LogAndThrow<OutOfBoundException>(where() + ": " + e.GetMessage());
      }
    }

    // Text after a value is refused rather than ignored: "30 MHz" would
    // otherwise read as 30 in the internal unit, a quietly wrong number.
    template <typename T>
    [[noreturn]] void
    RefuseTextAfterValue(const std::string& where, const std::string& text) {
      std::string message =
          where + ": text after the value of type " + TypeName<T>() + " in \"" + text + "\"";
      if constexpr (!std::is_same_v<T, bool>) message += " (a unit belongs in the unit attribute)";
      LogAndThrow<XMLParseException>(message);
    }

  }  // namespace

  Branch&
  Branch::operator=(const Branch& branch) {
    if (fDomNode != branch.fDomNode) {
      fOwner = branch.fOwner;
      fDomNode = branch.fDomNode;
      fWarning = branch.fWarning;
    }
    return *this;
  }

  Branch
  Branch::GetParent() const {
    ZeroBranchCheck();
    DOMNode* const parent = fDomNode->getParentNode();
    if (IsElement(fDomNode) && IsElement(parent)) return Branch(parent, fOwner);
    return Branch();
  }

  Branch
  Branch::GetFirstChild() const {
    ZeroBranchCheck();
    for (DOMNode* child = fDomNode->getFirstChild(); child; child = child->getNextSibling())
      if (IsElement(child)) return Branch(child, fOwner);
    Branch none;
    none.fOwner = fOwner;
    none.SetWarning("First child in branch '" + GetName() + "' not found.");
    return none;
  }

  Branch
  Branch::GetNextSibling() const {
    ZeroBranchCheck();
    for (DOMNode* node = fDomNode->getNextSibling(); node; node = node->getNextSibling())
      if (IsElement(node)) return Branch(node, fOwner);
    Branch none;
    none.fOwner = fOwner;
    none.SetWarning("Next sibling of branch '" + GetName() + "' not found");
    return none;
  }

  Branch
  Branch::GetPreviousSibling() const {
    ZeroBranchCheck();
    for (DOMNode* node = fDomNode->getPreviousSibling(); node; node = node->getPreviousSibling())
      if (IsElement(node)) return Branch(node, fOwner);
    Branch none;
    none.fOwner = fOwner;
    none.SetWarning("Previous sibling of branch '" + GetName() + "' not found");
    return none;
  }

  Branch
  Branch::GetChild(const std::string& name, AttributeMap attributes) const {
    ZeroBranchCheck();
    attributes.erase("unit");
    attributes.erase("UNIT");

    XMLCh* const xmlName = XMLString::transcode(name.c_str(), XMLPlatformUtils::fgMemoryManager);
    const std::unique_ptr<XMLCh, void (*)(XMLCh*)> janitor(
        xmlName, [](XMLCh* p) { XMLString::release(&p, XMLPlatformUtils::fgMemoryManager); });

    for (DOMNode* child = fDomNode->getFirstChild(); child; child = child->getNextSibling()) {
      if (!IsElement(child) || !XMLString::equals(child->getNodeName(), xmlName)) continue;
      AttributeMap present = MakeAttributeMap(*child);
      present.erase("unit");
      present.erase("UNIT");
      if (present == attributes) return Branch(child, fOwner);
    }
    Branch none;
    none.SetWarning("Child '" + name + "' in branch '" + GetName() + "' not found");
    return none;
  }

  Branch
  Branch::GetChild(const std::string& name) const {
    return GetChild(name, AttributeMap());
  }

  Branch
  Branch::GetChild(const std::string& name, const std::string& attributes) const {
    if (attributes.empty()) return GetChild(name);
    AttributeMap map;
    for (const auto& item : Split(attributes, ' ')) {
      const auto parts = Split(item, '=');
      if (parts.empty()) continue;
      map[parts[0]] = parts.size() > 1 ? parts[1] : std::string();
    }
    return GetChild(name, map);
  }

  Branch
  Branch::GetSibling(const std::string& name, AttributeMap& attributes) const {
    ZeroBranchCheck();
    Branch parent;
    if (DOMNode* const node = fDomNode->getParentNode())
      // the document node above the top element too, so that the top
      // element is found as its own sibling
      parent = Branch(node, fOwner);
    else
      parent.SetWarning("Parent of branch '" + GetName() + "' not found");
    return parent.GetChild(name, attributes);
  }

  Branch
  Branch::GetSibling(const std::string& name) const {
    AttributeMap attributes;
    return GetSibling(name, attributes);
  }

  Branch
  Branch::GetSibling(const std::string& name, const std::string& id) const {
    AttributeMap attributes;
    attributes["id"] = id;
    return GetSibling(name, attributes);
  }

  Branch&
  Branch::operator++() {
    return *this = GetNextSibling();
  }

  Branch&
  Branch::operator--() {
    return *this = GetPreviousSibling();
  }

  AttributeMap
  Branch::GetAttributes() const {
    ZeroBranchCheck();
    return MakeAttributeMap(*fDomNode);
  }

  std::string
  Branch::GetName() const {
    ZeroBranchCheck();
    return ToString(fDomNode->getNodeName());
  }

  std::string
  Branch::String() const {
    ZeroBranchCheck();
    static const XMLCh kLS[] = {chLatin_L, chLatin_S, chNull};
    DOMImplementation* const implementation = DOMImplementationRegistry::getDOMImplementation(kLS);
    if (!implementation)
      LogAndThrow<XMLParseException>("No DOM implementation with the feature LS is available");
    DOMLSSerializer* const serializer = static_cast<DOMImplementationLS*>(implementation)
                                            ->createLSSerializer(XMLPlatformUtils::fgMemoryManager);
    const std::unique_ptr<DOMLSSerializer, void (*)(DOMLSSerializer*)> janitor(
        serializer, [](DOMLSSerializer* s) { s->release(); });
    std::string text;
    try {
      XMLCh* const xml = serializer->writeToString(fDomNode);
      text = ToString(xml);
      XMLPlatformUtils::fgMemoryManager->deallocate(xml);
    } catch (const DOMException& e) {
      LogAndThrow<XMLParseException>("Could not write branch '" + GetName() +
                                     "' as text: " + ToString(e.getMessage()));
    }
    return text;
  }

  Branch
  Branch::Clone() const {
    if (!fDomNode) return Branch();
    const Reader reader(ReaderStringInput(String()), Reader::eNONE);
    return reader.GetTopBranch();
  }

  std::string
  Branch::GetDataString() const {
    ZeroBranchCheck();
    std::string text;
    // CDATA sections count, so that texts such as formulas may hold "<"
    for (const DOMNode* child = fDomNode->getFirstChild(); child; child = child->getNextSibling()) {
      const auto type = child->getNodeType();
      if (type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE)
        AppendText(text, child->getNodeValue());
    }
    constexpr char kSpace[] = " \t\n\v\f\r";
    const auto last = text.find_last_not_of(kSpace);
    if (last == std::string::npos) return std::string();
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(kSpace));
    return text;
  }

  template <BranchNumber T>
  void
  Branch::GetData(T& t) const {
    CastData(t);
    const double unit = GetUnit();
    if constexpr (std::is_floating_point_v<T>)
      t *= unit;
    else {
      // Converting a double outside the range of T, or a product that
      // overflows, is undefined: refuse both.
      const double truncated = std::trunc(unit);
      if (!(truncated >= double(std::numeric_limits<T>::min()) &&
            truncated <= double(std::numeric_limits<T>::max()))) {
        std::ostringstream msg;
        msg << Where() << ": the unit " << unit << " is out of the range of " << TypeName<T>();
        LogAndThrow<XMLParseException>(msg.str());
      }
      T product;
      if (__builtin_mul_overflow(t, static_cast<T>(truncated), &product)) {
        std::ostringstream msg;
        msg << Where() << ": " << t << " times the unit " << truncated << " is out of the range of "
            << TypeName<T>();
        LogAndThrow<XMLParseException>(msg.str());
      }
      t = product;
    }
  }

  template <typename T, typename A, template <typename, typename> class C>
  requires BranchNumberList<C<T, A>>
  void
  Branch::GetData(C<T, A>& c) const {
    const auto oldSize = c.size();
    CastData(c);
    const double unit = GetUnit();
    // the caller's earlier values are already scaled
    for (auto it = std::next(c.begin(), oldSize); it != c.end(); ++it) *it *= unit;
  }

  void
  Branch::GetData(bool& b) const {
    CastData(b);
  }
  void
  Branch::GetData(std::vector<bool>& v) const {
    CastData(v);
  }
  void
  Branch::GetData(std::list<bool>& l) const {
    CastData(l);
  }
  void
  Branch::GetData(std::vector<std::string>& v) const {
    CastData(v);
  }
  void
  Branch::GetData(std::list<std::string>& l) const {
    CastData(l);
  }
  void
  Branch::GetData(std::string& s) const {
    s = GetDataString();
  }

  void
  Branch::GetData(TimeStamp& t) const {
    t = ToTimeStamp(GetDataString(), [this] { return Where(); });
  }

  void
  Branch::GetData(std::vector<TimeStamp>& v) const {
    std::istringstream is(GetDataString());
    std::string word;
    const auto where = [this] { return Where(); };
    while (is >> word) v.push_back(ToTimeStamp(word, where));
  }

  void
  Branch::GetData(TabulatedFunction& table) const {
    const std::vector<double> x = GetChild("x").Get<std::vector<double>>();
    std::vector<double> y = GetChild("y").Get<std::vector<double>>();
    const Branch scaleY = GetChild("scaleY");
    if (scaleY) {
      const double scale = scaleY.Get<double>();
      for (auto& value : y) value *= scale;
    }
    if (y.size() < x.size()) {
      std::ostringstream msg;
      msg << Where() << " holds " << x.size() << " x values but only " << y.size() << " y values";
      LogAndThrow<XMLParseException>(msg.str());
    }
    table.Clear();
    for (std::vector<double>::size_type i = 0; i < x.size(); ++i) table.PushBack(x[i], y[i]);
  }

  void
  Branch::GetData(char*&) const {
    ERROR(
        "This method requires user to call free() after done with the char*! "
        "Disabled for the moment.");
    std::exit(1);
  }

  double
  Branch::GetUnit() const {
    ZeroBranchCheck();
    const DOMNamedNodeMap* const attributes = fDomNode->getAttributes();
    if (!attributes) return 1;
    for (XMLSize_t i = 0, n = attributes->getLength(); i < n; ++i) {
      const DOMNode* const attribute = attributes->item(i);
      if (!IsUnitName(attribute->getNodeName())) continue;
      const XMLCh* const value = attribute->getNodeValue();
      if (!value || !*value) return 1;
      // one log line that says which element holds the unit, with the
      // parser's own message
      const TovraUnitParser& parser = Singleton<TovraUnitParser>::GetInstance();
      double unit;
      if (!parser.TryParse(ToString(value), unit))
        LogAndThrow<XMLParseException>(Where() + ": " + parser.GetFormattedError());
      return unit;
    }
    return 1;
  }

  std::string
  Branch::Where() const {
    std::string where = "Branch '" + GetName() + "'";
    if (fOwner && !fOwner->GetFileName().empty())
      where += " in file \"" + fOwner->GetFileName() + "\"";
    return where;
  }

  void
  Branch::ZeroBranchCheck() const {
    if (fDomNode) return;
    WARNING(fWarning);
    LogAndThrow<XMLParseException>("Operating on null-Branch. " + fWarning);
  }

  template <typename T>
  void
  Branch::CastData(T& t) const {
    const std::string text = GetDataString();
    // an empty text or one that does not start with a value would leave t
    // at whatever the extraction stored
    bool read;
    bool rest;
    if constexpr (std::is_same_v<T, double>) {
      const char* p = text.data();
      const char* const end = p + text.size();
      read = ReadDouble(p, end, t);
      rest = p != end;
    } else {
      std::istringstream& is = StreamOver(text);
      read = Extract(is, t);
      // the stream wraps "-5" around to a large unsigned number
      if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
        read = read && (text[0] != '-' || t == 0);
      rest = !is.eof() && is.peek() != std::char_traits<char>::eof();
    }
    if (!read)
      LogAndThrow<XMLParseException>(Where() + ": could not read a value of type " + TypeName<T>() +
                                     " from \"" + text + "\"");
    // the text is trimmed, so whatever follows the value is not blank
    if (rest) RefuseTextAfterValue<T>(Where(), text);
  }

  template <typename T, typename A, template <typename, typename> class C>
  void
  Branch::CastData(C<T, A>& c) const {
    const std::string text = GetDataString();
    if (text.empty()) return;
    // The text is trimmed, so after its last item the reading is at its end;
    // a bad item must end the loop with an error, since a failed extraction
    // never gets there.
    const char* p = text.data();
    const char* const end = p + text.size();
    std::istringstream& is = StreamOver(text);
    for (unsigned int item = 1; std::is_same_v<T, double> ? p != end : !is.eof(); ++item) {
      T value;
      bool read;
      if constexpr (std::is_same_v<T, double>)
        read = ReadDouble(p, end, value);
      else
        read = Extract(is, value);
      if (!read) {
        std::ostringstream msg;
        msg << Where() << ": could not read item " << item << " of \"" << text
            << "\" as a value of type " << TypeName<T>();
        LogAndThrow<XMLParseException>(msg.str());
      }
      c.push_back(value);
    }
  }

  template void Branch::GetData(double&) const;
  template void Branch::GetData(int&) const;
  template void Branch::GetData(unsigned int&) const;
  template void Branch::GetData(std::vector<double>&) const;
  template void Branch::GetData(std::list<double>&) const;

}  // namespace utl
