// The radio code's hot paths against direct formulas on the same data, in one
// run: a Fisher-distributed angle and a Fisher-scattered direction from the
// Probability singleton against the inverse distribution function (and
// Rodrigues' rotation) written out over std::mt19937; and the shower-plane
// conversion of a 4096-sample three-component trace against a loop of the
// same nine products into a fresh std::vector. Compare the time per item
// (one draw, one direction, one trace).

#include <benchmark/benchmark.h>
#include <utl/CoordinateTransformer.h>
#include <utl/Probability.h>
#include <utl/RadioGeometryUtilities.h>
#include <utl/Trace.h>
#include <utl/Vector.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

  constexpr double kPi = 3.141592653589793;
  constexpr unsigned int kSeed = 4357;
  // a one-degree direction uncertainty
  constexpr double kKappa = 3300;
  constexpr std::size_t kSamples = 4096;

  // The engine yields 32-bit words, so scaling by 2^-32 maps them into (0, 1): word 0x80000000
  // gives 0.5. A zero word is drawn again, so the result runs from 2^-32 to 1 - 2^-32 and never
  // reaches either end.
  double
  Uniform(std::mt19937& engine) {
    for (;;)
      if (const auto word = engine()) return word * 0x1p-32;
  }

  // Inverts the distribution of the cosine: cos = 1 + ln(1 - u(1 - exp(-2k))) / k, for k above
  // zero. At k = 3300 the exponential underflows to 0, so u = 0.5 gives 1 - 0.6931/3300 = 0.99979,
  // an angle of about 0.0205 rad or 1.17 degrees. Since u stays below 1, the logarithm is finite;
  // fmax keeps rounding at small k from pushing the cosine below -1, where acos returns NaN.
  double
  FisherAngle(std::mt19937& engine, const double k) {
    const double u = Uniform(engine);
    return std::acos(std::fmax(-1.0, (1 / k) * std::log(1 - u * (1 - std::exp(-2 * k))) + 1));
  }

  void
  OursFisherAngle(benchmark::State& state) {
    utl::Probability& probability = utl::Probability::GetInstance();
    // The singleton outlives this function and is shared with the direction benchmark, so
    // reseeding gives each run the same draws whatever ran before it.
    probability.SetSeed(kSeed);
    for (auto _ : state) benchmark::DoNotOptimize(probability.GetRandomFisher(kKappa));
    state.SetItemsProcessed(state.iterations());
  }

  void
  RefFisherAngle(benchmark::State& state) {
    std::mt19937 engine(kSeed);
    for (auto _ : state) benchmark::DoNotOptimize(FisherAngle(engine, kKappa));
    state.SetItemsProcessed(state.iterations());
  }

  void
  OursFisherDirection(benchmark::State& state) {
    utl::Probability& probability = utl::Probability::GetInstance();
    probability.SetSeed(kSeed);
    // Built once outside the timed loop, with the same components as m in the reference.
    const utl::Vector mean(0.3, -0.4, 0.866, utl::CoordinateTransformer::GetRootCoordinateSystem());
    for (auto _ : state) {
      const utl::Vector d = probability.GetRandomFisher(mean, kKappa);
      benchmark::DoNotOptimize(d);
    }
    state.SetItemsProcessed(state.iterations());
  }

  // Tilts m by a Fisher angle about a random axis perpendicular to it. Each direction consumes
  // three uniforms, in the order angle, cosine, azimuth; changing that order changes the sequence
  // of directions for a given seed.
  void
  RefFisherDirection(benchmark::State& state) {
    std::mt19937 engine(kSeed);
    const std::array<double, 3> m = {0.3, -0.4, 0.866};
    for (auto _ : state) {
      const double alpha = FisherAngle(engine, kKappa);
      // A uniform cosine with a uniform azimuth makes r isotropic on the unit sphere; a uniform
      // polar angle would crowd points at the poles.
      const double c = -1 + 2 * Uniform(engine);
      const double phi = -kPi + 2 * kPi * Uniform(engine);
      const double s = std::sqrt(1 - c * c);
      const std::array<double, 3> r = {s * std::cos(phi), s * std::sin(phi), c};
      // The cross product m x r is perpendicular to m, and because r is isotropic its azimuth
      // about m is uniform.
      std::array<double, 3> k = {m[1] * r[2] - m[2] * r[1], m[2] * r[0] - m[0] * r[2],
                                 m[0] * r[1] - m[1] * r[0]};
      // The length of m x r varies with the angle between the two, so without this division the
      // sine term below would be scaled at random.
      const double norm = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
      for (double& ki : k) ki /= norm;
      // k is perpendicular to m, so Rodrigues' formula loses its last term
      const double ca = std::cos(alpha);
      const double sa = std::sin(alpha);
      // This is m cos(alpha) + (k x m) sin(alpha). The rotation keeps the length of m, about
      // 0.99998 here, so d isn't renormalised.
      const std::array<double, 3> d = {m[0] * ca + (k[1] * m[2] - k[2] * m[1]) * sa,
                                       m[1] * ca + (k[2] * m[0] - k[0] * m[2]) * sa,
                                       m[2] * ca + (k[0] * m[1] - k[1] * m[0]) * sa};
      benchmark::DoNotOptimize(d);
    }
    state.SetItemsProcessed(state.iterations());
  }

  utl::TraceV3D
  MakeTrace() {
    utl::TraceV3D trace(kSamples, 1.25);
    // The three components follow different functions, so swapped axes would change the result;
    // the last sample has 4.095 as its third component.
    for (std::size_t i = 0; i < kSamples; ++i) {
      trace[i][0] = std::sin(0.01 * i);
      trace[i][1] = std::cos(0.02 * i);
      trace[i][2] = 1e-3 * i;
    }
    return trace;
  }

  const utl::RadioGeometryUtilities&
  Frame() {
    const utl::CoordinateSystemPtr root = utl::CoordinateTransformer::GetRootCoordinateSystem();
    // Constructed on the first call and kept until exit, so the returned reference stays valid and
    // both trace benchmarks use the same rotation.
    static const utl::RadioGeometryUtilities frame(utl::Vector(0.2, 0.3, 0.93, root), root,
                                                   utl::Vector(0, 0.2, -0.4, root));
    return frame;
  }

  void
  OursTraceInShowerPlane(benchmark::State& state) {
    const utl::TraceV3D trace = MakeTrace();
    const utl::RadioGeometryUtilities& frame = Frame();
    for (auto _ : state) {
      const utl::TraceV3D plane = frame.GetTraceInShowerPlaneVxB(trace);
      // Reading one element of the result is enough to make the compiler treat the conversion as
      // used.
      benchmark::DoNotOptimize(plane[kSamples - 1][0]);
    }
    state.SetItemsProcessed(state.iterations());
  }

  void
  RefTraceInShowerPlane(benchmark::State& state) {
    const utl::TraceV3D trace = MakeTrace();
    // the same rotation, read off the frame through the images of the unit
    // points
    std::array<std::array<double, 3>, 3> m;
    const utl::CoordinateSystemPtr root = utl::CoordinateTransformer::GetRootCoordinateSystem();
    // A linear map is fixed by its images of the basis vectors, which form its columns: j = 1
    // passes (0, 1, 0) and fills m[0][1], m[1][1] and m[2][1].
    for (int j = 0; j < 3; ++j) {
      double column[3];
      Frame().GetVectorInShowerPlaneVxB(column[0], column[1], column[2],
                                        utl::Point(j == 0, j == 1, j == 2, root));
      for (int i = 0; i < 3; ++i) m[i][j] = column[i];
    }
    std::vector<std::array<double, 3>> samples(kSamples);
    // Copied before timing, so the loop below reads plain arrays and doesn't pay for access
    // through the trace class.
    for (std::size_t i = 0; i < kSamples; ++i) samples[i] = {trace[i][0], trace[i][1], trace[i][2]};
    for (auto _ : state) {
      // Allocated inside the loop on purpose: the other side also produces a new trace per
      // iteration, so both times include creating the output.
      std::vector<std::array<double, 3>> plane(kSamples);
      for (std::size_t i = 0; i < kSamples; ++i) {
        const std::array<double, 3>& s = samples[i];
        for (int r = 0; r < 3; ++r) plane[i][r] = m[r][0] * s[0] + m[r][1] * s[1] + m[r][2] * s[2];
      }
      benchmark::DoNotOptimize(plane[kSamples - 1][0]);
    }
    state.SetItemsProcessed(state.iterations());
  }

}  // namespace

BENCHMARK(OursFisherAngle)->Name("Ours/FisherAngle/kappa3300");
BENCHMARK(RefFisherAngle)->Name("Ref/FisherAngle/kappa3300");
BENCHMARK(OursFisherDirection)->Name("Ours/FisherDirection/kappa3300");
BENCHMARK(RefFisherDirection)->Name("Ref/FisherDirection/kappa3300");
// The unit changes only how times are printed; items per second are unaffected.
BENCHMARK(OursTraceInShowerPlane)
    ->Name("Ours/TraceInShowerPlane/4096samples")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RefTraceInShowerPlane)
    ->Name("Ref/TraceInShowerPlane/4096samples")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
