#include <CLHEP/Random/MTwistEngine.h>
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/MathConstants.h>
#include <utl/NoiseCCIR670.h>
#include <utl/NoiseWhite.h>
#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

using namespace utl;

namespace {

  constexpr long kSeed = 20261230;

  // k/2 mu0 / c: the squared amplitude of 1 K over 100^2.
  constexpr double kSquaredAmplitudePerKelvin =
      4.308685578216279e-05 * 2.0133543211094745e-07 / 0.299792458;

  // The figure that stands for no noise.
  constexpr double kNoNoise = -10000;

  // The noise temperature behind one amplitude.
  double
  Temperature(const Noise& noise, const double frequency) {
    const double a = std::abs(noise.GetSpectralFieldNoiseAtFrequency(frequency, 1 * MHz)) / 100;
    return a * a / kSquaredAmplitudePerKelvin;
  }

  double
  Figure(const double temperature) {
    return 10 * std::log10(temperature / 290);
  }

  double
  TemperatureOfFigure(const double figure) {
    return 290 * std::pow(10, figure / 10);
  }

  struct Scenario {
    const char* fName;
    AtmosphereNoise fAtmosphere;
    IndustryNoise fIndustry;

    bool
    IsGalacticAlone() const {
      return fAtmosphere == eNoAtmosphereNoise && fIndustry == eNoIndustryNoise;
    }
  };

  const Scenario kGalactic = {"galactic", eNoAtmosphereNoise, eNoIndustryNoise};
  const Scenario kRural = {"rural", eNoAtmosphereNoise, eRuralIndustryNoise};
  const Scenario kUrban = {"urban", eNoAtmosphereNoise, eUrbanIndustryNoise};
  const Scenario kDay = {"day", eDayAtmosphereNoise, eNoIndustryNoise};
  const Scenario kNight = {"night", eNightAtmosphereNoise, eNoIndustryNoise};

  // The tables are private: every fact about them is read here through the
  // temperature of the noise they give. The galactic table is always there,
  // so the temperature of an atmosphere or industry table is the difference to
  // the noise of a model without both.
  class NoiseCCIR670Test : public LogCaptureTest {
  protected:
    NoiseCCIR670Test() : LogCaptureTest(Verbosity::eSeverity) {}

    NoiseCCIR670
    Model(const Scenario& s) {
      return NoiseCCIR670(s.fAtmosphere, s.fIndustry, &fOwner.GetRandomEngine());
    }

    // The temperature of the one table that the scenario is about.
    double
    TableTemperature(const NoiseCCIR670& model, const Scenario& s, const double frequency) {
      const double t = Temperature(model, frequency);
      return s.IsGalacticAlone() ? t : t - Temperature(fGalactic, frequency);
    }

    RandomEngineOwner fOwner{kSeed};
    const NoiseCCIR670 fGalactic{eNoAtmosphereNoise, eNoIndustryNoise, &fOwner.GetRandomEngine()};
  };

  TEST_F(NoiseCCIR670Test, KnownRowsAreExact) {
    struct Case {
      Scenario fScenario;
      double fFrequency;  // Hz
      double fFigure;     // dB
    };
    const Case cases[] = {
        {kGalactic, 9169000, 29.24},
        {kGalactic, 10140000, 28.09},
        {kGalactic, 7481000000, -34.38},
        {kRural, 34470, 106.8},
        {kRural, 38150, 105.7},
        {kRural, 1064000000, -15.05},
        {kUrban, 34950, 114.8},
        {kUrban, 37660, 113.7},
        {kUrban, 2094000000, -12.62},
        {kDay, 10410, 143.8},
        {kDay, 11090, 142.2},
        {kDay, 1150000, 0.2526},
        {kDay, 6188000, 24.83},
        // the first of the two rows of this frequency
        {kDay, 13330000, 14.35},
        {kDay, 40670000, -14.06},
        {kNight, 10030, 173.2},
        {kNight, 11040, 172.0},
        {kNight, 56960000, -14.53},
    };
    for (const Case& c : cases) {
      const NoiseCCIR670 model = Model(c.fScenario);
      const double t = TableTemperature(model, c.fScenario, c.fFrequency * hertz);
      // a temperature from an amplitude, or the difference of two: far below
      // the four digits of a figure
      EXPECT_NEAR(Figure(t), c.fFigure, 1e-9)
          << c.fScenario.fName << " at " << c.fFrequency << " Hz";
    }
  }

  // One row spacing beyond the first or last row the figure has fallen
  // linearly to no noise. The point where the line crosses a chosen figure
  // shows where the padding point lies.
  TEST_F(NoiseCCIR670Test, TablesFallToNoNoiseWithinOneRowSpacing) {
    struct Case {
      const char* fName;
      Scenario fScenario;
      double fRow;        // Hz
      double fRowFigure;  // dB
      double fPadding;    // Hz
      double fFigure;     // dB, on the line between the two
    };
    const Case cases[] = {
        {"galactic below", kGalactic, 9169000, 29.24, 8198000, 0},
        {"rural below", kRural, 34470, 106.8, 30790, 50},
        // halfway: the mean of the row and of no noise
        {"rural halfway", kRural, 34470, 106.8, 30790, (106.8 + kNoNoise) / 2},
        {"urban below", kUrban, 34950, 114.8, 32240, 0},
        {"urban above", kUrban, 2094000000, -12.62, 2296000000, -20},
        {"day below", kDay, 10410, 143.8, 9730, 3},
        {"night below", kNight, 10030, 173.2, 9020, -5},
    };
    for (const Case& c : cases) {
      const NoiseCCIR670 model = Model(c.fScenario);
      const double fraction = (c.fFigure - c.fRowFigure) / (kNoNoise - c.fRowFigure);
      const double f = (c.fRow + fraction * (c.fPadding - c.fRow)) * hertz;
      // 10000 dB over one row spacing: the rounding of the frequency moves the
      // figure by some 1e-8 dB
      const double expected = TemperatureOfFigure(c.fFigure);
      EXPECT_NEAR(TableTemperature(model, c.fScenario, f), expected, 1e-8 * expected + 1e-12)
          << c.fName;
      EXPECT_EQ(TableTemperature(model, c.fScenario, c.fPadding * hertz), 0) << c.fName;
      const double beyond = c.fPadding + (c.fPadding - c.fRow);
      EXPECT_EQ(TableTemperature(model, c.fScenario, beyond * hertz), 0) << c.fName;
    }
  }

  TEST_F(NoiseCCIR670Test, FiguresSummingToZeroDecibelsGiveTheAmplitudeOf290Kelvin) {
    // the galactic table alone crosses 0 dB on its lower padding
    const double f = (9169000 + 29.24 / (29.24 - kNoNoise) * (8198000 - 9169000)) * hertz;
    RandomEngineOwner owner(kSeed);
    const NoiseWhite white(290, &owner.GetRandomEngine());
    EXPECT_NEAR(std::abs(fGalactic.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz)),
                std::abs(white.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz)),
                1e-8 * std::abs(white.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz)));
  }

  TEST_F(NoiseCCIR670Test, AboveTheGalacticPaddingThereIsNoNoise) {
    for (const Scenario& s : {kGalactic, kDay, kNight, kRural, kUrban}) {
      const NoiseCCIR670 model = Model(s);
      for (const double f : {9.0, 9.99, 10.0})
        EXPECT_EQ(model.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz), std::complex<double>(0))
            << s.fName << " at " << f;
    }
    const NoiseCCIR670 all(eDayAtmosphereNoise, eUrbanIndustryNoise, &fOwner.GetRandomEngine());
    EXPECT_EQ(all.GetSpectralFieldNoiseAtFrequency(0, 1 * MHz), std::complex<double>(0));
  }

  TEST_F(NoiseCCIR670Test, NoiseIsTheSumOfTheTables) {
    const NoiseCCIR670 all(eNightAtmosphereNoise, eRuralIndustryNoise, &fOwner.GetRandomEngine());
    const NoiseCCIR670 night = Model(kNight);
    const NoiseCCIR670 rural = Model(kRural);
    for (const double f : {20 * kHz, 1 * MHz, 12 * MHz, 50 * MHz, 400 * MHz}) {
      const double galactic = Temperature(fGalactic, f);
      const double sum =
          (Temperature(night, f) - galactic) + (Temperature(rural, f) - galactic) + galactic;
      EXPECT_NEAR(Temperature(all, f), sum, 1e-12 * sum) << f;
    }
  }

  // The tables give the figure in the order of their rows: every table but the
  // day one falls from its first to its last row, the day one falls to its
  // minimum, rises to its maximum, falls to the repeated row and from there
  // again. A row out of order would show as a rise.
  TEST_F(NoiseCCIR670Test, FiguresRiseAndFallInTheOrderOfTheRows) {
    struct Case {
      const char* fName;
      Scenario fScenario;
      double fFrom;  // Hz
      double fTo;    // Hz
      bool fFalling;
    };
    const Case cases[] = {
        {"galactic", kGalactic, 9169000, 7481000000, true},
        {"rural", kRural, 34470, 1064000000, true},
        {"urban", kUrban, 34950, 2094000000, true},
        {"night", kNight, 10030, 56960000, true},
        {"day to its minimum", kDay, 10410, 1150000, true},
        {"day to its maximum", kDay, 1150000, 6188000, false},
        {"day to the repeated row", kDay, 6188000, 13330000, true},
        {"day after the repeated row", kDay, 13330000 * (1 + 1e-12), 40670000, true},
    };
    constexpr int kSteps = 2000;
    for (const Case& c : cases) {
      const NoiseCCIR670 model = Model(c.fScenario);
      double last = TableTemperature(model, c.fScenario, c.fFrom * hertz);
      for (int i = 1; i <= kSteps; ++i) {
        const double f = c.fFrom * std::pow(c.fTo / c.fFrom, double(i) / kSteps) * hertz;
        const double t = TableTemperature(model, c.fScenario, f);
        if (c.fFalling)
          ASSERT_LT(t, last) << c.fName << " at " << f / hertz << " Hz";
        else
          ASSERT_GT(t, last) << c.fName << " at " << f / hertz << " Hz";
        last = t;
      }
    }
    // just after the repeated row the day figure starts at the second one
    const NoiseCCIR670 day = Model(kDay);
    EXPECT_NEAR(Figure(TableTemperature(day, kDay, 13330000 * (1 + 1e-12) * hertz)), 14.35, 1e-3);
  }

  TEST_F(NoiseCCIR670Test, DayTableRefusesItsRepeatedRowWithAWarning) {
    const std::string warning =
        "[WARN] PushBack: Refusing to push the same x value 0.01333 twice (y = 13.37)\n";
    struct Case {
      Scenario fScenario;
      std::string fLog;
    };
    const Case cases[] = {
        {kDay, warning}, {{"day and urban", eDayAtmosphereNoise, eUrbanIndustryNoise}, warning},
        {kNight, ""},    {kRural, ""},
        {kUrban, ""},    {kGalactic, ""},
    };
    for (const Case& c : cases) {
      ClearLog();
      Model(c.fScenario);
      EXPECT_EQ(GetLog(), c.fLog) << c.fScenario.fName;
    }
  }

  TEST_F(NoiseCCIR670Test, RefusesAScenarioOutsideItsEnumerationWithoutALog) {
    const std::string atmosphere =
        "Requested unkown atmospheric noise profile in NoiseCCIR670 class!";
    const std::string industry = "Requested unkown industry noise profile in NoiseCCIR670 class!";
    struct Case {
      int fAtmosphere;
      int fIndustry;
      std::string fMessage;
    };
    const Case cases[] = {
        {3, eRuralIndustryNoise, atmosphere},
        {eNightAtmosphereNoise, 3, industry},
        // the atmosphere is looked at first
        {3, 3, atmosphere},
    };
    for (const Case& c : cases) {
      ClearLog();
      try {
        NoiseCCIR670(AtmosphereNoise(c.fAtmosphere), IndustryNoise(c.fIndustry),
                     &fOwner.GetRandomEngine());
        ADD_FAILURE() << c.fAtmosphere << ", " << c.fIndustry << " was accepted";
      } catch (const DoesNotComputeException& e) {
        EXPECT_EQ(std::string(e.what()), c.fMessage) << c.fAtmosphere << ", " << c.fIndustry;
      }
      EXPECT_EQ(GetLog(), "") << c.fAtmosphere << ", " << c.fIndustry;
    }
  }

  TEST_F(NoiseCCIR670Test, FrequencyOutsideTheTablesThrows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double f : {-0.1, 10.5, 1e300, nan})
      EXPECT_THROW(fGalactic.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz), OutOfBoundException)
          << f;
  }

  // The phase is 2 pi times the one draw each call makes, before the tables
  // are read: with the same seed a white noise has the same phases.
  TEST_F(NoiseCCIR670Test, PhaseIsTwoPiTimesTheOneDrawOfEachCall) {
    RandomEngineOwner a(kSeed);
    RandomEngineOwner b(kSeed);
    const NoiseCCIR670 model(eDayAtmosphereNoise, eUrbanIndustryNoise, &a.GetRandomEngine());
    const NoiseWhite white(290, &b.GetRandomEngine());
    for (const double f : {15 * kHz, 3 * MHz, 45 * MHz, 1500 * MHz}) {
      const std::complex<double> noise = model.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz);
      const std::complex<double> reference = white.GetSpectralFieldNoiseAtFrequency(f, 1 * MHz);
      EXPECT_NEAR(std::arg(noise), std::arg(reference), 1e-15) << f;
    }
    // a frequency outside the tables still took its draw
    EXPECT_THROW(model.GetSpectralFieldNoiseAtFrequency(11, 1 * MHz), OutOfBoundException);
    white.GetSpectralFieldNoiseAtFrequency(1, 1);
    EXPECT_EQ(a.GetRandomEngine().GetEngine().flat(), b.GetRandomEngine().GetEngine().flat());
  }

}  // namespace
