/*
 * Checks Md5Sum against fixed digests and against itself when one message is added in different
 * pieces. The fixed cases cover the overloads and the padding, the pieces cover the buffering
 * between calls. The remaining tests follow the life of an object: reading finalizes it, Clear
 * reopens it, and refused calls must leave both digest and pending bytes intact.
 */
#include <gtest/gtest.h>
#include <utl/Md5Sum.h>
#include <utl/TovraException.h>

#include <string>
#include <vector>

using namespace utl;

namespace {

  struct DigestCase {
    std::string fMessage;
    const char* fHex;
  };

  // the test suite of RFC 1321
  const std::vector<DigestCase> kRfcSuite = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };

  // Byte i is (7i + 1) modulo 256, so 1, 8, 15 and so on. As 7 is odd, the values repeat only
  // after 256 bytes, and neighbouring 64-byte blocks differ, so a block skipped or taken twice
  // changes the digest.
  std::string
  Pattern(const unsigned int length) {
    std::string bytes;
    for (unsigned int i = 0; i < length; ++i) bytes += char((i * 7 + 1) & 0xff);
    return bytes;
  }

  // Lengths on either side of the padding cases: one block when the length
  // fits before byte 56 of the last block, two when it does not. The digests
  // are those of an independent MD5 over Pattern(length).
  struct PaddingCase {
    unsigned int fLength;
    const char* fHex;
  };
  // 55 bytes, the 0x80 mark and 8 length bytes make exactly 64, while 56 bytes spill over to 128.
  // The same step recurs at 119, which fills 128, and 120, which needs 192.
  const std::vector<PaddingCase> kPaddingCases = {
      {55, "8c3eb046bcdb1f0ffe75fdbaf890cf13"},  {56, "d5e0fa3122448ddd3d843a9c5ed9e839"},
      {63, "1dd0d6ddeb881b118518c2881555f34b"},  {64, "7b412e00d38c31b0845a4f502d39d5e3"},
      {65, "ba03b626aceb7b09c86c2d544afe1dce"},  {119, "dac58560b386c3d5b29ebbdec5197e10"},
      {120, "6818845a0494b5fade3155f6a8e47b15"},
  };

}  // namespace

TEST(Md5Sum, GivesTheRfcSuiteThroughEveryOverload) {
  for (const auto& c : kRfcSuite) {
    const std::string& m = c.fMessage;
    EXPECT_EQ(Md5Sum(m).GetHexDigest(), c.fHex) << '"' << m << '"';

    Md5Sum cString;
    cString.AddData(m.c_str());
    EXPECT_EQ(cString.GetHexDigest(), c.fHex) << '"' << m << '"';

    Md5Sum chars;
    chars.AddDataRange(m.data(), m.data() + m.size());
    EXPECT_EQ(chars.GetHexDigest(), c.fHex) << '"' << m << '"';

    Md5Sum bytes;
    // The pointer type selects the unsigned char overload, which the char version above reaches
    // through a cast.
    const auto* const begin = reinterpret_cast<Md5Sum::Iterator>(m.data());
    bytes.AddDataRange(begin, begin + m.size());
    EXPECT_EQ(bytes.GetHexDigest(), c.fHex) << '"' << m << '"';
  }
}

TEST(Md5Sum, PadsIntoOneOrTwoBlocks) {
  for (const auto& c : kPaddingCases)
    EXPECT_EQ(Md5Sum(Pattern(c.fLength)).GetHexDigest(), c.fHex) << c.fLength << " bytes";
}

TEST(Md5Sum, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
  const std::string message = Pattern(1000);
  const std::string whole = Md5Sum(message).GetHexDigest();
  // The sizes lie around the block size. With 65, the first call digests a block and keeps 1 byte;
  // the second completes that block with 63 bytes and keeps 2, so the fill level moves with each
  // call.
  for (const unsigned int piece : {1u, 3u, 8u, 63u, 64u, 65u, 127u, 999u}) {
    Md5Sum sum;
    for (std::size_t i = 0; i < message.size(); i += piece) {
      const std::string part = message.substr(i, piece);
      sum.AddData(part);
      // An empty addition between pieces must disturb neither count nor buffer.
      sum.AddData("");
    }
    EXPECT_EQ(sum.GetHexDigest(), whole) << "pieces of " << piece;
  }
}

TEST(Md5Sum, RawDigestIsTheHexDigestInBytes) {
  // bound to references, so the sizes need a definition, not only a value
  EXPECT_EQ(Md5Sum::kBufferSize, 64u);
  EXPECT_EQ(Md5Sum::kDigestSize, 16u);
  Md5Sum sum("abc");
  const auto raw = sum.GetRawDigest();
  ASSERT_EQ(raw.second - raw.first, long(Md5Sum::kDigestSize));
  const unsigned char expected[] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                    0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
  EXPECT_TRUE(std::equal(raw.first, raw.second, expected));
  // Reading again in the other form works because the finalized object returns its stored bytes.
  EXPECT_EQ(sum.GetHexDigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5Sum, FinalizedObjectKeepsItsDigestUntilCleared) {
  Md5Sum sum("abc");
  EXPECT_FALSE(sum.IsFinalized());
  const std::string first = sum.GetHexDigest();
  EXPECT_TRUE(sum.IsFinalized());
  // A second read must not pad the message again.
  EXPECT_EQ(sum.GetHexDigest(), first);

  try {
    sum.AddData("more");
    ADD_FAILURE() << "data added after the digest";
  } catch (const Md5Sum::WrongStageException& e) {
    EXPECT_EQ(e.GetMessage(), "Cannot add data to Md5Sum object after extracting digest");
    EXPECT_EQ(e.GetExceptionName(), "Invalid processing stage exception");
  }
  // The refused addition must not have touched the stored digest.
  EXPECT_EQ(sum.GetHexDigest(), first);

  sum.Clear();
  EXPECT_FALSE(sum.IsFinalized());
  sum.AddData("a");
  // The digest of "a" alone, so nothing of "abc" survives Clear.
  EXPECT_EQ(sum.GetHexDigest(), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Md5Sum, RefusedCallsLeaveTheObjectAsItWas) {
  const std::string text = "message digest";
  const char* const begin = text.data();
  const char* const end = begin + text.size();

  Md5Sum sum;
  // Leaves 3 bytes waiting in the buffer, so that a refused call that altered the count or the
  // buffer would spoil the final digest.
  sum.AddDataRange(begin, begin + 3);
  try {
    sum.AddDataRange(end, begin);
    ADD_FAILURE() << "reversed range accepted";
  } catch (const InvalidIteratorException& e) {
    EXPECT_EQ(e.GetMessage(), "begin > end");
  }
  sum.AddDataRange(begin + 3, end);
  EXPECT_EQ(sum.GetHexDigest(), "f96b697d7cb7938d525a2f31aaf161d0");

  // on a finalized object the stage is what is wrong, whatever the range
  EXPECT_THROW(sum.AddDataRange(end, begin), Md5Sum::WrongStageException);
  EXPECT_TRUE(sum.IsFinalized());
  EXPECT_EQ(sum.GetHexDigest(), "f96b697d7cb7938d525a2f31aaf161d0");
}
