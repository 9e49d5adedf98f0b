// Packing record files: a copy without the deleted records, and the rescue of the records of a damaged file.
#include <string.h>

#include "db_codes.h"
#include "dbfile.h"
#include "engine_lock.h"
#include "record.h"
#include "record_chunks.h"
#include "tkstore.h"

namespace {

// A packed file being written: made empty by DBCREATE, then filled with whole records in large
// writes and given its record count at the end. Nothing is flushed before the end: the file is
// new, nobody else uses it, and one flush of the whole is far cheaper than one per record.
class PackedFile {
 public:
  ~PackedFile() {
    MemFree(buffer_);
    if (handle_ != 0) Close(handle_);
  }

  // Creates the file with the schema (DBCREATE's checks and codes) and opens it for writing.
  int16_t create(const char *file, int16_t fldcount, FLDDATA *schema, const uint8_t *reserved) {
    int16_t rc = DBCREATE(file, fldcount, schema);
    if (rc != 0) return rc;
    ApplyDefaultExtension(file, kRecordFileExtension, name_);
    header_ = {};
    header_.version = kDbVersion;
    header_.hdrlngth = HeaderLengthFor(fldcount);
    header_.reclngth = 1;
    for (int i = 0; i < fldcount; ++i) header_.reclngth = (uint16_t)(header_.reclngth + schema[i].length);
    if (reserved != nullptr) memcpy(header_.reserved, reserved, kReservedSize);
    perBuffer_ = kRecordChunkBytes / header_.reclngth;
    buffer_ = (uint8_t *)MemAlloc((size_t)perBuffer_ * header_.reclngth);
    if (buffer_ == nullptr) return fail(kErrNoMemory);
    rc = Open(name_, &handle_, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE);
    if (rc == 0) rc = SeekHandle(handle_, header_.hdrlngth);
    return rc == 0 ? 0 : fail(rc);
  }

  // Appends one record (reclngth bytes); a write failure is kept for finish().
  void add(const uint8_t *record) {
    if (rc_ != 0) return;
    memcpy(buffer_ + (size_t)inBuffer_ * header_.reclngth, record, header_.reclngth);
    if (++inBuffer_ == perBuffer_) flush();
    ++header_.maxrec;
  }

  // Writes the rest and the header, puts the file on disk and closes it; *kept receives the
  // number of records. On any failure the file is removed and the code returned.
  int16_t finish(int32_t *kept) {
    flush();
    uint8_t raw[kDbHeaderSize];
    GetDate(&header_.updated, &header_.updatem, &header_.updatey);
    EncodeDbHeader(header_, raw);
    ULONG written = 0;
    if (rc_ == 0 && (SeekHandle(handle_, 0) != 0 || DosWrite(handle_, raw, sizeof raw, &written) != NO_ERROR ||
                     written != sizeof raw || DosResetBuffer(handle_) != NO_ERROR))
      rc_ = kErrWrite;
    if (rc_ != 0) return fail(rc_);
    Close(handle_);
    handle_ = 0;
    *kept = header_.maxrec;
    return 0;
  }

  // Removes the file after a failure and answers rc.
  int16_t fail(int16_t rc) {
    if (handle_ != 0) Close(handle_);
    handle_ = 0;
    DosDelete(name_);
    return rc;
  }

 private:
  void flush() {
    if (rc_ != 0 || inBuffer_ == 0) return;
    const ULONG bytes = inBuffer_ * header_.reclngth;
    ULONG written = 0;
    if (DosWrite(handle_, buffer_, bytes, &written) != NO_ERROR || written != bytes) rc_ = kErrWrite;
    inBuffer_ = 0;
  }

  char name_[kFileNameBuffer] = "";
  HFILE handle_ = 0;
  DBHEADER header_ = {};
  uint8_t *buffer_ = nullptr;
  ULONG perBuffer_ = 0;
  ULONG inBuffer_ = 0;
  int16_t rc_ = 0;
};

// True when the bytes of a field could have been written by PUTFIELD: 'N' decimal text
// (blanks, digits, sign, point), 'D' eight digits or eight blanks, 'C' and 'L' text without
// control characters; 'M' holds any bytes.
bool fieldSound(const FLDDATA &field, const uint8_t *bytes) {
  auto all = [&](bool (*ok)(uint8_t)) {
    for (uint16_t i = 0; i < field.length; ++i)
      if (!ok(bytes[i])) return false;
    return true;
  };
  switch (field.type) {
    case 'N':
      return all([](uint8_t c) { return c == ' ' || c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'); });
    case 'D':
      return all([](uint8_t c) { return c >= '0' && c <= '9'; }) || all([](uint8_t c) { return c == ' '; });
    case 'M':
      return true;
    default:
      return all([](uint8_t c) { return c >= ' ' && c != 0x7F; });
  }
}

// True for a live record whose status byte and fields are all as the engine writes them.
bool recordSound(int16_t fldcount, const FLDDATA *schema, const uint8_t *record) {
  if (record[0] != kLiveRecord) return false;
  const uint8_t *field = record + 1;
  for (int i = 0; i < fldcount; field += schema[i].length, ++i)
    if (!fieldSound(schema[i], field)) return false;
  return true;
}

// What a damaged file still says about itself: the record count of a header that otherwise
// fits the schema, or -1 when the header cannot be trusted.
int32_t trustedCount(HFILE handle, ULONG size, uint16_t hdrlngth, uint16_t reclngth) {
  uint8_t raw[kDbHeaderSize];
  DBHEADER header;
  if (size < kDbHeaderSize || SeekHandle(handle, 0) != 0 || Read(handle, raw, kDbHeaderSize) != 0) return -1;
  DecodeDbHeader(raw, &header);
  if (header.version != kDbVersion || header.hdrlngth != hdrlngth || header.reclngth != reclngth || header.maxrec < 0)
    return -1;
  return header.maxrec;
}

}  // namespace

int16_t DBPACK(int16_t dbhndl, const char *packedFile, int32_t *kept) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl);
  if (rc == 0) rc = CheckRefresh(dbhndl);
  if (rc != 0) return rc;
  FLDDATA schema[kMaxFields];
  for (int i = 0; i < fldcnt[dbhndl]; ++i) {
    const FLDHEADER &stored = fieldinfo[dbhndl][i];
    memcpy(schema[i].name, stored.name, sizeof schema[i].name);
    schema[i].type = stored.type;
    schema[i].pad = 0;
    schema[i].length = stored.length;
    schema[i].decimal = stored.decimal;
  }
  const DBHEADER source = dbdata[dbhndl];
  PackedFile packed;
  rc = packed.create(packedFile, fldcnt[dbhndl], schema, source.reserved);
  if (rc != 0) return rc;
  rc = ForEachRecord(dbptr[dbhndl], source.hdrlngth, source.reclngth, source.maxrec,
                     [&](int32_t, const uint8_t *record) {
                       if (record[0] != kDeletedRecord) packed.add(record);
                     });
  if (rc != 0) return packed.fail(rc == kErrSeek ? kErrSeek : kErrRead);
  return packed.finish(kept);
}

int16_t DBSALVAGE(const char *file, int16_t fldcount, FLDDATA *info, const char *packedFile, int32_t *kept,
                  int32_t *lost) {
  EngineGuard guard;
  *kept = *lost = 0;
  if (file == nullptr || file[0] == '\0') return kErrNoName;
  char name[kFileNameBuffer];
  if (!ApplyDefaultExtension(file, kRecordFileExtension, name)) return kErrOpen;
  PackedFile packed;
  int16_t rc = packed.create(packedFile, fldcount, info, nullptr);  // checks and normalises info
  if (rc != 0) return rc;
  HFILE handle = 0;
  rc = Open(name, &handle, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
            OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY);
  if (rc != 0) return packed.fail(rc);
  const uint16_t hdrlngth = HeaderLengthFor(fldcount);
  uint16_t reclngth = 1;
  for (int i = 0; i < fldcount; ++i) reclngth = (uint16_t)(reclngth + info[i].length);
  const ULONG size = FileSizeHandle(handle);
  const int32_t whole = size > hdrlngth ? (int32_t)((size - hdrlngth) / reclngth) : 0;
  const ULONG rest = size > hdrlngth ? (size - hdrlngth) % reclngth : 0;
  // A trusted header names the records; beyond its count lies at most a failed append. Without
  // one every whole record is looked at, and a piece of a record at the end (other than the
  // end-of-file byte of a file that never held one) counts as a record lost.
  const int32_t claimed = trustedCount(handle, size, hdrlngth, reclngth);
  const int32_t visited = claimed >= 0 && claimed < whole ? claimed : whole;
  int32_t unsound = claimed > whole ? claimed - whole : 0;
  if (claimed < 0 && rest > 1) ++unsound;
  rc = ForEachRecord(handle, hdrlngth, reclngth, visited, [&](int32_t, const uint8_t *record) {
    if (recordSound(fldcount, info, record))
      packed.add(record);
    else if (record[0] != kDeletedRecord)
      ++unsound;
  });
  Close(handle);
  if (rc != 0) return packed.fail(rc);
  rc = packed.finish(kept);
  if (rc == 0) *lost = unsound;
  return rc;
}
