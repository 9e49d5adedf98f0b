// Well-formed UTF-8, and Latin-1 turned into it.
#include "interchange/utf8.h"

bool IsUtf8(const std::string &text) {
  const unsigned char *s = (const unsigned char *)text.data();
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    // The lead byte's high bits give the length from 1 to 4; a continuation byte, or a byte from
    // 0xF8 up, cannot start a character.
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > n) return false;
    unsigned long code = length == 1 ? c : c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      code = code << 6 | (s[i + k] & 0x3F);
    }
    static const unsigned long kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    // An overlong form decodes below the least value for its length, so C0 80 gives 0 < 0x80 and
    // is refused.
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string Latin1ToUtf8(const std::string &text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += (char)c;
    } else {
      // Each byte from 0x80 up becomes two bytes, so 0xE9 becomes C3 A9.
      out += (char)(0xC0 | c >> 6);
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}
