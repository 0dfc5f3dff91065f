#ifndef _utl_ConfigUtils_h_
#define _utl_ConfigUtils_h_

// LoadConfig reads one optional setting: the child element `tag` of a branch
// into t, numbers scaled by the child's "unit" attribute (for an integer t the
// unit is truncated first). A missing child, or one without text, leaves the
// setting out and t takes the default. Text that does not convert, an unknown
// unit or an empty parent branch are logged and thrown as XMLParseException.

#include <utl/Branch.h>

#include <string>

namespace utl {

  template <typename T, typename D>
  void
  LoadConfig(const Branch& b, const std::string& tag, T& t, const D& def) {
    const Branch child = b.GetChild(tag);
    // <flushPeriod/> is how a document leaves a setting at its default; read,
    // it would fail the number conversion (or give an empty name).
    if (child && !child.GetDataString().empty())
      child.GetData(t);
    else
      t = def;
  }

  extern template void LoadConfig(const Branch&, const std::string&, unsigned int&, const int&);
  extern template void LoadConfig(const Branch&, const std::string&, std::string&,
                                  const std::string&);
  extern template void LoadConfig(const Branch&, const std::string&, double&, const double&);

}  // namespace utl

#endif
