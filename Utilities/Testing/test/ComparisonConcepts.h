#ifndef _ComparisonConcepts_h_
#define _ComparisonConcepts_h_

// Whether a comparison of an A with a B compiles, for tests of what must not:
// comparisons that would only go through a conversion to a truth value.

template <class A, class B>
concept EqualCompiles = requires(const A& a, const B& b) {
  a == b;
};

template <class A, class B>
concept UnequalCompiles = requires(const A& a, const B& b) {
  a != b;
};

// == and != in both orders
template <class A, class B>
concept AllComparisonsCompile =
    EqualCompiles<A, B> && EqualCompiles<B, A> && UnequalCompiles<A, B> && UnequalCompiles<B, A>;

template <class A, class B>
concept NoComparisonCompiles = !EqualCompiles<A, B> && !EqualCompiles<B, A> &&
                               !UnequalCompiles<A, B> && !UnequalCompiles<B, A>;

#endif
