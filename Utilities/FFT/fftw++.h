#ifndef _utl_fftw_h_
#define _utl_fftw_h_

// One FFTW 3 plan (double precision) for a one-dimensional transform of fixed
// length, direction and placement: planned at construction (estimate-only),
// run any number of times on arrays of the same shape. fft is unscaled, as
// FFTW is; fftNormalized scales the output by 1/nx. Transforms follow FFTW's
// sign convention. An array that is not 16-byte aligned draws a warning on
// standard error, and one whose alignment differs from the planned arrays goes
// through an aligned copy. A plan FFTW cannot make throws DoesNotComputeException;
// a call in the other in-place form than the construction stops the process.

#include <fftw3.h>

#include <complex>
#include <cstddef>
#include <fstream>
#include <type_traits>

typedef std::complex<double> Complex;

namespace utl {

  using ::Complex;

  // Arrays with a 16-byte header that keeps their length, aligned by
  // fftw_malloc. A failed allocation (or a size that overflows) writes
  // "Memory limits exceeded" to standard error and throws std::bad_alloc.
  Complex* FFTWComplex(size_t n);  // n values, all zero
  double* FFTWdouble(size_t n);    // n values, not initialised

  void FFTWfree(void* block);

  // p must come from FFTWComplex or FFTWdouble; null is ignored.
  template <class T>
  void
  FFTWdelete(T* const p) {
    if (p) FFTWfree(reinterpret_cast<char*>(p) - 16);
  }

  // The next character of s, or EOF: the character source of the wisdom import.
  int GetWisdom(std::ifstream& s);

  // fftw_import_wisdom with g reading the characters from s, to EOF. Text not
  // in the form FFTW writes wisdom, or with flags that do not fit FFTW's
  // fields, is refused whole (0) before FFTW sees it: FFTW would abort.
  int fftw_import_wisdom_cpp(int (*g)(std::ifstream&), std::ifstream& s);

  // What a caller writes for "no array": 0 or nullptr.
  template <typename T>
  concept FFTNoArray = std::is_integral_v<T> || std::is_null_pointer_v<T>;

  class fftw {
  public:
    // norm is 1/n, or 1/size when n is 0.
    fftw(unsigned int size, int sign, unsigned int n = 0);
    virtual ~fftw();

    fftw(const fftw&) = delete;
    fftw& operator=(const fftw&) = delete;

    virtual fftw_plan Plan(Complex* in, Complex* out) = 0;
    virtual void Execute(Complex* in, Complex* out);

    // A null out means in place.
    void fft(Complex* in, Complex* out = nullptr);
    void fft(double* in, Complex* out = nullptr);
    void fft(Complex* in, double* out);

    virtual void fftNormalized(Complex* in, Complex* out = nullptr);
    void fftNormalized(Complex* in, double* out);
    void fftNormalized(double* in, Complex* out = nullptr);

    // A literal 0 or nullptr for the output array means none (in place);
    // without these it would fit the Complex* and double* forms alike.
    void
    fft(Complex* const in, FFTNoArray auto) {
      fft(in, static_cast<Complex*>(nullptr));
    }
    void
    fftNormalized(Complex* const in, FFTNoArray auto) {
      fftNormalized(in, static_cast<Complex*>(nullptr));
    }

    // fftNormalized scaling only the M vectors of nx output values at
    // out[k·Dist(nx, stride, dist) + j·stride], counted in Complex values also
    // for a real output. A layout that reaches past the output or names a
    // value twice throws OutOfBoundException, before the transform. For a
    // complex output, (size, 1, 1, 0) is fftNormalized itself.
    void fftNormalized(Complex* in, Complex* out, unsigned int nx, unsigned int M,
                       unsigned int stride, unsigned int dist);

    // The transform with the origin of the output side at index nx/2: the
    // input values are multiplied by (−1)^j first, which for even nx rotates
    // fft's output by nx/2. An out-of-place input is restored afterwards,
    // except for the complex-to-real form, whose input FFTW overwrites anyway.
    void fft0(Complex* in, Complex* out = nullptr);
    void fft0(double* in, Complex* out = nullptr);
    void fft0(Complex* in, double* out);
    void fft0Normalized(Complex* in, Complex* out = nullptr);
    void fft0Normalized(double* in, Complex* out = nullptr);
    void fft0Normalized(Complex* in, double* out);
    void
    fft0(Complex* const in, FFTNoArray auto) {
      fft0(in, static_cast<Complex*>(nullptr));
    }
    void
    fft0Normalized(Complex* const in, FFTNoArray auto) {
      fft0Normalized(in, static_cast<Complex*>(nullptr));
    }

    // Multiply element (i, j) of a row-major nx × ny array, or (i, j, k) of an
    // nx × ny × nz one, by (−1)^(i+j) or (−1)^(i+j+k): moves the origin of its
    // transform to the middle. Shift(data, nx, 1) is the one-dimensional form.
    static void Shift(Complex* data, unsigned int nx, unsigned int ny);
    static void Shift(Complex* data, unsigned int nx, unsigned int ny, unsigned int nz);

    // The distance between the starts of successive vectors of n values with
    // the given stride: dist when not 0, else n for contiguous vectors
    // (stride 1), else 1 for interleaved ones.
    static unsigned int Dist(unsigned int n, unsigned int stride, unsigned int dist);

    void Setup(Complex* in, Complex* out = nullptr);
    void Setup(Complex* in, double* out);
    void Setup(double* in, Complex* out = nullptr);

    void CheckAlign(Complex* p, const char* s);
    void LoadWisdom();
    // Writes the planner's wisdom to WisdomName, for later processes; only
    // on request, never by the library. A failed write throws IOFailureException.
    static void SaveWisdom();
    void Setout(Complex* in, Complex*& out);
    void Normalize(Complex* out);

  protected:
    // nx/2 + 1 values when the transform is in place (out null or in), else nx/2.
    static unsigned int realsize(unsigned int n, Complex* in, Complex* out);
    static unsigned int realsize(unsigned int n, Complex* in, double* out);

    enum EForm { eComplexToComplex, eRealToComplex, eComplexToReal };
    // Sets the doubles each array holds for the plan (by default size Complex
    // values each) and what the input holds, from the form and the length.
    void SetForm(EForm form, bool inPlace);

    unsigned int size;
    int sign;
    double norm;
    bool shift = false;
    bool inplace = false;
    fftw_plan plan = nullptr;

    static unsigned int effort;
    static bool Wise;
    static const char* WisdomName;
    static std::ifstream ifWisdom;
    static std::ofstream ofWisdom;  // opened only by SaveWisdom, never by planning

  private:
    // Checks the alignment of both arrays and points a null out at in;
    // whether the transform is in place.
    bool Place(Complex* in, Complex*& out, const char* inName, const char* outName);
    void Run(Complex* in, Complex* out);
    void RunOnAlignedCopies(Complex* in, Complex* out);
    void ShiftOrigin(Complex* in) const;
    void RunShifted(Complex* in, Complex* out);

    unsigned int fLength;  // nx
    EForm fForm = eComplexToComplex;
    size_t fInDoubles;
    size_t fOutDoubles;
    // fftw_alignment_of of the arrays the plan was made for
    int fInAlignment = 0;
    int fOutAlignment = 0;
  };

  // Complex to complex, sign -1 (forward) or +1 (backward); nx values each side.
  class fft1d : public fftw {
  public:
    fft1d(unsigned int nx, int sign, Complex* in = nullptr, Complex* out = nullptr);

    fftw_plan Plan(Complex* in, Complex* out) override;

  private:
    unsigned int nx;
  };

  // Real to complex, forward: nx doubles to bins 0 ... nx/2. The one-array
  // form is in place: the array holds nx/2 + 1 complex values.
  class rcfft1d : public fftw {
  public:
    rcfft1d(unsigned int nx, double* in, Complex* out);
    rcfft1d(unsigned int nx, Complex* in);

    fftw_plan Plan(Complex* in, Complex* out) override;
    void Execute(Complex* in, Complex* out) override;

  private:
    unsigned int nx;
  };

  // Complex to real, backward: bins 0 ... nx/2 to nx doubles. FFTW overwrites
  // the input array. The one-array form is in place.
  class crfft1d : public fftw {
  public:
    crfft1d(unsigned int nx, Complex* in, double* out);
    crfft1d(unsigned int nx, Complex* in);

    fftw_plan Plan(Complex* in, Complex* out) override;
    void Execute(Complex* in, Complex* out) override;

  private:
    unsigned int nx;
  };

}  // namespace utl

#endif
