#include <utl/TovraException.h>
#include <utl/fftw++.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>

using namespace std;

namespace utl {

  unsigned int fftw::effort = FFTW_ESTIMATE;
  bool fftw::Wise = false;
  const char* fftw::WisdomName = "wisdom3.txt";
  ifstream fftw::ifWisdom;
  ofstream fftw::ofWisdom;

  namespace {

    constexpr size_t kHeader = 16;
    constexpr size_t kAlignment = sizeof(Complex);

    // count·unit + header bytes from fftw_malloc, or the message and bad_alloc;
    // never a null pointer, never a wrapped-around size.
    void*
    Allocate(const size_t count, const size_t unit, const size_t header) {
      void* block = nullptr;
      if (count <= (numeric_limits<size_t>::max() - header) / unit)
        block = fftw_malloc(count * unit + header);
      if (!block) {
        cerr << '\n' << "Memory limits exceeded" << endl;
        throw bad_alloc();
      }
      return block;
    }

    template <typename T>
    T*
    WithHeader(const size_t n) {
      char* const block = static_cast<char*>(Allocate(n, sizeof(T), kHeader));
      memcpy(block, &n, sizeof n);
      return reinterpret_cast<T*>(block + kHeader);
    }

    [[noreturn]] void
    FailPlan() {
      const char* const message = "Unable to construct FFTW plan";
      cerr << message << endl;
      throw DoesNotComputeException(message);
    }

    // fftw_alignment_of is below FFTW's SIMD alignment, at most 64 bytes.
    constexpr size_t kLargestAlignment = 64;

    // A scratch array of n doubles at a given offset from FFTW's alignment
    // (fftw_malloc's), so that a plan finds the alignment it was made for.
    class ScratchArray {
    public:
      ScratchArray(const size_t n, const int alignment)
          : fBlock(Allocate(n, sizeof(double), kLargestAlignment)),
            fData(reinterpret_cast<Complex*>(static_cast<char*>(fBlock) + alignment)) {}
      ~ScratchArray() { fftw_free(fBlock); }
      ScratchArray(const ScratchArray&) = delete;
      ScratchArray& operator=(const ScratchArray&) = delete;

      Complex*
      Get() const {
        return fData;
      }

    private:
      void* const fBlock;
      Complex* const fData;
    };

    inline int
    AlignmentOf(Complex* const p) {
      return fftw_alignment_of(reinterpret_cast<double*>(p));
    }

    inline fftw_complex*
    ToFFTW(Complex* const p) {
      return reinterpret_cast<fftw_complex*>(p);
    }

    inline Complex*
    AsComplex(double* const p) {
      return reinterpret_cast<Complex*>(p);
    }

    // FFTW's character source calls back with its own signature.
    struct WisdomSource {
      int (*fGet)(ifstream&);
      ifstream* fStream;
    };

    int
    ReadWisdomCharacter(void* const data) {
      const auto& source = *static_cast<WisdomSource*>(data);
      return source.fGet(*source.fStream);
    }

  }  // namespace

  Complex*
  FFTWComplex(const size_t n) {
    Complex* const values = WithHeader<Complex>(n);
    fill(values, values + n, Complex(0));
    return values;
  }

  double*
  FFTWdouble(const size_t n) {
    return WithHeader<double>(n);
  }

  void
  FFTWfree(void* const block) {
    fftw_free(block);
  }

  int
  GetWisdom(ifstream& s) {
    return s.get();
  }

  int
  fftw_import_wisdom_cpp(int (*g)(ifstream&), ifstream& s) {
    WisdomSource source{g, &s};
    return ::fftw_import_wisdom(ReadWisdomCharacter, &source);
  }

  fftw::fftw(const unsigned int size, const int sign, const unsigned int n)
      : size(size),
        sign(sign),
        norm(1.0 / (n ? n : size)),
        fInDoubles(2 * size_t(size)),
        fOutDoubles(2 * size_t(size)) {}

  fftw::~fftw() {
    if (plan) fftw_destroy_plan(plan);
  }

  void
  fftw::Execute(Complex* const in, Complex* const out) {
    fftw_execute_dft(plan, ToFFTW(in), ToFFTW(out));
  }

  void
  fftw::SetArrayLengths(const size_t inDoubles, const size_t outDoubles) {
    fInDoubles = inDoubles;
    fOutDoubles = outDoubles;
  }

  void
  fftw::LoadWisdom() {
    // Wisdom only chooses among algorithms; a missing or damaged file leaves
    // the planner to its estimate, silently and with the same results.
    ifWisdom.open(WisdomName);
    if (ifWisdom.is_open()) {
      fftw_import_wisdom_cpp(GetWisdom, ifWisdom);
      ifWisdom.close();
    }
    ifWisdom.clear();
    Wise = true;
  }

  void
  fftw::Setup(Complex* in, Complex* out) {
    if (!Wise) LoadWisdom();

    Complex* scratch = nullptr;
    if (!in) in = scratch = FFTWComplex((fInDoubles + 1) / 2);

    CheckAlign(in, "constructor input");
    if (!out) {
      out = in;
      inplace = true;
    } else {
      CheckAlign(out, "constructor output");
      inplace = out == in;
    }

    plan = Plan(in, out);
    fInAlignment = AlignmentOf(in);
    fOutAlignment = AlignmentOf(out);
    FFTWdelete(scratch);
    if (!plan) FailPlan();
  }

  void
  fftw::Setup(Complex* const in, double* const out) {
    Setup(in, AsComplex(out));
  }

  void
  fftw::Setup(double* const in, Complex* const out) {
    Setup(AsComplex(in), out);
  }

  void
  fftw::CheckAlign(Complex* const p, const char* const s) {
    if (reinterpret_cast<uintptr_t>(p) % kAlignment)
      cerr << "WARNING: " << s << " array is not " << kAlignment << "-byte aligned: address " << p
           << endl;
  }

  void
  fftw::Setout(Complex* const in, Complex*& out) {
    CheckAlign(in, "input");
    bool inPlaceCall = true;
    if (!out)
      out = in;
    else {
      CheckAlign(out, "output");
      inPlaceCall = out == in;
    }
    // A programming error, not a data error: the caller's code is wrong.
    if (inPlaceCall != inplace) {
      cerr << "ERROR: fft constructor and call must be either both in place or out of place"
           << endl;
      exit(1);
    }
  }

  void
  fftw::Run(Complex* const in, Complex* const out) {
    if (AlignmentOf(in) == fInAlignment && AlignmentOf(out) == fOutAlignment)
      Execute(in, out);
    else
      RunOnAlignedCopies(in, out);
  }

  // FFTW's new-array execution requires the planned alignment; anything else
  // may crash in its SIMD code.
  void
  fftw::RunOnAlignedCopies(Complex* const in, Complex* const out) {
    const size_t inBytes = fInDoubles * sizeof(double);
    const size_t outBytes = fOutDoubles * sizeof(double);
    if (inplace) {
      const size_t bytes = max(inBytes, outBytes);
      ScratchArray copy(bytes / sizeof(double), fInAlignment);
      memcpy(copy.Get(), in, bytes);
      Execute(copy.Get(), copy.Get());
      memcpy(out, copy.Get(), bytes);
    } else {
      ScratchArray input(fInDoubles, fInAlignment);
      ScratchArray output(fOutDoubles, fOutAlignment);
      memcpy(input.Get(), in, inBytes);
      Execute(input.Get(), output.Get());
      memcpy(out, output.Get(), outBytes);
    }
  }

  void
  fftw::fft(Complex* const in, Complex* out) {
    Setout(in, out);
    Run(in, out);
  }

  void
  fftw::fft(double* const in, Complex* const out) {
    fft(AsComplex(in), out);
  }

  void
  fftw::fft(Complex* const in, double* const out) {
    fft(in, AsComplex(out));
  }

  void
  fftw::fftNormalized(Complex* const in, Complex* out) {
    Setout(in, out);
    Run(in, out);
    Normalize(out);
  }

  void
  fftw::fftNormalized(Complex* const in, double* const out) {
    fftNormalized(in, AsComplex(out));
  }

  void
  fftw::fftNormalized(double* const in, Complex* const out) {
    fftNormalized(AsComplex(in), out);
  }

  void
  fftw::Normalize(Complex* const out) {
    // Copies, since a store through out could alias the members; pairs of
    // doubles as complex values, which the compiler scales two at a time,
    // unrolled as it does a loop of known length.
    const double factor = norm;
    const size_t n = fOutDoubles;
#pragma GCC unroll 4
    for (size_t i = 0; i < n / 2; ++i) out[i] *= factor;
    if (n % 2) reinterpret_cast<double*>(out)[n - 1] *= factor;
  }

  unsigned int
  fftw::realsize(const unsigned int n, Complex* const in, Complex* const out) {
    return !out || out == in ? n / 2 + 1 : n / 2;
  }

  unsigned int
  fftw::realsize(const unsigned int n, Complex* const in, double* const out) {
    return realsize(n, in, AsComplex(out));
  }

  namespace {

    // FFTW takes int lengths; 0 and lengths beyond int have no plan.
    inline bool
    IsPlannable(const unsigned int nx) {
      return nx && nx <= unsigned(INT_MAX);
    }

    inline bool
    IsInPlace(const void* const in, const void* const out) {
      return !out || out == in;
    }

  }  // namespace

  fft1d::fft1d(const unsigned int nx, const int sign, Complex* const in, Complex* const out)
      : fftw(nx, sign, nx), nx(nx) {
    Setup(in, out);
  }

  fftw_plan
  fft1d::Plan(Complex* const in, Complex* const out) {
    if (!IsPlannable(nx)) return nullptr;
    return fftw_plan_dft_1d(nx, ToFFTW(in), ToFFTW(out), sign, effort);
  }

  rcfft1d::rcfft1d(const unsigned int nx, double* const in, Complex* const out)
      : fftw(nx / 2 + 1, -1, nx), nx(nx) {
    SetArrayLengths(IsInPlace(in, out) ? 2 * size_t(size) : nx, 2 * size_t(size));
    Setup(in, out);
  }

  rcfft1d::rcfft1d(const unsigned int nx, Complex* const in)
      : rcfft1d(nx, reinterpret_cast<double*>(in), in) {}

  fftw_plan
  rcfft1d::Plan(Complex* const in, Complex* const out) {
    if (!IsPlannable(nx)) return nullptr;
    return fftw_plan_dft_r2c_1d(nx, reinterpret_cast<double*>(in), ToFFTW(out), effort);
  }

  void
  rcfft1d::Execute(Complex* const in, Complex* const out) {
    fftw_execute_dft_r2c(plan, reinterpret_cast<double*>(in), ToFFTW(out));
  }

  // The complex side always holds nx/2 + 1 bins, whatever size says.
  crfft1d::crfft1d(const unsigned int nx, Complex* const in, double* const out)
      : fftw(realsize(nx, in, out), 1, nx), nx(nx) {
    const size_t bins = 2 * (size_t(nx) / 2 + 1);
    SetArrayLengths(bins, IsInPlace(in, out) ? bins : nx);
    Setup(in, out);
  }

  crfft1d::crfft1d(const unsigned int nx, Complex* const in)
      : crfft1d(nx, in, reinterpret_cast<double*>(in)) {}

  fftw_plan
  crfft1d::Plan(Complex* const in, Complex* const out) {
    if (!IsPlannable(nx)) return nullptr;
    return fftw_plan_dft_c2r_1d(nx, ToFFTW(in), reinterpret_cast<double*>(out), effort);
  }

  void
  crfft1d::Execute(Complex* const in, Complex* const out) {
    fftw_execute_dft_c2r(plan, ToFFTW(in), reinterpret_cast<double*>(out));
  }

}  // namespace utl
