#ifndef _utl_ConfigParameter_h_
#define _utl_ConfigParameter_h_

// A numeric parameter whose behaviour an XML branch describes: a fixed value,
// a list of values taken in turn, or a draw from a CDF or PDF given as a
// formula, a table or vectors. Every call consumes exactly one number of the
// borrowed engine (which must outlive the parameter); in delta mode the values
// add up from an optional initial offset. Configuration errors throw at
// construction (IOFailureException for an unknown tag, XMLParseException for a
// missing child or a bad unit, InvalidConfigurationException for a refused
// distribution or an empty value list, DoesNotComputeException for a formula).

#include <memory>

namespace utl {

  class Branch;
  class RandomEngine;
  class VRandomSampler;

  class ConfigParameter {
  public:
    typedef double Type;

    enum FunctionType { eFixed = 0, ePDF = 1, eCDF = 2, eValueList = 3 };

    enum Parametrization {
      eFormula = 0,
      eFormulaWithVariable = 1,
      eMap = 2,
      eTabulatedFunction = 3,
      eVector = 4,
      eVectorPair = 5
    };

    // the tag of an enumerator is the entry at its index
    static constexpr const char* const kFunctionTypeTags[] = {"Fixed", "PDF", "CDF", "ValueList"};
    static constexpr const char* const kParametrizationTags[] = {
        "Formula", "FormulaWithVariable", "Map", "TabulatedFunction", "Vector", "VectorPair"};
    // RandomSamplerFromPDF::InterpolationType
    static constexpr const char* const kInterpolationTags[] = {"Linear", "Discrete", "Step"};

    ConfigParameter(RandomEngine& eng, const Branch& configData);
    ~ConfigParameter();

    ConfigParameter(const ConfigParameter&) = delete;
    ConfigParameter& operator=(const ConfigParameter&) = delete;

    // The next value. A "Map" parameter has no sampler to draw from and
    // throws InvalidConfigurationException.
    Type operator()() const;

  private:
    RandomEngine& fEngine;
    std::unique_ptr<VRandomSampler> fSampler;
    mutable Type fLastValue = 0;
    bool fDelta = false;
  };

}  // namespace utl

#endif
