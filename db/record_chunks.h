// Reading many records of a record file in large chunks, for the operations that visit every record.
#pragma once

#include <stdint.h>

#include "db_codes.h"
#include "dos_file.h"
#include "file_prims.h"

// Bytes read at a time: about a thousand event records, a handful of system calls per megabyte.
constexpr ULONG kRecordChunkBytes = 1 << 20;

// Calls visit(recnum, record) for records 0 … count - 1 of reclngth bytes each, the first of
// them at byte `first` of the open file `handle`, reading a chunk of records at once; the
// record bytes are valid during the call only. A chunk is read with one DosRead, so a chunk
// that overlaps bytes another open holds locked fails as a whole. Returns 0, kErrNoMemory,
// kErrSeek, or kErrRead (a failed or short read: the file changed or is locked by another open).
template <typename Visit>
int16_t ForEachRecord(HFILE handle, ULONG first, uint16_t reclngth, int32_t count, Visit visit) {
  if (count <= 0 || reclngth == 0) return 0;
  const ULONG perChunk = kRecordChunkBytes / reclngth > 0 ? kRecordChunkBytes / reclngth : 1;
  uint8_t *chunk = (uint8_t *)MemAlloc((size_t)perChunk * reclngth);
  if (chunk == nullptr) return kErrNoMemory;
  int16_t rc = SeekHandle(handle, first);
  for (int32_t recnum = 0; rc == 0 && recnum < count;) {
    const ULONG records = (ULONG)(count - recnum) < perChunk ? (ULONG)(count - recnum) : perChunk;
    ULONG got = 0;
    if (DosRead(handle, chunk, records * reclngth, &got) != NO_ERROR || got != records * reclngth) {
      rc = kErrRead;
      break;
    }
    for (ULONG i = 0; i < records; ++i, ++recnum) visit(recnum, chunk + (size_t)i * reclngth);
  }
  MemFree(chunk);
  return rc;
}
