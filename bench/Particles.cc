// Two inner loops of the particle code. Registry: the shared properties of a
// particle code, through ParticlePropertiesFactory::Create (Ours/Registry)
// and through a std::unordered_map from the same codes to the same pointers
// (Ref/UnorderedMap); both hand out a copy of the shared pointer, as a
// particle keeps one. The codes are drawn at random from the standard table.
// Iteration: the kinetic energies of 1000 particles of an in-memory reader,
// summed with a ShowerParticleIterator (Ours/Iterator), by calling the
// reader's GetOneParticle directly (Ref/ReaderCalls: the cost of the reader
// interface itself, one virtual call per particle) and by a plain loop over
// the reader's vector (Ref/PlainLoop). Compare the time per item.

#include <benchmark/benchmark.h>
#include <utl/CoordinateTransformer.h>
#include <utl/Particle.h>
#include <utl/ParticlePropertiesFactory.h>
#include <utl/ShowerParticleList.h>
#include <utl/VShowerFileParticleIterator.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

#include "Fastest.h"

using namespace utl;

namespace {

  constexpr int kLookups = 1 << 14;
  constexpr int kParticles = 1000;


  void
  Settings(benchmark::internal::Benchmark* const b) {
    b->Repetitions(9)->MinTime(0.2)->ComputeStatistics("min", Fastest);
  }

  struct Codes {
    Codes() {
      // fills the registry
      ParticlePropertiesFactory::Create(Particle::eProton);
      std::vector<int> table;
      for (auto it = ParticlePropertiesFactory::Begin(); it != ParticlePropertiesFactory::End();
           ++it) {
        table.push_back(it->first);
        fMap.emplace(it->first, it->second());
      }
      std::mt19937 engine(4711);
      std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
      for (int i = 0; i < kLookups; ++i) fCodes.push_back(table[pick(engine)]);
    }

    std::vector<int> fCodes;
    std::unordered_map<int, ParticlePropertiesPtr> fMap;
  };

  const Codes&
  GetCodes() {
    static const Codes codes;
    return codes;
  }

  void
  Ours_Registry(benchmark::State& state) {
    const auto& codes = GetCodes().fCodes;
    for (auto _ : state)
      for (const int code : codes)
        benchmark::DoNotOptimize(ParticlePropertiesFactory::Create(code));
    state.SetItemsProcessed(state.iterations() * kLookups);
  }
  BENCHMARK(Ours_Registry)->Name("Ours/Registry")->Apply(Settings);

  void
  Ref_UnorderedMap(benchmark::State& state) {
    const auto& codes = GetCodes().fCodes;
    const auto& map = GetCodes().fMap;
    for (auto _ : state)
      for (const int code : codes)
        benchmark::DoNotOptimize(ParticlePropertiesPtr(map.find(code)->second));
    state.SetItemsProcessed(state.iterations() * kLookups);
  }
  BENCHMARK(Ref_UnorderedMap)->Name("Ref/UnorderedMap")->Apply(Settings);

  class MemoryReader : public VShowerFileParticleIterator {
  public:
    MemoryReader() {
      const auto root = CoordinateTransformer::GetRootCoordinateSystem();
      for (int i = 0; i < kParticles; ++i)
        fParticles.emplace_back(Particle::eMuon, Particle::eShower, Point(i, 0, 0, root),
                                Vector(0, 0, -1, root), TimeInterval(i), 1, 1e9 + i);
    }

    Particle*
    GetOneParticle() override {
      return fNext < fParticles.size() ? &fParticles[fNext++] : nullptr;
    }
    void
    Rewind() override {
      fNext = 0;
    }
    CoordinateSystemPtr
    ComputeExternalShowerCoordinateSystem(const CoordinateSystemPtr& cs) override {
      return cs;
    }

    std::vector<Particle> fParticles;
    std::size_t fNext = 0;
  };

  void
  Ours_Iterator(benchmark::State& state) {
    MemoryReader reader;
    const ShowerParticleList list(&reader);
    for (auto _ : state) {
      double sum = 0;
      for (auto it = list.ParticlesBegin(), end = list.ParticlesEnd(); it != end; ++it)
        sum += it->GetKineticEnergy();
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
  }
  BENCHMARK(Ours_Iterator)->Name("Ours/Iterator/1000")->Apply(Settings);

  void
  Ref_ReaderCalls(benchmark::State& state) {
    MemoryReader reader;
    // hidden from the optimiser, so that the calls stay virtual as they are
    // through the iterator, which gets the reader from elsewhere
    VShowerFileParticleIterator* file = &reader;
    benchmark::DoNotOptimize(file);
    for (auto _ : state) {
      double sum = 0;
      file->Rewind();
      while (const Particle* const p = file->GetOneParticle()) sum += p->GetKineticEnergy();
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
  }
  BENCHMARK(Ref_ReaderCalls)->Name("Ref/ReaderCalls/1000")->Apply(Settings);

  void
  Ref_PlainLoop(benchmark::State& state) {
    const MemoryReader reader;
    for (auto _ : state) {
      double sum = 0;
      for (const Particle& p : reader.fParticles) sum += p.GetKineticEnergy();
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
  }
  BENCHMARK(Ref_PlainLoop)->Name("Ref/PlainLoop/1000")->Apply(Settings);

}  // namespace

BENCHMARK_MAIN();
