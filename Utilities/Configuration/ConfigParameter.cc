/*
 * Builds a value source from a configuration branch and draws numbers from it. The constructor
 * turns the function type tag into an enumerator and picks a sampler: a constant, a cycling list,
 * or a CDF or PDF built by the Make functions according to the parametrization. The call operator
 * then asks that sampler for a value with the borrowed engine and, in delta mode, adds the
 * previous result. fLastValue links the two steps: in delta mode it starts as the initial offset
 * and afterwards holds the last value returned.
 */
#include <utl/Branch.h>
#include <utl/ConfigParameter.h>
#include <utl/ConfigUtils.h>
#include <utl/ConsecutiveEnumFactory.h>
#include <utl/ErrorLogger.h>
#include <utl/LogAndThrow.h>
#include <utl/RandomEngine.h>
#include <utl/RandomSamplerFromCDF.h>
#include <utl/RandomSamplerFromPDF.h>
#include <utl/TabulatedFunction.h>
#include <utl/ThrowPolicy.h>
#include <utl/TovraException.h>
#include <utl/VRandomSampler.h>

#include <list>
#include <string>
#include <vector>

namespace utl {

  namespace {

    // The second argument is the last enumerator, so one added behind eValueList must replace it
    // here and get its tag at the same index.
    typedef ConsecutiveEnumFactory<ConfigParameter::FunctionType, ConfigParameter::eValueList,
                                   ConfigParameter::kFunctionTypeTags,
                                   ThrowPolicy<ConfigParameter::FunctionType, IOFailureException>>
        FunctionTypeFactory;

    typedef ConsecutiveEnumFactory<
        ConfigParameter::Parametrization, ConfigParameter::eVectorPair,
        ConfigParameter::kParametrizationTags,
        ThrowPolicy<ConfigParameter::Parametrization, IOFailureException>>
        ParametrizationFactory;

    typedef ConsecutiveEnumFactory<
        RandomSamplerFromPDF::InterpolationType, RandomSamplerFromPDF::eStep,
        ConfigParameter::kInterpolationTags,
        ThrowPolicy<RandomSamplerFromPDF::InterpolationType, IOFailureException>>
        InterpolationFactory;

    const char* const kNoMapMessage = "Branch doesn't provide a GetData(std::map<>) method.";

    // Sends a constant through the same shoot path as the distributions, so the call operator
    // needs no special case for it.
    class FixedSampler : public VRandomSampler {
    public:
      explicit FixedSampler(const ConfigParameter::Type value) : fValue(value) {}

    protected:
      double
      MapRandom(const double /*rand*/) const override {
        return fValue;
      }

    private:
      ConfigParameter::Type fValue;
    };

    // The values in list order, starting over after the last one.
    class ListSampler : public VRandomSampler {
    public:
      // The list must not be null or empty: Init dereferences the pointer, and MapRandom reads an
      // element without checking that there is one.
      explicit ListSampler(std::unique_ptr<std::list<double>> values) : fValues(std::move(values)) {
        Init();
      }

    protected:
      double
      MapRandom(const double /*rand*/) const override {
        // The wrap comes before the read, so fIt may rest on the end between calls: with 1 2 3 the
        // third call leaves it there and the fourth returns 1.
        if (fIt == fEnd) fIt = fValues->begin();
        return *fIt++;
      }

    private:
      void
      Init() {
        fIt = fValues->begin();
        fEnd = fValues->end();
      }

      std::unique_ptr<std::list<double>> fValues;
      // Mutable because MapRandom is const: drawing from a const sampler still moves the position.
      mutable std::list<double>::const_iterator fIt;
      // Stays valid because the list is not changed after construction.
      std::list<double>::const_iterator fEnd;
    };

    template <typename T>
    T
    Read(const Branch& config, const std::string& tag) {
      T t = T();
      // Unlike LoadConfig there is no default here: a child left out throws.
      config.GetChild(tag).GetData(t);
      return t;
    }

    RandomSamplerFromPDF::InterpolationType
    ToInterpolation(const std::string& text) {
      return InterpolationFactory::Create(text);
    }

    // A formula is tabulated at bins points; fewer than two are refused here,
    // before the samplers size anything by a count that may be negative.
    std::unique_ptr<VRandomSampler>
    MakeFormulaSampler(const Branch& config, const ConfigParameter::FunctionType type,
                       const std::string& variable) {
      const std::string function = Read<std::string>(config, "function");
      const double min = Read<double>(config, "min");
      const double max = Read<double>(config, "max");
      // Read as an integer, so a unit of 0.5 counts as 0 and 10 bins become 0.
      const int bins = Read<int>(config, "bins");
      if (type == ConfigParameter::eCDF) {
        if (bins < 2) throw InvalidConfigurationException("Not enough points.");
        return std::make_unique<RandomSamplerFromCDF>(function, variable, min, max, bins);
      }
      if (bins < 2) throw InvalidConfigurationException("Not enough points in PDF");
      return std::make_unique<RandomSamplerFromPDF>(function, variable, min, max, bins);
    }

    // Among the enumerators only eMap gives null; the constructor accepts that, and the call
    // operator throws on it later.
    std::unique_ptr<VRandomSampler>
    MakeDistributionSampler(const Branch& config, const ConfigParameter::FunctionType type) {
      const ConfigParameter::Parametrization parametrization =
          ParametrizationFactory::Create(Read<std::string>(config, "parametrization"));

      TabulatedFunction table(1, 0.001);
      // absent, the text stays empty and matches no tag: the PDF table forms
      // then fail, the others never look at it
      std::string interpolation;
      // Optional, so the branch is tested here instead of going through Read, which would throw.
      if (const Branch b = config.GetChild("interpolationType")) b.GetData(interpolation);

      const bool isCDF = type == ConfigParameter::eCDF;
      switch (parametrization) {
        case ConfigParameter::eFormula:
          return MakeFormulaSampler(config, type, "x");
        case ConfigParameter::eFormulaWithVariable: {
          const std::string variable = Read<std::string>(config, "independentVariableName");
          return MakeFormulaSampler(config, type, variable);
        }
        case ConfigParameter::eMap:
          // Logged but not thrown: construction goes on and still reads delta.
          ERROR(kNoMapMessage);
          return nullptr;
        case ConfigParameter::eTabulatedFunction:
          config.GetChild("tabulatedFunction").GetData(table);
          if (isCDF) return std::make_unique<RandomSamplerFromCDF>(table);
          return std::make_unique<RandomSamplerFromPDF>(table, ToInterpolation(interpolation));
        case ConfigParameter::eVector: {
          const auto y = Read<std::vector<double>>(config, "vector");
          if (isCDF) return std::make_unique<RandomSamplerFromCDF>(y);
          return std::make_unique<RandomSamplerFromPDF>(y, ToInterpolation(interpolation));
        }
        case ConfigParameter::eVectorPair: {
          const auto x = Read<std::vector<double>>(config, "vectorX");
          const auto y = Read<std::vector<double>>(config, "vectorY");
          if (isCDF) return std::make_unique<RandomSamplerFromCDF>(x, y);
          return std::make_unique<RandomSamplerFromPDF>(x, y, ToInterpolation(interpolation));
        }
      }
      return nullptr;
    }

  }  // namespace

  // The engine is kept by reference. delta is read after the sampler is built, so an error in the
  // distribution is reported before one in delta.
  ConfigParameter::ConfigParameter(RandomEngine& eng, const Branch& configData) : fEngine(eng) {
    const FunctionType type =
        FunctionTypeFactory::Create(Read<std::string>(configData, "functionType"));
    switch (type) {
      case eFixed:
        fSampler = std::make_unique<FixedSampler>(Read<double>(configData, "value"));
        break;
      case eValueList: {
        auto values = std::make_unique<std::list<double>>();
        configData.GetChild("valueList").GetData(*values);
        // a list sampler without values would have nothing to return
        if (values->empty())
          LogAndThrow<InvalidConfigurationException>(
              "The valueList of a ValueList parameter is "
              "empty.");
        fSampler = std::make_unique<ListSampler>(std::move(values));
        break;
      }
      case ePDF:
      case eCDF:
        fSampler = MakeDistributionSampler(configData, type);
        break;
    }

    configData.GetChild("delta").GetData(fDelta);
    // Outside delta mode the offset is not read, so its text and unit are not checked either.
    if (fDelta) LoadConfig(configData, "initialOffset", fLastValue, 0.);
  }

  // Defined here because deleting the sampler needs the complete VRandomSampler, which the header
  // only declares.
  ConfigParameter::~ConfigParameter() = default;

  ConfigParameter::Type
  ConfigParameter::operator()() const {
    // Only a Map leaves the sampler null. The check comes before shoot, so a refused call takes no
    // number from the engine.
    if (!fSampler) LogAndThrow<InvalidConfigurationException>(kNoMapMessage);
    // shoot takes exactly one flat() of the engine, also for the fixed value
    // and the list, which ignore it
    Type v = fSampler->shoot(fEngine.GetEngine());
    // With offset 10 and the list 1 2 3 the results are 11, 13 and 16.
    if (fDelta) v += fLastValue;
    fLastValue = v;
    return v;
  }

}  // namespace utl
