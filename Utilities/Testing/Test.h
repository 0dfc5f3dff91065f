/*
 * Compares two values through small function objects, which the Test helpers create or receive and
 * call. The tolerance is fixed at construction and read by both the comparison and its printed
 * name. Derived predicates hide the inherited call operator instead of overriding it, so the
 * static type decides which comparison runs.
 */
#ifndef _utl_Test_h_
#define _utl_Test_h_

// Comparison predicates for checks and validation: Equal (exact), CloseTo
// (absolutely or relatively close), CloseAbs, CloseRel and the negation Not<P>.
// All tolerance tests are strict (a difference equal to the epsilon fails) and
// are computed in double; a relative test of two zeros is 0/0 and therefore fails.
// Name() gives the text that tst::Verify prints between the two values.

#include <boost/format.hpp>
#include <boost/tuple/tuple.hpp>
#include <cctype>
#include <cmath>
#include <string>

namespace utl {

  struct Equal {
    template <typename T>
    bool
    operator()(const T& lhs, const T& rhs) const {
      return lhs == rhs;
    }

    static std::string
    Name() {
      return "equal";
    }
  };

  class CloseTo {
  public:
    typedef boost::tuple<double, double, double> Triple;

    explicit CloseTo(const double eps = 1e-6) : fEpsilon(eps) {}

    template <typename T>
    bool
    operator()(const T& lhs, const T& rhs) const {
      // Either test is enough. 0 and 1e-9 pass only the absolute one, as their relative difference
      // is 2; 1e9 and 1e9 + 1 pass only the relative one, with 1e-9.
      return IsCloseAbs(lhs, rhs) || IsCloseRel(lhs, rhs);
    }

    bool
    operator()(const Triple& lhs, const Triple& rhs) const {
      return IsCloseAbs(lhs, rhs) || IsCloseRel(lhs, rhs);
    }

    std::string
    Name() const {
      return boost::str(boost::format("close (@%g) to") % fEpsilon);
    }

  protected:
    template <typename T>
    bool
    IsCloseAbs(const T& lhs, const T& rhs) const {
      // Converting first keeps unsigned differences from wrapping round, but 64-bit integers
      // beyond 2^53 can lose their last digits.
      return std::abs(double(lhs) - double(rhs)) < fEpsilon;
    }

    template <typename T>
    bool
    IsCloseRel(const T& lhs, const T& rhs) const {
      const double l = double(lhs);
      const double r = double(rhs);
      // The difference is divided by the mean magnitude: 99 and 101 give 2 * 2 / 200 = 0.02.
      // Nonzero values of opposite sign always give 2.
      return 2 * std::abs(l - r) / (std::abs(l) + std::abs(r)) < fEpsilon;
    }

    // Triples are compared by the length of their difference.
    bool
    IsCloseAbs(const Triple& lhs, const Triple& rhs) const {
      return std::sqrt(TupleDist2(lhs, rhs)) < fEpsilon;
    }

    bool
    IsCloseRel(const Triple& lhs, const Triple& rhs) const {
      // The distance to the origin is the length of a triple, so the same helper serves both parts
      // of the ratio.
      const Triple zero(0, 0, 0);
      return 2 * std::sqrt(TupleDist2(lhs, rhs)) /
                 (std::sqrt(TupleDist2(lhs, zero)) + std::sqrt(TupleDist2(rhs, zero))) <
             fEpsilon;
    }

    // Returns the squared distance; callers take the root before comparing with the epsilon.
    static double
    TupleDist2(const Triple& lhs, const Triple& rhs) {
      const double dx = lhs.get<0>() - rhs.get<0>();
      const double dy = lhs.get<1>() - rhs.get<1>();
      const double dz = lhs.get<2>() - rhs.get<2>();
      return dx * dx + dy * dy + dz * dz;
    }

    double fEpsilon;
  };

  class CloseAbs : public CloseTo {
  public:
    explicit CloseAbs(const double eps = 1e-6) : CloseTo(eps) {}

    template <typename T>
    bool
    operator()(const T& lhs, const T& rhs) const {
      return IsCloseAbs(lhs, rhs);
    }

    std::string
    Name() const {
      return boost::str(boost::format("absolutely close (@%g) to") % fEpsilon);
    }
  };

  class CloseRel : public CloseTo {
  public:
    explicit CloseRel(const double eps = 1e-6) : CloseTo(eps) {}

    template <typename T>
    bool
    operator()(const T& lhs, const T& rhs) const {
      return IsCloseRel(lhs, rhs);
    }

    std::string
    Name() const {
      return boost::str(boost::format("relatively close (@%g) to") % fEpsilon);
    }
  };

  template <class P>
  class Not : public P {
  public:
    Not() = default;
    // Usable only if P takes an epsilon; Not<Equal> has to be default constructed.
    explicit Not(const double eps) : P(eps) {}

    template <typename T, typename U>
    bool
    operator()(const T& x, const U& y) const {
      // The qualified name calls the base comparison; without it the operator would call itself.
      // NaN fails the comparisons above, so their negation accepts it.
      return !P::operator()(x, y);
    }

    std::string
    Name() const {
      return "not " + std::string(P::Name());
    }
  };

  inline bool
  IsSpace(const char c) {
    // The cast is needed because isspace is undefined for negative values other than EOF, which a
    // plain char may hold.
    return std::isspace(static_cast<unsigned char>(c));
  }

  template <class P, typename T>
  inline bool
  Test(const P& pred, const T& lhs, const T& rhs) {
    return pred(lhs, rhs);
  }

  template <class P, typename T>
  inline bool
  Test(const T& lhs, const T& rhs) {
    // P must be named by the caller and is default constructed, so the tolerance predicates use
    // 1e-6 here.
    return Test(P(), lhs, rhs);
  }

}  // namespace utl

#endif
