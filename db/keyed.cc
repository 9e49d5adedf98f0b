// Keyed access: ADDKEY, REMOVEKEY, NDXCREATE and FIND over the record file and its index.
#include "keyed.h"

#include <charconv>
#include <string.h>

#include "db_codes.h"
#include "dbfile.h"
#include "engine_lock.h"
#include "field.h"
#include "locate_by_form.h"
#include "record.h"
#include "tkstore.h"

namespace {

constexpr int kMaxIndexKey = 80;
// A number key holds a double's bytes as they lie in memory.
constexpr int16_t kNumberKeyLength = sizeof(double);
constexpr int16_t kDateKeyLength = 8;

}  // namespace

// A 'C' length above 80 is returned as is and refused later at index creation; NDXCREATE gives -15
// for the 256-byte NOTE field in the tests.
int16_t KeyLengthFor(int16_t slot, int16_t fldnm) {
  switch (FieldType(slot, fldnm)) {
    case 'C':
      return FieldLength(slot, fldnm);
    case 'D':
      return kDateKeyLength;
    case 'N':
      return kNumberKeyLength;
    default:
      return kErrNoKeyForm;
  }
}

double NumberFromText(const char *text) {
  text = ltrim(text);
  // from_chars takes a leading '-' but not '+', so '+' is skipped: '+12.5' gives 12.5. It stops at
  // the first character outside the number, so '12.5 kg' also gives 12.5.
  if (*text == '+') ++text;
  double value = 0;
  if (std::from_chars(text, text + strlen(text), value).ec != std::errc()) return 0;
  return value;
}

int16_t KeyFromRecord(int16_t slot, const uint8_t *record, int16_t fldnm, void *key) {
  int16_t length = KeyLengthFor(slot, fldnm);
  if (length < 0) return length;
  const uint8_t *value = record + FieldOffset(slot, fldnm);
  // A number field's text is copied out and terminated so NumberFromText can read it; other types
  // are copied byte for byte.
  if (FieldType(slot, fldnm) == 'N') {
    int16_t fieldLength = FieldLength(slot, fldnm);
    char text[kFieldTextBuffer];
    memcpy(text, value, fieldLength);
    text[fieldLength] = '\0';
    double number = NumberFromText(text);
    memcpy(key, &number, sizeof number);
  } else {
    memcpy(key, value, length);
  }
  return length;
}

int16_t PrepKey(int16_t dbhndl, int32_t recnum, void *key, int16_t fldnm) {
  int16_t rc = CheckHandle(dbhndl);
  if (rc == 0) rc = CheckRefresh(dbhndl);
  if (rc == 0) rc = CheckRange(dbhndl, recnum);
  uint8_t record[kMaxRecordLength + 1];
  if (rc == 0 && RecordRead(dbhndl, record, recnum) != 0) rc = kErrRead;
  if (rc != 0) return rc;
  return KeyFromRecord(dbhndl, record, fldnm, key);
}

int16_t ADDKEY(int16_t dbhndl, int16_t ndxhndl, int32_t recnum, int16_t fldnm) {
  EngineGuard guard;
  uint8_t key[kMaxKeyBuffer];
  int16_t length = PrepKey(dbhndl, recnum, key, fldnm);
  // Any failure to build the key, a bad handle or record number included, becomes kErrNoKeyForm;
  // only INSERTKEY's own codes, such as -14 or -15, come through.
  if (length <= 0) return kErrNoKeyForm;
  return INSERTKEY(ndxhndl, key, length, recnum);
}

// The key is built from the record as it is now on disk, so after a field changes, the old key
// stays in the index.
int16_t REMOVEKEY(int16_t dbhndl, int16_t ndxhndl, int32_t recnum, int16_t fldnm) {
  EngineGuard guard;
  uint8_t key[kMaxKeyBuffer];
  int16_t length = PrepKey(dbhndl, recnum, key, fldnm);
  if (length <= 0) return kErrNoKeyForm;
  return DELETEKEY(ndxhndl, key, length, recnum);
}

int16_t NDXCREATE(int16_t dbhndl, int16_t *ndxhndl, const char *ndxname, int16_t fldnm, int16_t unique) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl);
  if (rc == 0) rc = CheckRefresh(dbhndl);
  if (rc != 0) return rc;
  int16_t length = KeyLengthFor(dbhndl, fldnm);
  if (length < 0) return length;
  rc = BTREECREATE(ndxname, length, (uint8_t)FieldType(dbhndl, fldnm), unique);
  // *ndxhndl is written only on success; on any error it keeps its value.
  if (rc < 0) return rc;
  *ndxhndl = 0;
  return 0;
}

int16_t FIND(int16_t dbhndl, int16_t ndxhndl, const char *key, int32_t *recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl);
  if (rc == 0) rc = CheckRefresh(dbhndl);
  if (rc != 0) return rc;
  auto makeKey = [key](const TREEINFO &info, uint8_t *search) -> int16_t {
    switch (info.type) {
      case 'C': {
        // A longer text is compared on its first keylength characters.
        if (info.keylength < 1 || info.keylength > kMaxIndexKey) return kErrIndexRead;
        // strnlen stops at keylength, so longer text is compared on its first keylength bytes;
        // shorter text is blank-padded like a stored field: 'Smith' for a 30-byte key is 5 letters
        // and 25 blanks.
        size_t length = strnlen(key, info.keylength);
        memcpy(search, key, length);
        memset(search + length, ' ', info.keylength - length);
        return 0;
      }
      case 'D':
        // The conversion's result code is returned as is.
        return DateTextToStored(key, (char *)search);
      case 'N': {
        // Text holding no number searches for 0.
        double number = NumberFromText(key);
        memcpy(search, &number, sizeof number);
        return 0;
      }
      default:
        // An index of any other type, such as 'L', gives kErrNoKeyForm.
        return kErrNoKeyForm;
    }
  };
  return ndx::LocateByForm(ndxhndl, makeKey, recnum);
}
