// The to-do file: the current record schema and layout, and the earlier layout it replaced.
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
inline constexpr FLDDATA kTodoSchema[kTodoFieldCount] = {
    {"DATE", 'C', 0, 8, 0},  {"TIME", 'C', 0, 8, 0},     {"NOTE", 'C', 0, 256, 0},
    {"CUST", 'C', 0, 32, 0}, {"NOTIFY", 'C', 0, 32, 0},  {"ALL", 'C', 0, 1, 0},
    {"DONE", 'C', 0, 1, 0},  {"PRIORITY", 'C', 0, 1, 0}, {"FIN_DATE", 'C', 0, 8, 0},
};
