/*
 * Walks through a configuration file from parsing to physics: it prints the site settings, draws
 * random parameters with statistics and a histogram for each, then hands over to the signal,
 * numerics and particle steps. Tables of tags, labels and unit functions drive the first two
 * parts. One seeded engine serves the parameters and then the noise, so the order of the steps
 * affects the numbers. Exceptions from the walk end up in RunTypicalRoad, which turns them into an
 * exit status.
 */
#include "TypicalRoad.h"

#include "RoadSteps.h"

#include <utl/Branch.h>
#include <utl/ConfigParameter.h>
#include <utl/ConfigUtils.h>
#include <utl/NoiseCCIR670.h>
#include <utl/RandomEngineOwner.h>
#include <utl/Reader.h>
#include <utl/TabulatedFunction.h>
#include <utl/TovraException.h>
#include <utl/UnitsConfig.h>

#include <algorithm>
#include <exception>
#include <iomanip>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace utl;

namespace {

  // the same seed gives the same draws on every run
  const long kSeed = 4357;
  const int kHistogramBins = 10;
  const int kBarWidth = 40;

  // a unit in which to show a quantity: its value and its name
  struct DisplayUnit {
    // An internal value divided by fUnit is the number to show; multiplying by fUnit leads back.
    double fUnit;
    std::string fName;
  };

  DisplayUnit
  Length(const UnitsConfig& u) {
    return {u.GetLengthUnit(), u.GetLengthName()};
  }

  DisplayUnit
  Time(const UnitsConfig& u) {
    return {u.GetTimeUnit(), u.GetTimeName()};
  }

  DisplayUnit
  Angle(const UnitsConfig& u) {
    return {u.GetAngleUnit(), u.GetAngleName()};
  }

  DisplayUnit
  Energy(const UnitsConfig& u) {
    return {u.GetEnergyUnit(), u.GetEnergyName()};
  }

  // One row to print: the tag to look up, the label to show and a function for the unit. It is a
  // function because the units are known only after UnitsConfig has been configured.
  struct Setting {
    const char* fTag;
    const char* fLabel;
    DisplayUnit (*fDisplay)(const UnitsConfig&);
  };

  const Setting kSiteSettings[] = {
      {"detectorSpacing", "detector spacing", Length},
      {"observationLevel", "observation level", Length},
      {"samplingPeriod", "sampling period", Time},
      {"traceLength", "trace length", Time},
  };

  // The parameters draw from one engine in this order, so moving a row changes the values drawn
  // for the same seed.
  const Setting kParameters[] = {
      {"zenith", "zenith angle", Angle},
      {"energy", "energy", Energy},
      {"arrivalTime", "arrival time", Time},
  };

  // "PDF, TabulatedFunction, Linear" or "ValueList, delta mode"
  std::string
  Describe(const Branch& parameter) {
    std::string description;
    for (const char* const tag : {"functionType", "parametrization", "interpolationType"}) {
      std::string text;
      // The empty default makes an absent tag yield an empty text, which is then left out together
      // with its separator.
      LoadConfig(parameter, tag, text, "");
      if (!text.empty()) description += (description.empty() ? "" : ", ") + text;
    }
    bool delta = false;
    parameter.GetChild("delta").GetData(delta);
    return delta ? description + ", delta mode" : description;
  }

  void
  PrintHistogram(const std::vector<double>& values, const double min, const double max) {
    std::vector<int> counts(kHistogramBins, 0);
    // For values from 0 to 10 the width is 1; the value 10 gives index 10, which is brought back
    // to 9.
    const double width = (max - min) / kHistogramBins;
    for (const double v : values) {
      // the maximum belongs to the last bin; all values equal fill the first
      const int bin = width > 0 ? std::min(int((v - min) / width), kHistogramBins - 1) : 0;
      ++counts[bin];
    }
    const int highest = *std::max_element(counts.begin(), counts.end());
    for (int i = 0; i < kHistogramBins; ++i) {
      // Scales the fullest bin to kBarWidth characters; adding highest / 2 rounds to nearest in
      // integers. With a highest count of 7, a count of 1 gives (40 + 3) / 7 = 6 characters.
      const int bar = highest > 0 ? (counts[i] * kBarWidth + highest / 2) / highest : 0;
      std::cout << "    [" << std::setw(10) << min + i * width << ", " << std::setw(10)
                << min + (i + 1) * width << (i + 1 < kHistogramBins ? ") " : "] ") << std::setw(6)
                << counts[i] << ' ' << std::string(bar, '#') << '\n';
    }
  }

  void
  WalkTheRoad(const std::string& configFile) {
    // steps 1 and 2: parse and validate, then navigate
    const Reader reader(configFile, Reader::eSCHEMA);
    const Branch top = reader.GetTopBranch();

    UnitsConfig units;
    // Must precede the first fDisplay call, which reads the units from this object.
    units.Configure(top.GetChild("units"));

    // The precision stays set on std::cout, so it also holds for the later steps that print there.
    std::cout << std::setprecision(5) << "== values read from " << configFile << " ==\n";
    const Branch site = top.GetChild("site");
    for (const Setting& s : kSiteSettings) {
      double value = 0;
      site.GetChild(s.fTag).GetData(value);
      const DisplayUnit unit = s.fDisplay(units);
      // Left alignment is for the label only; std::right is restored so that the setw columns of
      // the histogram line up on the right.
      std::cout << "  " << std::left << std::setw(20) << s.fLabel << std::right
                << value / unit.fUnit << ' ' << unit.fName << '\n';
    }

    // steps 3 to 9: the host's engine, the parameters built on it, the draws
    RandomEngineOwner engine(kSeed);
    const Branch parameters = top.GetChild("parameters");
    std::cout << "== random parameters, seed " << kSeed << " ==\n";
    std::map<std::string, double> means;
    for (const Setting& s : kParameters) {
      const Branch config = parameters.GetChild(s.fTag);
      unsigned int draws = 0;
      LoadConfig(config, "draws", draws, 1000);
      const ConfigParameter parameter(engine.GetRandomEngine(), config);
      const DisplayUnit unit = s.fDisplay(units);

      std::vector<double> values;
      // Each call of parameter() is a new draw. The values are kept in the display unit, so the
      // statistics and bin edges below need no conversion.
      for (unsigned int i = 0; i < draws; ++i) values.push_back(parameter() / unit.fUnit);

      std::cout << "  " << s.fLabel << " [" << unit.fName << "] (" << Describe(config) << ")\n";
      // Zero draws would leave no minimum to dereference and a division by zero in the mean, so
      // the parameter is skipped and gets no entry in means.
      if (values.empty()) {
        std::cout << "    no draws\n";
        continue;
      }
      const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
      const double mean = std::accumulate(values.begin(), values.end(), 0.) / values.size();
      std::cout << "    count " << values.size() << ", mean " << mean << ", min " << *minIt
                << ", max " << *maxIt << '\n';
      PrintHistogram(values, *minIt, *maxIt);
      // Back to internal units, which ShowParticleFromRegistry expects.
      means[s.fTag] = mean * unit.fUnit;
    }

    // the later subsystems: a radio signal, numerics on the zenith table, and
    // a primary particle at the mean energy and zenith angle drawn above
    const Branch radio = top.GetChild("radio");
    // the antenna's noise by day in a rural area; the day table refuses its
    // one repeated frequency with a warning
    const NoiseCCIR670 noise(eDayAtmosphereNoise, eRuralIndustryNoise, &engine.GetRandomEngine());
    // The noise uses the engine that the parameters have already advanced, so a different number
    // of draws above also changes this noise.
    ShowPulseThroughTheSignalChain(radio, units, noise);
    ShowNoiseSpectrum(radio, units, noise);
    TabulatedFunction zenithTable;
    // Reads the table out of the zenith parameter's own configuration, so the spline and the
    // signature are about the distribution the angles were drawn from.
    parameters.GetChild("zenith").GetChild("tabulatedFunction").GetData(zenithTable);
    ShowSplineThroughTable(zenithTable, units);
    ShowSpecialFunctions();
    ShowTableSignature(zenithTable);
    // operator[] gives 0 for a parameter that had no draws.
    ShowParticleFromRegistry(means["energy"], means["zenith"], units);
    // Comes last so that the report can include uses made by the steps before it.
    ShowDeprecationReport();
  }

}  // namespace

// Returns 0 after a complete walk and 1 when an exception of either kind below ended it; what was
// printed until then stays.
int
RunTypicalRoad(const std::string& configFile) {
  try {
    WalkTheRoad(configFile);
  } catch (const TovraException& e) {
    // Flushes the sections already printed, so that they appear ahead of the error message when
    // both streams go to the same terminal.
    std::cout << std::flush;
    std::cerr << "road: " << configFile << ": " << e.GetExceptionName() << ": " << e.GetMessage()
              << std::endl;
    return 1;
  } catch (const std::exception& e) {
    std::cout << std::flush;
    std::cerr << "road: " << configFile << ": " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
