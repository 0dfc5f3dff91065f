#ifndef _utl_Md5Sum_h_
#define _utl_Md5Sum_h_

// The MD5 message digest of RFC 1321 over bytes added in pieces of any size,
// as 16 raw bytes or 32 lower-case hexadecimal characters. Reading the digest
// finalizes the object: further reads give the same digest, adding data throws
// WrongStageException until Clear starts a new message. A reversed range
// throws InvalidIteratorException. A failing call changes nothing; nothing is
// logged. The bit count is kept modulo 2^64, so messages of any length work.

#include <utl/TovraException.h>

#include <cstdint>
#include <string>
#include <utility>

namespace utl {

  class Md5Sum {
  public:
    static constexpr unsigned int kBufferSize = 64;
    static constexpr unsigned int kDigestSize = 16;

    typedef const unsigned char* Iterator;
    typedef std::pair<Iterator, Iterator> IteratorPair;

    class WrongStageException : public TovraException {
    public:
      explicit WrongStageException(const std::string& message = std::string())
          : TovraException(message) {}
      std::string
      GetExceptionName() const override {
        return "Invalid processing stage exception";
      }
    };

    Md5Sum() { Clear(); }
    explicit Md5Sum(const std::string& data);

    // A new, empty message; the last digest stays until the next one is read.
    void Clear();

    void AddDataRange(Iterator begin, Iterator end);
    void AddDataRange(const char* begin, const char* end);
    void AddData(const std::string& data);
    // The bytes of a null-terminated string, without the terminator.
    void AddData(const char* data);

    // Finalizes at the first call; the range stays valid while the object lives
    // and until the next digest is read after a Clear.
    IteratorPair GetRawDigest();
    std::string GetHexDigest();
    bool
    IsFinalized() const {
      return fFinalized;
    }

  private:
    unsigned int
    BufferIndex() const {
      return (fCountLow >> 3) % kBufferSize;
    }
    void
    ProcessBuffer() {
      ProcessBlocks(fBuffer, 1);
    }
    // The block transform over n consecutive 64-byte blocks.
    void ProcessBlocks(Iterator blocks, std::uint64_t n);

    bool fFinalized = false;
    std::uint32_t fStateA = 0;
    std::uint32_t fStateB = 0;
    std::uint32_t fStateC = 0;
    std::uint32_t fStateD = 0;
    std::uint32_t fCountLow = 0;
    std::uint32_t fCountHigh = 0;
    unsigned char fBuffer[kBufferSize] = {};
    unsigned char fDigest[kDigestSize] = {};
  };

}  // namespace utl

#endif
