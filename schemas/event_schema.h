// The event file: its record schema, field numbers, codes and the key of its index.
#pragma once
#include "tkstore.h"

// Field numbers of the event schema (record file field order; the index is keyed on EVF_DATE).
enum {
  EVF_HOUR = 0,      // N 2: hour 0-23
  EVF_MINUTE = 1,    // N 2: minute 0-59
  EVF_DATE = 2,      // C 8: next firing as YYYYMMDD; the index key
  EVF_TYPE = 3,      // C 1: 0 reminder, 2 program (other digits: listed, never delivered)
  EVF_KEEP = 4,      // C 1: 0 once, 1 yearly, 2 monthly, 3 weekly
  EVF_DOW = 5,       // N 3: weekly: weekday mask (bit 1 = Sunday … 64 = Saturday); monthly: day of month
  EVF_TEXT1 = 6,     // C 256: reminder text, or the program's path
  EVF_TEXT2 = 7,     // C 256: program parameters
  EVF_TEXT3 = 8,     // C 256: reminder: phone book file of the linked entry; program: working directory
  EVF_SYSNAME = 9,   // C 12: system the event belongs to, upper case, or "ALL"
  EVF_CUSTREC = 10,  // C 32: linked phone book record number, -1 for none
  EVENT_FIELDS = 11
};

// TYPE and KEEP codes.
#define EVENT_REMINDER 0
#define EVENT_PROGRAM 2
#define KEEP_ONCE 0
#define KEEP_YEARLY 1
#define KEEP_MONTHLY 2
#define KEEP_WEEKLY 3

// Key length of the event index (the DATE field).
#define EVENT_KEY_LENGTH 8
// Length of the event texts (TEXT1-TEXT3) without the NUL.
#define EVENT_TEXT_LENGTH 256
// Bytes of an event record in its file: the status byte and the fields.
#define EVENT_RECORD_LENGTH 830

// The event schema in field order (DBCREATE changes the array it is given, so callers copy it).
inline constexpr FLDDATA kEventSchema[EVENT_FIELDS] = {
    {"HOUR", 'N', 0, 2, 0},    {"MINUTE", 'N', 0, 2, 0},   {"DATE", 'C', 0, 8, 0},     {"TYPE", 'C', 0, 1, 0},
    {"KEEP", 'C', 0, 1, 0},    {"DOW", 'N', 0, 3, 0},      {"TEXT1", 'C', 0, 256, 0},  {"TEXT2", 'C', 0, 256, 0},
    {"TEXT3", 'C', 0, 256, 0}, {"SYSNAME", 'C', 0, 12, 0}, {"CUSTREC", 'C', 0, 32, 0},
};
