#ifndef _utl_MessageLogger_h_
#define _utl_MessageLogger_h_

// A configurable output sink: a stream it does not own, a level, a number of
// precision digits and a flush period (0: never flush on count). Configured
// from XML by MessageLoggerConfig.

#include <iosfwd>

namespace utl {

  class MessageLogger {
  public:
    MessageLogger(std::ostream& os, const unsigned int level) :
      fStream(os), fLevel(level) { }

    unsigned int GetLevel() const { return fLevel; }
    void SetLevel(const unsigned int level) { fLevel = level; }
    unsigned int GetNPrecDigits() const { return fNPrecDigits; }
    void SetNPrecDigits(const unsigned int digits) { fNPrecDigits = digits; }
    unsigned int GetFlushPeriod() const { return fFlushPeriod; }
    void SetFlushPeriod(const unsigned int period) { fFlushPeriod = period; }

  private:
    std::ostream& ResolveStream() { return fStream; }

    std::ostream& fStream;
    unsigned int fLevel = 0;
    // Six digits, the stream default, until configured.
    unsigned int fNPrecDigits = 6;
    // Counts writes towards the flush period once the sink writes itself.
    [[maybe_unused]] unsigned int fFlushCounter = 0;
    unsigned int fFlushPeriod = 0;
  };

}

#endif
