// Fields: GETFIELD and PUTFIELD with the text rules of each field type.
#include "field.h"

#include <stdio.h>
#include <string.h>

#include "db_codes.h"
#include "dbfile.h"
#include "engine_lock.h"
#include "record.h"
#include "tkstore.h"

namespace {

// Null for a field number outside 0..count-1; the slot is not checked here, and readForField
// checks the handle before it gets here.
const FLDHEADER *descriptor(int16_t slot, int16_t fldnum) {
  return fldnum >= 0 && fldnum < fldcnt[slot] ? &fieldinfo[slot][fldnum] : nullptr;
}

// Reads the record and its field descriptor after the common checks of a field operation.
int16_t readForField(int16_t slot, int32_t recnum, int16_t fldnm, uint8_t *record, const FLDHEADER **field,
                     bool writing) {
  // The first failure is returned, in this order: handle, writability (PUTFIELD only), refresh,
  // record range, the read. So a read-only handle with an out-of-range record gets the write error
  // from PUTFIELD but the range error from GETFIELD.
  int16_t rc = CheckHandle(slot);
  if (rc == 0 && writing) rc = CheckWritable(slot);
  if (rc == 0) rc = CheckRefresh(slot);
  if (rc == 0) rc = CheckRange(slot, recnum);
  if (rc == 0 && RecordRead(slot, record, recnum) != 0) rc = kErrRead;
  if (rc != 0) return rc;
  *field = descriptor(slot, fldnm);
  return *field == nullptr ? kErrFieldType : 0;
}

}  // namespace

int16_t FieldType(int16_t slot, int16_t fldnum) {
  const FLDHEADER *field = descriptor(slot, fldnum);
  return field != nullptr ? field->type : kErrFieldType;
}

int16_t FieldLength(int16_t slot, int16_t fldnum) {
  const FLDHEADER *field = descriptor(slot, fldnum);
  return field != nullptr ? (int16_t)field->length : kErrFieldType;
}

int16_t FieldOffset(int16_t slot, int16_t fldnum) {
  if (descriptor(slot, fldnum) == nullptr) return kErrFieldType;
  // Fields start at byte 1; with C30, N2 and N8.2 as the first three fields, field 2 sits at 1 +
  // 30 + 2 = 33.
  int offset = 1;
  for (int i = 0; i < fldnum; ++i) offset += fieldinfo[slot][i].length;
  return (int16_t)offset;
}

int16_t FormatNumber(int length, int decimals, const char *text, char *out) {
  // Worked example, length 8 and 2 decimals: destRight 3, destLeft 5; "12.3" has origLeft 2, so
  // three spaces, "12", '.', '3', '0' give "   12.30". A sign counts as an integer digit, and
  // "123456.7" (origLeft 6 > 5) is refused.
  int destRight = decimals > 0 ? decimals + 1 : 0;  // the point and the decimals
  int destLeft = length - destRight;
  const char *point = strchr(text, '.');
  int origLeft = point != nullptr ? (int)(point - text) : (int)strlen(text);
  if (origLeft > destLeft) return kErrNumberFit;
  int pos = 0;
  while (pos < destLeft - origLeft) out[pos++] = ' ';
  memcpy(out + pos, text, origLeft);
  pos += origLeft;
  if (decimals > 0) {
    out[pos++] = '.';
    const char *fraction = point != nullptr ? point + 1 : "";
    // Missing fraction digits become '0' and extra ones are dropped without rounding: "1.2345"
    // with 2 decimals gives "1.23", and "7" gives "7.00".
    for (int i = 0; i < decimals; ++i) out[pos++] = *fraction != '\0' ? *fraction++ : '0';
  }
  out[pos] = '\0';
  return 0;
}

int16_t DateTextToStored(const char *text, char *stored) {
  size_t length = strlen(text);
  // The length picks the form; a refused text writes nothing, so the field keeps its bytes.
  if (length == 8) {
    memcpy(stored, "19", 2);
    memcpy(stored + 2, text + 6, 2);
  } else if (length == 10) {
    memcpy(stored, text + 6, 4);
  } else {
    return kErrDateText;
  }
  memcpy(stored + 4, text, 2);
  memcpy(stored + 6, text + 3, 2);
  return 0;
}

char *rtrim(char *text) {
  size_t length = strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
  return text;
}

const char *ltrim(const char *text) {
  while (*text == ' ') ++text;
  return text;
}

int16_t GETFIELD(int16_t dbhndl9, int32_t recnum, char *buff, int16_t fldnm) {
  EngineGuard guard;
  uint8_t record[kMaxRecordLength + 1];
  const FLDHEADER *field = nullptr;
  int16_t rc = readForField(dbhndl9, recnum, fldnm, record, &field, false);
  if (rc != 0) return rc;
  const char *value = (const char *)record + FieldOffset(dbhndl9, fldnm);
  switch (field->type) {
    case 'C':
      memcpy(buff, value, field->length);
      buff[field->length] = '\0';
      // Only trailing padding goes; leading spaces of the stored text stay.
      rtrim(buff);
      return 0;
    case 'N': {
      char text[kFieldTextBuffer];
      memcpy(text, value, field->length);
      text[field->length] = '\0';
      snprintf(buff, field->length + 1u, "%s", ltrim(text));  // buff holds the field's length + 1
      return 0;
    }
    case 'D': {
      // Stored YYYYMMDD is shown as MM/DD/YY; the century is dropped.
      const char shown[] = {value[4], value[5], '/', value[6], value[7], '/', value[2], value[3], '\0'};
      memcpy(buff, shown, sizeof shown);
      return 0;
    }
    case 'L':
      // One byte as stored: a field that PUTFIELD filled from empty text reads back empty.
      buff[0] = value[0];
      buff[1] = '\0';
      return 0;
    default:
      return kErrFieldType;
  }
}

// A text of any length is judged by its field's rule (a 'C' field refuses what is longer than
// the field), so no text is ever cut to a work buffer.
int16_t PUTFIELD(int16_t dbhndl10, int32_t recnum, const char *buff, int16_t fldnm) {
  EngineGuard guard;
  uint8_t record[kMaxRecordLength + 1];
  const FLDHEADER *field = nullptr;
  int16_t rc = readForField(dbhndl10, recnum, fldnm, record, &field, true);
  if (rc != 0) return rc;
  // Changes go into the local copy of the record, and every refusal below returns before
  // RecordWrite, so a refused value leaves the stored record as it was.
  char *value = (char *)record + FieldOffset(dbhndl10, fldnm);
  switch (field->type) {
    case 'C': {
      // Scanning stops at length + 1 characters, which is enough to tell that a text is too long;
      // 31 characters for a C30 field are refused.
      size_t textLength = strnlen(buff, field->length + 1);
      if (textLength > field->length) return kErrFieldLength;
      memcpy(value, buff, textLength);
      memset(value + textLength, ' ', field->length - textLength);
      break;
    }
    case 'L':
      // Only the first character is kept; empty text stores its NUL.
      value[0] = AsciiUpper(buff[0]);
      break;
    case 'D':
      rc = DateTextToStored(buff, value);
      if (rc != 0) return rc;
      break;
    case 'N': {
      char formatted[kMaxNumberLength + 1];
      if (FormatNumber(field->length, field->decimal, buff, formatted) != 0) return kErrNumberFit;
      memcpy(value, formatted, field->length);
      break;
    }
    default:
      return kErrFieldType;
  }
  return RecordWrite(dbhndl10, record, recnum);
}
