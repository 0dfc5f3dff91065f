// LambertW<0>, InverseNormalCDF and LogGamma against boost.math on the same
// arguments, in one run, region by region. Each has two references: boost's
// default policy (Ref/.../default, which promotes double to long double inside)
// and its double-precision policy (Ref/.../double, its fastest form). The
// counter maxRelErr beside our time is the worst relative error against the
// default policy; ln Γ vanishes at 1 and 2, so for it maxAbsErr, the relative
// error of Γ itself, is shown as well.

#include <benchmark/benchmark.h>
#include <utl/LambertW.h>
#include <utl/Math.h>
#include <utl/NormalDistribution.h>

#include <algorithm>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/lambert_w.hpp>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Fastest.h"

namespace {

  constexpr int kArguments = 1 << 14;

  typedef boost::math::policies::policy<boost::math::policies::promote_float<false>,
                                        boost::math::policies::promote_double<false>>
      DoublePolicy;

  typedef double (*Function)(double);

  struct Comparison {
    std::string fName;
    // the arguments, log-uniform when both ends have the same sign, else uniform
    double fFrom;
    double fTo;
    Function fOurs;
    Function fDefault;
    Function fDouble;
  };

  double
  OursLambertW0(const double x) {
    return utl::LambertW<0>(x);
  }

  double
  DefaultLambertW0(const double x) {
    return boost::math::lambert_w0(x);
  }

  double
  DoubleLambertW0(const double x) {
    return boost::math::lambert_w0(x, DoublePolicy());
  }

  double
  DefaultInverseNormalCDF(const double p) {
    return -std::sqrt(2.) * boost::math::erfc_inv(2 * p);
  }

  double
  DoubleInverseNormalCDF(const double p) {
    return -std::sqrt(2.) * boost::math::erfc_inv(2 * p, DoublePolicy());
  }

  double
  DefaultLogGamma(const double x) {
    return boost::math::lgamma(x);
  }

  double
  DoubleLogGamma(const double x) {
    return boost::math::lgamma(x, DoublePolicy());
  }

  const Comparison kComparisons[] = {
      // the series about the branch point, the rational starts, the asymptotic start
      {"LambertW0/BranchPoint", -0.36787944117144233, -0.3, OursLambertW0, DefaultLambertW0,
       DoubleLambertW0},
      {"LambertW0/Moderate", -0.3, 8.7, OursLambertW0, DefaultLambertW0, DoubleLambertW0},
      {"LambertW0/Large", 8.7, 1e300, OursLambertW0, DefaultLambertW0, DoubleLambertW0},
      // uniform probabilities, as in drawing, and the lower tail alone
      {"InverseNormalCDF/Uniform", 0, 1, utl::InverseNormalCDF, DefaultInverseNormalCDF,
       DoubleInverseNormalCDF},
      {"InverseNormalCDF/Tail", 1e-300, 0.02425, utl::InverseNormalCDF, DefaultInverseNormalCDF,
       DoubleInverseNormalCDF},
      {"LogGamma", 1e-3, 1e3, utl::LogGamma, DefaultLogGamma, DoubleLogGamma},
  };

  std::vector<double>
  Arguments(const Comparison& c) {
    std::mt19937_64 engine(4357);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> x;
    for (int i = 0; i < kArguments; ++i) {
      const double u = unit(engine);
      x.push_back(c.fFrom * c.fTo > 0 ? c.fFrom * std::pow(c.fTo / c.fFrom, u)
                                      : c.fFrom + (c.fTo - c.fFrom) * u);
    }
    return x;
  }

  void
  Run(benchmark::State& state, const std::vector<double>& x, const Function f) {
    for (auto _ : state)
      for (const double v : x) benchmark::DoNotOptimize(f(v));
    state.SetItemsProcessed(state.iterations() * x.size());
  }

  void
  Ours(benchmark::State& state, const Comparison& c) {
    const std::vector<double> x = Arguments(c);
    Run(state, x, c.fOurs);
    double relative = 0;
    double absolute = 0;
    for (const double v : x) {
      const double ours = c.fOurs(v);
      const double reference = c.fDefault(v);
      absolute = std::max(absolute, std::fabs(ours - reference));
      relative =
          std::max(relative, reference == 0 ? std::fabs(ours) : std::fabs(ours / reference - 1));
    }
    state.counters["maxRelErr"] = relative;
    if (c.fOurs == utl::LogGamma) state.counters["maxAbsErr"] = absolute;
  }

  void
  Reference(benchmark::State& state, const Comparison& c, const bool useDefault) {
    Run(state, Arguments(c), useDefault ? c.fDefault : c.fDouble);
  }


  void
  Settings(benchmark::internal::Benchmark* const b) {
    b->Repetitions(3)->MinTime(0.2)->ComputeStatistics("min", Fastest);
  }

  const int kRegistered = [] {
    for (const Comparison& c : kComparisons) {
      Settings(benchmark::RegisterBenchmark(("Ours/" + c.fName).c_str(), Ours, c));
      Settings(benchmark::RegisterBenchmark(("Ref/" + c.fName + "/default").c_str(), Reference, c,
                                            true));
      Settings(benchmark::RegisterBenchmark(("Ref/" + c.fName + "/double").c_str(), Reference, c,
                                            false));
    }
    return 0;
  }();

}  // namespace

BENCHMARK_MAIN();
