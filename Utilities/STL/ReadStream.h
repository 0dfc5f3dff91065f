#ifndef _utl_ReadStream_h_
#define _utl_ReadStream_h_

// Reader of text lines with comments: FilterComments drops '#' and '//' to the
// end of the line and one-line '/* */' comments, and squeezes white space to
// single blanks; a '/*' left open on its line is logged and thrown as
// DoesNotComputeException. The reader does not own its stream; it tests true
// while it has a stream that has not failed.

#include <utl/SafeBoolCast.h>

#include <iosfwd>
#include <string>

namespace utl {

  class ReadStream : public SafeBoolCast<ReadStream> {
  public:
    ReadStream() = default;
    explicit ReadStream(std::istream& stream) : fStream(&stream) {}

    void
    SetStream(std::istream& stream) {
      fStream = &stream;
    }
    // Without a stream: logged and thrown as NonExistentComponentException.
    std::istream& GetStream() const;
    // Clears the state flags of the stream, so that reading can go on.
    void Clear();
    bool BoolCast() const;

    // The next line that keeps some text after filtering, filtered; false
    // (and line untouched) when the stream has no such line left.
    bool GetLine(std::string& line);

    static std::string FilterComments(const std::string& line);

  private:
    ReadStream(const ReadStream&) = delete;
    ReadStream& operator=(const ReadStream&) = delete;

    std::istream* fStream = nullptr;
  };

}  // namespace utl

#endif
