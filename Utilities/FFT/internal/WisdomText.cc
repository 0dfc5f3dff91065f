/*
 * Accepts or refuses a text in one pass from left to right, without building anything from it.
 * IsWellFormed drives a Reader through the preamble and then entry by entry, and the Reader's
 * position is the only state. A word or number that fails has already moved that position, so the
 * first failure ends the whole check and nothing is tried again from an earlier place.
 */
#include "WisdomText.h"

#include <cstdint>

namespace utl::wisdomtext {

  namespace {

    // FFTW keeps the planner flags in bit fields of these widths.
    constexpr std::uint32_t kFlagBits = 20;
    constexpr std::uint32_t kTimeLimitBits = 9;
    // FFTW reads solver names of at most this length.
    constexpr std::size_t kMaxName = 64;

    class Reader {
    public:
      explicit Reader(const std::string_view text) : fText(text) {}

      // White space is optional between fields and required where FFTW writes
      // it between two words, so that no two fields run into one.
      void
      SkipSpace() {
        while (fPos < fText.size() && IsSpace(fText[fPos])) ++fPos;
      }

      bool
      Space() {
        const std::size_t start = fPos;
        SkipSpace();
        return fPos > start;
      }

      // A mismatch leaves the position alone, so the main loop can try ')' and then still read an
      // entry from the same place.
      bool
      Char(const char c) {
        if (fPos >= fText.size() || fText[fPos] != c) return false;
        ++fPos;
        return true;
      }

      // Takes the whole run of word characters before judging its length, so a name of 65
      // characters fails instead of being split into 64 and a rest.
      bool
      Word(const std::size_t maxLength) {
        const std::size_t start = fPos;
        while (fPos < fText.size() && IsWordChar(fText[fPos])) ++fPos;
        return fPos > start && fPos - start <= maxLength;
      }

      bool
      Decimal() {
        const std::size_t start = fPos;
        while (fPos < fText.size() && fText[fPos] >= '0' && fText[fPos] <= '9') ++fPos;
        // Nine digits reach at most 999999999, which fits a 32-bit int. A sign is refused.
        return fPos > start && fPos - start <= 9;
      }

      // "#x" and a hexadecimal number below 2^bits.
      bool
      Hex(const std::uint32_t bits) {
        if (!Char('#') || !Char('x')) return false;
        // The shift is done in 64 bits because bits may be 32.
        const std::uint64_t limit = std::uint64_t(1) << bits;
        std::uint64_t value = 0;
        const std::size_t start = fPos;
        while (fPos < fText.size() && HexDigit(fText[fPos]) >= 0) {
          value = value * 16 + HexDigit(fText[fPos++]);
          // Testing after each digit keeps value from overflowing however long the number is, and
          // leading zeros do no harm. With 9 bits the limit is 512: "#x1ff" gives 511 and passes,
          // "#x200" fails at its last digit.
          if (value >= limit) return false;
        }
        return fPos > start;
      }

      bool
      SpacedHex(const std::uint32_t bits) {
        return Space() && Hex(bits);
      }

    private:
      static bool
      IsSpace(const char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
      }

      static bool
      IsWordChar(const char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
      }

      static int
      HexDigit(const char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
      }

      // Only a view: the text must outlive the Reader.
      const std::string_view fText;
      std::size_t fPos = 0;
    };

    bool
    Digest(Reader& r) {
      for (int i = 0; i < 4; ++i)
        if (!r.SpacedHex(32)) return false;
      return true;
    }

    bool
    Entry(Reader& r) {
      return r.Char('(') && r.Word(kMaxName) && r.Space() && r.Decimal() &&
             r.SpacedHex(kFlagBits) && r.SpacedHex(kFlagBits) && r.SpacedHex(kTimeLimitBits) &&
             Digest(r) && r.Char(')');
    }

  }  // namespace

  bool
  IsWellFormed(const std::string_view text) {
    Reader r(text);
    r.SkipSpace();
    if (!r.Char('(') || !r.Word(kMaxName) || !r.Space() || !r.Word(kMaxName) || !Digest(r))
      return false;
    // Ends on any input, since each round either returns or consumes at least one entry.
    for (;;) {
      r.SkipSpace();
      if (r.Char(')')) return true;
      if (!Entry(r)) return false;
    }
  }

}  // namespace utl::wisdomtext
