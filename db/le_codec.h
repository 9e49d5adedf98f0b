// Little-endian codecs for the on-disk formats: every multi-byte number in a record file or an
// index file goes through these, field by field.
#pragma once

#include <stdint.h>

// Writes v as 2 or 4 bytes, least significant first. A signed value is written in two's
// complement (it converts to the unsigned type of the same width).
inline void PutLe16(uint8_t *p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}
inline void PutLe32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

// Reads 2 or 4 bytes, least significant first, as an unsigned number.
inline uint16_t GetLeU16(const uint8_t *p) { return (uint16_t)(p[0] | (p[1] << 8)); }
inline uint32_t GetLeU32(const uint8_t *p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// Reads 2 or 4 bytes, least significant first, as a two's-complement signed number.
inline int16_t GetLeS16(const uint8_t *p) { return (int16_t)GetLeU16(p); }
inline int32_t GetLeS32(const uint8_t *p) { return (int32_t)GetLeU32(p); }
