/*
 * Checks the Hilbert transform and envelope of both container kinds against closed forms: a cosine
 * with whole periods in the series turns into the sine of the same phase, and its envelope is its
 * constant amplitude. A table of cosines supplies even and odd lengths, and each test fills a
 * container through its time series, runs the algorithm in place and reads the result back through
 * the const getter. The captured log is compared too, since unexpected warnings count as failures
 * in several tests.
 */
#include <gtest/gtest.h>
#include <utl/FFTDataContainer.h>
#include <utl/FFTDataContainerAlgorithm.h>
#include <utl/Trace.h>

#include <cmath>
#include <complex>
#include <string>

#include "ContainerTest.h"

using namespace utl;
using std::string;

namespace {

  // Rounding of transforms of a few dozen samples of order one.
  constexpr double kTolerance = 1e-12;

  using FFTDataContainerAlgorithmTest = ContainerTest;

  // Whole periods of frequency m/n (in units of the sampling rate), with
  // 0 < m < n/2, for even and odd n; m = 3, n = 7 is the highest frequency
  // an odd length has.
  struct Cosine {
    unsigned int fN;
    unsigned int fPeriods;
    double fAmplitude;
    double fPhase;

    // The input sample j. The period count is whole, so the series continues smoothly from its
    // last sample to its first, as a discrete transform assumes; otherwise the result would match
    // Sin only roughly.
    double
    Cos(const unsigned int j) const {
      return fAmplitude * std::cos(2 * kPi * fPeriods * j / fN + fPhase);
    }
    // The expected Hilbert transform of Cos, with the same amplitude and phase.
    double
    Sin(const unsigned int j) const {
      return fAmplitude * std::sin(2 * kPi * fPeriods * j / fN + fPhase);
    }
  };

  const Cosine kCosines[] = {{8, 1, 1, 0},    {8, 3, 2.5, 0.3}, {7, 3, 1, 0}, {7, 1, 0.5, 1},
                             {9, 4, 3, -0.7}, {16, 7, 1, 2},    {3, 1, 1, 0}, {25, 12, 1.5, 0.1}};

  Trace<double>
  Sampled(const Cosine& c) {
    Trace<double> t(c.fN, 25);
    for (unsigned int j = 0; j < c.fN; ++j) t[j] = c.Cos(j);
    return t;
  }

}  // namespace

TEST_F(FFTDataContainerAlgorithmTest, TransformOfCosineIsSine) {
  for (const Cosine& c : kCosines) {
    Channel channel;
    channel.GetTimeSeries() = Sampled(c);
    // The stop is set to a value other than a default would give for most lengths, to see that the
    // transform keeps it along with the binning.
    channel.GetTimeSeries().SetStop(3);
    FFTDataContainerAlgorithm::HilbertTransform(channel);
    const Trace<double>& h = channel.GetConstTimeSeries();
    ASSERT_EQ(h.GetSize(), c.fN);
    EXPECT_EQ(h.GetBinning(), 25);
    EXPECT_EQ(h.GetStop(), 3u);
    for (unsigned int j = 0; j < c.fN; ++j)
      EXPECT_NEAR(h[j], c.Sin(j), kTolerance) << "n=" << c.fN << " m=" << c.fPeriods << " j=" << j;
    EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time);
  }
  // An odd series handed to the container's own conversion would be clipped with a warning. The
  // empty log and the full size above show that the algorithm handles odd lengths without that.
  EXPECT_EQ(GetLog(), "");
}

TEST_F(FFTDataContainerAlgorithmTest, EnvelopeOfCosineIsItsAmplitude) {
  for (const Cosine& c : kCosines) {
    Channel channel;
    channel.GetTimeSeries() = Sampled(c);
    FFTDataContainerAlgorithm::HilbertEnvelope(channel);
    const Trace<double>& e = channel.GetConstTimeSeries();
    ASSERT_EQ(e.GetSize(), c.fN);
    for (unsigned int j = 0; j < c.fN; ++j)
      EXPECT_NEAR(e[j], c.fAmplitude, kTolerance)
          << "n=" << c.fN << " m=" << c.fPeriods << " j=" << j;
  }
}

TEST_F(FFTDataContainerAlgorithmTest, TransformOfConstantIsZero) {
  // Lengths 1 and 2 have no frequency strictly between 0 and n/2, so there the transform has
  // nothing to turn by a quarter period.
  for (const unsigned int n : {1u, 2u, 5u, 8u}) {
    Channel channel;
    channel.GetTimeSeries() = Trace<double>(n, 1, 3.5);
    FFTDataContainerAlgorithm::HilbertTransform(channel);
    for (unsigned int j = 0; j < n; ++j)
      EXPECT_NEAR(channel.GetConstTimeSeries()[j], 0, kTolerance) << "n=" << n << " j=" << j;
    // The transform has overwritten the series with zeros, so the constant is put in again. Its
    // envelope is sqrt(3.5² + 0²) = 3.5.
    channel.GetTimeSeries() = Trace<double>(n, 1, 3.5);
    FFTDataContainerAlgorithm::HilbertEnvelope(channel);
    for (unsigned int j = 0; j < n; ++j)
      EXPECT_NEAR(channel.GetConstTimeSeries()[j], 3.5, kTolerance) << "n=" << n << " j=" << j;
  }
}

// The spectrum is current: the series is made from it first.
TEST_F(FFTDataContainerAlgorithmTest, TransformsFromSpectrum) {
  const Cosine c{8, 2, 1, 0};
  Channel channel;
  channel.GetTimeSeries() = Sampled(c);
  // Asking for the writable spectrum makes it the current side and the series stale.
  Trace<Cplx>& spectrum = channel.GetFrequencySpectrum();
  // With two periods in 8 samples the whole signal sits in bin 2, so doubling that bin doubles the
  // cosine. A transform of the stale series would give amplitude 1 instead of the 2 expected
  // below.
  spectrum[2] *= 2;
  FFTDataContainerAlgorithm::HilbertTransform(channel);
  EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time);
  const Trace<double>& h = channel.GetConstTimeSeries();
  ASSERT_EQ(h.GetSize(), 8u);
  for (unsigned int j = 0; j < 8; ++j) EXPECT_NEAR(h[j], 2 * c.Sin(j), kTolerance) << j;
}

TEST_F(FFTDataContainerAlgorithmTest, StationWorksPerComponent) {
  // Frequency, amplitude and phase differ between the components, so a mix-up of two of them
  // cannot go unnoticed.
  const Cosine components[] = {{9, 4, 1, 0.2}, {9, 1, 2, 0}, {9, 2, 0.5, -1}};
  Station station;
  TraceV3D& series = station.GetTimeSeries();
  series = TraceV3D(9, 10);
  for (unsigned int j = 0; j < 9; ++j)
    for (unsigned int k = 0; k < 3; ++k) series[j][k] = components[k].Cos(j);

  // Copied before the transform, which replaces the series of station.
  Station envelope(station);
  FFTDataContainerAlgorithm::HilbertTransform(station);
  FFTDataContainerAlgorithm::HilbertEnvelope(envelope);
  const TraceV3D& h = station.GetConstTimeSeries();
  const TraceV3D& e = envelope.GetConstTimeSeries();
  ASSERT_EQ(h.GetSize(), 9u);
  ASSERT_EQ(e.GetSize(), 9u);
  for (unsigned int j = 0; j < 9; ++j)
    for (unsigned int k = 0; k < 3; ++k) {
      EXPECT_NEAR(h[j][k], components[k].Sin(j), kTolerance) << "component " << k << " j=" << j;
      EXPECT_NEAR(e[j][k], components[k].fAmplitude, kTolerance) << "component " << k << " j=" << j;
    }
  EXPECT_EQ(GetLog(), "");
}

TEST_F(FFTDataContainerAlgorithmTest, EmptySeriesWarnsAndStaysEmpty) {
  // The lines are compared whole, template arguments included, so a change to the containers' type
  // parameters changes the expected text as well.
  const string channelLine =
      "HilbertTransform<utl::Trace, double, std::complex<double> >: Warning: trying to do a "
      "Hilbert transform on an empty time series!\n";
  const string stationLine =
      "HilbertTransform<utl::Trace, utl::SVector<3ul, double>, utl::SVector<3ul, "
      "std::complex<double> > >: Warning: trying to do a Hilbert envelope on an empty time "
      "series!\n";
  {
    Channel channel;
    FFTDataContainerAlgorithm::HilbertTransform(channel);
    EXPECT_EQ(GetLog(), channelLine);
    ClearLog();
    FFTDataContainerAlgorithm::HilbertEnvelope(channel);
    // The envelope of an empty series logs the very line of the transform, function name included,
    // and logs it once.
    EXPECT_EQ(GetLog(), channelLine);
    EXPECT_EQ(channel.GetConstTimeSeries().GetSize(), 0u);
    EXPECT_EQ(channel.GetUpToDateDomain(), Channel::Time);
  }
  // The log still holds the channel's line from the envelope call.
  ClearLog();
  {
    Station station;
    FFTDataContainerAlgorithm::HilbertTransform(station);
    EXPECT_EQ(GetLog(), stationLine);
    ClearLog();
    FFTDataContainerAlgorithm::HilbertEnvelope(station);
    EXPECT_EQ(GetLog(), stationLine);
    EXPECT_EQ(station.GetConstTimeSeries().GetSize(), 0u);
  }
}
