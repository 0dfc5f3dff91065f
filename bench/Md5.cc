// MD5 digests: Md5Sum against OpenSSL's MD5 on the same bytes in one run, on
// one 64 MiB buffer and on the same buffer fed in 8-byte pieces, the size in
// which a table's numbers arrive when they are added one by one.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <utl/Md5Sum.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "Fastest.h"

namespace {

  // 67,108,864 bytes, a multiple of kPiece, so the piecewise loops make 8,388,608 calls and end
  // exactly at the end of the buffer.
  constexpr std::size_t kBytes = std::size_t(64) << 20;
  constexpr std::size_t kPiece = 8;

  const std::vector<unsigned char>&
  GetData() {
    // Filled once from a fixed seed, keeping the low byte of each draw, and shared by the four
    // benchmarks.
    static const std::vector<unsigned char> data = [] {
      std::vector<unsigned char> bytes(kBytes);
      std::mt19937_64 engine(12345);
      for (auto& b : bytes) b = (unsigned char)engine();
      return bytes;
    }();
    return data;
  }


  void
  Settings(benchmark::internal::Benchmark* const b) {
    b->Repetitions(5)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);
  }

  void
  Ours_Buffer(benchmark::State& state) {
    // Fetched before the loop, so that generating the buffer is not timed.
    const auto& data = GetData();
    for (auto _ : state) {
      // A new sum for each round, since a digest covers one pass over the data.
      utl::Md5Sum sum;
      sum.AddDataRange(data.data(), data.data() + data.size());
      benchmark::DoNotOptimize(sum.GetRawDigest().first);
    }
    // Lets the library print a throughput, which compares directly between whole buffer and
    // pieces.
    state.SetBytesProcessed(state.iterations() * kBytes);
  }
  BENCHMARK(Ours_Buffer)->Name("Ours/Md5Sum/64MiB")->Apply(Settings);

  void
  Ref_Buffer(benchmark::State& state) {
    const auto& data = GetData();
    EVP_MD_CTX* const context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
      // Initialising again resets the context, so one allocation serves all rounds.
      EVP_DigestInit_ex(context, EVP_md5(), nullptr);
      EVP_DigestUpdate(context, data.data(), data.size());
      // The length is not asked for: an MD5 digest is 16 bytes, and the buffer has room for the
      // longest digest OpenSSL makes.
      EVP_DigestFinal_ex(context, digest, nullptr);
      benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    state.SetBytesProcessed(state.iterations() * kBytes);
  }
  BENCHMARK(Ref_Buffer)->Name("Ref/OpenSSL/64MiB")->Apply(Settings);

  void
  Ours_Pieces(benchmark::State& state) {
    const auto& data = GetData();
    for (auto _ : state) {
      utl::Md5Sum sum;
      // MD5 works on 64-byte blocks, so eight calls fill one block and the cost of buffering and
      // calling shows against Ours_Buffer.
      for (std::size_t i = 0; i < kBytes; i += kPiece)
        sum.AddDataRange(data.data() + i, data.data() + i + kPiece);
      benchmark::DoNotOptimize(sum.GetRawDigest().first);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
  }
  BENCHMARK(Ours_Pieces)->Name("Ours/Md5Sum/64MiBIn8BytePieces")->Apply(Settings);

  void
  Ref_Pieces(benchmark::State& state) {
    const auto& data = GetData();
    EVP_MD_CTX* const context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
      EVP_DigestInit_ex(context, EVP_md5(), nullptr);
      // The same pieces as in Ours_Pieces, so that both libraries pay for equally many calls.
      for (std::size_t i = 0; i < kBytes; i += kPiece)
        EVP_DigestUpdate(context, data.data() + i, kPiece);
      EVP_DigestFinal_ex(context, digest, nullptr);
      benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    state.SetBytesProcessed(state.iterations() * kBytes);
  }
  BENCHMARK(Ref_Pieces)->Name("Ref/OpenSSL/64MiBIn8BytePieces")->Apply(Settings);

}  // namespace

BENCHMARK_MAIN();
