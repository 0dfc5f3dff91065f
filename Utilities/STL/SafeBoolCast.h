#ifndef _utl_SafeBoolCast_h_
#define _utl_SafeBoolCast_h_

// Gives a value class D a conversion to a truth value that works in conditions
// and with !, but not in comparisons or arithmetic: comparing two objects
// compiles only through the classes' own operators. D provides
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

  // Without these, any two objects of one such class compare through their
  // truth values: two that both test true are equal. A class's own == and !=
  // take the class itself and so are preferred; reversed and rewritten
  // candidates of C++20 find these too.
  template<class D, class E>
  bool operator==(const SafeBoolCast<D>&, const SafeBoolCast<E>&) = delete;
  template<class D, class E>
  bool operator!=(const SafeBoolCast<D>&, const SafeBoolCast<E>&) = delete;

}

#endif
