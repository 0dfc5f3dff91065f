/*
 * Checks the one-dimensional complex and real transforms against sums computed directly from the
 * definition, in place and out of place, together with normalization, origin shift, alignment
 * warnings, allocation and wisdom files. Arrays supplies zeroed buffers of chosen alignment, and
 * StandardError collects messages so that they can be compared as text. Tests construct their
 * plans before writing the input, because FFTW may overwrite the arrays while it plans. Cases that
 * end the process, or that need a process in which no plan was made yet, run in death test
 * children and report through exit codes.
 */
#include <fftw3.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utl/TovraException.h>
#include <utl/fftw++.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  const double kPi = std::acos(-1.0);
  const Complex kI(0, 1);

  // Rounding of a sum of n terms of order one, for the small lengths below.
  constexpr double kTolerance = 1e-12;

  // The values are fixed and both parts stay within one in size, so an absolute tolerance serves.
  // Element 0 has a nonzero imaginary part, which matters when the values are used as a half
  // spectrum.
  vector<Complex>
  Input(const unsigned int n) {
    vector<Complex> x;
    for (unsigned int j = 0; j < n; ++j)
      x.emplace_back(std::sin(1.3 * j + 0.2), std::cos(0.7 * j * j - 0.4));
    return x;
  }

  // No factor 1/n is applied for either sign, as in FFTW, so a forward and a backward sum together
  // give n times the input.
  vector<Complex>
  DirectDFT(const vector<Complex>& x, const int sign) {
    const size_t n = x.size();
    vector<Complex> X(n);
    // Reducing j * k modulo n keeps the angle below one turn and its rounding small: for n = 12
    // and j = k = 11 the product 121 becomes 1.
    for (size_t k = 0; k < n; ++k)
      for (size_t j = 0; j < n; ++j)
        X[k] += x[j] * std::exp(double(sign) * 2 * kPi * kI * double(j * k % n) / double(n));
    return X;
  }

  // The n samples whose spectrum has the given bins 0 ... n/2: the Hermitian
  // extension, whose bins 0 and n/2 (even n) are real.
  vector<double>
  DirectInverseOfHalfSpectrum(const vector<Complex>& bins, const unsigned int n) {
    // bins needs at least n/2 + 1 values; further ones are ignored, so callers can pass a whole
    // vector of n.
    vector<Complex> full(n);
    for (unsigned int k = 0; k <= n / 2; ++k) {
      full[k] = bins[k];
      // Bin 0 has no mirror, and its index n would lie past the end. For n = 8, bin 3 also sets
      // bin 5, while bin 4 is its own mirror and must not be replaced by its conjugate.
      if (k && n - k != k) full[n - k] = std::conj(bins[k]);
    }
    // Imaginary parts given for these self-mirrored bins are dropped, since real samples cannot
    // produce them.
    full[0] = full[0].real();
    if (n % 2 == 0) full[n / 2] = full[n / 2].real();
    vector<double> x;
    // The spectrum is Hermitian at this point, so the imaginary parts left out are rounding.
    for (const Complex& v : DirectDFT(full, +1)) x.push_back(v.real());
    return x;
  }

  // Two arrays of n values in one block, so that each may be placed 16-aligned
  // or at 8 modulo 16.
  class Arrays {
  public:
    // Each array takes 2n doubles, and the extra four leave room for the gap and the offset. For n
    // = 8 with misalignment the arrays cover doubles 1 to 16 and 19 to 34 of 36. An in-place real
    // transform needs n/2 + 1 complex values, which fit into n for any n of at least 1.
    Arrays(const size_t n, const bool misaligned)
        : fBlock(FFTWdouble(4 * n + 4)), fOffset(misaligned ? 1 : 0), fN(n) {
      std::fill(fBlock, fBlock + 4 * n + 4, 0.0);
    }
    ~Arrays() { FFTWdelete(fBlock); }
    // A copy would free the same block a second time.
    Arrays(const Arrays&) = delete;
    Arrays& operator=(const Arrays&) = delete;

    Complex*
    First() {
      // A std::complex<double> is laid out as two doubles, so tests also view this memory as real
      // samples.
      return reinterpret_cast<Complex*>(fBlock + fOffset);
    }
    Complex*
    Second() {
      // The distance of 2n + 2 doubles is a multiple of 16 bytes, so both arrays have the same
      // alignment.
      return reinterpret_cast<Complex*>(fBlock + 2 * fN + 2 + fOffset);
    }

  private:
    double* const fBlock;
    const size_t fOffset;
    const size_t fN;
  };

  // f has to catch its own exceptions: one that escaped would leave the capture running, and
  // captures cannot be nested.
  string
  StandardError(const std::function<void()>& f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }

  // Pointers are formatted by the stream operator, so the expected warnings can be compared with
  // the printed ones character by character.
  string
  Address(const void* const p) {
    std::ostringstream os;
    os << p;
    return os.str();
  }

  // The protected description of a plan, as a caller of a derived class sees it.
  template <class Base>
  struct Probe : Base {
    using Base::Base;
    using Base::inplace;
    using Base::norm;
    using Base::sign;
    using Base::size;
  };

  // Holds copies of the values, so it remains valid after the temporary plan it was read from is
  // gone.
  struct Description {
    unsigned int fSize;
    int fSign;
    double fNorm;
    bool fInPlace;
  };

  // P has to be a Probe, whose using declarations make these members public.
  template <class P>
  Description
  Describe(const P& p) {
    return {p.size, p.sign, p.norm, p.inplace};
  }

}  // namespace

TEST(fftw, EveryFormMatchesDirectTransform) {
  // Odd and even lengths are both needed, since the number of bins and the treatment of bin n/2
  // depend on parity.
  for (const unsigned int n : {1u, 2u, 3u, 5u, 7u, 8u, 12u}) {
    const vector<Complex> x = Input(n);
    for (const int sign : {-1, +1}) {
      const vector<Complex> expected = DirectDFT(x, sign);
      for (const bool inPlace : {false, true}) {
        Arrays arrays(n, false);
        Complex* const in = arrays.First();
        Complex* const out = inPlace ? in : arrays.Second();
        // A null output asks for an in-place plan, and the call below has to make the same choice.
        fft1d plan(n, sign, in, inPlace ? nullptr : out);
        std::copy(x.begin(), x.end(), in);
        plan.fft(in, inPlace ? nullptr : out);
        for (unsigned int k = 0; k < n; ++k)
          EXPECT_NEAR(std::abs(out[k] - expected[k]), 0, kTolerance)
              << "fft1d n=" << n << " sign=" << sign << " in place=" << inPlace << " k=" << k;
      }
    }

    vector<Complex> real;
    for (const Complex& v : x) real.push_back(v.real());
    const vector<Complex> spectrum = DirectDFT(real, -1);
    // Any n/2 + 1 complex values can serve as a half spectrum, so the complex input is reused as
    // bins for the backward transform.
    const vector<double> samples = DirectInverseOfHalfSpectrum(x, n);
    for (const bool inPlace : {false, true}) {
      Arrays arrays(n, false);
      // In place, r and c are the same memory: n samples go in and n/2 + 1 complex bins come out
      // over them. For n = 8 that is 8 doubles before and 10 after.
      double* const r = reinterpret_cast<double*>(arrays.First());
      Complex* const c = inPlace ? arrays.First() : arrays.Second();

      // Both branches are temporaries of one type, so the chosen plan is constructed directly in
      // the variable and never copied.
      rcfft1d forward = inPlace ? rcfft1d(n, c) : rcfft1d(n, r, c);
      for (unsigned int j = 0; j < n; ++j) r[j] = real[j].real();
      forward.fft(r, inPlace ? nullptr : c);
      // A real input has a Hermitian spectrum, so the bins above n/2 are conjugates of these and
      // are not stored.
      for (unsigned int k = 0; k <= n / 2; ++k)
        EXPECT_NEAR(std::abs(c[k] - spectrum[k]), 0, kTolerance)
            << "rcfft1d n=" << n << " in place=" << inPlace << " k=" << k;

      // This plan reuses the arrays of the forward one, so it is made after the spectrum has been
      // checked, and c is filled after that.
      crfft1d backward = inPlace ? crfft1d(n, c) : crfft1d(n, c, r);
      std::copy(x.begin(), x.begin() + n / 2 + 1, c);
      backward.fft(c, inPlace ? nullptr : r);
      for (unsigned int j = 0; j < n; ++j)
        EXPECT_NEAR(r[j], samples[j], kTolerance)
            << "crfft1d n=" << n << " in place=" << inPlace << " j=" << j;
    }
  }
}

TEST(fftw, DescribesEachForm) {
  Arrays arrays(8, false);
  Complex* const a = arrays.First();
  double* const x = reinterpret_cast<double*>(arrays.Second());
  Complex* const b = arrays.Second();
  using F = Probe<fft1d>;
  using RC = Probe<rcfft1d>;
  using CR = Probe<crfft1d>;
  // The size counts complex values for the in-place real forms, 8/2 + 1 = 5, as it does for
  // rcfft1d out of place. For crfft1d out of place it is n/2, so 4 for length 8 and 3 for length
  // 7. The norm is 1/n of the real length whatever the size says. A null output or equal pointers
  // mean in place, but a null input beside a given output does not.
  const struct {
    const char* fName;
    std::function<Description()> fMake;
    Description fExpected;
  } cases[] = {
      {"fft1d(8, -1, a, b)", [=] { return Describe(F(8, -1, a, b)); }, {8, -1, 0.125, false}},
      {"fft1d(8, -1, a, 0)", [=] { return Describe(F(8, -1, a, nullptr)); }, {8, -1, 0.125, true}},
      {"fft1d(8, 1, a, a)", [=] { return Describe(F(8, 1, a, a)); }, {8, 1, 0.125, true}},
      {"fft1d(8, -1, 0, b)", [=] { return Describe(F(8, -1, nullptr, b)); }, {8, -1, 0.125, false}},
      {"rcfft1d(8, x, a)", [=] { return Describe(RC(8, x, a)); }, {5, -1, 0.125, false}},
      {"rcfft1d(8, a)", [=] { return Describe(RC(8, a)); }, {5, -1, 0.125, true}},
      {"rcfft1d(8, 0, a)", [=] { return Describe(RC(8, nullptr, a)); }, {5, -1, 0.125, false}},
      {"crfft1d(8, a, x)", [=] { return Describe(CR(8, a, x)); }, {4, 1, 0.125, false}},
      {"crfft1d(8, a, 0)", [=] { return Describe(CR(8, a, nullptr)); }, {5, 1, 0.125, true}},
      {"crfft1d(8, a)", [=] { return Describe(CR(8, a)); }, {5, 1, 0.125, true}},
      {"crfft1d(8, 0, x)", [=] { return Describe(CR(8, nullptr, x)); }, {4, 1, 0.125, false}},
      {"crfft1d(7, a, x)", [=] { return Describe(CR(7, a, x)); }, {3, 1, 1.0 / 7, false}},
  };
  for (const auto& c : cases) {
    const Description d = c.fMake();
    EXPECT_EQ(d.fSize, c.fExpected.fSize) << c.fName;
    EXPECT_EQ(d.fSign, c.fExpected.fSign) << c.fName;
    // The comparison is exact: 0.125 has no rounding, and 1.0 / 7 matches if the norm is the same
    // single division.
    EXPECT_EQ(d.fNorm, c.fExpected.fNorm) << c.fName;
    EXPECT_EQ(d.fInPlace, c.fExpected.fInPlace) << c.fName;
  }
}

TEST(fftw, UnitImpulseGivesOnes) {
  Arrays arrays(8, false);
  Complex* const a = arrays.First();
  Complex* const b = arrays.Second();
  fft1d plan(8, -1, a, b);
  // Just the first value is written; the other seven must still be zero from Arrays.
  a[0] = 1;
  plan.fft(a, b);
  // Every bin is 1 plus zeros, so nothing is rounded and equality can be exact.
  for (unsigned int k = 0; k < 8; ++k) EXPECT_EQ(b[k], Complex(1)) << "bin " << k;
}

// fftNormalized after the opposite transform gives the input back; for the
// real forms of odd length that includes the last sample.
TEST(fftw, NormalizedInverseRestoresInput) {
  for (const unsigned int n : {1u, 2u, 7u, 8u, 9u}) {
    const vector<Complex> x = Input(n);
    for (const bool inPlace : {false, true}) {
      Arrays arrays(n, false);
      Complex* const a = arrays.First();
      Complex* const b = inPlace ? a : arrays.Second();
      fft1d forward(n, -1, a, b);
      // The backward plan runs from b to a, so its arguments are swapped here and again in its
      // call.
      fft1d backward(n, +1, b, a);
      std::copy(x.begin(), x.end(), a);
      forward.fft(a, b);
      backward.fftNormalized(b, a);
      for (unsigned int j = 0; j < n; ++j)
        EXPECT_NEAR(std::abs(a[j] - x[j]), 0, kTolerance)
            << "fft1d n=" << n << " in place=" << inPlace << " j=" << j;

      double* const r = reinterpret_cast<double*>(arrays.First());
      Complex* const c = inPlace ? arrays.First() : arrays.Second();
      // Both real plans are made before r is filled, since planning the second could otherwise
      // destroy the input of the first.
      rcfft1d rc = inPlace ? rcfft1d(n, c) : rcfft1d(n, r, c);
      crfft1d cr = inPlace ? crfft1d(n, c) : crfft1d(n, c, r);
      for (unsigned int j = 0; j < n; ++j) r[j] = x[j].real();
      rc.fft(r, inPlace ? nullptr : c);
      cr.fftNormalized(c, inPlace ? nullptr : r);
      for (unsigned int j = 0; j < n; ++j)
        EXPECT_NEAR(r[j], x[j].real(), kTolerance)
            << "real n=" << n << " in place=" << inPlace << " j=" << j;
    }
  }
}

TEST(fftw, MisalignedArraysWarnOncePerCheckAndTransform) {
  const unsigned int n = 8;
  const vector<Complex> x = Input(n);
  const vector<Complex> expected = DirectDFT(x, -1);
  // The alignment of the arrays used for planning and that of the arrays used in the call are
  // varied independently; the result has to be right in each combination.
  for (const bool planMisaligned : {false, true}) {
    Arrays planned(n, planMisaligned);
    Arrays misaligned(n, true);
    Arrays aligned(n, false);
    Complex* const pa = planned.First();
    Complex* const pb = planned.Second();
    // This temporary plan exists just for its warnings. The one used below is built again from the
    // same arrays, with its repeated warnings discarded.
    const string warnings = StandardError([&] { fft1d(n, -1, pa, pb); });
    EXPECT_EQ(warnings,
              planMisaligned
                  ? "WARNING: constructor input array is not 16-byte aligned: address " +
                        Address(pa) +
                        "\nWARNING: constructor output array is not 16-byte aligned: address " +
                        Address(pb) + "\n"
                  : "");

    testing::internal::CaptureStderr();
    fft1d plan(n, -1, pa, pb);
    testing::internal::GetCapturedStderr();
    // A call reports the arrays it is given, input before output, whatever the constructor already
    // reported. The whole captured text is compared, so a repeated warning would fail too.
    struct {
      const char* fName;
      Complex* fIn;
      Complex* fOut;
      string fWarnings;
    } const cases[] = {
        {"both misaligned", misaligned.First(), misaligned.Second(),
         "WARNING: input array is not 16-byte aligned: address " + Address(misaligned.First()) +
             "\nWARNING: output array is not 16-byte aligned: address " +
             Address(misaligned.Second()) + "\n"},
        {"input misaligned", misaligned.First(), aligned.Second(),
         "WARNING: input array is not 16-byte aligned: address " + Address(misaligned.First()) +
             "\n"},
        {"output misaligned", aligned.First(), misaligned.Second(),
         "WARNING: output array is not 16-byte aligned: address " + Address(misaligned.Second()) +
             "\n"},
        {"both aligned", aligned.First(), aligned.Second(), ""},
    };
    for (const auto& c : cases) {
      std::copy(x.begin(), x.end(), c.fIn);
      // The output is cleared so that the right result of an earlier case cannot pass for this
      // one.
      std::fill(c.fOut, c.fOut + n, Complex(0));
      EXPECT_EQ(StandardError([&] { plan.fft(c.fIn, c.fOut); }), c.fWarnings) << c.fName;
      for (unsigned int k = 0; k < n; ++k)
        EXPECT_NEAR(std::abs(c.fOut[k] - expected[k]), 0, kTolerance)
            << c.fName << ", planned misaligned=" << planMisaligned << ", bin " << k;
      for (unsigned int j = 0; j < n; ++j)
        EXPECT_EQ(c.fIn[j], x[j]) << c.fName << ": the input of an out-of-place call is kept";
    }
  }
}

TEST(fftw, RealFormsOnOtherAlignmentThanPlanned) {
  for (const unsigned int n : {7u, 8u}) {
    const vector<Complex> x = Input(n);
    for (const bool inPlace : {false, true}) {
      Arrays planned(n, false);
      Arrays misaligned(n, true);
      Complex* const pc = inPlace ? planned.First() : planned.Second();
      double* const pr = reinterpret_cast<double*>(planned.First());
      rcfft1d rc = inPlace ? rcfft1d(n, pc) : rcfft1d(n, pr, pc);
      crfft1d cr = inPlace ? crfft1d(n, pc) : crfft1d(n, pc, pr);

      // The plans were made on 16-aligned arrays, but the data of the calls lie at 8 modulo 16.
      Complex* const c = inPlace ? misaligned.First() : misaligned.Second();
      double* const r = reinterpret_cast<double*>(misaligned.First());
      for (unsigned int j = 0; j < n; ++j) r[j] = x[j].real();
      // The warnings are expected here and dropped, since this test is about the values.
      testing::internal::CaptureStderr();
      rc.fft(r, inPlace ? nullptr : c);
      cr.fftNormalized(c, inPlace ? nullptr : r);
      testing::internal::GetCapturedStderr();
      for (unsigned int j = 0; j < n; ++j)
        EXPECT_NEAR(r[j], x[j].real(), kTolerance)
            << "n=" << n << " in place=" << inPlace << " j=" << j;
    }
  }
}

TEST(fftw, PlacementOfCallMustMatchConstruction) {
  // In this style the child starts the test program afresh and runs this test up to the statement
  // under test, rather than continuing from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* const message =
      "ERROR: fft constructor and call must be either both in place or out of place";
  Arrays arrays(8, false);
  Complex* const a = arrays.First();
  Complex* const b = arrays.Second();
  fft1d outOfPlace(8, -1, a, b);
  // The exit happens in the child, so the test goes on afterwards. The message is matched as a
  // regular expression against the child's standard error.
  EXPECT_EXIT(outOfPlace.fft(a), testing::ExitedWithCode(1), message);
  EXPECT_EXIT(outOfPlace.fft(a, 0), testing::ExitedWithCode(1), message);
  EXPECT_EXIT(outOfPlace.fftNormalized(a, 0), testing::ExitedWithCode(1), message);
  // Passing the same pointer twice counts as in place, just like a null or omitted output.
  EXPECT_EXIT(outOfPlace.fft(a, a), testing::ExitedWithCode(1), message);
  EXPECT_EXIT(outOfPlace.fft0(a, 0), testing::ExitedWithCode(1), message);
  EXPECT_EXIT(outOfPlace.fft0Normalized(a, a), testing::ExitedWithCode(1), message);
  EXPECT_EXIT(outOfPlace.fftNormalized(a, a, 8, 1, 1, 0), testing::ExitedWithCode(1), message);
  fft1d inPlace(8, -1, a);
  EXPECT_EXIT(inPlace.fftNormalized(a, b), testing::ExitedWithCode(1), message);
  // These calls are accepted and run in the test process itself, where a wrong refusal would end
  // the whole program. The literal 0 has to work as a null output just as nullptr does.
  inPlace.fft(a, a);
  inPlace.fft(a);
  inPlace.fft(a, 0);
  inPlace.fftNormalized(a, 0);
  inPlace.fft(a, nullptr);
  inPlace.fftNormalized(a, nullptr);
  inPlace.fft0(a, 0);
  inPlace.fft0Normalized(a, nullptr);
  inPlace.fftNormalized(a, 0, 8, 1, 1, 0);
}

TEST(fftw, LengthZeroHasNoPlan) {
  Arrays arrays(1, false);
  Complex* const a = arrays.First();
  double* const x = reinterpret_cast<double*>(arrays.Second());
  const struct {
    const char* fName;
    std::function<void()> fMake;
  } cases[] = {
      {"fft1d", [=] { fft1d(0, -1, a, nullptr); }},
      {"fft1d scratch", [=] { fft1d(0, 1, nullptr, a); }},
      {"rcfft1d", [=] { rcfft1d(0, x, a); }},
      {"crfft1d", [=] { crfft1d(0, a, x); }},
      {"crfft1d in place", [=] { crfft1d(0, a); }},
  };
  // A failed construction has to be reported twice, as a line on standard error and as the text of
  // the exception. The exception is caught inside the captured function so that the capture is
  // always closed for this type.
  for (const auto& c : cases) {
    string what;
    const string error = StandardError([&] {
      try {
        c.fMake();
      } catch (const DoesNotComputeException& e) {
        what = e.what();
      }
    });
    EXPECT_EQ(error, "Unable to construct FFTW plan\n") << c.fName;
    EXPECT_EQ(what, "Unable to construct FFTW plan") << c.fName;
  }
}

TEST(fftw, ArraysKeepTheirLengthAndStartAtZero) {
  // Length 0 is included because it too must give an aligned address with a stored length that can
  // be deleted.
  for (const size_t n : {size_t(0), size_t(1), size_t(5)}) {
    Complex* const c = FFTWComplex(n);
    double* const d = FFTWdouble(n);
    size_t stored = 0;
    // The length is kept 16 bytes before the first element, which leaves the elements 16-aligned.
    // It counts elements, not bytes. Copying it with memcpy avoids reading it through a pointer of
    // another type.
    std::memcpy(&stored, reinterpret_cast<char*>(c) - 16, sizeof stored);
    EXPECT_EQ(stored, n);
    std::memcpy(&stored, reinterpret_cast<char*>(d) - 16, sizeof stored);
    EXPECT_EQ(stored, n);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(d) % 16, 0u);
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(c[i], Complex(0)) << i;
    FFTWdelete(c);
    FFTWdelete(d);
  }
}

TEST(fftw, OverflowingAllocationThrowsBadAlloc) {
  const size_t huge = std::numeric_limits<size_t>::max();
  // The cases of max/16 and max/8 fit as a product and overflow once the 16 bytes in front are
  // added. With a 64-bit size_t, (2^60 - 1) * 16 is 2^64 - 16, and 16 more wraps to 0; for doubles
  // the sum wraps to 8. Such a small request would succeed if the overflow were not noticed.
  const struct {
    const char* fName;
    std::function<void()> fAllocate;
  } cases[] = {
      {"FFTWComplex(max)", [=] { FFTWComplex(huge); }},
      {"FFTWComplex(max/16)", [=] { FFTWComplex(huge / 16); }},
      {"FFTWdouble(max)", [=] { FFTWdouble(huge); }},
      {"FFTWdouble(max/8)", [=] { FFTWdouble(huge / 8); }},
  };
  for (const auto& c : cases) {
    bool thrown = false;
    const string error = StandardError([&] {
      try {
        c.fAllocate();
      } catch (const std::bad_alloc&) {
        thrown = true;
      }
    });
    EXPECT_TRUE(thrown) << c.fName;
    // The message begins with a newline, which belongs to the expected text.
    EXPECT_EQ(error, "\nMemory limits exceeded\n") << c.fName;
  }
}

namespace {

  string
  CurrentWisdom() {
    char* const text = fftw_export_wisdom_to_string();
    const string wisdom = text;
    free(text);
    return wisdom;
  }

  // Runs in a fresh process, in an empty directory of its own, so that the
  // first plan of the process is made here. Exit codes tell what failed.
  void
  ReadsWisdomOnceFromWorkingDirectory() {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char name[] = "/tmp/fftwWisdomXXXXXX";
    if (!mkdtemp(name) || chdir(name)) std::_Exit(2);
    // a measured plan of a length the test makes no plan of leaves one entry
    {
      fftw_complex* const a = fftw_alloc_complex(16);
      fftw_destroy_plan(fftw_plan_dft_1d(16, a, a, FFTW_FORWARD, FFTW_MEASURE));
      fftw_free(a);
    }
    const string wisdom = CurrentWisdom();
    const size_t begin = wisdom.find("\n  (");
    // The entry is the line after the newline found at begin. If no entry was found, begin + 1
    // wraps to 0, so substr stays in range and the check below reports the failure.
    const string entry = wisdom.substr(begin + 1, wisdom.find('\n', begin + 1) - begin - 1);
    if (begin == string::npos || !fftw_export_wisdom_to_filename("wisdom3.txt")) std::_Exit(3);
    // From here on the entry can come back only from the file.
    fftw_forget_wisdom();

    Complex* const c = FFTWComplex(8);
    testing::internal::CaptureStderr();
    // Constructing the first plan is what makes the library read wisdom3.txt from the current
    // directory.
    fft1d first(8, -1, c);
    const bool imported = CurrentWisdom().find(entry) != string::npos;
    // With the wisdom forgotten again, the entry would reappear after the second plan only if the
    // file were read a second time.
    fftw_forget_wisdom();
    fft1d second(8, -1, c);
    const bool again = CurrentWisdom().find(entry) != string::npos;
    const string output = testing::internal::GetCapturedStderr();
    FFTWdelete(c);
    std::filesystem::remove_all(name);
    // 5 means the entry was not imported, 6 that it was read twice, 7 that something was printed.
    // _Exit ends the child at once, without the exit handlers of the test program.
    std::_Exit(!imported ? 5 : again ? 6 : !output.empty() ? 7 : 0);
  }

  // A file that is not wisdom, or none, changes nothing and says nothing.
  void
  IgnoresDamagedWisdomSilently(const std::optional<string>& content,
                               const bool unreadable = false) {
    char name[] = "/tmp/fftwWisdomXXXXXX";
    if (!mkdtemp(name) || chdir(name)) std::_Exit(2);
    // Without content no file is written, which is the case of missing wisdom.
    if (content) std::ofstream("wisdom3.txt") << *content;
    // a directory opens for reading, but every read fails
    if (unreadable && !std::filesystem::create_directory("wisdom3.txt")) std::_Exit(2);
    Complex* const c = FFTWComplex(8);
    // Both streams are captured, as a message on either would break the silence that is required.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // The plan is constructed after the file is in place, since this is the moment it is read.
    fft1d plan(8, -1, c);
    c[0] = 1;
    plan.fft(c);
    const string output =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    bool ones = true;
    // An impulse transforms to exact ones, so this shows that the plan still works after the file
    // was ignored.
    for (int k = 0; k < 8; ++k) ones = ones && c[k] == Complex(1);
    FFTWdelete(c);
    std::filesystem::remove_all(name);
    // 3 stands for a wrong transform and 4 for unexpected output; a wrong transform takes
    // precedence.
    std::_Exit(!ones ? 3 : !output.empty() ? 4 : 0);
  }

}  // namespace

TEST(fftw, WisdomIsReadOnceFromWorkingDirectory) {
  // The threadsafe style matters here: the child starts as a new process, so plans made by earlier
  // tests cannot have used up the single read.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The empty pattern matches whatever is printed, so the exit code alone decides.
  EXPECT_EXIT(ReadsWisdomOnceFromWorkingDirectory(), testing::ExitedWithCode(0), "");
}

TEST(fftw, DamagedOrMissingWisdomIsSilent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(IgnoresDamagedWisdomSilently("(fftw-3.3.10 fftw_wisdom #x0 garbage ((("),
              testing::ExitedWithCode(0), "");
  // The length 3 is given explicitly, since a string built from the literal alone would end at its
  // leading zero byte and be empty.
  EXPECT_EXIT(IgnoresDamagedWisdomSilently(string("\0\xff\x01", 3)), testing::ExitedWithCode(0),
              "");
  // flags FFTW's own import stops the process on
  EXPECT_EXIT(IgnoresDamagedWisdomSilently(
                  "(fftw-3.3.10 fftw_wisdom #x458a31c8 #x92381c4c #x4f974889 #xcd46f97e\n"
                  "  (fftw_codelet_n2fv_16_sse2 0 #x11bdd #x100000 #x0 #xa7704756 #xde374934 "
                  "#x04e968d5 #xe11e8fbc)\n)\n"),
              testing::ExitedWithCode(0), "");
  EXPECT_EXIT(IgnoresDamagedWisdomSilently(std::nullopt), testing::ExitedWithCode(0), "");
  // The flag puts a directory in the place of the file, so opening and reading fail at different
  // steps.
  EXPECT_EXIT(IgnoresDamagedWisdomSilently(std::nullopt, true), testing::ExitedWithCode(0), "");
}

namespace {

  // Takes its argument by value, so the caller's vector keeps its signs.
  vector<Complex>
  Alternated(vector<Complex> x) {
    for (size_t j = 1; j < x.size(); j += 2) x[j] = -x[j];
    return x;
  }

}  // namespace

// fft0 is the transform of the input times (−1)^j; for even n that moves the
// output's origin to n/2, so the complex forms give fft's output rotated.
TEST(fftw, OriginShiftedTransforms) {
  for (const unsigned int n : {7u, 8u}) {
    const vector<Complex> x = Input(n);
    for (const bool inPlace : {false, true})
      for (const bool normalized : {false, true}) {
        const string name = "n=" + std::to_string(n) + " in place=" + std::to_string(inPlace) +
                            " normalized=" + std::to_string(normalized);
        // The scale is applied to the expected values, so one comparison serves both the plain and
        // the normalized call.
        const double scale = normalized ? 1.0 / n : 1;
        for (const int sign : {-1, +1}) {
          Arrays arrays(n, false);
          Complex* const in = arrays.First();
          Complex* const out = inPlace ? in : arrays.Second();
          fft1d plan(n, sign, in, out);
          std::copy(x.begin(), x.end(), in);
          if (normalized)
            plan.fft0Normalized(in, inPlace ? 0 : out);
          else
            plan.fft0(in, inPlace ? 0 : out);
          const vector<Complex> expected = DirectDFT(Alternated(x), sign);
          const vector<Complex> unshifted = DirectDFT(x, sign);
          for (unsigned int k = 0; k < n; ++k) {
            EXPECT_NEAR(std::abs(out[k] - scale * expected[k]), 0, kTolerance)
                << "fft1d " << name << " sign=" << sign << " k=" << k;
            // For n = 8 the factor (-1)^j equals exp(2 pi i 4j / 8) for either sign, which moves
            // bin k to bin (k + 4) % 8. For odd n the shift would be half a bin, so no rotation of
            // the output describes it.
            if (n % 2 == 0) {
              EXPECT_NEAR(std::abs(out[k] - scale * unshifted[(k + n / 2) % n]), 0, kTolerance)
                  << "fft1d rotated " << name << " sign=" << sign << " k=" << k;
            }
            // The alternating signs must not remain in the caller's input of an out-of-place call,
            // and it has to match exactly.
            if (!inPlace) {
              EXPECT_EQ(in[k], x[k]) << "input kept, fft1d " << name << " j=" << k;
            }
          }
        }

        vector<Complex> real;
        for (const Complex& v : x) real.push_back(v.real());
        Arrays arrays(n, false);
        double* const r = reinterpret_cast<double*>(arrays.First());
        Complex* const c = inPlace ? arrays.First() : arrays.Second();
        rcfft1d forward = inPlace ? rcfft1d(n, c) : rcfft1d(n, r, c);
        for (unsigned int j = 0; j < n; ++j) r[j] = real[j].real();
        if (normalized)
          forward.fft0Normalized(r, inPlace ? nullptr : c);
        else
          forward.fft0(r, inPlace ? nullptr : c);
        const vector<Complex> spectrum = DirectDFT(Alternated(real), -1);
        for (unsigned int k = 0; k <= n / 2; ++k)
          EXPECT_NEAR(std::abs(c[k] - scale * spectrum[k]), 0, kTolerance)
              << "rcfft1d " << name << " k=" << k;
        if (!inPlace) {
          for (unsigned int j = 0; j < n; ++j)
            EXPECT_EQ(r[j], real[j].real()) << "input kept, rcfft1d " << name << " j=" << j;
        }

        // Planning may overwrite r and c, so it waits until the forward results and the kept input
        // have been checked.
        crfft1d backward = inPlace ? crfft1d(n, c) : crfft1d(n, c, r);
        std::copy(x.begin(), x.begin() + n / 2 + 1, c);
        if (normalized)
          backward.fft0Normalized(c, inPlace ? nullptr : r);
        else
          backward.fft0(c, inPlace ? nullptr : r);
        // The signs are alternated on the half spectrum, before it is extended. For n = 7,
        // alternating the full spectrum would flip bin 1 but not its mirror 6, and the samples
        // would no longer be real.
        const vector<Complex> bins = Alternated(vector<Complex>(x.begin(), x.begin() + n / 2 + 1));
        const vector<double> samples = DirectInverseOfHalfSpectrum(bins, n);
        const vector<double> unshiftedSamples = DirectInverseOfHalfSpectrum(x, n);
        for (unsigned int j = 0; j < n; ++j) {
          EXPECT_NEAR(r[j], scale * samples[j], kTolerance) << "crfft1d " << name << " j=" << j;
          if (n % 2 == 0) {
            // For even n the alternated bins rotate the samples by n/2, so sample 0 for n = 8 is
            // sample 4 of the plain transform.
            EXPECT_NEAR(r[j], scale * unshiftedSamples[(j + n / 2) % n], kTolerance)
                << "crfft1d rotated " << name << " j=" << j;
          }
        }
      }
  }
}

TEST(fftw, ShiftAlternatesSignsOverAllIndices) {
  // With an even row length the sign does not follow the flat index: element (1, 0) has index 4
  // but must be negated.
  vector<Complex> plane(3 * 4, Complex(1, 2));
  fftw::Shift(plane.data(), 3, 4);
  for (unsigned int i = 0; i < 3; ++i)
    for (unsigned int j = 0; j < 4; ++j)
      EXPECT_EQ(plane[i * 4 + j], (i + j) % 2 ? Complex(-1, -2) : Complex(1, 2))
          << "(" << i << ", " << j << ")";

  // With the odd lengths 3 and 5 the sum of the indices and the flat index behave differently from
  // the plane above. The last index runs fastest.
  vector<Complex> cube(2 * 3 * 5, Complex(1, 2));
  fftw::Shift(cube.data(), 2, 3, 5);
  for (unsigned int i = 0; i < 2; ++i)
    for (unsigned int j = 0; j < 3; ++j)
      for (unsigned int k = 0; k < 5; ++k)
        EXPECT_EQ(cube[(i * 3 + j) * 5 + k], (i + j + k) % 2 ? Complex(-1, -2) : Complex(1, 2))
            << "(" << i << ", " << j << ", " << k << ")";
}

TEST(fftw, DistanceBetweenVectors) {
  // A distance of 0 asks for a default: n for stride 1, where the vectors follow one another, and
  // 1 for a larger stride, where they interleave. A nonzero distance is returned unchanged, so
  // stride 3 with distance 2 gives 2.
  const struct {
    unsigned int fN;
    unsigned int fStride;
    unsigned int fDist;
    unsigned int fExpected;
  } cases[] = {{8, 1, 0, 8}, {8, 3, 0, 1}, {8, 1, 10, 10}, {8, 3, 2, 2}, {0, 1, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(fftw::Dist(c.fN, c.fStride, c.fDist), c.fExpected)
        << "n=" << c.fN << " stride=" << c.fStride << " dist=" << c.fDist;
}

// A backward transform of an impulse is all ones; the layout picks the values
// that are scaled by 1/8, and a bad layout leaves the output untouched.
TEST(fftw, NormalizationOfALayout) {
  const double s = 0.125;
  // Value i of vector v lies at i * stride + v * dist, with the default for dist 0. Two values in
  // two vectors 5 apart scale 0, 1, 5 and 6. Four values in two vectors 5 apart would reach 5 + 3
  // = 8, one past the end, and with distance 2 the vectors would share 2 and 3 and scale them
  // twice. A count of 0 is accepted and scales nothing.
  const struct {
    const char* fName;
    unsigned int fNx, fM, fStride, fDist;
    vector<double> fExpected;  // empty: refused
  } cases[] = {
      {"all, contiguous", 4, 2, 1, 0, {s, s, s, s, s, s, s, s}},
      {"all, interleaved", 2, 4, 4, 0, {s, s, s, s, s, s, s, s}},
      {"one transform", 8, 1, 1, 0, {s, s, s, s, s, s, s, s}},
      {"every second", 4, 1, 2, 0, {s, 1, s, 1, s, 1, s, 1}},
      {"two vectors apart", 2, 2, 1, 5, {s, s, 1, 1, 1, s, s, 1}},
      {"none", 0, 3, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"past the end", 8, 1, 2, 0, {}},
      {"second vector past the end", 4, 2, 1, 5, {}},
      {"overlapping", 4, 2, 1, 2, {}},
      {"stride 0", 2, 1, 0, 0, {}},
  };
  for (const auto& c : cases)
    for (const bool inPlace : {false, true}) {
      Arrays arrays(8, false);
      Complex* const a = arrays.First();
      Complex* const b = inPlace ? a : arrays.Second();
      fft1d plan(8, +1, a, b);
      a[0] = 1;
      bool refused = false;
      const string error = StandardError([&] {
        try {
          plan.fftNormalized(a, inPlace ? nullptr : b, c.fNx, c.fM, c.fStride, c.fDist);
        } catch (const OutOfBoundException&) {
          refused = true;
        }
      });
      EXPECT_EQ(refused, c.fExpected.empty()) << c.fName << " in place=" << inPlace;
      if (refused) {
        EXPECT_NE(error.find("does not name distinct values of the 8 of the output"), string::npos)
            << c.fName << ": " << error;
        // The refusal has to come before the transform. In place the output is the input and still
        // holds the impulse, 1 at k = 0; out of place it holds the zeros from Arrays.
        for (unsigned int k = 0; k < 8; ++k)
          EXPECT_EQ(b[k], Complex(k || !inPlace ? 0 : 1)) << c.fName << " untouched, k=" << k;
      } else {
        for (unsigned int k = 0; k < 8; ++k)
          EXPECT_EQ(b[k], Complex(c.fExpected[k]))
              << c.fName << " in place=" << inPlace << " k=" << k;
      }
    }
}

namespace {

  // Runs f in a fresh empty directory, which is removed afterwards.
  void
  InTemporaryDirectory(const std::function<void()>& f) {
    // The current directory belongs to the whole process, so it is restored before the temporary
    // one is removed; later tests would otherwise run in a deleted directory.
    const std::filesystem::path home = std::filesystem::current_path();
    char name[] = "/tmp/fftwSaveXXXXXX";
    // On failure this leaves just this function, so f is not run and the caller continues.
    ASSERT_TRUE(mkdtemp(name));
    std::filesystem::current_path(name);
    f();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(name);
  }

}  // namespace

TEST(fftw, SavedWisdomIsFftwWisdom) {
  InTemporaryDirectory([] {
    {
      // A measured plan makes sure there is an entry to save.
      fftw_complex* const a = fftw_alloc_complex(32);
      fftw_destroy_plan(fftw_plan_dft_1d(32, a, a, FFTW_FORWARD, FFTW_MEASURE));
      fftw_free(a);
    }
    std::ofstream("wisdom3.txt") << "old content that is replaced";
    fftw::SaveWisdom();
    std::ifstream file("wisdom3.txt");
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    const string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, CurrentWisdom());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(saved.rfind("(fftw-3", 0), 0u) << saved;
    EXPECT_EQ(fftw_import_wisdom_from_filename("wisdom3.txt"), 1);
  });

  InTemporaryDirectory([] {
    // A directory of that name cannot be opened for writing, whatever permissions the test runs
    // with.
    std::filesystem::create_directory("wisdom3.txt");
    string what;
    const string error = StandardError([&] {
      try {
        fftw::SaveWisdom();
      } catch (const IOFailureException& e) {
        what = e.what();
      }
    });
    EXPECT_EQ(what, "Cannot write the FFTW wisdom to \"wisdom3.txt\".");
    // The text of the exception has to appear on standard error as well, where other text may
    // surround it.
    EXPECT_NE(error.find(what), string::npos) << error;
  });
}
