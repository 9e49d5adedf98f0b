// Links into a phone book from events and to-do items, kept in step when a pack renumbers its records.
#pragma once
#include "os2def.h"

// A pack's renumbering: map[old] is the new number of old record `old` (0 <= old < count), or -1
// for a record the pack dropped.
typedef struct _PHONEMAP {
  const LONG *map;
  LONG count;
} PHONEMAP;

// The new number of a link to old record `link`: -1 for a dropped record or a number outside the
// old book (it named no entry before and must not name one now); links below 0 stay as they are.
LONG RemappedLink(const PHONEMAP *renumbering, LONG link);

// Rewrites the links of one record file: field `linkField` (decimal text of a phone book record
// number) of every record, deleted ones too (a snoozed reminder still reads its deleted record).
// With bookField, only links whose record names bookFile in that field are into the packed book;
// without it every link of the file is. A file that does not exist, or has not those fields,
// is left alone. Failures are reported; answers the number of links changed, or the engine code.
LONG RemapLinksInFile(PCSZ file, PCSZ linkField, PCSZ bookField, PCSZ bookFile, const PHONEMAP *renumbering);

// Rewrites the links into the packed book bookFile (the current phone book) of the current event
// file and the search files (CUSTREC, where TEXT3 names the book) and of the current to-do file
// and its archive (CUST). Any thread; the engine serialises its calls with the scheduler's.
void RemapPhoneLinks(PCSZ bookFile, const PHONEMAP *renumbering);
