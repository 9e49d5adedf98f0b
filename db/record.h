// Record positioning and whole-record transfers of an open record file.
#pragma once

#include <stdint.h>

#include "dos_file.h"

// Moves the slot's file position to record `recnum`, at hdrlngth + recnum * reclngth of the
// slot's header copy: the new position, or 0 when the seek fails (no record starts at 0).
ULONG RecordSeek(int16_t slot, int32_t recnum);

// Reads / writes the reclngth bytes of record `recnum`: 0, kErrSeek, or kErrRead / kErrWrite.
int16_t RecordRead(int16_t slot, void *buffer, int32_t recnum);
int16_t RecordWrite(int16_t slot, const void *buffer, int32_t recnum);

// The common checks of the record operations, in the order each operation needs them.
int16_t CheckHandle(int16_t slot);                 // 0 or kErrDbHandle
int16_t CheckWritable(int16_t slot);               // 0 or kErrReadOnly
int16_t CheckRefresh(int16_t slot);                // header refresh: 0 or kErrRead
int16_t CheckRange(int16_t slot, int32_t recnum);  // 0 or kErrRecordRange
