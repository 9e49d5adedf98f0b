// On-disk layout of a record file and its in-memory header records.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "le_codec.h"

// A record file, byte order little-endian throughout, for a schema of n fields (0 <= n <= 128):
//
//   OFFSET        SIZE                DESCRIPTION
//   0             32                  DBHEADER
//   32            26 * n              n FLDHEADER, in field order
//   32 + 26n      1                   0x0D, end of the field descriptors
//   33 + 26n      1                   0x1A, only while the file has never held a record
//   33 + 26n      reclngth * maxrec   the records, record 0 first (record 0 overwrites the 0x1A)
//
// hdrlngth = 33 + 26n is the offset of record 0; record r starts at hdrlngth + r * reclngth.
// A file that has never held a record is therefore hdrlngth + 1 bytes long; otherwise at least
// hdrlngth + maxrec * reclngth bytes (an append writes its record before it raises maxrec, so a
// failed append may leave one record's bytes past the count, which the next append overwrites).
//
// DBHEADER (32 bytes)
//   OFFSET  SIZE  DESCRIPTION
//   0       1     version, always 3
//   1       1     updatey: year of the last header update - 1900
//   2       1     updatem: month 1-12
//   3       1     updated: day 1-31
//   4       4     maxrec: records in the file, deleted ones included (signed); next number given out
//   8       2     hdrlngth: offset of record 0 = 33 + 26n
//   10      2     reclngth: 1 + the sum of the field lengths, at most 4000
//   12      20    reserved: zero when created; byte 1.. hold the password marker
//
// FLDHEADER (26 bytes, one per field)
//   OFFSET  SIZE  DESCRIPTION
//   0       20    name: 1-10 characters, upper case, NUL-terminated; bytes 11-19 written as zero
//   20      1     type: 'C', 'N', 'D', 'L' or 'M'
//   21      1     not significant, written as zero
//   22      2     length: field length in bytes
//   24      2     decimal: decimals of an 'N' field, else 0
//
// Record (reclngth bytes)
//   OFFSET               SIZE        DESCRIPTION
//   0                    1           status: ' ' (0x20) live, '*' (0x2A) deleted; any other value
//                                    counts as live
//   1 + sum(len[0..k-1]) len[k]      field k, exactly its length, no separators:
//                                    C text blank-padded right; N decimal text right-aligned;
//                                    D YYYYMMDD; L one character; M eight uninterpreted bytes

constexpr uint8_t kDbVersion = 3;
constexpr size_t kDbHeaderSize = 32;
constexpr size_t kFldHeaderSize = 26;
constexpr size_t kReservedSize = 20;
constexpr size_t kFieldNameSize = 20;
constexpr size_t kMaxFieldNameLength = 10;  // significant characters of a field name
constexpr int kMaxFields = 128;
constexpr int kMaxRecordLength = 4000;  // status byte included
constexpr int kMaxCharLength = 257;     // longest 'C' field
constexpr int kMaxNumberLength = 19;    // longest 'N' field
constexpr int kMaxDecimals = 15;
constexpr uint8_t kEndOfFields = 0x0D;  // after the last field descriptor
constexpr uint8_t kEndOfFile = 0x1A;    // follows it while the file holds no record
constexpr uint8_t kLiveRecord = ' ';
constexpr uint8_t kDeletedRecord = '*';

// Offset of record 0 for a schema of `fields` fields.
constexpr uint16_t HeaderLengthFor(int fields) { return (uint16_t)(kDbHeaderSize + kFldHeaderSize * fields + 1); }

// The header as the engine holds it in memory (decoded, host byte order).
struct DBHEADER {
  uint8_t version;
  uint8_t updatey;
  uint8_t updatem;
  uint8_t updated;
  int32_t maxrec;
  uint16_t hdrlngth;
  uint16_t reclngth;
  uint8_t reserved[kReservedSize];
};

// One field descriptor as the engine holds it in memory.
struct FLDHEADER {
  char name[kFieldNameSize];
  uint8_t type;
  uint8_t pad;
  uint16_t length;
  uint16_t decimal;
};

// Field by field into and out of the 32-byte on-disk form.
void EncodeDbHeader(const DBHEADER &header, uint8_t out[kDbHeaderSize]);
void DecodeDbHeader(const uint8_t in[kDbHeaderSize], DBHEADER *header);

// Field by field into and out of the 26-byte on-disk form.
void EncodeFldHeader(const FLDHEADER &field, uint8_t out[kFldHeaderSize]);
void DecodeFldHeader(const uint8_t in[kFldHeaderSize], FLDHEADER *field);
