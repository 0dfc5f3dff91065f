/*
 * Wraps FFTW transforms: memory, plans, stored wisdom, execution and scaling. A derived
 * constructor settles the array sizes and calls Setup, which loads the wisdom on first use, gets
 * the plan from the derived Plan and records the alignment of both arrays. A later call passes
 * Setout, which checks that it is in place exactly when the plan is, and then Run, which executes
 * directly or on aligned copies. Planner effort and wisdom state are static and shared by all
 * transforms, while sizes, norm and plan belong to one object.
 */
#include <utl/LogAndThrow.h>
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
#include <sstream>
#include <string>
#include <vector>

#include "internal/WisdomText.h"

using namespace std;

namespace utl {

  // Read whenever a plan is made, so a change affects only transforms constructed afterwards.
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
      // With 64-bit sizes, 2^60 values of 16 bytes would wrap to 0 and yield just the 16 header
      // bytes; the division refuses counts above 2^60 − 2 before anything is multiplied.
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
      // The count sits at the start of the block and the caller gets the address 16 bytes further
      // on, so that address must not go to fftw_free itself.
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
      // The 64 spare bytes leave room for the offset: 10 doubles at alignment 8 take bytes 8 to 87
      // of a 144-byte block.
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
      // Must stay declared before fData, whose initialiser reads it.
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

    void
    WriteWisdomCharacter(const char c, void* const stream) {
      static_cast<ofstream*>(stream)->put(c);
    }

    // Negates every second of n values, from the first when negateFirst.
    template <typename T>
    void
    Alternate(T* const values, const size_t n, const bool negateFirst = false) {
      for (size_t i = negateFirst ? 0 : 1; i < n; i += 2) values[i] = -values[i];
    }

  }  // namespace

  Complex*
  FFTWComplex(const size_t n) {
    Complex* const values = WithHeader<Complex>(n);
    fill(values, values + n, Complex(0));
    return values;
  }

  // Unlike those of FFTWComplex, the values start uninitialised and must be written before they
  // are read.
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
    // Read whole and checked first: FFTW aborts on some damaged wisdom.
    string text;
    // An int keeps EOF distinct from the byte 255, which damaged text may contain.
    for (int c; (c = g(s)) != EOF;) text.push_back(char(c));
    // FFTW's string import ends at a NUL; before the closing parenthesis a
    // NUL is damage in any form.
    text.resize(strlen(text.c_str()));
    return wisdomtext::IsWellFormed(text) ? fftw_import_wisdom_from_string(text.c_str()) : 0;
  }

  // Without n the length is size. A real transform passes both: 8 samples give size 5 for the
  // complex side but norm 1/8. The counts of doubles assume complex values on both sides until
  // SetForm replaces them.
  fftw::fftw(const unsigned int size, const int sign, const unsigned int n)
      : size(size),
        sign(sign),
        norm(1.0 / (n ? n : size)),
        fLength(n ? n : size),
        fInDoubles(2 * size_t(size)),
        fOutDoubles(2 * size_t(size)) {}

  fftw::~fftw() {
    // When FailPlan throws out of Setup, the base part is already constructed, so this destructor
    // still runs, with a null plan.
    if (plan) fftw_destroy_plan(plan);
  }

  void
  fftw::Execute(Complex* const in, Complex* const out) {
    fftw_execute_dft(plan, ToFFTW(in), ToFFTW(out));
  }

  // The complex side always holds nx/2 + 1 bins, whatever size says.
  void
  fftw::SetForm(const EForm form, const bool inPlace) {
    fForm = form;
    // Counted in doubles, two per bin: length 8 has 5 bins and gives 10, length 7 has 4 bins and
    // gives 8.
    const size_t bins = 2 * (size_t(fLength) / 2 + 1);
    switch (form) {
      case eComplexToComplex:
        fInDoubles = fOutDoubles = 2 * size_t(fLength);
        break;
      case eRealToComplex:
        // In place the samples share the array with the bins, so 8 samples sit in an array of 10
        // doubles, the last 2 being padding.
        fInDoubles = inPlace ? bins : fLength;
        fOutDoubles = bins;
        break;
      case eComplexToReal:
        fInDoubles = bins;
        fOutDoubles = inPlace ? bins : fLength;
        break;
    }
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
    // A failed open or reading to the end leaves error flags, which would otherwise stay in the
    // static stream.
    ifWisdom.clear();
    // Set even when nothing was read, so that later transforms do not try the file again.
    Wise = true;
  }

  void
  fftw::SaveWisdom() {
    ofWisdom.open(WisdomName, ios::out | ios::trunc);
    if (ofWisdom.is_open()) {
      fftw_export_wisdom(WriteWisdomCharacter, &ofWisdom);
      ofWisdom.close();
    }
    // Read after close, because the final flush can fail there; a failed open sets the same flag.
    // The stream is cleared before the throw, so a later save starts without old errors.
    const bool failed = ofWisdom.fail();
    ofWisdom.clear();
    if (failed) {
      ostringstream message;
      message << "Cannot write the FFTW wisdom to \"" << WisdomName << "\".";
      LogAndThrow<IOFailureException>(message.str());
    }
  }

  void
  fftw::Setup(Complex* in, Complex* out) {
    if (!Wise) LoadWisdom();

    Complex* scratch = nullptr;
    // Without an input array a temporary one serves for planning. The count rounds up: 7 doubles
    // need 4 complex values.
    if (!in) in = scratch = FFTWComplex((fInDoubles + 1) / 2);

    inplace = Place(in, out, "constructor input", "constructor output");

    // An effort above FFTW_ESTIMATE lets the planner overwrite both arrays, so data should be
    // filled in after construction.
    plan = Plan(in, out);
    fInAlignment = AlignmentOf(in);
    fOutAlignment = AlignmentOf(out);
    // Freed before FailPlan can throw, but after the alignments are taken, since out points here
    // too when both arguments were null.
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

  // Only warns: Run later compares the alignment with the plan's and copies where they differ.
  void
  fftw::CheckAlign(Complex* const p, const char* const s) {
    if (reinterpret_cast<uintptr_t>(p) % kAlignment)
      cerr << "WARNING: " << s << " array is not " << kAlignment << "-byte aligned: address " << p
           << endl;
  }

  bool
  fftw::Place(Complex* const in, Complex*& out, const char* const inName,
              const char* const outName) {
    CheckAlign(in, inName);
    if (!out) {
      out = in;
      return true;
    }
    CheckAlign(out, outName);
    return out == in;
  }

  void
  fftw::Setout(Complex* const in, Complex*& out) {
    // A programming error, not a data error: the caller's code is wrong.
    if (Place(in, out, "input", "output") != inplace) {
      cerr << "ERROR: fft constructor and call must be either both in place or out of place"
           << endl;
      exit(1);
    }
  }

  void
  fftw::Run(Complex* const in, Complex* const out) {
    // The offsets must equal the planned ones, not be zero: a plan made at offset 8 uses copies
    // even for fully aligned arrays.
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
      // On this path the caller's input stays unchanged, whereas a complex-to-real plan run
      // directly may overwrite it.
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
    // A real output of odd length leaves one double over: of 7 values, 3 pairs are scaled above
    // and the last one here.
    if (n % 2) reinterpret_cast<double*>(out)[n - 1] *= factor;
  }

  void
  fftw::fftNormalized(Complex* const in, Complex* out, const unsigned int nx, const unsigned int M,
                      const unsigned int stride, const unsigned int dist) {
    const size_t values = fOutDoubles / 2;
    // For 2 vectors of 4 values, stride 1 and distance 0 give step 4 and name 0–3 and 4–7; stride
    // 2 gives step 1 and interleaves them as 0, 2, 4, 6 and 1, 3, 5, 7.
    const size_t step = Dist(nx, stride, dist);
    // Each value is named at most once, so the check ends within values + 1
    // steps; k·step is checked first, so that no sum wraps around.
    vector<bool> named(values);
    for (size_t k = 0; k < M; ++k)
      for (size_t j = 0; j < nx; ++j) {
        const size_t start = k * step;
        const size_t i = start < values ? start + j * size_t(stride) : values;
        if (i >= values || named[i]) {
          ostringstream message;
          message << "The layout of " << M << " vectors of " << nx << " values, stride " << stride
                  << " and distance " << step << ", does not name distinct values of the " << values
                  << " of the output.";
          // Thrown before the transform runs, so a rejected layout leaves both arrays as they
          // were.
          LogAndThrow<OutOfBoundException>(message.str());
        }
        named[i] = true;
      }

    Setout(in, out);
    Run(in, out);
    const double factor = norm;
    // Values in gaps of the layout keep the unscaled result of the transform.
    for (size_t i = 0; i < values; ++i)
      if (named[i]) out[i] *= factor;
  }

  // Alternating the signs of the input moves the output's origin by half an even length: for 8
  // complex values, frequency 0 lands in bin 4 instead of bin 0. A second call restores the input.
  void
  fftw::ShiftOrigin(Complex* const in) const {
    switch (fForm) {
      case eComplexToComplex:
        Alternate(in, fLength);
        break;
      case eRealToComplex:
        Alternate(reinterpret_cast<double*>(in), fLength);
        break;
      case eComplexToReal:
        Alternate(in, fLength / 2 + 1);
        break;
    }
  }

  void
  fftw::RunShifted(Complex* const in, Complex* const out) {
    ShiftOrigin(in);
    Run(in, out);
    // Flips the signs back in the caller's input. In place that array now holds the result, and a
    // complex-to-real transform may have overwritten its input, so neither is touched.
    if (!inplace && fForm != eComplexToReal) ShiftOrigin(in);
  }

  void
  fftw::fft0(Complex* const in, Complex* out) {
    Setout(in, out);
    RunShifted(in, out);
  }

  void
  fftw::fft0(double* const in, Complex* const out) {
    fft0(AsComplex(in), out);
  }

  void
  fftw::fft0(Complex* const in, double* const out) {
    fft0(in, AsComplex(out));
  }

  void
  fftw::fft0Normalized(Complex* const in, Complex* out) {
    Setout(in, out);
    RunShifted(in, out);
    Normalize(out);
  }

  void
  fftw::fft0Normalized(double* const in, Complex* const out) {
    fft0Normalized(AsComplex(in), out);
  }

  void
  fftw::fft0Normalized(Complex* const in, double* const out) {
    fft0Normalized(in, AsComplex(out));
  }

  void
  fftw::Shift(Complex* const data, const unsigned int nx, const unsigned int ny) {
    // Value (i, j) gets the sign of (−1)^(i+j), so odd rows start negated: for 2 rows of 3 the
    // signs are + − + and − + −.
    for (size_t i = 0; i < nx; ++i) Alternate(data + i * ny, ny, i % 2);
  }

  void
  fftw::Shift(Complex* const data, const unsigned int nx, const unsigned int ny,
              const unsigned int nz) {
    for (size_t i = 0; i < nx; ++i)
      for (size_t j = 0; j < ny; ++j) Alternate(data + (i * ny + j) * nz, nz, (i + j) % 2);
  }

  // A distance of 0 selects the default: vectors of 8 values lie 8 apart at stride 1, and 1 apart
  // (interleaved) at any other stride.
  unsigned int
  fftw::Dist(const unsigned int n, const unsigned int stride, const unsigned int dist) {
    return dist ? dist : stride == 1 ? n : 1;
  }

  // For n = 8 this is 5 in place or without an output, and 4 with a separate output. SetForm
  // counts the bins on its own, so array sizes do not depend on this difference.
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
      // A refused length makes Plan return null, which Setup turns into the exception from
      // FailPlan.
      return nx && nx <= unsigned(INT_MAX);
    }

    // The same rule as in Place, needed earlier: SetForm must know the answer before Setup runs.
    inline bool
    IsInPlace(const void* const in, const void* const out) {
      return !out || out == in;
    }

  }  // namespace

  fft1d::fft1d(const unsigned int nx, const int sign, Complex* const in, Complex* const out)
      : fftw(nx, sign, nx), nx(nx) {
    // Called here and not in the base constructor, where the derived Plan could not yet be
    // reached. The base's default counts already fit complex arrays.
    Setup(in, out);
  }

  fftw_plan
  fft1d::Plan(Complex* const in, Complex* const out) {
    if (!IsPlannable(nx)) return nullptr;
    return fftw_plan_dft_1d(nx, ToFFTW(in), ToFFTW(out), sign, effort);
  }

  rcfft1d::rcfft1d(const unsigned int nx, double* const in, Complex* const out)
      : fftw(nx / 2 + 1, -1, nx), nx(nx) {
    // Must precede Setup, which sizes a temporary input from the counts set here.
    SetForm(eRealToComplex, IsInPlace(in, out));
    Setup(in, out);
  }

  rcfft1d::rcfft1d(const unsigned int nx, Complex* const in)
      : rcfft1d(nx, reinterpret_cast<double*>(in), in) {}

  fftw_plan
  rcfft1d::Plan(Complex* const in, Complex* const out) {
    if (!IsPlannable(nx)) return nullptr;
    return fftw_plan_dft_r2c_1d(nx, reinterpret_cast<double*>(in), ToFFTW(out), effort);
  }

  // A real-to-complex plan needs FFTW's matching execute function; the base version handles
  // complex plans only. Run reaches this one for direct and copied arrays alike.
  void
  rcfft1d::Execute(Complex* const in, Complex* const out) {
    fftw_execute_dft_r2c(plan, reinterpret_cast<double*>(in), ToFFTW(out));
  }

  crfft1d::crfft1d(const unsigned int nx, Complex* const in, double* const out)
      : fftw(realsize(nx, in, out), 1, nx), nx(nx) {
    SetForm(eComplexToReal, IsInPlace(in, out));
    Setup(in, out);
  }

  crfft1d::crfft1d(const unsigned int nx, Complex* const in)
      : crfft1d(nx, in, reinterpret_cast<double*>(in)) {}

  fftw_plan
  crfft1d::Plan(Complex* const in, Complex* const out) {
    if (!IsPlannable(nx)) return nullptr;
    // No flag asks FFTW to preserve the input, so callers must not expect the bins to survive the
    // transform.
    return fftw_plan_dft_c2r_1d(nx, ToFFTW(in), reinterpret_cast<double*>(out), effort);
  }

  void
  crfft1d::Execute(Complex* const in, Complex* const out) {
    fftw_execute_dft_c2r(plan, ToFFTW(in), reinterpret_cast<double*>(out));
  }

}  // namespace utl
