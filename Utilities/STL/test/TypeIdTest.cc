#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/TabularStream.h>
#include <utl/TypeId.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

using namespace utl;

namespace {

  class Base {
  public:
    virtual ~Base() = default;
  };
  class Derived : public Base {};

  class TypeIdTest : public LogCaptureTest {};

}  // namespace

TEST_F(TypeIdTest, DemanglesTypesAndSymbols) {
  struct Case {
    std::string fName;
    std::string fReadable;
  };
  const std::vector<Case> cases = {
      {"i", "int"},
      {typeid(TabularStream).name(), "utl::TabularStream"},
      {typeid(std::map<int, double>).name(),
       "std::map<int, double, std::less<int>, std::allocator<std::pair<int const, double> > >"},
      {"_ZN3utl6TypeId8DemangleERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE",
       "utl::TypeId::Demangle(std::__cxx11::basic_string<char, std::char_traits<char>, "
       "std::allocator<char> > const&)"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeId::Demangle(c.fName), c.fReadable) << c.fName;
  EXPECT_EQ(GetLog(), "");
}

TEST_F(TypeIdTest, HandsBackWhatItCannotDemangle) {
  EXPECT_EQ(TypeId::Demangle("not a name"), "not a name");
  EXPECT_EQ(TypeId::Demangle(""), "");
  EXPECT_EQ(GetLog(),
            "Demangling of 'not a name' failed with return status -2. "
            "Returning nagled name instead.\n"
            "Demangling of '' failed with return status -2. Returning nagled name instead.\n");
}

TEST_F(TypeIdTest, NamesObjectsByTheirDynamicType) {
  const Derived derived;
  const Base& base = derived;
  EXPECT_EQ(TypeId::GetObjectName<std::vector<int>>(), "std::vector<int, std::allocator<int> >");
  EXPECT_EQ(TypeId::GetObjectName(base), "(anonymous namespace)::Derived");
  EXPECT_EQ(TypeId::GetObjectName(typeid(HLine)), "utl::HLine");
  EXPECT_EQ(GetLog(), "");
}
