#include <utl/LambertW.h>
#include <utl/MathConstants.h>

#include <cmath>
#include <limits>

namespace utl {

  namespace {

    constexpr double kBranchPoint = -0.36787944117144233;
    // Closer than this to the branch point the series alone is good enough.
    constexpr double kB1 = -0.3678694411714423;

    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();

    // The series in p = ±sqrt(2(e·x + 1)) about the branch point; the sign of
    // p selects the branch.
    inline double
    BranchPointSeries(const double p, const double leading) {
      return ((((leading * p - 0.07962962962962963) * p + 0.1527777777777778) * p -
               0.3333333333333333) *
                  p +
              1) *
                 p -
             1;
    }

    inline double
    ShortSeries(const double p) {
      return BranchPointSeries(p, 0.044502314814814814);
    }

    inline double
    LongSeries(const double p) {
      const double leading =
          (((0.006014543252956118 * p - 0.009616892024299432) * p + 0.01563563253233392) * p -
           0.02598471487360376) *
              p +
          0.044502314814814814;
      return BranchPointSeries(p, leading);
    }

    // sqrt(2(e·x + 1)): e times the branch point rounds to exactly -1, and
    // rounding is monotonic, so the root is real for every x on the domain.
    inline double
    BranchPointDistance(const double x) {
      return std::sqrt(2 * (kE * x + 1));
    }

    // One step of the third-order iteration of Fritsch, Shafer and Crowley.
    inline double
    Refine(const double x, const double w) {
      const double z = std::log(x / w) - w;
      const double w1 = w + 1;
      const double q = 2 * w1 * (w1 + 0.6666666666666666 * z);
      return w * (1 + (z / w1) * (q - z) / (q - 2 * z));
    }

  }  // namespace

  template <>
  double
  LambertWApproximation<0>(const double x) {
    if (x < kBranchPoint) return kNaN;
    if (x < kB1) return ShortSeries(BranchPointDistance(x));
    if (x < -0.32358170806015724) return LongSeries(BranchPointDistance(x));
    if (x < 0.14546954290661823) {
      const double num =
          (((0.6534490169919599 * x + 7.338883399111118) * x + 11.392205505329132) * x +
           5.931375839364438) *
              x +
          1;
      const double den =
          (((5.115235195211697 * x + 16.43072324143226) * x + 16.82349461388016) * x +
           6.931373689597704) *
              x +
          1;
      return x * num / den;
    }
    if (x < 8.706658967856612) {
      const double num =
          (((0.0008047501729129999 * x + 0.14844005539759195) * x + 1.3436642259582265) * x +
           2.4450530707265568) *
              x +
          1;
      const double den =
          (((0.05306864044833221 * x + 0.9164600188031222) * x + 3.2924898573719523) * x +
           3.4447089864860025) *
              x +
          1;
      return x * num / den;
    }
    // ln ln x - ln x would be infinity minus infinity
    if (x == kInfinity) return x;
    const double a = std::log(x);
    const double b = std::log(a);
    const double ia = 1 / a;
    return a - b +
           (b / a) *
               (1 +
                ia * ((b - 2) / 2 +
                      ia * (((2 * b - 9) * b + 6) / 6 +
                            ia * ((((3 * b - 22) * b + 36) * b - 12) / 12 +
                                  ((((12 * b - 125) * b + 350) * b - 300) * b + 60) / (60 * a)))));
  }

  template <>
  double
  LambertWApproximation<-1>(const double x) {
    if (x < kBranchPoint) return kNaN;
    if (x < kB1) return ShortSeries(-BranchPointDistance(x));
    if (x < -0.30298541769) return LongSeries(-BranchPointDistance(x));
    if (x < -0.051012917658221676) {
      const double num = (657.9493176902304 * x + 253.88810188892484) * x - 7.814176723907436;
      const double den =
          ((((1477.9341280760887 * x + 962.1784396969866) * x + 682.6073999909428) * x +
            99.98567083107612) *
               x -
           60.43958713690808) *
              x +
          1;
      return num / den;
    }
    if (x < 0) {
      const double l = std::log(-x);
      double w = l;
      for (int i = 0; i < 9; ++i) w = l - std::log(-w);
      return w;
    }
    if (x == 0) return -kInfinity;
    return kNaN;
  }

  template <>
  double
  LambertW<0>(const double x) {
    const double w = LambertWApproximation<0>(x);
    return std::fabs(x) > 1e-6 && x > kB1 && x < kInfinity ? Refine(x, w) : w;
  }

  template <>
  double
  LambertW<-1>(const double x) {
    const double w = LambertWApproximation<-1>(x);
    // At 0 the start is already the exact -infinity, which a step would turn
    // into not-a-number.
    return x > kB1 && x < 0 ? Refine(x, w) : w;
  }

}  // namespace utl
