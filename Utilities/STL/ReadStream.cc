/*
 * Delivers the lines of a borrowed stream that still hold text after filtering. GetLine pulls raw
 * lines through GetStream, which throws when no stream is set, and passes each to FilterComments.
 * Reaching the end sets the stream's fail flag, so BoolCast turns false until Clear.
 */
#include <utl/LogAndThrow.h>
#include <utl/ReadStream.h>
#include <utl/TovraException.h>

#include <istream>

namespace utl {

  std::istream&
  ReadStream::GetStream() const {
    if (!fStream) LogAndThrow<NonExistentComponentException>("ReadStream has no stream");
    return *fStream;
  }

  void
  ReadStream::Clear() {
    if (fStream) fStream->clear();
  }

  bool
  ReadStream::BoolCast() const {
    return fStream && !fStream->fail();
  }

  bool
  ReadStream::GetLine(std::string& line) {
    std::istream& stream = GetStream();
    std::string raw;
    while (std::getline(stream, raw)) {
      std::string filtered = FilterComments(raw);
      if (!filtered.empty()) {
        line.swap(filtered);
        return true;
      }
    }
    return false;
  }

  std::string
  ReadStream::FilterComments(const std::string& line) {
    std::string text;
    bool blankPending = false;
    const auto n = line.size();
    for (std::string::size_type i = 0; i < n; ++i) {
      const char c = line[i];
      switch (c) {
        case '\t':
        case '\r':
        case ' ':
          // Nothing is written yet: the blank goes in just before the next kept character, and
          // blanks ahead of the first one are dropped.
          if (!text.empty()) blankPending = true;
          continue;
        case '#':
          return text;
        case '/':
          if (i + 1 < n) {
            const char next = line[i + 1];
            if (next == '/') return text;
            if (next == '*') {
              const auto end = line.find("*/", i + 2);
              if (end == std::string::npos)
                LogAndThrow<DoesNotComputeException>("Only single line comments supported!");
              i = end + 1;
              continue;
            }
            if (blankPending) text += ' ';
            text += c;
            text += next;
            blankPending = false;
            ++i;
            continue;
          }
          break;
        default:
          break;
      }
      if (blankPending) text += ' ';
      text += c;
      blankPending = false;
    }
    // Only a blank copied together with a slash can be last here: 'a / ' ends as 'a /'.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

}  // namespace utl
