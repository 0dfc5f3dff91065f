// Messages past the reach of 32-bit counts. The bytes are zero but for a
// pattern in the first and last 4 KiB, in an anonymous mapping, so that only
// the written pages take memory. The digests are those of an independent MD5
// over the same bytes.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <utl/Md5Sum.h>

#include <cstdint>
#include <string>

using namespace utl;

namespace {

  constexpr std::size_t kPatterned = 4096;

  class MappedMessage {
  public:
    explicit MappedMessage(const std::size_t size) : fSize(size) {
      void* const p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      fData = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
      if (!fData) return;
      for (std::size_t i = 0; i < kPatterned; ++i) {
        fData[i] = Byte(i);
        fData[size - kPatterned + i] = Byte(size - kPatterned + i);
      }
    }
    ~MappedMessage() {
      if (fData) munmap(fData, fSize);
    }

    const unsigned char*
    Begin() const {
      return fData;
    }
    const unsigned char*
    End() const {
      return fData + fSize;
    }

  private:
    static unsigned char
    Byte(const std::size_t i) {
      return (i * 131 + 7) & 0xff;
    }

    unsigned char* fData = nullptr;
    std::size_t fSize;
  };

}  // namespace

// Eight times a range of 512 MiB does not fit into 32 bits.
TEST(Md5SumLargeInput, RangeOf512MiBInOneAndInPieces) {
  const MappedMessage message((std::size_t(1) << 29) + 7);
  ASSERT_TRUE(message.Begin()) << "no address space for the message";
  const std::string expected = "28e812d0336b4601ef4f7e94441f2603";

  Md5Sum whole;
  whole.AddDataRange(message.Begin(), message.End());
  EXPECT_EQ(whole.GetHexDigest(), expected);

  const std::size_t pieces[] = {1, 63, 64, 65, 4099, 0, 1 << 20};
  Md5Sum sum;
  std::size_t k = 0;
  for (auto it = message.Begin(); it != message.End(); ++k) {
    const std::size_t left = message.End() - it;
    const std::size_t piece = std::min(left, pieces[k % std::size(pieces)]);
    sum.AddDataRange(it, it + piece);
    it += piece;
  }
  EXPECT_EQ(sum.GetHexDigest(), expected);
}

// A byte count past 32 bits.
TEST(Md5SumLargeInput, MessagePast4GiB) {
  const MappedMessage message((std::size_t(1) << 32) + 5);
  ASSERT_TRUE(message.Begin()) << "no address space for the message";
  Md5Sum sum;
  sum.AddDataRange(message.Begin(), message.End());
  EXPECT_EQ(sum.GetHexDigest(), "8e8b603790dd54a411ce7380d3e8757d");
}
