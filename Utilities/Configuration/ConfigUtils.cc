/*
 * Instantiates LoadConfig once for the three type pairs that the header declares as extern
 * templates.
 */
#include <utl/ConfigUtils.h>

namespace utl {

  template void LoadConfig(const Branch&, const std::string&, unsigned int&, const int&);
  template void LoadConfig(const Branch&, const std::string&, std::string&, const std::string&);
  template void LoadConfig(const Branch&, const std::string&, double&, const double&);

}  // namespace utl
