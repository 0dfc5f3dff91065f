#ifndef _utl_IteratorDeprecator_h_
#define _utl_IteratorDeprecator_h_

// Front of the deprecation register for iterating over components without
// saying which: registers the iterator's name as outdated since v3r1, with the
// exact replacement call as the hint.

#include <utl/Singleton.h>

#include <string>

namespace utl {

  class IteratorDeprecator : public Singleton<IteratorDeprecator> {
  public:
    void Deprecated(const std::string& theIteratorName);

  protected:
    IteratorDeprecator() = default;
    ~IteratorDeprecator() = default;

    friend class Singleton<IteratorDeprecator>;
  };

}  // namespace utl

#endif
