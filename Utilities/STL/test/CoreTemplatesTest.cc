#include <utl/ConsecutiveEnumFactory.h>
#include <utl/ReadStream.h>
#include <utl/Singleton.h>
#include <utl/ShadowPtr.h>
#include <utl/StringCompare.h>
#include <utl/ThrowPolicy.h>
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <ComparisonConcepts.h>

#include <sstream>
#include <string>
#include <vector>

using namespace utl;

namespace {

  class Counter : public Singleton<Counter> {
  public:
    int fValue = 0;

  private:
    Counter() = default;
    friend class Singleton<Counter>;
  };


  class Leaky : public LeakingSingleton<Leaky> {
  public:
    int fValue = 0;

  private:
    Leaky() = default;
    friend class LeakingSingleton<Leaky>;
  };


  enum EFunctionType { eFixed, ePDF, eCDF, eValueList };
  const char* const kFunctionTypeTags[] = { "Fixed", "PDF", "CDF", "ValueList" };
  typedef ConsecutiveEnumFactory<EFunctionType, eValueList, kFunctionTypeTags,
                                 ThrowPolicy<EFunctionType, IOFailureException>> FunctionTypeFactory;

  enum EInterpolation { eLinear, eDiscrete, eStep };
  const char* const kInterpolationTags[] = { "Linear", "Discrete", "Step" };
  typedef ConsecutiveEnumFactory<EInterpolation, eStep, kInterpolationTags,
                                 ThrowPolicy<EInterpolation, IOFailureException>> InterpolationFactory;

  enum EShifted { eA = 3, eB, eC };
  const char* const kShiftedTags[] = { "A", "B", "C" };
  typedef ConsecutiveEnumFactory<EShifted, eC, kShiftedTags,
                                 ThrowPolicy<EShifted, IOFailureException>, eA> ShiftedFactory;

}


TEST(Singleton, OneInstance)
{
  Counter::GetInstance().fValue = 5;
  EXPECT_EQ(&Counter::GetInstance(), &Counter::GetInstance());
  EXPECT_EQ(Counter::GetInstance().fValue, 5);
  Leaky::GetInstance().fValue = 7;
  EXPECT_EQ(&Leaky::GetInstance(), &Leaky::GetInstance());
  EXPECT_EQ(Leaky::GetInstance().fValue, 7);
}


TEST(ShadowPtr, CopiesAreDeepAndIndependent)
{
  ShadowPtr<std::vector<double>> original(new std::vector<double>{ 1, 2, 3 });
  ShadowPtr<std::vector<double>> copy(original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), original.Get());
  EXPECT_EQ(*copy, *original);

  copy->push_back(4);
  EXPECT_EQ(original->size(), 3u);

  ShadowPtr<std::vector<double>> assigned;
  assigned = copy;
  { ShadowPtr<std::vector<double>> gone(std::move(copy)); }
  EXPECT_EQ(assigned->size(), 4u);

  const ShadowPtr<std::vector<double>> empty;
  const ShadowPtr<std::vector<double>> emptyCopy(empty);
  EXPECT_FALSE(emptyCopy);
  EXPECT_TRUE(!emptyCopy);
  EXPECT_EQ(emptyCopy.Get(), nullptr);
}


TEST(ShadowPtr, AssigningOwnedPointerKeepsIt)
{
  ShadowPtr<std::vector<double>> p(new std::vector<double>{ 1 });
  std::vector<double>* const raw = p.Get();
  p = raw;
  EXPECT_EQ((*p)[0], 1);
  p = new std::vector<double>{ 2 };
  EXPECT_EQ((*p)[0], 2);

  ShadowPtr<std::vector<double>> q(new std::vector<double>{ 9 });
  p.Swap(q);
  EXPECT_EQ((*p)[0], 9);
  EXPECT_EQ((*q)[0], 2);
}


TEST(ShadowPtr, EmptyDereferenceReportsTypeAndThrows)
{
  ShadowPtr<std::vector<double>> empty;
  const std::string expected = "Dereferencing zero pointer to std::vector<double, std::allocator<double> >";
  ::testing::internal::CaptureStderr();
  try {
    (void)empty->size();
    FAIL() << "nothing thrown";
  } catch (const NonExistentComponentException& e) {
    EXPECT_EQ(e.GetMessage(), expected);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected + "\n");
  EXPECT_THROW(*empty, NonExistentComponentException);
}


TEST(ShadowPtr, InitializedStartsOwningADefaultObject)
{
  InitializedShadowPtr<std::vector<double>> p;
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->empty());
  InitializedShadowPtr<std::vector<double>> copy(p);
  EXPECT_NE(copy.Get(), p.Get());
}


TEST(SafeBoolCast, TestsInConditionsButComparesOnlyThroughOwnOperators)
{
  // Through the conversion, any two readers with a good stream compared equal.
  static_assert(NoComparisonCompiles<ReadStream, ReadStream>);
  static_assert(NoComparisonCompiles<ReadStream, ShadowPtr<int>>);
  static_assert(NoComparisonCompiles<ShadowPtr<int>, ShadowPtr<double>>);
  static_assert(NoComparisonCompiles<ShadowPtr<int>, InitializedShadowPtr<double>>);
  // the owner pointer's own, also with the operands reversed
  static_assert(AllComparisonsCompile<ShadowPtr<int>, ShadowPtr<int>>);
  static_assert(AllComparisonsCompile<ShadowPtr<int>, InitializedShadowPtr<int>>);
  static_assert(AllComparisonsCompile<ShadowPtr<int>, const int*>);

  std::istringstream input("a");
  const ReadStream reader(input);
  const ReadStream none;
  EXPECT_TRUE(reader ? true : false);
  EXPECT_FALSE(!reader);
  EXPECT_TRUE(!none);
  if (none)
    ADD_FAILURE() << "a reader without a stream tests false";

  const ShadowPtr<int> p(new int(1));
  const ShadowPtr<int> q(new int(1));
  const ShadowPtr<int> empty;
  EXPECT_TRUE(p && !empty);
  EXPECT_TRUE(p == p && p != q);
  EXPECT_TRUE(p == p.Get() && p.Get() == p && q != p.Get() && p.Get() != q);
  EXPECT_TRUE(empty == nullptr);
}


TEST(ConsecutiveEnumFactory, CreatesByExactTag)
{
  EXPECT_EQ(FunctionTypeFactory::kNumEnum, 4u);
  EXPECT_EQ(FunctionTypeFactory::Create("PDF"), ePDF);
  EXPECT_EQ(FunctionTypeFactory::Create("ValueList"), eValueList);
  EXPECT_EQ(ShiftedFactory::Create("B"), eB);
  EXPECT_EQ(ShiftedFactory::kNumEnum, 3u);
}


TEST(ConsecutiveEnumFactory, UnknownTagThrowsListingTheTags)
{
  const struct {
    std::string fTag;
    std::string fMessage;
  } cases[] = {
    { "pdf", "Cannot convert pdf to any of the valid enumerators:Fixed PDF CDF ValueList "
             "(with values from 0 to 3).\n" },
    { "PDF ", "Cannot convert PDF  to any of the valid enumerators:Fixed PDF CDF ValueList "
              "(with values from 0 to 3).\n" },
    { "", "Cannot convert  to any of the valid enumerators:Fixed PDF CDF ValueList "
          "(with values from 0 to 3).\n" },
  };
  for (const auto& c : cases) {
    try {
      FunctionTypeFactory::Create(c.fTag);
      FAIL() << "'" << c.fTag << "' accepted";
    } catch (const IOFailureException& e) {
      EXPECT_EQ(e.GetMessage(), c.fMessage);
    }
  }
  try {
    InterpolationFactory::Create("Cubic");
    FAIL();
  } catch (const IOFailureException& e) {
    EXPECT_EQ(e.GetMessage(), "Cannot convert Cubic to any of the valid enumerators:"
                              "Linear Discrete Step (with values from 0 to 2).\n");
  }
  try {
    ShiftedFactory::Create("D");
    FAIL();
  } catch (const IOFailureException& e) {
    EXPECT_NE(e.GetMessage().find("(with values from 3 to 5)."), std::string::npos);
  }
}


TEST(StringCompare, CaseInsensitiveEquivalence)
{
  const struct {
    const char* fA;
    const char* fB;
    bool fEquivalent;
  } cases[] = {
    { "WGS84", "wgs84", true },
    { "", "", true },
    { "WGS84", "WGS8", false },
    { "abc", "abd", false },
    { "\xC4x", "\xC4X", true },
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringEquivalent(c.fA, c.fB), c.fEquivalent) << c.fA << " ~ " << c.fB;
  EXPECT_FALSE(StringEquivalent("ab", "AB", [](char a, char b) { return a == b; }));
}
