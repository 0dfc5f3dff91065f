/*
 * Checks that a message given to an exception's constructor comes back unchanged through the Tovra
 * base class and through std::exception, and that the name text belongs to the class thrown. Each
 * table row wraps one throw in a function, so a single loop can run every listed class with both
 * messages. Two smaller tests cover a copied exception and a standard handler.
 */
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace utl;

namespace {

  struct ExceptionCase {
    const char* fName;
    std::function<void(const std::string&)> fThrow;
  };


  template<class E>
  ExceptionCase
  Case(const char* const name)
  {
    // E is fixed at compile time, so the object thrown has exactly that class, while the stored
    // function has one signature for all rows.
    return { name, [](const std::string& msg) { throw E(msg); } };
  }

}


TEST(TovraException, EveryClassHasItsNameTextAndKeepsTheMessage)
{
  const std::vector<ExceptionCase> cases = {
    Case<TovraException>("Generic Exception in the Tovra Norvane Software"),
    Case<NonExistentComponentException>("Access to non-existent sub-component exception"),
    Case<IOFailureException>("IO failure exception"),
    Case<InvalidIteratorException>("Invalid Iterator Exception"),
    Case<OutOfBoundException>("Out of Bounds Exception"),
    Case<InitSequenceException>("Invalid order of initialisation and/or use"),
    Case<XMLParseException>("XML Parse Exception"),
    Case<XMLValidationException>("XML Validation Exception"),
    Case<InvalidConfigurationException>("Invalid configuration."),
    Case<DoesNotComputeException>("I'm sorry Marn, I'm afraid I can't do that."),
  };
  for (const auto& c : cases) {
    // With the empty message, what() must return an empty text and not fall back to the name.
    for (const std::string message : { "", "something failed" }) {
      try {
        c.fThrow(message);
        FAIL() << c.fName << ": nothing thrown";
      } catch (const TovraException& e) {
        EXPECT_EQ(e.GetExceptionName(), c.fName);
        EXPECT_EQ(e.GetMessage(), message) << c.fName;
        EXPECT_STREQ(e.what(), message.c_str()) << c.fName;
      }
    }
  }
}


TEST(TovraException, CopyKeepsMessageAndName)
{
  const XMLParseException original("bad unit");
  const XMLParseException copy = original;
  const TovraException& base = copy;
  EXPECT_EQ(base.GetMessage(), "bad unit");
  EXPECT_EQ(base.GetExceptionName(), "XML Parse Exception");
}


TEST(TovraException, StandardHandlerGetsTheMessage)
{
  try {
    throw OutOfBoundException("index 7");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "index 7");
  }
}
