#include <gtest/gtest.h>
#include <utl/CountedObjectRegistry.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The registry only stores and prints; the counting side is the user's. This
// stand-in registers counts the test sets by hand.
namespace utl {

  template <class T>
  class CountedObject {
  public:
    typedef CountedObjectRegistry::Counter Counter;

    static void
    SetCounts(const Counter created, const Counter destroyed, const Counter copied,
              const Counter assigned) {
      fgCreated = created;
      fgDestroyed = destroyed;
      fgCopied = copied;
      fgAssigned = assigned;
    }

    static void
    RegisterAs(const std::type_info& type) {
      CountedObjectRegistry::RegisterObjectCounters(type, &Created, &Destroyed, &Existing, &Copied,
                                                    &Assigned);
    }

    static void
    Register(const Counter created, const Counter destroyed, const Counter copied,
             const Counter assigned) {
      SetCounts(created, destroyed, copied, assigned);
      RegisterAs(typeid(T));
    }

    static Counter
    Created() {
      return fgCreated;
    }
    static Counter
    Destroyed() {
      return fgDestroyed;
    }
    static Counter
    Existing() {
      return fgCreated - fgDestroyed;
    }
    static Counter
    Copied() {
      return fgCopied;
    }
    static Counter
    Assigned() {
      return fgAssigned;
    }

    static inline Counter fgCreated = 0;
    static inline Counter fgDestroyed = 0;
    static inline Counter fgCopied = 0;
    static inline Counter fgAssigned = 0;
  };

  class Foo {};
  template <class T>
  class Bar {};

}  // namespace utl

class Foo {};

namespace other {
  class Baz {};
  class Qux {};
}  // namespace other

using namespace utl;

namespace {

  void
  RegisterTypes() {
    static const bool once = (CountedObject<utl::Foo>::Register(3, 2, 0, 0),
                              CountedObject<Bar<int>>::Register(12, 12, 4, 1),
                              CountedObject<::Foo>::Register(1, 0, 0, 0), true);
    (void)once;
  }

  const std::string kRule = "+---------------+----+----+---+-----+---+";
  const std::string kHeader = "| name          |ctor|dtor| E |cctor| = |";

}  // namespace

TEST(CountedObjectRegistry, PrintsTheTypesThatMatchThePrefix) {
  RegisterTypes();
  struct Case {
    std::string fFilter;
    std::string fTable;
  };
  const std::vector<Case> cases = {
      // rows in the order of the encoded names
      {"utl::", kRule + "\n" + kHeader + "\n" + kRule + "\n" +
                    "| utl::Bar<int> | 12 | 12 | 0 |   4 | 1 |\n"
                    "| utl::Foo      |  3 |  2 | 1 |   0 | 0 |\n" +
                    kRule},
      {"Foo",
       "+------+----+----+---+-----+---+\n"
       "| name |ctor|dtor| E |cctor| = |\n"
       "+------+----+----+---+-----+---+\n"
       "| Foo  |  1 |  0 | 1 |   0 | 0 |\n"
       "+------+----+----+---+-----+---+"},
      {"nothing",
       "+------+----+----+---+-----+---+\n"
       "| name |ctor|dtor| E |cctor| = |\n"
       "+------+----+----+---+-----+---+\n"
       "+------+----+----+---+-----+---+"},
  };
  for (const auto& c : cases) {
    std::ostringstream os;
    CountedObjectRegistry::PrintStatistics(os, c.fFilter);
    EXPECT_EQ(os.str(), c.fTable) << "filter '" << c.fFilter << "'";
  }

  // an empty filter selects every type
  std::ostringstream all;
  CountedObjectRegistry::PrintStatistics(all, "");
  EXPECT_NE(all.str().find("\n| Foo           |  1 |  0 | 1 |   0 | 0 |\n"), std::string::npos)
      << all.str();
  EXPECT_NE(all.str().find("\n| utl::Bar<int> | 12 | 12 | 0 |   4 | 1 |\n"), std::string::npos)
      << all.str();
}

TEST(CountedObjectRegistry, FirstRegistrationWins) {
  CountedObject<other::Baz>::Register(5, 1, 0, 0);
  CountedObject<other::Qux>::SetCounts(7, 7, 7, 7);
  CountedObject<other::Qux>::RegisterAs(typeid(other::Baz));
  std::ostringstream os;
  CountedObjectRegistry::PrintStatistics(os, "other::");
  EXPECT_EQ(os.str(),
            "+------------+----+----+---+-----+---+\n"
            "| name       |ctor|dtor| E |cctor| = |\n"
            "+------------+----+----+---+-----+---+\n"
            "| other::Baz |  5 |  1 | 4 |   0 | 0 |\n"
            "+------------+----+----+---+-----+---+");
}
