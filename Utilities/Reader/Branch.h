#ifndef _utl_Branch_h_
#define _utl_Branch_h_

// A copyable handle on one element of a document parsed by Reader; every
// non-empty Branch shares ownership of the document. Navigation never fails:
// a missing element gives an empty Branch that tests false and carries the
// reason, and its first real use logs that reason and throws
// XMLParseException. GetData reads the element text as typed data; numbers
// are multiplied by the value of the element's "unit" attribute (any letter
// case), so they come out in the library's internal unit system. Text that is
// not a value of the requested type, or text after a single number or bool, is
// logged and thrown as XMLParseException; the messages of a failed read name
// the element, and the document's file when it was read from one.

#include <utl/SafeBoolCast.h>

#include <boost/shared_ptr.hpp>
#include <concepts>
#include <list>
#include <map>
#include <string>
#include <vector>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
XERCES_CPP_NAMESPACE_END

namespace utl {

  class BranchOwner;
  class TabulatedFunction;
  class TimeStamp;

  // attribute name (qualified, as written) to value
  typedef std::map<std::string, std::string> AttributeMap;

  // The numbers, and lists of numbers, that GetData reads scaled by the unit.
  template <typename T>
  concept BranchNumber =
      std::same_as<T, double> || std::same_as<T, int> || std::same_as<T, unsigned int>;
  template <typename C>
  concept BranchNumberList =
      std::same_as<C, std::vector<double>> || std::same_as<C, std::list<double>>;

  class Branch : public SafeBoolCast<Branch> {
  public:
    Branch() = default;
    Branch(const Branch& branch) = default;
    // Assigning a branch on the same node (two empty branches included)
    // changes nothing, not even the warning.
    Branch& operator=(const Branch& branch);

    void
    SetWarning(const std::string& warning) {
      fWarning = warning;
    }
    bool
    BoolCast() const {
      return fDomNode;
    }
    xercesc::DOMNode*
    GetDOMNode() const {
      return fDomNode;
    }
    bool
    operator==(const Branch& branch) const {
      return fDomNode == branch.fDomNode;
    }
    bool
    operator!=(const Branch& branch) const {
      return !operator==(branch);
    }

    // navigation; the "not found" results are empty branches with a reason
    Branch GetParent() const;
    Branch GetFirstChild() const;
    Branch GetNextSibling() const;
    Branch GetPreviousSibling() const;
    // the first child element of that name whose attributes, "unit" and
    // "UNIT" aside, are exactly the requested ones
    Branch GetChild(const std::string& name, AttributeMap attributes) const;
    Branch GetChild(const std::string& name) const;
    // attributes as blank-separated key=value items, e.g. "id=5 type=tank"
    Branch GetChild(const std::string& name, const std::string& attributes) const;
    Branch GetSibling(const std::string& name, AttributeMap& attributes) const;
    Branch GetSibling(const std::string& name) const;
    Branch GetSibling(const std::string& name, const std::string& id) const;
    // move to the next or previous element sibling (empty when there is none)
    Branch& operator++();
    Branch& operator--();

    AttributeMap GetAttributes() const;
    std::string GetName() const;

    // the XML text of the element and its subtree
    std::string String() const;
    // a branch on a new, independent copy of the subtree
    Branch Clone() const;
    // the element's own text (text and CDATA children), trimmed
    std::string GetDataString() const;

    // numbers (double, int, unsigned int), multiplied by the unit; for an
    // integer the unit is truncated toward zero first, and a unit or product
    // out of the integer's range throws XMLParseException
    template <BranchNumber T>
    void GetData(T& t) const;
    // appends the values of the text; only the appended values are scaled
    template <typename T, typename A, template <typename, typename> class C>
    requires BranchNumberList<C<T, A>>
    void GetData(C<T, A>& c) const;

    template <typename T>
    T
    Get() const {
      T t = T();
      GetData(t);
      return t;
    }

    // "1", "0", "true" or "false"; no unit
    void GetData(bool& b) const;
    void GetData(std::vector<bool>& v) const;
    void GetData(std::list<bool>& l) const;
    // white-space-separated words; no unit
    void GetData(std::vector<std::string>& v) const;
    void GetData(std::list<std::string>& l) const;
    void GetData(std::string& s) const;
    // UTC date-time texts such as 2004-03-07T05:06:07Z
    void GetData(TimeStamp& t) const;
    void GetData(std::vector<TimeStamp>& v) const;
    // from the children "x" and "y" (each with its own unit) and an optional
    // "scaleY" that multiplies every y
    void GetData(TabulatedFunction& table) const;
    // not available: logs and ends the process with status 1
    void GetData(char*& c) const;

  protected:
    Branch(xercesc::DOMNode* const node, const boost::shared_ptr<BranchOwner>& owner)
        : fOwner(owner), fDomNode(node) {}

    double GetUnit() const;
    void ZeroBranchCheck() const;
    // "Branch 'name'", with the document's file when it was read from one:
    // the opening of the messages of a failed read
    std::string Where() const;

    template <typename T>
    void CastData(T& t) const;
    template <typename T, typename A, template <typename, typename> class C>
    void CastData(C<T, A>& c) const;

  private:
    boost::shared_ptr<BranchOwner> fOwner;
    xercesc::DOMNode* fDomNode = nullptr;
    // why the branch is empty
    std::string fWarning;

    friend class Reader;
  };

}  // namespace utl

#endif
