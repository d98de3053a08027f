/*
 * Tests the record checksum. It sums 16-bit little-endian words from the seed 0xB58C and wraps
 * modulo 65536. checksum_holds compares the sum of every word but the last with that last word.
 */
#include <gtest/gtest.h>

#include <vector>

#include "checksum.h"
#include "record_builder.h"

namespace {

using datafiles::checksum_holds;
using datafiles::record_checksum;

TEST(Checksum, SumsLittleEndianWordsFromTheSeed) {
  // 0xB58C + 0x04A5 + 0x0003 = 0xBA34
  const std::vector<std::uint8_t> bytes = {0xA5, 0x04, 0x03, 0x00};
  EXPECT_EQ(record_checksum(bytes.data(), 2), 0xBA34);
  // With zero words the checksum is the seed itself.
  EXPECT_EQ(record_checksum(bytes.data(), 0), 0xB58C);
}

TEST(Checksum, WrapsModulo65536) {
  // The expected value is summed in 32 bits and then truncated, which checks the wrap.
  std::vector<std::uint8_t> bytes(2 * 1000, 0xFF);  // 1000 words of 0xFFFF
  std::uint32_t expected = 0xB58C;
  for (int i = 0; i < 1000; ++i) expected += 0xFFFF;
  EXPECT_EQ(record_checksum(bytes.data(), 1000), static_cast<std::uint16_t>(expected));
}

TEST(Checksum, HoldsOnlyForTheLastWord) {
  const auto good = fixtures::Record(0x30, 24).u16(4, 1234).build();
  EXPECT_TRUE(checksum_holds(good.data(), good.size()));
  auto flipped = good;
  // Flipping one bit of a payload byte is enough to break the match. build(false) writes a
  // checksum that does not match.
  flipped[7] ^= 0x01;
  EXPECT_FALSE(checksum_holds(flipped.data(), flipped.size()));
  const auto bad = fixtures::Record(0x30, 24).build(false);
  EXPECT_FALSE(checksum_holds(bad.data(), bad.size()));
}

// A 2-byte record has no words before its last, so its checksum is just the seed. The bytes A5 41
// form 0x41A5, which differs from the seed. The bytes 8C B5 form 0xB58C, which equals it.
TEST(Checksum, TwoByteRecordComparesSeedWithItsFirstWord) {
  const std::vector<std::uint8_t> tiny = {0xA5, 0x41};
  EXPECT_FALSE(checksum_holds(tiny.data(), tiny.size()));
  const std::vector<std::uint8_t> seed = {0x8C, 0xB5};
  EXPECT_TRUE(checksum_holds(seed.data(), seed.size()));
}

}  // namespace
