// Result codes of the record-file and keyed operations: one table, the meaning beside each.
#pragma once

#include <stdint.h>

// Every exported operation returns 0 (or a handle, a count, a flag) on success and one of these
// on failure. Index codes (-1 ... -27) belong to the index code; the ones used here are named.
constexpr int16_t kErrIndexHandle = -2;      // index handle not open or out of range
constexpr int16_t kErrNoKeyForm = -11;       // field type cannot be a key, or the key could not be built
constexpr int16_t kErrIndexRead = -21;       // the index cannot be read or described
constexpr int16_t kErrOpen = -100;           // cannot open: missing, bad path, sharing, name too long, ...
constexpr int16_t kErrNoDbSlot = -101;       // all 30 database slots are open
constexpr int16_t kErrDbHandle = -102;       // database handle not open or out of range
constexpr int16_t kErrOpenAccess = -104;     // cannot open: access denied (5) or invalid access (12)
constexpr int16_t kErrReadOnly = -107;       // the file was opened read-only
constexpr int16_t kErrHeader = -108;         // header cannot be read or written, or it is inconsistent
constexpr int16_t kErrNoName = -109;         // no file name given
constexpr int16_t kErrNoMemory = -110;       // out of memory
constexpr int16_t kErrRecordTooLong = -114;  // record longer than 4000 bytes
constexpr int16_t kErrNotDeleted = -115;     // the record is not deleted
constexpr int16_t kErrRead = -121;           // read error (record, header refresh, field)
constexpr int16_t kErrSeek = -122;           // seek error, or a record file shorter than its header
constexpr int16_t kErrWrite = -123;          // write error
constexpr int16_t kErrLock = -126;           // a lock could not be obtained within 2000 ms
constexpr int16_t kErrUnlock = -127;         // an unlock failed
constexpr int16_t kErrRecordRange = -128;    // record number out of range
constexpr int16_t kErrFieldType = -130;      // unknown field type, or field number out of range
constexpr int16_t kErrDecimals = -132;       // bad number of decimals
constexpr int16_t kErrFieldLength = -133;    // bad field length, or text longer than its field
constexpr int16_t kErrFieldName = -134;      // field name empty or longer than 10 characters
constexpr int16_t kErrTooManyFields = -135;  // more than 128 fields
constexpr int16_t kErrDateText = -136;       // date text not 8 or 10 characters long
constexpr int16_t kErrNumberFit = -137;      // number does not fit its field
