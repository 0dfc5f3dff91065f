// The unit parser evaluates the unit attribute of every configuration value.
// Ours: the whole evaluation of typical texts through the singleton, once
// repeating one text (the evaluator remembers it) and once cycling through more
// distinct texts than it remembers (every call parses).
// Ref: the same values from direct lookups in the same table and the same
// arithmetic, i.e. what a caller would pay without any expression language.
// The "allocs" counter is the number of heap allocations per evaluation.

#include <benchmark/benchmark.h>
#include <utl/TovraUnitParser.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
  std::atomic<long> gAllocations{0};
}

// The counting replacements below pair malloc with free on purpose; g++ cannot
// see that both global operators are replaced together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void*
operator new(std::size_t size) {
  ++gAllocations;
  if (void* const p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void
operator delete(void* p) noexcept {
  std::free(p);
}
void
operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

  using utl::TovraUnitParser;

  void
  Evaluate(benchmark::State& state, const std::string& text) {
    const TovraUnitParser& parser = TovraUnitParser::GetInstance();
    const std::string expression = text;
    parser.Parse(expression);  // builds the grammar once
    const long before = gAllocations;
    for (auto _ : state) benchmark::DoNotOptimize(parser.Parse(expression));
    state.counters["allocs"] =
        benchmark::Counter(double(gAllocations - before), benchmark::Counter::kAvgIterations);
  }

  void
  OursName(benchmark::State& state) {
    Evaluate(state, "m");
  }

  void
  OursQuotient(benchmark::State& state) {
    Evaluate(state, "g/cm3");
  }

  void
  OursCompound(benchmark::State& state) {
    Evaluate(state, "kg*m/s^2");
  }

  void
  OursNumber(benchmark::State& state) {
    Evaluate(state, "1e-3*milliampere");
  }

  void
  OursCycling(benchmark::State& state) {
    const TovraUnitParser& parser = TovraUnitParser::GetInstance();
    const std::string texts[] = {"m",   "cm",  "km",  "ns",       "s",  "g/cm3",
                                 "1/s", "MHz", "deg", "kg*m/s^2", "eV", "1e-3*milliampere"};
    const long before = gAllocations;
    for (auto _ : state)
      for (const auto& text : texts) benchmark::DoNotOptimize(parser.Parse(text));
    state.counters["allocs"] =
        benchmark::Counter(double(gAllocations - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * std::size(texts));
  }

  void
  RefName(benchmark::State& state) {
    const auto& table = TovraUnitParser::GetInstance().GetUnitTable();
    const std::string m = "m";
    for (auto _ : state) benchmark::DoNotOptimize(table.find(m)->second);
  }

  void
  RefQuotient(benchmark::State& state) {
    const auto& table = TovraUnitParser::GetInstance().GetUnitTable();
    const std::string g = "g", cm3 = "cm3";
    for (auto _ : state) benchmark::DoNotOptimize(table.find(g)->second / table.find(cm3)->second);
  }

}  // namespace

BENCHMARK(OursName)->Name("Ours/Name");
BENCHMARK(RefName)->Name("Ref/Name");
BENCHMARK(OursQuotient)->Name("Ours/Quotient");
BENCHMARK(RefQuotient)->Name("Ref/Quotient");
BENCHMARK(OursCompound)->Name("Ours/Compound");
BENCHMARK(OursNumber)->Name("Ours/Number");
BENCHMARK(OursCycling)->Name("Ours/Cycling12");

BENCHMARK_MAIN();
