#ifndef _utl_SafeBoolCast_h_
#define _utl_SafeBoolCast_h_

// Gives a value class D a conversion to a truth value that works in conditions
// and with !, but not in comparisons or arithmetic. D provides
// bool BoolCast() const.

namespace utl {

  template<class D>
  class SafeBoolCast {
  private:
    struct Finesse {
      int ComparisonIsNotAllowed;
    };
    typedef int Finesse::*FinesseType;

  public:
    operator FinesseType() const
    { return static_cast<const D&>(*this).BoolCast() ? &Finesse::ComparisonIsNotAllowed : nullptr; }

  protected:
    ~SafeBoolCast() = default;
  };

}

#endif
