// The to-do record layouts: the earlier one the converter reads, and the current one that the
// converter writes and the program's to-do list keeps (one schema for both).
#pragma once
#include <stdint.h>

#include "tkstore.h"

// Current to-do record, 348 bytes:
//   OFFSET SIZE FIELD
//        0    1 status byte (' ' live, '*' deleted)
//        1    8 DATE      YYYYMMDD, the index key
//        9    8 TIME      hour*100+minute as text
//       17  256 NOTE
//      273   32 CUST      linked contact record number as text, "-1" none
//      305   32 NOTIFY    notification event record number as text, "-1" none
//      337    1 ALL       which event file holds the notification
//      338    1 DONE      '1' finished, '0' open
//      339    1 PRIORITY  'C', 'H', 'M', 'L' or blank
//      340    8 FIN_DATE  YYYYMMDD the item was finished, blank while open
// The earlier layout is the first 339 bytes of it: no PRIORITY, no FIN_DATE.
constexpr int kTodoFieldCount = 9;
constexpr int kTodoRecordLength = 348;
constexpr int kOldTodoFieldCount = 7;
constexpr int kOldTodoRecordLength = 339;
constexpr int kDateOffset = 1;
constexpr int kDoneOffset = 338;
constexpr int kPriorityOffset = 339;
constexpr int kFinDateOffset = 340;

// The current schema, in field order; DBCREATE may normalise it, so callers copy it first.
extern const FLDDATA kTodoSchema[kTodoFieldCount];

// Copies a rebuilt pair (tempData, tempIndex) over a to-do pair (data, index). Each copy is atomic
// (the file layer copies to a temporary name and renames). The old record file is kept under
// backup until the index is replaced too, so a failed index copy puts it back and never leaves a
// new record file with an old index. Returns 0 (the temporary pair and the backup are gone), 1 when
// the record file could not be replaced, 2 when the index could not (the old pair is then whole
// again); on failure the temporary pair is left for the caller.
int ReplaceTodoPair(const char *tempData, const char *tempIndex, const char *data, const char *index,
                    const char *backup);
