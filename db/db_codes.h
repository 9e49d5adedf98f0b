// The engine's own names for the result codes of tkstore.h, one for each (the table with their
// meanings is there).
#pragma once

#include <stdint.h>

#include "tkstore.h"

// Index files.
constexpr int16_t kErrNoIndexSlot = TK_ERR_NO_INDEX_SLOT;
// kErrNoDbSlot: DBOPEN returns this when all 30 slots of the handle table hold a file. The tests
// see it as -101.
constexpr int16_t kErrIndexHandle = TK_ERR_INDEX_HANDLE;
// kErrDbHandle: returned for a handle that SlotOpen rejects, either outside 0-29 or a free slot.
constexpr int16_t kErrIndexOpen = TK_ERR_INDEX_OPEN;
constexpr int16_t kErrNoKeyForm = TK_ERR_NO_KEY_FORM;
constexpr int16_t kErrNotFound = TK_ERR_NOT_FOUND;
constexpr int16_t kErrDuplicate = TK_ERR_DUPLICATE;
constexpr int16_t kErrKeyLength = TK_ERR_KEY_LENGTH;
constexpr int16_t kErrIndexRead = TK_ERR_INDEX_READ;
constexpr int16_t kErrIndexSeek = TK_ERR_INDEX_SEEK;
constexpr int16_t kErrIndexWrite = TK_ERR_INDEX_WRITE;
constexpr int16_t kErrNoNext = TK_ERR_NO_NEXT;
constexpr int16_t kErrNoPrev = TK_ERR_NO_PREV;

// Record files (kErrLock also for index files).
constexpr int16_t kErrOpen = TK_ERR_OPEN;
constexpr int16_t kErrNoDbSlot = TK_ERR_NO_DB_SLOT;
constexpr int16_t kErrDbHandle = TK_ERR_DB_HANDLE;
constexpr int16_t kErrOpenAccess = TK_ERR_ACCESS;
constexpr int16_t kErrReadOnly = TK_ERR_READ_ONLY;
// kErrHeader: returned for any header that cannot describe its file. A failed header refresh, lock
// or write inside the header update also comes back as this code.
constexpr int16_t kErrHeader = TK_ERR_HEADER;
constexpr int16_t kErrNoName = TK_ERR_NO_NAME;
constexpr int16_t kErrNoMemory = TK_ERR_NO_MEMORY;
constexpr int16_t kErrRecordTooLong = TK_ERR_RECORD_TOO_LONG;
constexpr int16_t kErrNotDeleted = TK_ERR_NOT_DELETED;
// kErrRead: DBOPEN gives this when the field descriptors cannot be read in full, and DBINFO gives
// it when the header refresh fails.
constexpr int16_t kErrRead = TK_ERR_READ;
constexpr int16_t kErrSeek = TK_ERR_SEEK;
constexpr int16_t kErrWrite = TK_ERR_WRITE;
constexpr int16_t kErrLock = TK_ERR_LOCK;
constexpr int16_t kErrUnlock = TK_ERR_UNLOCK;
constexpr int16_t kErrRecordRange = TK_ERR_RECORD_RANGE;
// kErrFieldType: FLDINFO also uses this for a field number outside 0 to the field count minus one.
constexpr int16_t kErrFieldType = TK_ERR_FIELD_TYPE;
constexpr int16_t kErrDecimals = TK_ERR_DECIMALS;
constexpr int16_t kErrFieldLength = TK_ERR_FIELD_LENGTH;
constexpr int16_t kErrFieldName = TK_ERR_FIELD_NAME;
constexpr int16_t kErrTooManyFields = TK_ERR_TOO_MANY_FIELDS;
constexpr int16_t kErrDateText = TK_ERR_DATE_TEXT;
constexpr int16_t kErrNumberFit = TK_ERR_NUMBER_FIT;
