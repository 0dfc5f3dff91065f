/*
 * Checks that the flag of a Validated follows construction, Set and assignment, and that it can be
 * switched through the base interface without touching the value.
 */
#include <gtest/gtest.h>
#include <utl/Validated.h>

#include <string>
#include <utility>

using namespace utl;

namespace {

  TEST(Validated, IsValidOnceAValueIsGiven) {
    Validated<std::pair<double, double>> made;
    EXPECT_FALSE(made.IsValid());

    const Validated<std::string> given(std::string("text"));
    EXPECT_TRUE(given.IsValid());
    EXPECT_EQ(given.Get(), "text");

    made.Set({1, 2});
    EXPECT_TRUE(made.IsValid());
    EXPECT_EQ(made.Get(), std::make_pair(1., 2.));

    Validated<int> assigned;
    assigned = 7;
    EXPECT_TRUE(assigned.IsValid());
    EXPECT_EQ(assigned.Get(), 7);
  }

  TEST(Validated, CanBeMarkedThroughItsInterface) {
    Validated<int> value(3);
    VValidated& flag = value;
    flag.SetValid(false);
    EXPECT_FALSE(value.IsValid());
    // the value stays, only the flag changed
    EXPECT_EQ(value.Get(), 3);
    flag.SetValid(true);
    EXPECT_TRUE(flag.IsValid());

    // Writing through the reference bypasses Set and leaves the flag alone; it reads valid here
    // because it was set just before.
    value.Get() = 5;
    EXPECT_EQ(value.Get(), 5);
    // A copy takes over flag and value together.
    const Validated<int> copy = value;
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.Get(), 5);
  }

}  // namespace
