// Field descriptors of an open record file and the text forms of field values.
#pragma once

#include <stddef.h>
#include <stdint.h>

constexpr size_t kFieldTextBuffer = 258;  // the longest field text, 257 characters, and its NUL

// The descriptor's type letter and length of field `fldnum` (counted from 0) of an open slot,
// or kErrFieldType when fldnum is negative or not below the field count.
int16_t FieldType(int16_t slot, int16_t fldnum);
int16_t FieldLength(int16_t slot, int16_t fldnum);

// Offset of the field inside a record: 1 + the lengths of the fields before it, or kErrFieldType.
int16_t FieldOffset(int16_t slot, int16_t fldnum);

// Formats decimal text for an 'N' field of `length` characters with `decimals` decimals:
// right-aligned integer part, then '.' and the fraction cut or zero-padded to `decimals`
// digits (dropped when decimals is 0). No rounding, no digit check. Writes exactly `length`
// characters and a NUL to `out` (length + 1 bytes). 0, or kErrNumberFit when the integer part
// is longer than its places.
int16_t FormatNumber(int length, int decimals, const char *text, char *out);

// Date text MM/DD/YY (century 19 assumed) or MM/DD/YYYY to the eight stored characters
// YYYYMMDD (no NUL). Separators and digits are not checked. 0, or kErrDateText when the text
// is not 8 or 10 characters long.
int16_t DateTextToStored(const char *text, char *stored);

// Upper case of an ASCII letter; every other character as it is (no locale is consulted).
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// Removes trailing spaces in place and returns `text`.
char *rtrim(char *text);

// Returns a pointer to the first character of `text` that is not a space.
const char *ltrim(const char *text);
