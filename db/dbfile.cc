// Record files: the handle table, header refresh and update, create, open, close, describe, mark.
#include "dbfile.h"

#include <assert.h>
#include <string.h>

#include "db_codes.h"
#include "engine_lock.h"
#include "field.h"
#include "file_prims.h"
#include "tkstore.h"

HFILE dbptr[kMaxDbSlots];
DBHEADER dbdata[kMaxDbSlots];
int16_t openmode[kMaxDbSlots];
int16_t fldcnt[kMaxDbSlots];
FLDHEADER *fieldinfo[kMaxDbSlots];
std::set<int32_t> heldRecords[kMaxDbSlots];

namespace {

// DosOpen flags and modes of the record files.
constexpr ULONG kCreateFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;  // 0x12
constexpr ULONG kCreateMode = OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE;            // 0x12
constexpr ULONG kOpenFlags = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;         // 0x01
constexpr ULONG kOpenModeWrite =
    OPEN_FLAGS_WRITE_THROUGH | OPEN_FLAGS_NO_CACHE | OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE;  // 0x5042
constexpr ULONG kOpenModeRead = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;                        // 0x0040

// Every password character is ORed with this mask before it is stored. With all bits set the
// marker keeps that a password was given and its length, and nothing of its characters.
constexpr uint8_t kPasswordMask = 0xFF;
constexpr size_t kMaxPasswordLength = kReservedSize - 1;  // reserved byte 0 is never written

// Checks one caller field and forces what its type fixes, as DBCREATE does: 0 or the code.
int16_t checkField(FLDDATA *field) {
  size_t nameLength = strnlen(field->name, sizeof field->name);
  if (nameLength == 0 || nameLength > kMaxFieldNameLength) return kErrFieldName;
  uint8_t type = (uint8_t)AsciiUpper((char)field->type);
  switch (type) {
    case 'C':
      if (field->length == 0 || field->length > kMaxCharLength) return kErrFieldLength;
      field->decimal = 0;
      break;
    case 'N':
      if (field->length == 0 || field->length > kMaxNumberLength) return kErrFieldLength;
      if (field->decimal > kMaxDecimals || (int)field->decimal > (int)field->length - 2) return kErrDecimals;
      break;
    case 'D':
    case 'M':
      field->length = 8;
      field->decimal = 0;
      break;
    case 'L':
      field->length = 1;
      field->decimal = 0;
      break;
    default:
      return kErrFieldType;
  }
  field->type = type;
  return 0;
}

// A descriptor read from a file is usable when DBCREATE could have written it: the engine's
// buffers and the field conversions rely on these bounds.
bool storedFieldValid(const FLDHEADER &stored) {
  FLDDATA copy;
  memcpy(copy.name, stored.name, sizeof copy.name);
  copy.type = stored.type;
  copy.length = stored.length;
  copy.decimal = stored.decimal;
  return stored.type >= 'A' && stored.type <= 'Z' && checkField(&copy) == 0 && copy.length == stored.length;
}

// 1 + the sum of the slot's field lengths.
long recordLengthOf(int16_t slot) {
  long length = 1;
  for (int i = 0; i < fldcnt[slot]; ++i) length += fieldinfo[slot][i].length;
  return length;
}

// Reads bytes 0-31 of the slot's file without judging them: 0 or kErrHeader.
int16_t readRawHeader(int16_t slot, DBHEADER *header) {
  uint8_t raw[kDbHeaderSize];
  if (Seek(slot, 0) != 0 || Read(dbptr[slot], raw, kDbHeaderSize) != 0) return kErrHeader;
  DecodeDbHeader(raw, header);
  return 0;
}

// Reads and checks the field descriptors of a freshly opened slot; fills fldcnt and fieldinfo.
int16_t loadFields(int16_t slot) {
  const DBHEADER &header = dbdata[slot];
  // A header length that is not 33 + 26n for n <= 128 cannot describe any schema.
  if (header.hdrlngth < HeaderLengthFor(0) || (header.hdrlngth - HeaderLengthFor(0)) % kFldHeaderSize != 0 ||
      header.hdrlngth > HeaderLengthFor(kMaxFields))
    return kErrHeader;
  fldcnt[slot] = (int16_t)((header.hdrlngth - kDbHeaderSize) / kFldHeaderSize);
  size_t bytes = fldcnt[slot] * kFldHeaderSize;
  // One spare byte each, so a file without fields still gets real (non-null) blocks.
  fieldinfo[slot] = (FLDHEADER *)MemAlloc(fldcnt[slot] * sizeof(FLDHEADER) + 1);
  uint8_t *raw = (uint8_t *)MemAlloc(bytes + 1);
  int16_t rc = 0;
  if (fieldinfo[slot] == nullptr || raw == nullptr) {
    rc = kErrNoMemory;
  } else if (Seek(slot, kDbHeaderSize) != 0) {
    rc = kErrSeek;
  } else if (bytes > 0 && Read(dbptr[slot], raw, (uint16_t)bytes) != 0) {
    rc = kErrRead;
  } else {
    for (int i = 0; i < fldcnt[slot]; ++i) {
      DecodeFldHeader(raw + i * kFldHeaderSize, &fieldinfo[slot][i]);
      if (!storedFieldValid(fieldinfo[slot][i])) rc = kErrHeader;
    }
    // Field lengths that are each valid can still add up past what the record buffers hold.
    if (rc == 0 && (recordLengthOf(slot) != header.reclngth || header.reclngth > kMaxRecordLength)) rc = kErrHeader;
  }
  MemFree(raw);
  return rc;
}

void freeSlot(int16_t slot) {
  heldRecords[slot].clear();  // closing the handle releases its locks
  MemFree(fieldinfo[slot]);
  fieldinfo[slot] = nullptr;
  fldcnt[slot] = 0;
  Close(dbptr[slot]);
  dbptr[slot] = 0;
}

// The header update: runs `edit` on a freshly read header under a lock of bytes 0-31, stamps
// the date and writes the header back; the lock is released whatever happened. 0 or kErrHeader.
template <typename Edit>
int16_t updateHeaderWith(int16_t slot, Edit edit) {
  if (Lock(slot, 0, kDbHeaderSize, kLockRange) != 0) return kErrHeader;
  int16_t rc = RefressDBheader(slot);
  if (rc == 0) {
    edit(dbdata[slot]);
    rc = WriteDBheader(slot);
  }
  Lock(slot, 0, kDbHeaderSize, kUnlockRange);
  return rc == 0 ? 0 : kErrHeader;
}

}  // namespace

bool SlotOpen(int16_t slot) { return slot >= 0 && slot < kMaxDbSlots && dbptr[slot] != 0; }

int16_t Seek(int16_t slot, ULONG offset) { return SeekHandle(dbptr[slot], offset); }

ULONG FileSize(int16_t slot) { return FileSizeHandle(dbptr[slot]); }

int16_t Lock(int16_t slot, ULONG offset, ULONG range, int16_t action) {
  return LockHandle(dbptr[slot], offset, range, action);
}

int16_t RefressDBheader(int16_t slot) {
  assert(EngineLockHeld() && SlotOpen(slot));
  DBHEADER header;
  if (readRawHeader(slot, &header) != 0) return kErrHeader;
  if (header.hdrlngth != HeaderLengthFor(fldcnt[slot]) || header.reclngth != recordLengthOf(slot) || header.maxrec < 0)
    return kErrHeader;
  // Records are only appended and written before the count is raised, so a sound file always
  // holds hdrlngth + maxrec * reclngth bytes; anything else is a truncated or damaged file.
  if (header.hdrlngth + (uint64_t)header.maxrec * header.reclngth > FileSize(slot)) return kErrHeader;
  dbdata[slot] = header;
  return 0;
}

int16_t WriteDBheader(int16_t slot) {
  assert(EngineLockHeld() && SlotOpen(slot));
  DBHEADER &header = dbdata[slot];
  GetDate(&header.updated, &header.updatem, &header.updatey);
  uint8_t raw[kDbHeaderSize];
  EncodeDbHeader(header, raw);
  if (Seek(slot, 0) != 0 || Write(dbptr[slot], raw, kDbHeaderSize) != 0) return kErrHeader;
  return 0;
}

int16_t DBCREATE(const char *file, int16_t fldcount, FLDDATA *info) {
  EngineGuard guard;
  if (file == nullptr || file[0] == '\0') return kErrNoName;
  char name[kFileNameBuffer];
  if (!ApplyDefaultExtension(file, kRecordFileExtension, name)) return kErrOpen;
  if (fldcount > kMaxFields || fldcount < 0) return kErrTooManyFields;
  long reclngth = 1;
  for (int i = 0; i < fldcount; ++i) {
    int16_t rc = checkField(&info[i]);
    if (rc != 0) return rc;
    reclngth += info[i].length;
  }
  if (reclngth > kMaxRecordLength) return kErrRecordTooLong;

  // The whole new file: header, descriptors and the two terminator bytes, in one write.
  DBHEADER header = {};
  header.version = kDbVersion;
  GetDate(&header.updated, &header.updatem, &header.updatey);
  header.hdrlngth = HeaderLengthFor(fldcount);
  header.reclngth = (uint16_t)reclngth;
  uint8_t image[kDbHeaderSize + kFldHeaderSize * kMaxFields + 2];
  EncodeDbHeader(header, image);
  uint8_t *out = image + kDbHeaderSize;
  for (int i = 0; i < fldcount; ++i, out += kFldHeaderSize) {
    FLDHEADER field = {};
    for (size_t c = 0; c < kMaxFieldNameLength && info[i].name[c] != '\0'; ++c)
      field.name[c] = AsciiUpper(info[i].name[c]);
    field.type = info[i].type;
    field.length = info[i].length;
    field.decimal = info[i].decimal;
    EncodeFldHeader(field, out);
  }
  *out++ = kEndOfFields;
  *out++ = kEndOfFile;

  HFILE handle = 0;
  int16_t rc = Open(name, &handle, kCreateFlags, kCreateMode);
  if (rc != 0) return rc;
  rc = Write(handle, image, (uint16_t)(out - image));
  Close(handle);
  if (rc != 0) {
    DosDelete(name);  // never leave a half-written file behind
    return kErrWrite;
  }
  return 0;
}

int16_t DBOPEN(const char *file, int16_t readwrite) {
  EngineGuard guard;
  char name[kFileNameBuffer];
  if (!ApplyDefaultExtension(file, kRecordFileExtension, name)) return kErrOpen;
  int16_t slot = 0;
  while (slot < kMaxDbSlots && dbptr[slot] != 0) ++slot;
  if (slot == kMaxDbSlots) return kErrNoDbSlot;

  openmode[slot] = readwrite;
  HFILE handle = 0;
  int16_t rc = Open(name, &handle, kOpenFlags, readwrite != 0 ? kOpenModeWrite : kOpenModeRead);
  if (rc != 0) return rc;
  dbptr[slot] = handle;
  rc = readRawHeader(slot, &dbdata[slot]);
  if (rc == 0) rc = loadFields(slot);
  if (rc == 0) rc = RefressDBheader(slot);
  if (rc != 0) {
    freeSlot(slot);
    return rc;
  }
  return slot;
}

int16_t DBCLOSE(int16_t dbhndl) {
  EngineGuard guard;
  if (!SlotOpen(dbhndl)) return kErrDbHandle;
  freeSlot(dbhndl);
  return 0;
}

int16_t DBINFO(int16_t hndl, DBREPORT *info) {
  EngineGuard guard;
  if (!SlotOpen(hndl)) return kErrDbHandle;
  if (RefressDBheader(hndl) != 0) return kErrRead;
  const DBHEADER &header = dbdata[hndl];
  info->updatey = header.updatey;
  info->updatem = header.updatem;
  info->updated = header.updated;
  info->maxrec = header.maxrec;
  info->reclngth = header.reclngth;
  info->numflds = (int16_t)((header.hdrlngth - HeaderLengthFor(0)) / kFldHeaderSize);
  return 0;
}

int16_t FLDINFO(int16_t hndl2, int16_t fldnum, FLDDATA *fldinfo) {
  EngineGuard guard;
  if (!SlotOpen(hndl2)) return kErrDbHandle;
  if (fldnum < 0 || fldnum >= fldcnt[hndl2]) return kErrFieldType;
  const FLDHEADER &field = fieldinfo[hndl2][fldnum];
  memcpy(fldinfo->name, field.name, kMaxFieldNameLength + 1);
  fldinfo->type = field.type;
  fldinfo->length = field.length;
  fldinfo->decimal = field.decimal;
  return 0;
}

int16_t DBPASSPROTECT(int16_t handle, const char *password) {
  EngineGuard guard;
  if (!SlotOpen(handle)) return kErrDbHandle;
  if (RefressDBheader(handle) != 0) return kErrRead;
  return updateHeaderWith(handle, [password](DBHEADER &header) {
    if (password == nullptr || password[0] == '\0') {
      memset(header.reserved, 0, kReservedSize);
      return;
    }
    size_t length = strnlen(password, kMaxPasswordLength);
    for (size_t i = 0; i < length; ++i) header.reserved[1 + i] = (uint8_t)password[i] | kPasswordMask;
  });
}
