/*
 * Digests a message block by block as its bytes arrive. The adding calls all end in the byte
 * version of AddDataRange, which keeps an incomplete block in fBuffer and hands full ones to
 * ProcessBlocks, where they are folded into the four state words. The bit count also gives the
 * fill level of the buffer. The first read of the digest sends padding and message length down the
 * same path, then stores the state in fDigest, from which later reads are served.
 */
#include <utl/Md5Sum.h>

#include <bit>
#include <cstring>
#include <functional>

namespace utl {

  namespace {

    // Copies instead of casting the pointer, since a block may start at any address in the
    // caller's range. Both branches read the bytes 01 02 03 04 as 0x04030201.
    std::uint32_t
    LoadLittleEndian(const unsigned char* const p) {
      if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t word;
        std::memcpy(&word, p, sizeof(word));
        return word;
      } else
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    }

    // Lowest byte first: the value 24 in 8 bytes becomes 18 00 00 00 00 00 00 00 in hexadecimal.
    // bytes must not exceed 8, or the shift reaches the width of the value.
    void
    StoreLittleEndian(const std::uint64_t value, unsigned char* const p, const int bytes) {
      for (int i = 0; i < bytes; ++i) p[i] = (unsigned char)(value >> (8 * i));
    }

    // The four rounds of RFC 1321, each step a = b + ((a + f(b, c, d) + x + t) <<< s).
    inline void
    FF(std::uint32_t& a, const std::uint32_t b, const std::uint32_t c, const std::uint32_t d,
       const std::uint32_t x, const int s, const std::uint32_t t) {
      // Takes the bit of c where b is 1 and that of d where b is 0, as (b & c) | (~b & d) does,
      // with one operation less.
      a = b + std::rotl(a + (d ^ (b & (c ^ d))) + x + t, s);
    }

    inline void
    GG(std::uint32_t& a, const std::uint32_t b, const std::uint32_t c, const std::uint32_t d,
       const std::uint32_t x, const int s, const std::uint32_t t) {
      // The same selection with d as the selector: b where d is 1, c where it is 0.
      a = b + std::rotl(a + (c ^ (d & (b ^ c))) + x + t, s);
    }

    inline void
    HH(std::uint32_t& a, const std::uint32_t b, const std::uint32_t c, const std::uint32_t d,
       const std::uint32_t x, const int s, const std::uint32_t t) {
      a = b + std::rotl(a + (b ^ c ^ d) + x + t, s);
    }

    inline void
    II(std::uint32_t& a, const std::uint32_t b, const std::uint32_t c, const std::uint32_t d,
       const std::uint32_t x, const int s, const std::uint32_t t) {
      a = b + std::rotl(a + (c ^ (b | ~d)) + x + t, s);
    }

  }  // namespace

  Md5Sum::Md5Sum(const std::string& data) {
    Clear();
    AddData(data);
  }

  void
  Md5Sum::Clear() {
    fFinalized = false;
    // A zero count also empties the buffer: BufferIndex becomes 0, so old bytes in fBuffer are
    // overwritten before they can be digested.
    fCountLow = 0;
    fCountHigh = 0;
    // The starting state set by RFC 1321; the zeros of the member initializers would give other
    // digests.
    fStateA = 0x67452301;
    fStateB = 0xefcdab89;
    fStateC = 0x98badcfe;
    fStateD = 0x10325476;
  }

  void
  Md5Sum::AddDataRange(Iterator begin, const Iterator end) {
    // both checks come before any change, so a refused call leaves no trace
    if (fFinalized)
      throw WrongStageException("Cannot add data to Md5Sum object after extracting digest");
    // std::greater orders any two pointers, while a plain > is unspecified for pointers into
    // different arrays.
    if (std::greater<Iterator>()(begin, end)) throw InvalidIteratorException("begin > end");
    const std::uint64_t size = end - begin;
    // Comes after the checks, so even an empty range throws on a finalized object, and before the
    // copies, so a pair of null pointers never reaches memcpy.
    if (!size) return;

    // Must be read before the count is advanced, because it is computed from the count.
    unsigned int index = BufferIndex();
    // in 64 bits: eight times a range of 512 MiB or more overflows 32 bits
    const std::uint64_t bits = ((std::uint64_t(fCountHigh) << 32) | fCountLow) + (size << 3);
    fCountLow = std::uint32_t(bits);
    fCountHigh = std::uint32_t(bits >> 32);

    std::uint64_t left = size;
    // With 60 bytes waiting and 200 added, 4 bytes complete the buffered block, 192 are digested
    // as three whole blocks and the last 4 are stored. The new count of 260 bytes gives the
    // matching index, 260 % 64 = 4.
    if (index) {
      const unsigned int free = kBufferSize - index;
      if (left < free) {
        std::memcpy(fBuffer + index, begin, left);
        return;
      }
      std::memcpy(fBuffer + index, begin, free);
      ProcessBuffer();
      begin += free;
      left -= free;
    }
    // whole blocks are digested where they lie, without a copy
    const std::uint64_t blocks = left / kBufferSize;
    if (blocks) {
      ProcessBlocks(begin, blocks);
      begin += blocks * kBufferSize;
      left -= blocks * kBufferSize;
    }
    // The buffer is empty at this point, so the tail goes to its front.
    if (left) std::memcpy(fBuffer, begin, left);
  }

  void
  Md5Sum::AddDataRange(const char* const begin, const char* const end) {
    AddDataRange(reinterpret_cast<Iterator>(begin), reinterpret_cast<Iterator>(end));
  }

  void
  Md5Sum::AddData(const std::string& data) {
    // The end comes from the size, so null bytes inside the string are digested too.
    AddDataRange(data.data(), data.data() + data.size());
  }

  void
  Md5Sum::AddData(const char* const data) {
    AddDataRange(data, data + std::strlen(data));
  }

  Md5Sum::IteratorPair
  Md5Sum::GetRawDigest() {
    if (!fFinalized) {
      unsigned char length[8];
      // Saved before padding, because AddDataRange counts the padding as well and the length must
      // cover the message alone.
      StoreLittleEndian((std::uint64_t(fCountHigh) << 32) | fCountLow, length, 8);
      static const unsigned char kPadding[kBufferSize] = {0x80};
      const unsigned int index = BufferIndex();
      // Fills up to byte 56 of a block, leaving 8 for the length. At least one byte is needed for
      // the 0x80 mark, so index 55 takes 1 byte, while 56 takes 64 and runs into another block.
      const unsigned int padding = (index < 56) ? 56 - index : 120 - index;
      AddDataRange(kPadding, kPadding + padding);
      // These 8 bytes complete the block, so the state is final before it is stored below.
      AddDataRange(length, length + 8);
      StoreLittleEndian(fStateA, fDigest, 4);
      StoreLittleEndian(fStateB, fDigest + 4, 4);
      StoreLittleEndian(fStateC, fDigest + 8, 4);
      StoreLittleEndian(fStateD, fDigest + 12, 4);
      Clear();
      // Has to follow Clear, which resets the flag, and the two padding calls, which would throw
      // if it were already set.
      fFinalized = true;
    }
    return IteratorPair(fDigest, fDigest + kDigestSize);
  }

  std::string
  Md5Sum::GetHexDigest() {
    static const char* const kHex = "0123456789abcdef";
    const IteratorPair digest = GetRawDigest();
    std::string hex;
    hex.reserve(2 * kDigestSize);
    for (Iterator it = digest.first; it != digest.second; ++it) {
      hex += kHex[*it >> 4];
      hex += kHex[*it & 0xf];
    }
    return hex;
  }

  void
  Md5Sum::ProcessBlocks(Iterator block, std::uint64_t n) {
    std::uint32_t a = fStateA;
    std::uint32_t b = fStateB;
    std::uint32_t c = fStateC;
    std::uint32_t d = fStateD;
    for (; n; --n, block += kBufferSize) {
      std::uint32_t x[16];
      for (int i = 0; i < 16; ++i) x[i] = LoadLittleEndian(block + 4 * i);
      // Kept to be added back after the 64 steps.
      const std::uint32_t aa = a;
      const std::uint32_t bb = b;
      const std::uint32_t cc = c;
      const std::uint32_t dd = d;

      // The arguments rotate from step to step instead of the values being moved, so four steps
      // update each word once. This round takes the message words in order.
      FF(a, b, c, d, x[0], 7, 0xd76aa478);
      FF(d, a, b, c, x[1], 12, 0xe8c7b756);
      FF(c, d, a, b, x[2], 17, 0x242070db);
      FF(b, c, d, a, x[3], 22, 0xc1bdceee);
      FF(a, b, c, d, x[4], 7, 0xf57c0faf);
      FF(d, a, b, c, x[5], 12, 0x4787c62a);
      FF(c, d, a, b, x[6], 17, 0xa8304613);
      FF(b, c, d, a, x[7], 22, 0xfd469501);
      FF(a, b, c, d, x[8], 7, 0x698098d8);
      FF(d, a, b, c, x[9], 12, 0x8b44f7af);
      FF(c, d, a, b, x[10], 17, 0xffff5bb1);
      FF(b, c, d, a, x[11], 22, 0x895cd7be);
      FF(a, b, c, d, x[12], 7, 0x6b901122);
      FF(d, a, b, c, x[13], 12, 0xfd987193);
      FF(c, d, a, b, x[14], 17, 0xa679438e);
      FF(b, c, d, a, x[15], 22, 0x49b40821);

      // The word index starts at 1 and advances by 5 modulo 16.
      GG(a, b, c, d, x[1], 5, 0xf61e2562);
      GG(d, a, b, c, x[6], 9, 0xc040b340);
      GG(c, d, a, b, x[11], 14, 0x265e5a51);
      GG(b, c, d, a, x[0], 20, 0xe9b6c7aa);
      GG(a, b, c, d, x[5], 5, 0xd62f105d);
      GG(d, a, b, c, x[10], 9, 0x02441453);
      GG(c, d, a, b, x[15], 14, 0xd8a1e681);
      GG(b, c, d, a, x[4], 20, 0xe7d3fbc8);
      GG(a, b, c, d, x[9], 5, 0x21e1cde6);
      GG(d, a, b, c, x[14], 9, 0xc33707d6);
      GG(c, d, a, b, x[3], 14, 0xf4d50d87);
      GG(b, c, d, a, x[8], 20, 0x455a14ed);
      GG(a, b, c, d, x[13], 5, 0xa9e3e905);
      GG(d, a, b, c, x[2], 9, 0xfcefa3f8);
      GG(c, d, a, b, x[7], 14, 0x676f02d9);
      GG(b, c, d, a, x[12], 20, 0x8d2a4c8a);

      // The word index starts at 5 and advances by 3 modulo 16.
      HH(a, b, c, d, x[5], 4, 0xfffa3942);
      HH(d, a, b, c, x[8], 11, 0x8771f681);
      HH(c, d, a, b, x[11], 16, 0x6d9d6122);
      HH(b, c, d, a, x[14], 23, 0xfde5380c);
      HH(a, b, c, d, x[1], 4, 0xa4beea44);
      HH(d, a, b, c, x[4], 11, 0x4bdecfa9);
      HH(c, d, a, b, x[7], 16, 0xf6bb4b60);
      HH(b, c, d, a, x[10], 23, 0xbebfbc70);
      HH(a, b, c, d, x[13], 4, 0x289b7ec6);
      HH(d, a, b, c, x[0], 11, 0xeaa127fa);
      HH(c, d, a, b, x[3], 16, 0xd4ef3085);
      HH(b, c, d, a, x[6], 23, 0x04881d05);
      HH(a, b, c, d, x[9], 4, 0xd9d4d039);
      HH(d, a, b, c, x[12], 11, 0xe6db99e5);
      HH(c, d, a, b, x[15], 16, 0x1fa27cf8);
      HH(b, c, d, a, x[2], 23, 0xc4ac5665);

      // The word index starts at 0 and advances by 7 modulo 16.
      II(a, b, c, d, x[0], 6, 0xf4292244);
      II(d, a, b, c, x[7], 10, 0x432aff97);
      II(c, d, a, b, x[14], 15, 0xab9423a7);
      II(b, c, d, a, x[5], 21, 0xfc93a039);
      II(a, b, c, d, x[12], 6, 0x655b59c3);
      II(d, a, b, c, x[3], 10, 0x8f0ccc92);
      II(c, d, a, b, x[10], 15, 0xffeff47d);
      II(b, c, d, a, x[1], 21, 0x85845dd1);
      II(a, b, c, d, x[8], 6, 0x6fa87e4f);
      II(d, a, b, c, x[15], 10, 0xfe2ce6e0);
      II(c, d, a, b, x[6], 15, 0xa3014314);
      II(b, c, d, a, x[13], 21, 0x4e0811a1);
      II(a, b, c, d, x[4], 6, 0xf7537e82);
      II(d, a, b, c, x[11], 10, 0xbd3af235);
      II(c, d, a, b, x[2], 15, 0x2ad7d2bb);
      II(b, c, d, a, x[9], 21, 0xeb86d391);

      // Chains the block to those before it; the sums wrap modulo 2^32, as the algorithm requires.
      a += aa;
      b += bb;
      c += cc;
      d += dd;
    }
    fStateA = a;
    fStateB = b;
    fStateC = c;
    fStateD = d;
  }

}  // namespace utl
