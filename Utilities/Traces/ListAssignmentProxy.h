#ifndef _utl_ListAssignmentProxy_h_
#define _utl_ListAssignmentProxy_h_

// Comma-list assignment of the components of a fixed-size vector:
// `v = 1, 2, 3;` sets components 0, 1 and 2 in turn. The proxy's Index is the
// component that the next value fills; components after the last value listed
// keep their values, and a list longer than the vector does not compile.

#include <cstddef>

namespace utl {

  template <class Vector, std::size_t Index>
  class ListVectorAssignmentProxy {
  public:
    typedef typename Vector::value_type value_type;

    explicit ListVectorAssignmentProxy(Vector& vector) : fVector(vector) {}

    ListVectorAssignmentProxy<Vector, Index + 1>
    operator,(const value_type& value) requires(Index < Vector::GetSize()) {
      fVector[Index] = value;
      return ListVectorAssignmentProxy<Vector, Index + 1>(fVector);
    }

    // Deleted rather than absent: the built-in comma would otherwise take a
    // value too many and drop it without a word.
    ListVectorAssignmentProxy<Vector, Index + 1> operator,(const value_type& value) requires(
                                                              Index >= Vector::GetSize()) = delete;

  private:
    Vector& fVector;
  };

}  // namespace utl

#endif
