/*
 * Checks the particle-properties registry against a second table kept here, together with the
 * nuclei computed from their codes and the refusal of unknown codes. The fixture tests share one
 * process-wide registry with whatever ran before them, so those that count entries call Create
 * first to be sure that it is filled. Tests that need the empty registry run their checks in a
 * child process and report through its exit code. Refusal and UnknownText give the actual and the
 * expected error text for both kinds.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/NucleusProperties.h>
#include <utl/Particle.h>
#include <utl/ParticleProperties.h>
#include <utl/ParticlePropertiesFactory.h>
#include <utl/ParticleTypeException.h>
#include <utl/PhysicalConstants.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace utl;
using std::string;

namespace {

  // The tests look rows up by code, so their order here does not matter, but the codes must be
  // distinct.
  struct Row {
    int fCode;
    const char* fName;
    double fMass;  // eV
  };

  // The standard table, typed in apart from the constants header, so that a
  // wrong constant or a row copied wrongly shows.
  const Row kTable[] = {
      {0, "Undefined", 0},
      {11, "e-", 510998.902},
      {-11, "e+", 510998.902},
      {12, "nu_e", 0},
      {-12, "anti_nu_e", 0},
      {13, "mu-", 105658357},
      {-13, "mu+", 105658357},
      {96, "mu-", 105658357},
      {95, "mu+", 105658357},
      {14, "nu_mu", 0},
      {-14, "anti_nu_mu", 0},
      {15, "tau-", 1776990000},
      {-15, "tau+", 1776990000},
      {16, "nu_tau", 0},
      {-16, "anti_nu_tau", 0},
      {22, "gamma", 0},
      {111, "pi0", 134976600},
      {211, "pi+", 139570180},
      {-211, "pi-", 139570180},
      {221, "eta", 547300000},
      {130, "kaon0L", 497672000},
      {310, "kaon0S", 497672000},
      {321, "kaon+", 493677000},
      {-321, "kaon-", 493677000},
      {3122, "lambda", 1115683000},
      {4122, "lambda_c+", 2286460000},
      {-3122, "anti_lambda", 1115683000},
      {3222, "sigma+", 1189370000},
      {3212, "sigma0", 1192642000},
      {3112, "sigma-", 1197449000},
      {-3222, "anti_sigma+", 1189370000},
      {-3212, "anti_sigma0", 1192642000},
      {-3112, "anti_sigma-", 1197449000},
      {3322, "xi0", 1314830000},
      {3312, "xi-", 1321310000},
      {-3322, "anti_xi0", 1314830000},
      {-3312, "anti_xi-", 1321310000},
      {3332, "omega-", 1672450000},
      {-3332, "anti_omega-", 1672450000},
      {2112, "neutron", 939565330},
      {-2112, "anti_neutron", 939565330},
      {2212, "proton", 938271998},
      {-2212, "anti_proton", 938271998},
      {113, "rho_zero", 775490000},
      {213, "rho_plus", 775110000},
      {-213, "rho_minus", 775110000},
      {223, "omega_meson", 782650000},
      // the Delta(1232) resonances weigh 1232 MeV
      {1114, "delta_minus", 1232e6},
      {2114, "delta_zero", 1232e6},
      {2214, "delta_plus", 1232e6},
      {2224, "delta_plus_plus", 1232e6},
  };

  // 51 rows, the number of entries expected in the registry once the first miss has filled it.
  constexpr unsigned int kTableSize = sizeof(kTable) / sizeof(kTable[0]);

  class ParticlePropertiesTest : public LogCaptureTest {
  protected:
    // At this verbosity a log line carries the severity and the function name, which
    // UnknownCodesAreLoggedAndRefused compares as "[FATAL] Unregistered: ".
    ParticlePropertiesTest() : LogCaptureTest(Verbosity::eSeverity) {}
  };

  // The message of the ParticleTypeException that Create(code) throws, or "".
  string
  Refusal(const int code) {
    // Other exception types pass through and fail the calling test. An accepted code gives a text
    // that differs from UnknownText, so one comparison covers both a missing exception and a wrong
    // message.
    try {
      ParticlePropertiesFactory::Create(code);
    } catch (const ParticleTypeException& e) {
      return e.GetMessage();
    }
    return "";
  }

  // Has to match the text built in FailUnknownParticleType word for word.
  string
  UnknownText(const int code) {
    return "Cannot create particle properties for particle id " + std::to_string(code) + ".";
  }

  // The registry is process-wide and fills itself once, so what happens before
  // and at the first lookup is seen in a process of its own; a failed check
  // is printed and makes the child exit with 1.
  void
  InFreshProcess(bool (*check)()) {
    // In this style the child runs the test binary anew instead of continuing from a fork, so it
    // starts with an empty registry even if the parent has already filled its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The check runs in the child only. A failed EXPECT there would not reach the parent, which is
    // why the checks return a bool that becomes the exit code.
    EXPECT_EXIT(std::exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }

  // Returns false so that it can stand after ||, as in "condition || Fails(text)", where it runs
  // only when the condition does not hold.
  bool
  Fails(const char* const what) {
    // The death test captures the child's standard error and shows it when the exit code is wrong.
    std::cerr << "failed: " << what << std::endl;
    return false;
  }

  TEST_F(ParticlePropertiesTest, ExceptionHasItsName) {
    EXPECT_EQ(ParticleTypeException("x").GetExceptionName(), "Unknown Particle Type exception");
    EXPECT_EQ(string(ParticleTypeException("x").what()), "x");
  }

  TEST_F(ParticlePropertiesTest, EveryStandardTypeHasItsCodeNameAndMass) {
    for (const auto& row : kTable) {
      const ParticlePropertiesPtr p = ParticlePropertiesFactory::Create(row.fCode);
      // An assertion that stops the test, since the pointer is dereferenced next.
      ASSERT_TRUE(p) << row.fCode;
      // The code tells apart rows that agree in name and mass, such as 13 and 96, both "mu-".
      EXPECT_EQ(p->GetType(), row.fCode) << row.fName;
      EXPECT_EQ(p->GetName(), row.fName) << row.fCode;
      // exact: each constant times MeV lands on the double of the eV value
      EXPECT_EQ(p->GetMass(), row.fMass) << row.fName;
    }
  }

  TEST_F(ParticlePropertiesTest, TheRegistryHoldsExactlyTheStandardTypesInCodeOrder) {
    // Makes sure that the registry is filled even when this test runs first or alone.
    ParticlePropertiesFactory::Create(Particle::eProton);
    ASSERT_EQ(ParticlePropertiesFactory::GetNumberOfCreators(), kTableSize);
    std::vector<int> codes;
    for (auto it = ParticlePropertiesFactory::Begin(); it != ParticlePropertiesFactory::End();
         ++it) {
      // The iterator runs over pairs of code and creator; calling the creator yields the object,
      // whose own code must agree with its key.
      EXPECT_EQ(it->second()->GetType(), it->first);
      codes.push_back(it->first);
    }
    // Equal sizes, together with finding each of the 51 distinct table codes below, prove that the
    // registry holds no further code and no duplicate.
    ASSERT_EQ(codes.size(), kTableSize);
    // Also the precondition of the binary searches that follow.
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    for (const auto& row : kTable)
      EXPECT_TRUE(std::binary_search(codes.begin(), codes.end(), row.fCode)) << row.fCode;
  }

  TEST_F(ParticlePropertiesTest, RegisteredTypesAreSharedAndDistinctPerCode) {
    const auto proton = ParticlePropertiesFactory::Create(2212);
    // Compares the pointers, not the contents: a second lookup must give the very same object.
    EXPECT_EQ(ParticlePropertiesFactory::Create(2212), proton);
    const auto decayedMuon = ParticlePropertiesFactory::Create(96);
    const auto muon = ParticlePropertiesFactory::Create(13);
    EXPECT_EQ(decayedMuon->GetName(), muon->GetName());
    // Codes 96 and 13 share name and mass, yet each has an object of its own.
    EXPECT_NE(decayedMuon, muon);
  }

  TEST_F(ParticlePropertiesTest, NucleiAreComputedFromTheirCodeAndNeverStored) {
    struct Case {
      int fCode;
      const char* fName;
      double fAtomicNumber;
    };
    // The digits below 1000000000 split at the thousand: 1000026056 leaves 26056, hence charge 26
    // and atomic number 56. Charges 27, 28 and 100 are expected as "N(charge)" instead of a
    // symbol, while "N 14" is nitrogen with charge 7. Charge 0 reads "neutron". The range is the
    // sole condition, so unphysical pairs such as charge 26 with atomic number 0 are accepted too.
    const Case cases[] = {
        {1000026056, "Fe 56", 56},       {1000028058, "N(28) 58", 58},
        {1000000001, "neutron 1", 1},    {1000001001, "H 1", 1},
        {1000002004, "He 4", 4},         {1000007014, "N 14", 14},
        {1000027059, "N(27) 59", 59},    {1000026000, "Fe 0", 0},
        {1000100299, "N(100) 299", 299}, {1000000999, "neutron 999", 999},
    };
    // filled first, so that the count below compares like with like
    ParticlePropertiesFactory::Create(Particle::eProton);
    const unsigned int registered = ParticlePropertiesFactory::GetNumberOfCreators();
    for (const auto& c : cases) {
      const auto p = ParticlePropertiesFactory::Create(c.fCode);
      const auto again = ParticlePropertiesFactory::Create(c.fCode);
      // Both pointers are still held, so unequal addresses really mean two objects.
      EXPECT_NE(p, again) << c.fName;
      EXPECT_EQ(p->GetType(), c.fCode) << c.fName;
      EXPECT_EQ(p->GetName(), c.fName) << c.fCode;
      EXPECT_EQ(again->GetName(), c.fName) << c.fCode;
      // The mass is the atomic number times the proton mass, with no binding energy and no
      // separate neutron mass: 56 * 938271998 = 52543231888 eV for "Fe 56". An atomic number of 0
      // gives mass 0.
      EXPECT_EQ(p->GetMass(), c.fAtomicNumber * 938271998.0) << c.fName;
      const auto nucleus = dynamic_cast<const NucleusProperties*>(p.get());
      // The pointer from the factory is to the base class; the cast shows that the object behind
      // it is a NucleusProperties.
      ASSERT_TRUE(nucleus) << c.fName;
      EXPECT_EQ(nucleus->GetAtomicNumber(), c.fAtomicNumber) << c.fName;
    }
    EXPECT_EQ(ParticlePropertiesFactory::GetNumberOfCreators(), registered);
  }

  TEST_F(ParticlePropertiesTest, NucleusRangeAndCodes) {
    // Both bounds are exclusive: 1000000000 and 1000100300 are refused, while their inner
    // neighbours 1000000001 and 1000100299 are accepted. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const struct {
      int fCode;
      bool fIsNucleus;
    } cases[] = {
        {1000000000, false}, {1000000001, true},
        {1000026056, true},  {1000100299, true},
        {1000100300, false}, {2212, false},
        {0, false},          {-1000026056, false},
        {2147483647, false}, {-2147483647 - 1, false},
    };
    for (const auto& c : cases)
      EXPECT_EQ(NucleusProperties::IsNucleus(c.fCode), c.fIsNucleus) << c.fCode;

    // 1000000000 + 26 * 1000 + 56.
    EXPECT_EQ(NucleusProperties::TypeCode(26, 56), 1000026056);
    EXPECT_EQ(NucleusProperties::TypeCode(0, 1), 1000000001);
    EXPECT_EQ(NucleusProperties::TypeCode(100, 299), 1000100299);
    // no range check: the next charge leaves the range and is refused on lookup
    EXPECT_EQ(NucleusProperties::TypeCode(100, 300), 1000100300);
    EXPECT_EQ(NucleusProperties::kNucleusBase, 1000000000);
    EXPECT_EQ(NucleusProperties::kNucleusMax, 1000100300);
    EXPECT_EQ(NucleusProperties::kAtomicNumberFactor, 1);
    EXPECT_EQ(NucleusProperties::kAtomicNumberMask, 1000);
    EXPECT_EQ(NucleusProperties::kChargeFactor, 1000);
    EXPECT_EQ(NucleusProperties::kChargeMask, 1000000);
  }

  TEST_F(ParticlePropertiesTest, UnknownCodesAreLoggedAndRefused) {
    // Includes both excluded bounds of the nucleus range, a negated nucleus code and one beyond
    // the range that still fits an int.
    const int codes[] = {12345, -2213, 1000000000, 1000100300, -1000026056, 2000026056};
    for (const int code : codes) {
      ClearLog();
      EXPECT_EQ(Refusal(code), UnknownText(code));
      // The whole log is compared, so exactly one line may appear, even if the first code finds
      // the registry empty and passes through the policy twice. Moving the failing call into
      // another function would change the name in this line.
      EXPECT_EQ(GetLog(), "[FATAL] Unregistered: " + UnknownText(code) + "\n") << code;
    }
  }

  TEST_F(ParticlePropertiesTest, NucleusPropertiesRefuseCodesOutsideTheRange) {
    // a negative or too large charge would index no element
    const int codes[] = {1000000000, 1000100300, -1000026056, 26056, 0};
    for (const int code : codes) {
      ClearLog();
      try {
        NucleusProperties nucleus(code);
        // Reached only when the constructor did not throw.
        ADD_FAILURE() << code << " accepted as " << nucleus.GetName();
      } catch (const ParticleTypeException& e) {
        EXPECT_EQ(e.GetMessage(), UnknownText(code));
      }
      // Looks for the severity alone and so leaves open which function does the logging.
      EXPECT_NE(GetLog().find("[FATAL]"), string::npos) << code;
    }
  }

  TEST_F(ParticlePropertiesTest, PropertiesKeepWhatTheyAreGiven) {
    // Code 4242 is in no table: the object can be built for a code that the registry does not
    // know.
    const ParticleProperties p(4242, "my particle", 12.5);
    EXPECT_EQ(p.GetType(), 4242);
    EXPECT_EQ(p.GetName(), "my particle");
    EXPECT_EQ(p.GetMass(), 12.5);
    const ParticlePropertiesCreator creator(new ParticleProperties(1, "one", 1));
    // Two calls give the same pointer; the sharing of registered types rests on this.
    EXPECT_EQ(creator(), creator());
  }

  // GoogleTest runs suites whose names end in DeathTest ahead of the others. These use TEST
  // without the fixture, since nothing in the parent needs the log.
  TEST(ParticlePropertiesDeathTest, FirstMissFillsTheEmptyRegistry) {
    InFreshProcess([] {
      // Must come before the first Create, which would fill the registry.
      if (ParticlePropertiesFactory::GetNumberOfCreators() != 0) return Fails("empty at start");
      if (ParticlePropertiesFactory::Begin() != ParticlePropertiesFactory::End())
        return Fails("empty range at start");
      // A single lookup has to register the whole table and still return the type that was asked
      // for.
      const auto proton = ParticlePropertiesFactory::Create(2212);
      if (ParticlePropertiesFactory::GetNumberOfCreators() != kTableSize) return Fails("filled");
      if (proton->GetName() != "proton" || proton->GetMass() != 938271998) return Fails("proton");
      if (std::distance(ParticlePropertiesFactory::Begin(), ParticlePropertiesFactory::End()) !=
          long(kTableSize))
        return Fails("range");
      return ParticlePropertiesFactory::Create(2212) == proton || Fails("same object");
    });
  }

  // The nucleus branch is not reached while the registry is empty, so even a code that needs no
  // table entry loads the table first.
  TEST(ParticlePropertiesDeathTest, FirstMissOfANucleusFillsTheRegistryToo) {
    InFreshProcess([] {
      const auto iron = ParticlePropertiesFactory::Create(1000026056);
      return (iron->GetName() == "Fe 56" || Fails("iron")) &&
             (ParticlePropertiesFactory::GetNumberOfCreators() == kTableSize || Fails("filled"));
    });
  }

  TEST(ParticlePropertiesDeathTest, FirstMissOfAnUnknownCodeFillsTheRegistryAndRefuses) {
    InFreshProcess([] {
      // The order matters: && evaluates the refused lookup first, and it is this lookup that fills
      // the registry counted next.
      return (Refusal(12345) == UnknownText(12345) || Fails("refused")) &&
             (ParticlePropertiesFactory::GetNumberOfCreators() == kTableSize || Fails("filled"));
    });
  }

  TEST(ParticlePropertiesDeathTest, HostTypesRegisteredFirstKeepTheStandardTableOut) {
    // One entry made beforehand makes the count nonzero, so the policy skips its table for the
    // rest of the process.
    InFreshProcess([] {
      const ParticlePropertiesCreator mine(new ParticleProperties(7, "mine", 3));
      if (!ParticlePropertiesFactory::Register(7, mine)) return Fails("registered");
      const ParticlePropertiesCreator other(new ParticleProperties(7, "other", 4));
      if (ParticlePropertiesFactory::Register(7, other))
        return Fails("a second registration of a code is refused");
      if (ParticlePropertiesFactory::Create(7)->GetName() != "mine")
        return Fails("the first entry stays");
      // 11 is the electron's code, known elsewhere only because the table was loaded.
      if (Refusal(11) != UnknownText(11)) return Fails("no standard table");
      if (ParticlePropertiesFactory::Create(1000026056)->GetName() != "Fe 56")
        return Fails("nuclei still work");
      // Neither the refused second registration nor the nucleus lookup may have added an entry.
      return ParticlePropertiesFactory::GetNumberOfCreators() == 1 || Fails("one entry");
    });
  }

}  // namespace
