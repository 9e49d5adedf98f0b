// The phone book pack: rewrites a phone book without its deleted records, on a job thread.
#pragma once
#include <stdint.h>

#include "os2def.h"

// Job 1 of the progress dialog (argument: the address of its JOBRECORD). Packs the current phone
// book (PackPhoneBookFiles of a copy of its names) while PhonePackRunning is set, then posts
// UM_JOBDONE to the dialog and ends.
void PackPhoneBook(uintptr_t jobRecord);

// Packs the pair file/index: the live records, in their order and numbered again from 0, go into a
// temporary pair ("TMPBOOK.DB", "TMPBOOK.BTR" in $XDG_RUNTIME_DIR, else in the book's folder),
// which then replaces the book. The book's own files are untouched until the copy is complete; the record
// file is replaced whole or not at all, and its old index is moved aside first, so no crash leaves
// a record file with the other one's index (a book without its index gets it made again at the
// next open). Note files are not touched. Then the links of events and to-do items into the book
// are renumbered (RemapPhoneLinks). Any thread; every failure is reported (posted), the first one
// ends the pack. Answers TRUE when the book was replaced.
BOOL32 PackPhoneBookFiles(PCSZ file, PCSZ index);
