/*
 * Checks how the container keeps a time series and a frequency spectrum in step. A writable getter
 * converts its side if that is stale and then marks it as the only current one, while a const
 * getter converts and leaves both current; the tests steer conversions through this choice and
 * confirm it with GetUpToDateDomain. Spectra are compared with a directly summed transform, series
 * with closed forms or the original samples. Warnings are read from the captured log, which has to
 * be cleared between the cases that compare it.
 */
#include <gtest/gtest.h>
#include <utl/FFTDataContainer.h>
#include <utl/TovraException.h>
#include <utl/Trace.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ContainerTest.h"

using namespace utl;
using std::string;
using std::vector;

namespace {

  // Rounding of sums of a few dozen terms of order one, scaled by the binning.
  constexpr double kTolerance = 1e-12;

  using FFTDataContainerTest = ContainerTest;

  // A sine that does not close on itself plus a ramp, so that the bins are generally filled and no
  // symmetry hides an error. The component shifts the phase and steepens the ramp, which keeps the
  // three station components apart.
  double
  Sample(const unsigned int j, const unsigned int component = 0) {
    return std::sin(1.3 * j + 0.2 + component) + 0.1 * j * (component + 1);
  }

  Trace<double>
  Series(const unsigned int n, const double binning) {
    Trace<double> t(n, binning);
    for (unsigned int j = 0; j < n; ++j) t[j] = Sample(j);
    return t;
  }

  // Δt · Σ_j x[j]·exp(−2πi·jk/n), bins 0 ... n/2.
  vector<Cplx>
  DirectSpectrum(const vector<double>& x, const double dt) {
    const size_t n = x.size();
    vector<Cplx> X(n / 2 + 1);
    for (size_t k = 0; k <= n / 2; ++k)
      for (size_t j = 0; j < n; ++j)
        X[k] += dt * x[j] * std::exp(Cplx(0, -2 * kPi * double(j * k % n) / double(n)));
    return X;
  }

  vector<double>
  Samples(const Trace<double>& t) {
    return vector<double>(t.Begin(), t.End());
  }

}  // namespace

TEST_F(FFTDataContainerTest, ChannelSpectrumIsScaledDirectTransform) {
  const struct {
    unsigned int fN;
    double fBinning;
  } cases[] = {{2, 1}, {8, 25}, {12, 6.25}, {30, 0.5}};
  for (const auto& c : cases) {
    Channel channel;
    channel.GetTimeSeries() = Series(c.fN, c.fBinning);
    const Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
    const vector<Cplx> expected = DirectSpectrum(Samples(Series(c.fN, c.fBinning)), c.fBinning);
    ASSERT_EQ(spectrum.GetSize(), c.fN / 2 + 1) << "n=" << c.fN;
    // The bin width is 1/(n·Δt): 8 samples at 25 give 1/200 = 0.005.
    EXPECT_DOUBLE_EQ(spectrum.GetBinning(), 1 / (c.fN * c.fBinning)) << "n=" << c.fN;
    EXPECT_EQ(spectrum.GetStart(), 0u) << "n=" << c.fN;
    EXPECT_EQ(spectrum.GetStop(), c.fN / 2 + 1) << "n=" << c.fN;
    for (size_t k = 0; k < expected.size(); ++k)
      EXPECT_NEAR(std::abs(spectrum[k] - expected[k]), 0, kTolerance * c.fBinning)
          << "n=" << c.fN << " bin " << k;
    // The getter used above is the writable one, even though its result is bound to a const
    // reference, so the series now counts as stale.
    EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Frequency);
    EXPECT_EQ(GetLog(), "") << "n=" << c.fN;
  }
}

TEST_F(FFTDataContainerTest, ChannelRoundTripRestoresSamplesAndBinning) {
  Channel channel;
  Trace<double>& series = channel.GetTimeSeries();
  series = Series(8, 25);
  // A range inside the trace, to show below that the conversion back does not restore it but spans
  // the whole trace.
  series.SetStart(2);
  series.SetStop(5);
  const double sum = [&] {
    double s = 0;
    for (unsigned int j = 0; j < 8; ++j) s += series[j];
    return s;
  }();
  const Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
  EXPECT_EQ(spectrum.GetSize(), 5u);
  EXPECT_DOUBLE_EQ(spectrum.GetBinning(), 0.005);
  // At bin 0 every exponential is 1, which leaves Δt times the sum of the samples.
  EXPECT_NEAR(std::abs(spectrum[0] - 25 * sum), 0, kTolerance * 25);

  // Converts back, since the spectrum is the only current side: 5 bins give 2·(5 − 1) = 8 samples,
  // spaced 1/(8·0.005) = 25.
  const Trace<double>& back = channel.GetTimeSeries();
  ASSERT_EQ(back.GetSize(), 8u);
  EXPECT_DOUBLE_EQ(back.GetBinning(), 25);
  EXPECT_EQ(back.GetStart(), 0u);
  EXPECT_EQ(back.GetStop(), 8u);
  for (unsigned int j = 0; j < 8; ++j) EXPECT_NEAR(back[j], Sample(j), kTolerance) << j;
}

// FFTW reads only the real parts of bin 0 and bin n/2.
TEST_F(FFTDataContainerTest, ChannelTimeSeriesFromSpectrum) {
  Channel channel;
  Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
  // Five bins stand for 8 samples with a spacing of 1/(8·0.01) = 12.5. Bins 2 and 3 are left at
  // zero.
  spectrum = Trace<Cplx>(5, 0.01);
  spectrum[0] = Cplx(2, 7);
  spectrum[1] = Cplx(0, -1);
  spectrum[4] = Cplx(-3, 5);
  const Trace<double>& series = channel.GetTimeSeries();
  ASSERT_EQ(series.GetSize(), 8u);
  EXPECT_DOUBLE_EQ(series.GetBinning(), 12.5);
  EXPECT_EQ(series.GetStop(), 8u);
  for (unsigned int j = 0; j < 8; ++j) {
    // The inverse is scaled by the bin width 0.01. Bins 0 and 4 count once with their real parts 2
    // and −3, the latter alternating in sign; bin 1 counts twice for its conjugate, and
    // 2·Re(−i·exp(iφ)) = 2·sin φ. For j = 2 this gives 0.01·(2 + 2 − 3) = 0.01.
    const double expected = 0.01 * (2 + 2 * std::sin(2 * kPi * j / 8) - 3 * (j % 2 ? -1 : 1));
    EXPECT_NEAR(series[j], expected, kTolerance) << j;
  }
  // FFTW overwrites the input of a complex-to-real transform, so the container has to hand it
  // something other than its own spectrum.
  EXPECT_EQ(spectrum[0], Cplx(2, 7)) << "the spectrum itself is not touched";
}

TEST_F(FFTDataContainerTest, OddSeriesLosesLastSample) {
  const struct {
    const char* fName;
    size_t fStop;
    // Only a stop on the dropped sample, index 6, moves back to the new last index 5. A stop of 7
    // stays as it is, although the size is then 6.
    size_t fExpectedStop;
  } cases[] = {{"stop on last sample", 6, 5}, {"stop past the end", 7, 7}, {"stop inside", 3, 3}};
  for (const auto& c : cases) {
    ClearLog();
    Channel channel;
    Trace<double>& series = channel.GetTimeSeries();
    series = Series(7, 2);
    series.SetStop(c.fStop);
    const Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
    EXPECT_EQ(GetLog(),
              "UpdateFrequencySpectrum: Warning: channel time series with uneven number of "
              "samples was clipped by one sample at the end before FFT!\n")
        << c.fName;
    // Read through the reference taken before the transform. Asking the container again would
    // convert the spectrum back and reset the stop.
    EXPECT_EQ(series.GetSize(), 6u) << c.fName;
    EXPECT_EQ(series.GetStop(), c.fExpectedStop) << c.fName;
    EXPECT_EQ(spectrum.GetSize(), 4u) << c.fName;
    EXPECT_DOUBLE_EQ(spectrum.GetBinning(), 1 / (6 * 2.0)) << c.fName;
  }
}

// Nothing to transform: the other side is emptied so that Both stays true.
TEST_F(FFTDataContainerTest, EmptySideEmptiesTheOther) {
  const string clipped =
      "UpdateFrequencySpectrum: Warning: channel time series with uneven number of samples was "
      "clipped by one sample at the end before FFT!\n";
  const string emptySeries =
      "UpdateFrequencySpectrum: Warning: trying to do FFT on empty channel time series!\n";
  // One sample is odd, so it is clipped first and leaves an empty series: both warnings appear, in
  // that order. With no sample only the second does.
  for (const unsigned int n : {0u, 1u}) {
    ClearLog();
    Channel channel;
    // The spectrum is filled beforehand so that its emptying can be seen.
    channel.GetFrequencySpectrum() = Trace<Cplx>(3, 0.5, Cplx(1));
    channel.GetTimeSeries() = Trace<double>(n, 25, 1.0);
    const Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
    // Compared before the const series getter is called below, as that one converts from the empty
    // spectrum and would warn again.
    EXPECT_EQ(GetLog(), (n ? clipped : "") + emptySeries) << n;
    EXPECT_EQ(spectrum.GetSize(), 0u) << n;
    EXPECT_EQ(spectrum.GetStop(), 0u) << n;
    EXPECT_EQ(channel.GetConstTimeSeries().GetSize(), 0u) << n;
  }

  // A single bin stands for 2·(1 − 1) = 0 samples, so it counts as empty just like no bin at all.
  for (const unsigned int bins : {0u, 1u}) {
    ClearLog();
    Channel channel;
    channel.GetTimeSeries() = Series(6, 1);
    channel.GetFrequencySpectrum() = Trace<Cplx>(bins, 0.5, Cplx(1));
    EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Frequency);
    const Trace<double>& series = channel.GetConstTimeSeries();
    EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Both) << bins;
    EXPECT_EQ(GetLog(),
              "UpdateTimeSeries: Warning: trying to do FFT on empty channel frequency spectrum!\n")
        << bins;
    EXPECT_EQ(series.GetSize(), 0u) << bins;
    EXPECT_EQ(series.GetBinning(), 1) << bins;
    // The side that was converted from keeps its bin; only the other one is emptied.
    EXPECT_EQ(channel.GetConstFrequencySpectrum().GetSize(), bins);
  }
}

TEST_F(FFTDataContainerTest, ConversionOnlyForTheStaleSide) {
  Channel channel;
  channel.GetTimeSeries() = Series(8, 1);
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time);
  // The values 100 and 50 serve as marks: they must be read back exactly, which a needless round
  // trip through the spectrum would not ensure.
  channel.GetTimeSeries()[0] = 100;  // Time: no conversion in between
  EXPECT_EQ(channel.GetConstTimeSeries()[0], 100);

  channel.GetConstFrequencySpectrum();
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Both);
  channel.GetTimeSeries()[1] = 50;  // Both: no conversion either
  // The writable reference may be used to change the series, so handing it out is enough to make
  // the spectrum stale.
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time);
  EXPECT_EQ(channel.GetConstTimeSeries()[1], 50);

  Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Frequency);
  for (size_t k = 0; k < spectrum.GetSize(); ++k) spectrum[k] = 0;
  // Only bin 0 is set. The bin width is 1/8, so every sample becomes 8·(1/8) = 1, which the old
  // series with its marks could not give.
  spectrum[0] = 8;
  const Trace<double>& series = channel.GetTimeSeries();  // Frequency: converts
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time);
  for (unsigned int j = 0; j < 8; ++j) EXPECT_NEAR(series[j], 1, kTolerance) << j;
}

TEST_F(FFTDataContainerTest, RefusesSpacingThatIsNotPositiveAndFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN makes every ordered comparison false, so a check that only looked for values up to zero
  // would let it pass.
  for (const double binning : {0.0, -25.0, nan, inf}) {
    ClearLog();
    Channel channel;
    // The odd length shows the order of the steps: the spacing must be checked before the
    // clipping, so that a refused series keeps all 7 samples.
    channel.GetTimeSeries() = Series(7, binning);
    bool thrown = false;
    try {
      channel.GetConstFrequencySpectrum();
    } catch (const OutOfBoundException&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown) << "time series binning " << binning;
    EXPECT_NE(GetLog().find("CheckSpacing: Cannot transform the channel time series with a "
                            "sample spacing of"),
              string::npos)
        << GetLog();
    EXPECT_EQ(channel.GetConstTimeSeries().GetSize(), 7u) << "nothing clipped, " << binning;
    // The domain must not change on a failure, or the next call would return a spectrum that was
    // never computed.
    EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time) << binning;

    ClearLog();
    Channel fromSpectrum;
    fromSpectrum.GetFrequencySpectrum() = Trace<Cplx>(5, binning, Cplx(1));
    EXPECT_THROW(fromSpectrum.GetConstTimeSeries(), OutOfBoundException) << binning;
    EXPECT_NE(GetLog().find("Cannot transform the channel frequency spectrum"), string::npos)
        << GetLog();
    // The same holds in the other direction: the series stays stale, so later requests are refused
    // too.
    EXPECT_EQ(fromSpectrum.GetUpToDateDomain(), Channel::Frequency) << binning;
  }
}

// Compares each of the three components with its own direct sum, then converts back. Ten samples
// at 2.5 give 6 bins that are 0.04 apart.
TEST_F(FFTDataContainerTest, StationTransformsEachComponent) {
  const unsigned int n = 10;
  const double dt = 2.5;
  Station station;
  TraceV3D& series = station.GetTimeSeries();
  series = TraceV3D(n, dt);
  for (unsigned int j = 0; j < n; ++j)
    for (unsigned int c = 0; c < 3; ++c) series[j][c] = Sample(j, c);
  const Trace<Vector3C>& spectrum = station.GetFrequencySpectrum();
  ASSERT_EQ(spectrum.GetSize(), n / 2 + 1);
  EXPECT_DOUBLE_EQ(spectrum.GetBinning(), 1 / (n * dt));
  EXPECT_EQ(spectrum.GetStop(), n / 2 + 1);
  for (unsigned int c = 0; c < 3; ++c) {
    vector<double> x;
    for (unsigned int j = 0; j < n; ++j) x.push_back(Sample(j, c));
    const vector<Cplx> expected = DirectSpectrum(x, dt);
    for (size_t k = 0; k < expected.size(); ++k)
      EXPECT_NEAR(std::abs(spectrum[k][c] - expected[k]), 0, kTolerance * dt)
          << "component " << c << " bin " << k;
  }

  const TraceV3D& back = station.GetTimeSeries();
  ASSERT_EQ(back.GetSize(), n);
  EXPECT_DOUBLE_EQ(back.GetBinning(), dt);
  for (unsigned int j = 0; j < n; ++j)
    for (unsigned int c = 0; c < 3; ++c)
      EXPECT_NEAR(back[j][c], Sample(j, c), kTolerance) << "component " << c << " sample " << j;
  EXPECT_EQ(GetLog(), "");
}

TEST_F(FFTDataContainerTest, StationMessages) {
  Station station;
  // One sample is clipped to none, so a single call gives both warnings, here worded for a
  // station.
  station.GetTimeSeries() = TraceV3D(1, 1.0, Vector3D(1.0));
  station.GetConstFrequencySpectrum();
  EXPECT_EQ(GetLog(),
            "UpdateFrequencySpectrum: Warning: station time series with uneven number of samples "
            "was clipped by one sample at the end before FFT!\n"
            "UpdateFrequencySpectrum: Warning: trying to do FFT on empty station time series!\n");
  ClearLog();
  // Both sides are current after the const getter, so this call converts nothing and logs nothing.
  // The single bin then yields an empty series.
  station.GetFrequencySpectrum() = Trace<Vector3C>(1, 1.0);
  station.GetConstTimeSeries();
  EXPECT_EQ(GetLog(),
            "UpdateTimeSeries: Warning: trying to do FFT on empty station frequency spectrum!\n");
}

TEST_F(FFTDataContainerTest, CopiesAreDeep) {
  Channel channel;
  channel.GetTimeSeries() = Series(4, 1);
  channel.SetNyquistZone(3);
  Channel copy(channel);
  // Writing to the copy must not reach the original. The Nyquist zone is copied along with the
  // data.
  copy.GetTimeSeries()[0] = 42;
  EXPECT_EQ(channel.GetConstTimeSeries()[0], Sample(0));
  EXPECT_EQ(copy.GetNyquistZone(), 3u);
  EXPECT_EQ(copy.GetUpToDateDomain(), Channel::Time);
  channel = copy;
  EXPECT_EQ(channel.GetConstTimeSeries()[0], 42);
  // Clearing the target after the assignment shows that assignment shares no storage either: copy
  // keeps its 4 samples.
  channel.Clear();
  EXPECT_EQ(channel.GetConstTimeSeries().GetSize(), 0u);
  EXPECT_EQ(channel.GetConstFrequencySpectrum().GetSize(), 0u);
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Both);
  EXPECT_EQ(copy.GetConstTimeSeries().GetSize(), 4u);
}

// Sampling at 1 GHz (binning 1 ns) with 8 samples: bins 125 MHz apart over a
// band of 500 MHz, mirrored in the even zones.
TEST_F(FFTDataContainerTest, FrequencyOfBinFollowsNyquistZone) {
  const struct {
    unsigned int fZone;
    unsigned long fBin;
    // With a bin width of 0.125, zone 1 counts up from 0, zone 2 down from 1 and zone 3 up from 1:
    // bin 1 in zone 2 is 1 − 0.125 = 0.875, bin 3 in zone 3 is 1 + 0.375 = 1.375.
    double fFrequency;
  } cases[] = {{1, 0, 0},     {1, 1, 0.125}, {1, 4, 0.5}, {2, 0, 1},
               {2, 1, 0.875}, {2, 4, 0.5},   {3, 0, 1},   {3, 3, 1.375}};
  // The answers have to be the same whether the series or the spectrum is the current side.
  for (const bool fromSpectrum : {false, true}) {
    Channel channel;
    channel.GetTimeSeries() = Series(8, 1);
    if (fromSpectrum) channel.GetFrequencySpectrum();
    for (const auto& c : cases) {
      channel.SetNyquistZone(c.fZone);
      EXPECT_DOUBLE_EQ(channel.GetFrequencyOfBin(c.fBin), c.fFrequency)
          << "zone " << c.fZone << " bin " << c.fBin;
      // The offset shows that the nearest bin is taken. In zone 2, 0.885 lies (1 − 0.885)/0.125 =
      // 0.92 bins below the upper edge, which cutting off would turn into bin 0 instead of 1.
      EXPECT_EQ(channel.GetBinOfFrequency(c.fFrequency + 0.01), int(c.fBin))
          << "zone " << c.fZone << " bin " << c.fBin;
    }
  }
  Channel channel;
  channel.GetTimeSeries() = Series(8, 1);
  // Eight samples have bins 0 to 4, so 5 is one too far. The frequency 0.6 lies at 0.6/0.125 = 4.8
  // and would round to that same bin.
  EXPECT_THROW(channel.GetFrequencyOfBin(5), OutOfBoundException);
  EXPECT_THROW(channel.GetBinOfFrequency(0.6), OutOfBoundException);
  EXPECT_THROW(channel.SetNyquistZone(0), OutOfBoundException);
  // The refused zone 0 leaves the earlier value in place.
  EXPECT_EQ(channel.GetNyquistZone(), 1u);
  // A container without data has no bins, so even bin 0 is out of range.
  EXPECT_THROW(Channel().GetFrequencyOfBin(0), OutOfBoundException);
}
