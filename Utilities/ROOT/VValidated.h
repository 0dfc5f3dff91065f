// Interface of a value that knows whether it has been set.
#ifndef _utl_VValidated_h_
#define _utl_VValidated_h_

namespace utl {

  class VValidated {
  public:
    virtual bool IsValid() const = 0;
    virtual void SetValid(const bool valid) = 0;
    virtual ~VValidated() = default;
  };

}  // namespace utl

#endif
