// Drawing from a 1000-point tabulated distribution: our samplers with the
// library's engine against std::piecewise_linear_distribution with
// std::mt19937 over the same table. Each iteration is 10^6 draws; compare
// the time per item. Ours/CDF inverts the cumulative table linearly, Ours/PDF
// inverts the piecewise-linear density exactly, as the reference does.

#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/RandomSamplerFromCDF.h>
#include <utl/RandomSamplerFromPDF.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

  constexpr int kPoints = 1000;
  constexpr int kDraws = 1000000;
  constexpr long kSeed = 4357;


  struct Table {
    std::vector<double> fX;
    std::vector<double> fDensity;
    std::vector<double> fCumulative;

    Table()
    {
      // a peak on a floor, so that the search lands all over the table
      double sum = 0;
      for (int i = 0; i < kPoints; ++i) {
        const double x = -5 + 10. * i / (kPoints - 1);
        fX.push_back(x);
        fDensity.push_back(std::exp(-0.5 * x * x) + 0.01);
        if (i)
          sum += (fX[i] - fX[i - 1]) * 0.5 * (fDensity[i - 1] + fDensity[i]);
        fCumulative.push_back(sum);
      }
    }
  };

  const Table kTable;


  template<class Sampler>
  void
  DrawOurs(benchmark::State& state, const Sampler& sampler)
  {
    utl::RandomEngineOwner owner(kSeed);
    CLHEP::HepRandomEngine& engine = owner.GetRandomEngine().GetEngine();
    for (auto _ : state) {
      double sum = 0;
      for (int i = 0; i < kDraws; ++i)
        sum += sampler.shoot(engine);
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
  }


  void
  OursCDF(benchmark::State& state)
  {
    DrawOurs(state, utl::RandomSamplerFromCDF(kTable.fX, kTable.fCumulative));
  }


  void
  OursPDF(benchmark::State& state)
  {
    DrawOurs(state, utl::RandomSamplerFromPDF(kTable.fX, kTable.fDensity,
                                              utl::RandomSamplerFromPDF::eLinear));
  }


  void
  RefPiecewiseLinear(benchmark::State& state)
  {
    std::mt19937 engine(kSeed);
    std::piecewise_linear_distribution<double> distribution(kTable.fX.begin(), kTable.fX.end(),
                                                            kTable.fDensity.begin());
    for (auto _ : state) {
      double sum = 0;
      for (int i = 0; i < kDraws; ++i)
        sum += distribution(engine);
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
  }

}  // namespace

BENCHMARK(OursCDF)->Name("Ours/CDF/1000points")->Unit(benchmark::kMillisecond);
BENCHMARK(OursPDF)->Name("Ours/PDF/1000points")->Unit(benchmark::kMillisecond);
BENCHMARK(RefPiecewiseLinear)->Name("Ref/PiecewiseLinear/1000points")
  ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
