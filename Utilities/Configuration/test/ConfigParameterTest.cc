/*
 * Checks ConfigParameter by building it from small XML texts and comparing what it returns with a
 * reference. For the drawing tests the reference is a second engine with the same seed, used
 * directly or through a sampler built by hand; as both engines yield the same sequence, equal
 * results show that the values and the count of numbers taken agree. The tests of refused input go
 * through Failure, which turns the exception from construction into a text to compare. The log
 * helpers come from the base fixture.
 */
#include <CLHEP/Random/RandomEngine.h>
#include <gtest/gtest.h>
#include <utl/ConfigParameter.h>
#include <utl/RandomEngine.h>
#include <utl/RandomEngineOwner.h>
#include <utl/RandomSamplerFromCDF.h>
#include <utl/RandomSamplerFromPDF.h>
#include <utl/TabulatedFunction.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConfigTestLog.h"

using namespace utl;

namespace {

  // Both engines of a comparison must start from this same seed; otherwise their sequences have
  // nothing in common.
  const long kSeed = 4357;

  // Supplies two engines in step: the tested parameter draws from fOurs, and the test itself
  // advances fReference.
  class ConfigParameterTest : public ConfigLogTest {
  protected:
    static Branch
    Doc(const std::string& body) {
      // Adds the root element, so a test writes only the children that ConfigParameter looks up.
      return Parse("<parameter>" + body + "</parameter>");
    }

    // the message of the Exception that building a parameter from body throws
    template <class Exception>
    static std::string
    Failure(const std::string& body) {
      // An engine of its own keeps the fixture's engines where they are.
      RandomEngineOwner owner(kSeed);
      try {
        // The document is parsed inside the try block too, and the object is dropped at once: only
        // construction is under test.
        ConfigParameter p(owner.GetRandomEngine(), Doc(body));
      } catch (const Exception& e) {
        return e.GetMessage();
      } catch (const std::exception& e) {
        // An exception of another type does not escape but becomes a text that the expected
        // messages do not match, so the failing comparison shows what was thrown.
        return std::string("unexpected exception: ") + e.what();
      }
      // Contains the word "exception" like the text above; the parse error test searches for that
      // word to detect both fallbacks.
      return "no exception";
    }

    // The fixture is built anew for each test, so both engines start at the beginning of the
    // sequence every time.
    RandomEngineOwner fOurs{kSeed};
    RandomEngineOwner fReference{kSeed};
    // Gives the underlying CLHEP engine, on which one flat() call takes exactly one number.
    CLHEP::HepRandomEngine&
    GetReferenceEngine() {
      return fReference.GetRandomEngine().GetEngine();
    }
  };

  // The parameter is const, yet each call moves its list position and its running sum, so a second
  // Draws on the same object carries on where the first ended.
  std::vector<double>
  Draws(const ConfigParameter& p, const int n) {
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(p());
    return values;
  }

  // x and y must have the same length: the loop runs over x and indexes y without a check.
  TabulatedFunction
  Table(const std::vector<double>& x, const std::vector<double>& y) {
    TabulatedFunction t;
    for (std::size_t i = 0; i < x.size(); ++i) t.PushBack(x[i], y[i]);
    return t;
  }

  // The value must come out as 3000 on each call, since the metre is 1 internally.
  TEST_F(ConfigParameterTest, AFixedValueIsScaledByItsUnitAndStillTakesOneNumberPerCall) {
    const ConfigParameter p(fOurs.GetRandomEngine(), Doc("<functionType>Fixed</functionType>"
                                                         "<value unit=\"km\">3</value>"
                                                         "<delta>false</delta>"));
    for (const double v : Draws(p, 5)) EXPECT_EQ(v, 3 * kilometer);
    // After five numbers are skipped on the reference, the sixth of both engines is compared; it
    // would differ if the parameter had taken four or six.
    for (int i = 0; i < 5; ++i) GetReferenceEngine().flat();
    EXPECT_EQ(fOurs.GetRandomEngine().GetEngine().flat(), GetReferenceEngine().flat());
  }

  // The rule matters for reproducible runs: replacing a distribution by a fixed value in the
  // configuration must not shift the random numbers that other users of the engine receive.
  TEST_F(ConfigParameterTest, EveryKindConsumesExactlyOneEngineNumberPerCall) {
    // One case per sampler class. Delta is on in two of them, which shows that adding up takes no
    // extra number.
    const char* const cases[] = {
        "<functionType>Fixed</functionType><value>1</value><delta>true</delta>",
        "<functionType>ValueList</functionType><valueList>1 2</valueList><delta>false</delta>",
        "<functionType>CDF</functionType><parametrization>Vector</parametrization>"
        "<vector>0 1</vector><delta>false</delta>",
        "<functionType>PDF</functionType><parametrization>Formula</parametrization>"
        "<function>x</function><min>0</min><max>1</max><bins>10</bins><delta>true</delta>",
    };
    for (const char* const body : cases) {
      // Fresh engines for each case, so a wrong count in one cannot upset the next.
      RandomEngineOwner ours(kSeed);
      RandomEngineOwner reference(kSeed);
      const ConfigParameter p(ours.GetRandomEngine(), Doc(body));
      // The values themselves do not matter here, only how far the engine has moved.
      Draws(p, 7);
      for (int i = 0; i < 7; ++i) reference.GetRandomEngine().GetEngine().flat();
      EXPECT_EQ(ours.GetRandomEngine().GetEngine().flat(),
                reference.GetRandomEngine().GetEngine().flat())
          << body;
    }
  }

  // In delta mode the sum runs on across the wrap: after 1, 3 and 6 the list starts over, and 6 +
  // 1 gives 7.
  TEST_F(ConfigParameterTest, AValueListCyclesAndAddsUpInDeltaMode) {
    const struct {
      const char* fName;
      const char* fExtra;
      // Also fixes the number of draws. Seven values on a list of three pass the wrap twice.
      std::vector<double> fExpected;
    } cases[] = {
        {"plain", "<delta>false</delta>", {1, 2, 3, 1, 2, 3, 1}},
        {"delta", "<delta>true</delta>", {1, 3, 6, 7, 9, 12, 13}},
        {"delta with offset",
         "<delta>true</delta><initialOffset>10</initialOffset>",
         {11, 13, 16, 17}},
        {"offset with its unit",
         "<delta>1</delta><initialOffset unit=\"km\">1</initialOffset>",
         {1001, 1003, 1006}},
        {"empty offset", "<delta>true</delta><initialOffset/>", {1, 3, 6}},
        // without delta the offset means nothing
        {"offset without delta", "<delta>0</delta><initialOffset>10</initialOffset>", {1, 2, 3, 1}},
    };
    for (const auto& c : cases) {
      // The cases can share one engine because a list ignores the number it is handed. Every case
      // still starts at the first value, as the position belongs to the new parameter.
      const ConfigParameter p(fOurs.GetRandomEngine(),
                              Doc(std::string("<functionType>ValueList</functionType>"
                                              "<valueList>1 2 3</valueList>") +
                                  c.fExtra));
      EXPECT_EQ(Draws(p, c.fExpected.size()), c.fExpected) << c.fName;
    }

    // The unit scales every item of the list, and the items may be separated by line breaks as
    // well as blanks.
    const ConfigParameter scaled(fOurs.GetRandomEngine(),
                                 Doc("<functionType>ValueList</functionType>"
                                     "<valueList unit=\"ns\"> 2.5\n 5 </valueList>"
                                     "<delta>false</delta>"));
    // The third draw is the first value again, with the unit applied once and not a second time.
    EXPECT_EQ(Draws(scaled, 3), (std::vector<double>{2.5 * ns, 5 * ns, 2.5 * ns}));
  }

  // Each row sets an XML text beside the constructor call it should amount to, so the test covers
  // the choice of sampler, the order of the arguments and the scaling by units, not the sampling
  // method itself.
  TEST_F(ConfigParameterTest, DrawsLikeTheSamplerItBuildsWithTheSameSeed) {
    // A function and not a finished sampler, so that each reference is built only when its row is
    // run.
    typedef std::function<std::unique_ptr<VRandomSampler>()> Factory;
    const struct {
      const char* fName;
      std::string fBody;
      Factory fReference;
    } cases[] = {
        {"CDF formula",
         "<functionType>CDF</functionType><parametrization>Formula</parametrization>"
         "<function>x*x</function><min>0</min><max>2</max><bins>50</bins>",
         [] { return std::make_unique<RandomSamplerFromCDF>("x*x", 0, 2, 50); }},
        {"CDF formula with variable and units",
         "<functionType>CDF</functionType><parametrization>FormulaWithVariable</parametrization>"
         "<independentVariableName>E</independentVariableName><function>E*E</function>"
         "<min unit=\"km\">0</min><max unit=\"km\">2</max><bins>21</bins>",
         [] { return std::make_unique<RandomSamplerFromCDF>("E*E", "E", 0, 2000, 21); }},
        {"CDF table (interpolationType ignored)",
         "<functionType>CDF</functionType><parametrization>TabulatedFunction</parametrization>"
         "<interpolationType>whatever</interpolationType>"
         "<tabulatedFunction><x>0 1 2</x><y>0 0.25 1</y></tabulatedFunction>",
         [] {
           // The interpolation text of this row matches no tag and still does no harm, because the
           // CDF branch does not convert it.
           return std::make_unique<RandomSamplerFromCDF>(Table({0, 1, 2}, {0, 0.25, 1}));
         }},
        {"CDF vector",
         "<functionType>CDF</functionType><parametrization>Vector</parametrization>"
         "<vector>0 0.1 0.7 1</vector>",
         [] {
           return std::make_unique<RandomSamplerFromCDF>(std::vector<double>{0, 0.1, 0.7, 1});
         }},
        {"CDF vector pair with units",
         "<functionType>CDF</functionType><parametrization>VectorPair</parametrization>"
         "<vectorX unit=\"s\">0 10 20</vectorX><vectorY>0 3 4</vectorY>",
         [] {
           // Only vectorX has a unit, so only x is scaled here. The y values end at 4 instead of 1
           // and are handed over unchanged to both sides.
           return std::make_unique<RandomSamplerFromCDF>(std::vector<double>{0, 10 * s, 20 * s},
                                                         std::vector<double>{0, 3, 4});
         }},
        {"PDF formula without interpolationType",
         "<functionType>PDF</functionType><parametrization>Formula</parametrization>"
         "<function>exp(-x)</function><min>0</min><max>5</max><bins>100</bins>",
         [] { return std::make_unique<RandomSamplerFromPDF>("exp(-x)", 0, 5, 100); }},
        {"PDF formula with variable",
         "<functionType>PDF</functionType><parametrization>FormulaWithVariable</parametrization>"
         "<interpolationType>Step</interpolationType>"
         "<independentVariableName>t</independentVariableName><function>t*(3-t)</function>"
         "<min>0</min><max>3</max><bins>31</bins>",
         [] { return std::make_unique<RandomSamplerFromPDF>("t*(3-t)", "t", 0, 3, 31); }},
        {"PDF linear table with scaleY",
         "<functionType>PDF</functionType><parametrization>TabulatedFunction</parametrization>"
         "<interpolationType>Linear</interpolationType>"
         "<tabulatedFunction><x unit=\"deg\">0 30 60 90</x><y>0 1 3 1</y><scaleY>2</scaleY>"
         "</tabulatedFunction>",
         [] {
           // The scaleY of 2 is worked into the reference by hand: 1, 3 and 1 become 2, 6 and 2.
           // The degrees scale x alone.
           return std::make_unique<RandomSamplerFromPDF>(
               Table({0, 30 * deg, 60 * deg, 90 * deg}, {0, 2, 6, 2}),
               RandomSamplerFromPDF::eLinear);
         }},
        {"PDF discrete table",
         "<functionType>PDF</functionType><parametrization>TabulatedFunction</parametrization>"
         "<interpolationType>Discrete</interpolationType>"
         "<tabulatedFunction><x>1 2 5</x><y>1 1 2</y></tabulatedFunction>",
         [] {
           return std::make_unique<RandomSamplerFromPDF>(Table({1, 2, 5}, {1, 1, 2}),
                                                         RandomSamplerFromPDF::eDiscrete);
         }},
        {"PDF step vector",
         "<functionType>PDF</functionType><parametrization>Vector</parametrization>"
         "<interpolationType>Step</interpolationType><vector>1 3 2</vector>",
         [] {
           return std::make_unique<RandomSamplerFromPDF>(std::vector<double>{1, 3, 2},
                                                         RandomSamplerFromPDF::eStep);
         }},
        {"PDF discrete vector pair",
         "<functionType>PDF</functionType><parametrization>VectorPair</parametrization>"
         "<interpolationType>Discrete</interpolationType>"
         "<vectorX>-1 0 4</vectorX><vectorY>0.5 0.25 0.25</vectorY>",
         [] {
           // The weights belong to the points -1, 0 and 4, which are unevenly spaced on purpose of
           // the x vector being used: positions derived from the index alone would give other
           // values.
           return std::make_unique<RandomSamplerFromPDF>(std::vector<double>{-1, 0, 4},
                                                         std::vector<double>{0.5, 0.25, 0.25},
                                                         RandomSamplerFromPDF::eDiscrete);
         }},
        {"PDF linear vector pair",
         "<functionType>PDF</functionType><parametrization>VectorPair</parametrization>"
         "<interpolationType>Linear</interpolationType>"
         "<vectorX>0 1 3</vectorX><vectorY>1 2 0</vectorY>",
         [] {
           return std::make_unique<RandomSamplerFromPDF>(std::vector<double>{0, 1, 3},
                                                         std::vector<double>{1, 2, 0},
                                                         RandomSamplerFromPDF::eLinear);
         }},
    };
    for (const auto& c : cases) {
      // Both engines start over for each row, so draw i uses the same number on either side.
      RandomEngineOwner ours(kSeed);
      RandomEngineOwner reference(kSeed);
      // delta has to be there or construction throws; false keeps the bare draws, without a
      // running sum.
      const ConfigParameter p(ours.GetRandomEngine(), Doc(c.fBody + "<delta>false</delta>"));
      const auto sampler = c.fReference();
      // the same code on the same numbers: equal to the last bit
      for (int i = 0; i < 200; ++i)
        ASSERT_EQ(p(), sampler->shoot(reference.GetRandomEngine().GetEngine()))
            << c.fName << ", draw " << i;
    }
  }

  // For a CDF that is the straight line from (0, 0) to (1, 1), inverting it gives back the number
  // put in. The one-vector form passes only because its three values are spread evenly over 0 to
  // 1.
  TEST_F(ConfigParameterTest, AnIdentityCDFReturnsTheEngineNumber) {
    const char* const cases[] = {
        "<parametrization>VectorPair</parametrization><vectorX>0 1</vectorX><vectorY>0 1</vectorY>",
        "<parametrization>Vector</parametrization><vector>0 0.5 1</vector>",
    };
    for (const char* const body : cases) {
      RandomEngineOwner ours(kSeed);
      RandomEngineOwner reference(kSeed);
      // Inverting 0.3 on the line must give 0.3, whether the line has one segment or is split at
      // 0.5.
      const ConfigParameter p(
          ours.GetRandomEngine(),
          Doc(std::string("<functionType>CDF</functionType>") + body + "<delta>false</delta>"));
      // linear interpolation on a straight line may differ in the last bit
      for (int i = 0; i < 50; ++i)
        EXPECT_NEAR(p(), reference.GetRandomEngine().GetEngine().flat(), 1e-15) << body;
    }
  }

  // The first result is already the offset plus one draw; the offset itself is never returned.
  TEST_F(ConfigParameterTest, ADistributionInDeltaModeIsARandomWalkFromTheOffset) {
    const ConfigParameter p(fOurs.GetRandomEngine(),
                            Doc("<functionType>PDF</functionType>"
                                "<parametrization>Vector</parametrization>"
                                "<interpolationType>Linear</interpolationType>"
                                "<vector unit=\"m\">1 2 1</vector>"
                                "<delta>true</delta><initialOffset unit=\"km\">5</initialOffset>"));
    // Built without a unit although the document gives metres: the metre is 1, so the weights are
    // the same.
    const RandomSamplerFromPDF sampler(std::vector<double>{1, 2, 1}, RandomSamplerFromPDF::eLinear);
    // Starts at 5000, the offset in internal units, as fLastValue does in the parameter.
    double sum = 5 * km;
    for (int i = 0; i < 20; ++i) {
      // Repeats the addition of the call operator with the same draws, so the two sums stay
      // together step by step.
      sum += sampler.shoot(GetReferenceEngine());
      ASSERT_DOUBLE_EQ(p(), sum) << "step " << i;
    }
  }

  // A Map passes construction with a log entry and fails only when a value is asked for.
  TEST_F(ConfigParameterTest, AMapParameterLogsAtConstructionAndRefusesToBeCalled) {
    // Written out again because the constant in the source file is local to it; a change of
    // wording has to be made in both places.
    const std::string message = "Branch doesn't provide a GetData(std::map<>) method.";
    for (const char* const type : {"CDF", "PDF"}) {
      // Separates this round from the log entries of the one before.
      ClearLog();
      const ConfigParameter p(fOurs.GetRandomEngine(),
                              Doc(std::string("<functionType>") + type +
                                  "</functionType>"
                                  "<parametrization>Map</parametrization><delta>false</delta>"));
      // Compares the whole log, so a second entry during construction would fail as well.
      EXPECT_EQ(GetLog(), message + "\n") << type;
      // Cleared once more so that the entry checked below can come only from the call.
      ClearLog();
      try {
        p();
        // Reached only if the call returns; without it a value drawn from a Map would let the test
        // pass.
        ADD_FAILURE() << type << ": no exception";
      } catch (const InvalidConfigurationException& e) {
        EXPECT_EQ(e.GetMessage(), message) << type;
      }
      EXPECT_EQ(GetLog(), message + "\n") << type << ": the refusal is logged";
    }
  }

  // Tags are matched with their case, so "fixed" and "linear" are refused. The message lists the
  // tags in enumerator order, which pins the tag arrays of the header as well.
  TEST_F(ConfigParameterTest, RefusesBadTagsWithTheListOfValidOnes) {
    const struct {
      const char* fName;
      const char* fBody;
      // Two blanks after "convert" mean that the text was empty: that is how an interpolationType
      // left out shows up.
      const char* fMessage;
    } cases[] = {
        {"lower-case function type", "<functionType>fixed</functionType><value>1</value>",
         "Cannot convert fixed to any of the valid enumerators:Fixed PDF CDF ValueList "
         "(with values from 0 to 3).\n"},
        {"unknown parametrization",
         "<functionType>CDF</functionType><parametrization>Spline</parametrization>",
         "Cannot convert Spline to any of the valid enumerators:Formula FormulaWithVariable Map "
         "TabulatedFunction Vector VectorPair (with values from 0 to 5).\n"},
        {"PDF table without interpolationType",
         "<functionType>PDF</functionType><parametrization>TabulatedFunction</parametrization>"
         "<tabulatedFunction><x>0 1</x><y>1 1</y></tabulatedFunction>",
         "Cannot convert  to any of the valid enumerators:Linear Discrete Step "
         "(with values from 0 to 2).\n"},
        {"PDF vector with lower-case interpolation",
         "<functionType>PDF</functionType><parametrization>Vector</parametrization>"
         "<interpolationType>linear</interpolationType><vector>1 1</vector>",
         "Cannot convert linear to any of the valid enumerators:Linear Discrete Step "
         "(with values from 0 to 2).\n"},
        {"PDF vector pair without interpolationType",
         "<functionType>PDF</functionType><parametrization>VectorPair</parametrization>"
         "<vectorX>0 1</vectorX><vectorY>1 1</vectorY>",
         "Cannot convert  to any of the valid enumerators:Linear Discrete Step "
         "(with values from 0 to 2).\n"},
    };
    // The delta child is added for completeness of the document; in these cases the tag already
    // throws before delta is read.
    for (const auto& c : cases)
      EXPECT_EQ(Failure<IOFailureException>(std::string(c.fBody) + "<delta>false</delta>"),
                c.fMessage)
          << c.fName;
  }

  // The formula rows are stopped by the count check in MakeFormulaSampler, the other distributions
  // by the samplers, and the empty list by the constructor. A list of blanks counts as empty.
  TEST_F(ConfigParameterTest, RefusesDistributionsTheSamplersRefuse) {
    const struct {
      const char* fName;
      const char* fBody;
      // The texts differ between CDF and PDF, so a row also shows which of the two branches
      // refused it.
      const char* fMessage;
    } cases[] = {
        // the unit 0.5 truncates to 0
        {"CDF formula, bins with unit 0.5",
         "<functionType>CDF</functionType><parametrization>Formula</parametrization>"
         "<function>x</function><min>0</min><max>1</max><bins unit=\"0.5\">10</bins>",
         "Not enough points."},
        {"PDF formula, bins with unit 0.5",
         "<functionType>PDF</functionType><parametrization>Formula</parametrization>"
         "<function>x</function><min>0</min><max>1</max><bins unit=\"0.5\">10</bins>",
         "Not enough points in PDF"},
        {"CDF formula, one bin",
         "<functionType>CDF</functionType><parametrization>FormulaWithVariable</parametrization>"
         "<independentVariableName>y</independentVariableName>"
         "<function>y</function><min>0</min><max>1</max><bins>1</bins>",
         "Not enough points."},
        // a count that would size a vector by a huge number
        {"PDF formula, negative bins",
         "<functionType>PDF</functionType><parametrization>Formula</parametrization>"
         "<function>x</function><min>0</min><max>1</max><bins>-1000000000</bins>",
         "Not enough points in PDF"},
        {"CDF not starting at 0",
         "<functionType>CDF</functionType><parametrization>VectorPair</parametrization>"
         "<vectorX>0 1</vectorX><vectorY>0.5 1</vectorY>",
         "CDF starts with 0.5 instead of 0."},
        {"CDF vector of one point",
         "<functionType>CDF</functionType><parametrization>Vector</parametrization>"
         "<vector>0</vector>",
         "Not enough points."},
        {"PDF of zeros",
         "<functionType>PDF</functionType><parametrization>Vector</parametrization>"
         "<interpolationType>Linear</interpolationType><vector>0 0 0</vector>",
         "Sum of samples in PDF is zero, impossible to normalize"},
        {"empty value list", "<functionType>ValueList</functionType><valueList>  </valueList>",
         "The valueList of a ValueList parameter is empty."},
    };
    // The comparison is exact, so rewording one of these messages in the source breaks its row.
    for (const auto& c : cases)
      EXPECT_EQ(
          Failure<InvalidConfigurationException>(std::string(c.fBody) + "<delta>false</delta>"),
          c.fMessage)
          << c.fName;
  }

  // The exact wording of the parse errors is left open; only their type, a text that is not blank
  // and a matching log entry are required.
  TEST_F(ConfigParameterTest, RefusesMissingChildrenBadUnitsAndBadFormulas) {
    const struct {
      const char* fName;
      // These bodies bring their own delta child, or leave it out where that is the case under
      // test. The row without delta fails after its sampler has been built, since delta is read
      // last.
      const char* fBody;
    } parseCases[] = {
        {"no function type", "<value>1</value><delta>false</delta>"},
        {"fixed without value", "<functionType>Fixed</functionType><delta>false</delta>"},
        {"no delta", "<functionType>Fixed</functionType><value>1</value>"},
        {"no value list", "<functionType>ValueList</functionType><delta>false</delta>"},
        {"PDF without parametrization", "<functionType>PDF</functionType><delta>false</delta>"},
        {"formula without bins",
         "<functionType>CDF</functionType><parametrization>Formula</parametrization>"
         "<function>x</function><min>0</min><max>1</max><delta>false</delta>"},
        {"unknown unit",
         "<functionType>Fixed</functionType><value unit=\"furlong\">1</value>"
         "<delta>false</delta>"},
        {"delta that is no truth value",
         "<functionType>Fixed</functionType><value>1</value><delta>maybe</delta>"},
    };
    for (const auto& c : parseCases) {
      // Needed for the last check of the loop, which could otherwise find a message logged by an
      // earlier row.
      ClearLog();
      const std::string message = Failure<XMLParseException>(c.fBody);
      // npos means that the message is empty or made of blanks only.
      EXPECT_NE(message.find_first_not_of(' '), std::string::npos) << c.fName;
      // Rules out both fallback texts of Failure, "no exception" and "unexpected exception: ...",
      // which would pass the check for blanks.
      EXPECT_EQ(message.find("exception"), std::string::npos) << c.fName << ": " << message;
      // The log may hold more than the message, so it is searched and not compared as a whole.
      EXPECT_NE(GetLog().find(message), std::string::npos) << c.fName << ": logged first";
    }

    // Five bins pass the count check, so it is the formula with its open bracket that fails. It
    // has an exception type of its own, and the message quotes the formula.
    EXPECT_EQ(Failure<DoesNotComputeException>(
                  "<functionType>CDF</functionType><parametrization>Formula</parametrization>"
                  "<function>x*(</function><min>0</min><max>1</max><bins>5</bins>"
                  "<delta>false</delta>"),
              "Error processing function: x*(");
  }

}  // namespace
