// A value with a flag that says whether it has been set: made invalid by
// default, valid from a value or after Set. Get returns the value either way;
// the user of the flag decides what an invalid read means.
#ifndef _utl_Validated_h_
#define _utl_Validated_h_

#include <utl/VValidated.h>

namespace utl {

  template <typename T>
  class Validated : public VValidated {
  public:
    Validated() = default;
    Validated(const T& value) : fIsValid(true), fValue(value) {}

    bool
    IsValid() const override {
      return fIsValid;
    }
    void
    SetValid(const bool valid) override {
      fIsValid = valid;
    }

    T&
    Get() {
      return fValue;
    }
    const T&
    Get() const {
      return fValue;
    }

    void
    Set(const T& value) {
      fValue = value;
      fIsValid = true;
    }

    Validated&
    operator=(const T& value) {
      Set(value);
      return *this;
    }

  private:
    bool fIsValid = false;
    T fValue = T();
  };

}  // namespace utl

#endif
