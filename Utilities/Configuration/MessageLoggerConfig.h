#ifndef _utl_MessageLoggerConfig_h_
#define _utl_MessageLoggerConfig_h_

// Reads the settings of a MessageLogger ("verbosityLevel", default 1;
// "nPrecDigits", 2; "flushPeriod", 0; "outputFilename", none) and applies them
// to the caller's logger or to a logger of its own that writes to the output
// file. Without a file name, or when the file cannot be opened (a warning names
// it), the stream is left failed and what the own logger writes is lost. A
// second Configure closes the previous file first. Not copyable.

#include <fstream>
#include <memory>
#include <string>

namespace utl {

  class Branch;
  class MessageLogger;

  class MessageLoggerConfig {
  public:
    // an own logger on the (not yet opened) output file
    MessageLoggerConfig();
    // the caller's logger, which must outlive this object
    explicit MessageLoggerConfig(MessageLogger& l);
    explicit MessageLoggerConfig(const Branch& config);
    MessageLoggerConfig(MessageLogger& l, const Branch& config);
    ~MessageLoggerConfig();

    MessageLoggerConfig(const MessageLoggerConfig&) = delete;
    MessageLoggerConfig& operator=(const MessageLoggerConfig&) = delete;

    void Configure(const Branch& config);
    // sets level, precision digits and flush period of the configured logger
    void ApplyConfiguration();

    // not applied until ApplyConfiguration
    const unsigned int&
    GetLevel() const {
      return fLevel;
    }
    unsigned int&
    GetLevel() {
      return fLevel;
    }
    void
    SetLevel(const unsigned int level) {
      fLevel = level;
    }

  private:
    void LoadConfiguration(const Branch& config);

    unsigned int fLevel = 1;
    unsigned int fNPrecDigits = 2;
    unsigned int fFlushPeriod = 0;
    std::ofstream fOutput;
    std::string fOutputFilename;
    std::unique_ptr<MessageLogger> fOwnLogger;
    MessageLogger& fTheLogger;

    // the tests look at the output stream and the own logger
    friend class MessageLoggerConfigTest;
  };

}  // namespace utl

#endif
