// Keyed record access: the key of a record taken from one of its fields, as an index stores it.
#pragma once

#include <stdint.h>

// Key forms by field type: 'C' the field's bytes as stored (blank-padded, case kept), length
// the field length; 'D' the eight bytes YYYYMMDD; 'N' the field's text as an 8-byte IEEE double
// in the machine's byte order. 'L' and 'M' fields have no key form.
constexpr int kMaxKeyBuffer = 257;  // the longest 'C' field; longer than any index key (80)

// Builds the key of record `recnum` from field `fldnm` into `key` (kMaxKeyBuffer bytes) and
// returns its length, or kErrDbHandle, kErrRead, kErrRecordRange, or kErrNoKeyForm for an 'L'
// or 'M' field or a bad field number. A deleted record is keyed like a live one.
int16_t PrepKey(int16_t dbhndl, int32_t recnum, void *key, int16_t fldnm);

// Key length of an index for field fldnm of an open slot: the field length for 'C', 8 for 'D'
// and 'N', or kErrNoKeyForm.
int16_t KeyLengthFor(int16_t slot, int16_t fldnm);

// Builds the key of field fldnm from a record image (reclngth bytes) of an open slot into key
// (kMaxKeyBuffer bytes) and returns its length, or kErrNoKeyForm.
int16_t KeyFromRecord(int16_t slot, const uint8_t *record, int16_t fldnm, void *key);

// Decimal text, leading blanks and an optional sign allowed, to a double; the conversion does
// not depend on the locale. Text that holds no number gives 0.
double NumberFromText(const char *text);
