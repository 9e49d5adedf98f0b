// Records: append, read, rewrite, delete, recover, check, lock and unlock by record number.
#include "record.h"

#include <assert.h>
#include <string.h>

#include "db_codes.h"
#include "dbfile.h"
#include "engine_lock.h"
#include "file_prims.h"
#include "tkstore.h"

// Record r starts at hdrlngth + r * reclngth, computed in 64 bits. For example, 111 + 3 * 22 =
// 177. A negative number, an offset past 0x7fffffff or a failed seek returns 0. That value cannot
// be a record's position, because records start after the header.
ULONG RecordSeek(int16_t slot, int32_t recnum) {
  uint64_t offset = dbdata[slot].hdrlngth + (uint64_t)recnum * dbdata[slot].reclngth;
  ULONG position = 0;
  if (recnum < 0 || offset > 0x7fffffffULL || SeekHandle(dbptr[slot], (ULONG)offset, &position) != 0) return 0;
  return position;
}

// Reads exactly reclngth bytes at the record's position and passes through Read's code. A failed
// seek is reported as kErrSeek.
int16_t RecordRead(int16_t slot, void *buffer, int32_t recnum) {
  if (RecordSeek(slot, recnum) == 0) return kErrSeek;
  return Read(dbptr[slot], buffer, dbdata[slot].reclngth);
}

int16_t RecordWrite(int16_t slot, const void *buffer, int32_t recnum) {
  if (RecordSeek(slot, recnum) == 0) return kErrSeek;
  return Write(dbptr[slot], buffer, dbdata[slot].reclngth);
}

int16_t CheckHandle(int16_t slot) { return SlotOpen(slot) ? 0 : kErrDbHandle; }

int16_t CheckWritable(int16_t slot) { return openmode[slot] != 0 ? 0 : kErrReadOnly; }

// CheckRange uses the cached maxrec, so every caller below refreshes the header before checking
// the range.
int16_t CheckRefresh(int16_t slot) { return RefressDBheader(slot) == 0 ? 0 : kErrRead; }

// Valid numbers are 0 to maxrec - 1, so a file with no records accepts none.
int16_t CheckRange(int16_t slot, int32_t recnum) {
  return recnum >= 0 && recnum < dbdata[slot].maxrec ? 0 : kErrRecordRange;
}

namespace {

// Reads the status byte of a record already checked for range: 0 with *status, or the code.
int16_t readStatus(int16_t slot, int32_t recnum, uint8_t *status) {
  assert(CheckRange(slot, recnum) == 0);
  if (RecordSeek(slot, recnum) == 0) return kErrSeek;
  return Read(dbptr[slot], status, 1);
}

// Writes the status byte of a record already checked for range: 0 or the code.
int16_t writeStatus(int16_t slot, int32_t recnum, uint8_t status) {
  assert(CheckRange(slot, recnum) == 0);
  if (RecordSeek(slot, recnum) == 0) return kErrSeek;
  return Write(dbptr[slot], &status, 1);
}

// LOCKREC and UNLOCKREC: the record's reclngth bytes through the slot's own file handle.
int16_t lockRecord(int16_t slot, int32_t recnum, int16_t action) {
  ULONG position = RecordSeek(slot, recnum);
  if (position == 0) return kErrSeek;
  int16_t rc = Lock(slot, position, dbdata[slot].reclngth, action);
  if (rc == 0 && action == kLockRange) heldRecords[slot].insert(recnum);
  if (rc == 0 && action == kUnlockRange) heldRecords[slot].erase(recnum);
  return rc;
}

// Releases an append's lock of bytes 0 … size - 1 except the records the slot holds locked: the
// locks of one handle merge, so unlocking the whole range would silently free them as well.
void unlockFileKeepingRecords(int16_t slot, ULONG size) {
  const ULONG first = dbdata[slot].hdrlngth, length = dbdata[slot].reclngth;
  ULONG from = 0;
  // The break assumes heldRecords yields numbers in ascending order. For example, with a header of
  // 111, records of 22, size 177 and record 1 held, it unlocks bytes 0 to 132 and then 155 to 176.
  for (int32_t held : heldRecords[slot]) {
    ULONG start = first + (ULONG)held * length;
    if (start >= size) break;
    if (start > from) Lock(slot, from, start - from, kUnlockRange);
    from = start + length;
  }
  if (from < size) Lock(slot, from, size - from, kUnlockRange);
}

}  // namespace

// Appends under one exclusive lock of the whole existing file that is held across the record
// write and the raise of maxrec, so no two appenders, in any processes, get the same number.
int16_t ADDREC(int16_t dbhndl1, void *recdata, int32_t *recnum, int16_t lockstatus) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl1);
  if (rc == 0) rc = CheckWritable(dbhndl1);
  if (rc != 0) return rc;
  uint16_t reclngth = dbdata[dbhndl1].reclngth;
  uint8_t *record = (uint8_t *)MemAlloc(reclngth);
  if (record == nullptr) return kErrNoMemory;
  if (recdata != nullptr) {
    memcpy(record, recdata, reclngth);
  } else {
    // Every byte of a record added without data is a blank, the status byte included.
    memset(record, ' ', reclngth);
  }

  // The file lock covers only the bytes existing now. A second appender asks for the same bytes
  // from 0 and cannot get them until this one unlocks.
  ULONG size = FileSize(dbhndl1);
  if (size < dbdata[dbhndl1].hdrlngth) {
    rc = kErrSeek;
  } else if (Lock(dbhndl1, 0, size, kLockRange) != 0) {
    rc = kErrLock;
  } else {
    int32_t given = 0;
    // The header is reread under the lock, so maxrec includes records appended by other processes.
    if (RefressDBheader(dbhndl1) != 0) {
      rc = kErrHeader;
    } else {
      given = dbdata[dbhndl1].maxrec;
      rc = RecordWrite(dbhndl1, record, given) != 0 ? kErrWrite : 0;
    }
    // maxrec is raised only after the record's bytes are written.
    if (rc == 0) {
      dbdata[dbhndl1].maxrec = given + 1;
      rc = WriteDBheader(dbhndl1);
    }
    // The unlock happens on success and on failure, using the size measured before locking.
    unlockFileKeepingRecords(dbhndl1, size);
    if (rc == 0) {
      *recnum = given;
      // Locking through lockRecord enters the new record in heldRecords, so later appends' unlocks
      // leave its lock in place.
      if (lockstatus != 0) rc = lockRecord(dbhndl1, given, kLockRange) == 0 ? 0 : kErrLock;
    }
  }
  MemFree(record);
  return rc;
}

int16_t PUTREC(int16_t dbhndl2, void *recdata, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl2);
  if (rc == 0) rc = CheckWritable(dbhndl2);
  if (rc == 0) rc = CheckRefresh(dbhndl2);
  if (rc == 0) rc = CheckRange(dbhndl2, recnum);
  if (rc != 0) return rc;
  // The caller's buffer is written whole, status byte included, so PUTREC can also change a
  // record's deleted mark.
  return RecordWrite(dbhndl2, recdata, recnum) == 0 ? 0 : kErrWrite;
}

int16_t GETREC(int16_t dbhndl3, void *recdata, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl3);
  if (rc == 0) rc = CheckRefresh(dbhndl3);
  if (rc == 0) rc = CheckRange(dbhndl3, recnum);
  if (rc != 0) return rc;
  return RecordRead(dbhndl3, recdata, recnum) == 0 ? 0 : kErrRead;
}

int16_t DELETEREC(int16_t dbhndl4, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl4);
  if (rc == 0) rc = CheckRefresh(dbhndl4);
  if (rc == 0) rc = CheckRange(dbhndl4, recnum);
  // The writable check comes after the range check here, so a read-only handle with a bad number
  // gets the range code.
  if (rc == 0) rc = CheckWritable(dbhndl4);
  if (rc != 0) return rc;
  return writeStatus(dbhndl4, recnum, kDeletedRecord);
}

int16_t RECOVERREC(int16_t dbhndl5, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl5);
  if (rc == 0) rc = CheckWritable(dbhndl5);
  if (rc == 0) rc = CheckRefresh(dbhndl5);
  if (rc == 0) rc = CheckRange(dbhndl5, recnum);
  if (rc != 0) return rc;
  uint8_t status = 0;
  rc = readStatus(dbhndl5, recnum, &status);
  if (rc != 0) return rc;
  // Any status other than the live mark, including a garbled byte, is rewritten as live.
  if (status == kLiveRecord) return kErrNotDeleted;
  return writeStatus(dbhndl5, recnum, kLiveRecord);
}

int16_t CHECKREC(int16_t dbhndl6, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl6);
  if (rc == 0) rc = CheckRefresh(dbhndl6);
  if (rc == 0) rc = CheckRange(dbhndl6, recnum);
  if (rc != 0) return rc;
  uint8_t status = 0;
  rc = readStatus(dbhndl6, recnum, &status);
  if (rc != 0) return rc;
  // Any byte other than the deleted mark answers 1, so a garbled status reads as not deleted.
  return status == kDeletedRecord ? 0 : 1;
}

int16_t LOCKREC(int16_t dbhndl7, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl7);
  // Locking and unlocking both require a handle opened for writing.
  if (rc == 0) rc = CheckWritable(dbhndl7);
  if (rc == 0) rc = CheckRefresh(dbhndl7);
  if (rc == 0) rc = CheckRange(dbhndl7, recnum);
  if (rc != 0) return rc;
  return lockRecord(dbhndl7, recnum, kLockRange);
}

int16_t UNLOCKREC(int16_t dbhndl8, int32_t recnum) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl8);
  if (rc == 0) rc = CheckWritable(dbhndl8);
  if (rc == 0) rc = CheckRefresh(dbhndl8);
  if (rc == 0) rc = CheckRange(dbhndl8, recnum);
  if (rc != 0) return rc;
  return lockRecord(dbhndl8, recnum, kUnlockRange);
}
