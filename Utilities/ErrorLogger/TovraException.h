/*
 * A flat exception hierarchy on top of std::exception. The base stores the message, and the
 * derived classes hand their text up to it and override only the name text, so a handler can
 * choose by type or report both texts through the base.
 */
#ifndef _utl_TovraException_h_
#define _utl_TovraException_h_

// Every failure the library reports is one of these. Each carries the message
// of the case (what) and a fixed name text of its class (GetExceptionName).
// Catching TovraException& catches them all.

#include <exception>
#include <string>

namespace utl {

  class TovraException : public std::exception {
  public:
    // Without an argument the message is empty, and what() then returns an empty string, not null.
    explicit TovraException(const std::string& message = std::string()) : fMessage(message) { }
    ~TovraException() noexcept override = default;

    // The pointer refers to the buffer of fMessage, so it is valid only while this object lives
    // and its message is unchanged.
    const char* what() const noexcept override { return fMessage.c_str(); }
    // Virtual, so a handler holding a TovraException& gets the text of the actual class. Catching
    // by value would slice the object and give this generic text instead.
    virtual std::string GetExceptionName() const
    { return "Generic Exception in the Tovra Norvane Software"; }

    const std::string& GetMessage() const { return fMessage; }

  protected:
    std::string fMessage;
  };


  class NonExistentComponentException : public TovraException {
  public:
    // LogAndThrow builds its exception from the message alone, so a class used with it needs a
    // constructor that accepts just a string.
    explicit NonExistentComponentException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override
    { return "Access to non-existent sub-component exception"; }
  };


  class IOFailureException : public TovraException {
  public:
    explicit IOFailureException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override { return "IO failure exception"; }
  };


  class InvalidIteratorException : public TovraException {
  public:
    explicit InvalidIteratorException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override { return "Invalid Iterator Exception"; }
  };


  class OutOfBoundException : public TovraException {
  public:
    explicit OutOfBoundException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override { return "Out of Bounds Exception"; }
  };


  class InitSequenceException : public TovraException {
  public:
    explicit InitSequenceException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override
    { return "Invalid order of initialisation and/or use"; }
  };


  class XMLParseException : public TovraException {
  public:
    explicit XMLParseException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override { return "XML Parse Exception"; }
  };


  // Derives from the base and not from XMLParseException, so a handler for parse errors does not
  // catch validation errors.
  class XMLValidationException : public TovraException {
  public:
    explicit XMLValidationException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override { return "XML Validation Exception"; }
  };


  // LogAndThrow<InvalidConfigurationException>("bad spacing") logs that text, and what() returns
  // the same text to the handler.
  class InvalidConfigurationException : public TovraException {
  public:
    explicit InvalidConfigurationException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override { return "Invalid configuration."; }
  };


  class DoesNotComputeException : public TovraException {
  public:
    explicit DoesNotComputeException(const std::string& message = std::string())
      : TovraException(message) { }
    std::string GetExceptionName() const override
    { return "I'm sorry Marn, I'm afraid I can't do that."; }
  };

}

#endif
