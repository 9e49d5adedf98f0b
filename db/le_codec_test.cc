// Little-endian codecs: the same bytes read signed and unsigned, and writes of either read back.
#include "le_codec.h"

#include <gtest/gtest.h>
#include <string.h>

namespace {

// The status byte goes first in every record, and PUTREC writes whole records that include it, so
// a record of four blanks has its status byte at offset 0.
TEST(LeCodec, SignedAndUnsignedReadsOfTheSameBytes) {
  struct Case {
    uint8_t bytes[4];
    uint16_t u16;
    int16_t s16;
    uint32_t u32;
    int32_t s32;
  };
  // Each row gives four bytes and what each reader must return from them. In the third row, 00 80
  // reads as 0x8000, which is -32768 in 16 bits. Its upper bytes FF FF extend that sign, so the
  // 32-bit signed read is also -32768.
  const Case cases[] = {
      {{0x34, 0x12, 0x00, 0x00}, 0x1234, 0x1234, 0x1234, 0x1234},
      {{0xFF, 0xFF, 0x00, 0x00}, 0xFFFF, -1, 0xFFFF, 0xFFFF},
      {{0x00, 0x80, 0xFF, 0xFF}, 0x8000, -32768, 0xFFFF8000u, -32768},
      {{0xFC, 0xFF, 0xFF, 0xFF}, 0xFFFC, -4, 0xFFFFFFFCu, -4},
      {{0x78, 0x56, 0x34, 0x12}, 0x5678, 0x5678, 0x12345678u, 0x12345678},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.u32);
    EXPECT_EQ(c.u16, GetLeU16(c.bytes));
    EXPECT_EQ(c.s16, GetLeS16(c.bytes));
    EXPECT_EQ(c.u32, GetLeU32(c.bytes));
    EXPECT_EQ(c.s32, GetLeS32(c.bytes));
    uint8_t out[4] = {0, 0, 0, 0};
    // PutLe32 takes uint32_t, so s32 converts to the same bits. For example, -4 becomes 0xFFFFFFFC
    // and is written FC FF FF FF, which are the row's own bytes.
    PutLe32(out, c.s32);
    EXPECT_EQ(0, memcmp(out, c.bytes, 4));
    uint8_t out16[2] = {0, 0};
    // PutLe16 writes only two bytes, so only the low half of the row is compared.
    PutLe16(out16, c.s16);
    EXPECT_EQ(0, memcmp(out16, c.bytes, 2));
  }
}

}  // namespace
