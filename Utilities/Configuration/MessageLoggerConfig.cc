#include <utl/Branch.h>
#include <utl/ConfigUtils.h>
#include <utl/ErrorLogger.h>
#include <utl/MessageLogger.h>
#include <utl/MessageLoggerConfig.h>

namespace utl {

  // fOutput is declared before fOwnLogger, so the stream exists when the own
  // logger binds to it.
  MessageLoggerConfig::MessageLoggerConfig()
      : fOwnLogger(new MessageLogger(fOutput, fLevel)), fTheLogger(*fOwnLogger) {}

  MessageLoggerConfig::MessageLoggerConfig(MessageLogger& l) : fTheLogger(l) {}

  MessageLoggerConfig::MessageLoggerConfig(const Branch& config) : MessageLoggerConfig() {
    Configure(config);
  }

  MessageLoggerConfig::MessageLoggerConfig(MessageLogger& l, const Branch& config)
      : MessageLoggerConfig(l) {
    Configure(config);
  }

  // the own logger goes before the file it writes to
  MessageLoggerConfig::~MessageLoggerConfig() = default;

  void
  MessageLoggerConfig::Configure(const Branch& config) {
    LoadConfiguration(config);
    ApplyConfiguration();
  }

  void
  MessageLoggerConfig::ApplyConfiguration() {
    fTheLogger.SetLevel(fLevel);
    fTheLogger.SetNPrecDigits(fNPrecDigits);
    fTheLogger.SetFlushPeriod(fFlushPeriod);
  }

  void
  MessageLoggerConfig::LoadConfiguration(const Branch& config) {
    LoadConfig(config, "verbosityLevel", fLevel, 1);
    LoadConfig(config, "outputFilename", fOutputFilename, "");
    LoadConfig(config, "nPrecDigits", fNPrecDigits, 2);
    LoadConfig(config, "flushPeriod", fFlushPeriod, 0);

    // Opening a stream that is still open fails, and the old file would stay
    // the target: let go of it first.
    if (fOutput.is_open()) fOutput.close();

    if (fOutputFilename.empty()) {
      // a bad stream swallows everything written to it
      fOutput.setstate(std::ios::badbit);
      return;
    }

    fOutput.open(fOutputFilename, std::ios::out | std::ios::trunc);
    if (fOutput.is_open())
      fOutput.clear();
    else {
      fOutput.setstate(std::ios::failbit);
      WARNING("Cannot open the message logger output file \"" + fOutputFilename +
              "\"; its messages are lost.");
    }
  }

}  // namespace utl
