// The phone book dialog's operations on its open pair: open, load, save and delete an entry.
#pragma once
#include "pmdef.h"

// All run on the main thread for the phone book dialog hwnd (template 1000) and work on
// PhoneBook, PhoneEntry, NewEntry and CurrentEntryRec (phone_state.h).

// Opens the current phone book pair (PhoneBookFile, PhoneBookIndex) for reading and writing,
// creating it when the record file does not exist. On failure (reported) the current record
// file name is emptied and PhoneBook stays closed. Then limits the fields and marks them unchanged.
void OpenPhoneBook(HWND hwnd);

// Reads record CurrentEntryRec into PhoneEntry and shows it. A failed read is reported and leaves
// an empty dialog in new-entry mode; answers FALSE then.
BOOL32 LoadEntry(HWND hwnd);

// Writes the dialog's fields and note as a new record (NewEntry; CurrentEntryRec becomes its
// number) or over record CurrentEntryRec. Refused with a message, writing nothing, when no book is
// open (5406), a field is longer than its record field (5020) or the note is too long (5405).
// The note file is written, when the note was changed, before the record names it; a cleared
// note's file is deleted once the record no longer names it. Answers TRUE when the record was written: only then may
// the caller clear NewEntry. A note that could not be written (5402, 5403) leaves the entry changed.
BOOL32 SaveEntry(HWND hwnd);

// Removes record recnum of the open pair: its key, the record (marked deleted) and its note file.
// When the phone book dialog shows that entry, it is emptied into new-entry mode. Answers FALSE
// (reported) when nothing was removed.
BOOL32 DeleteEntry(LONG recnum);

// Gives a chosen phone book file name its extension: a last path component whose extension is
// ".PBD" in any case is kept; otherwise the component's extension (from its last '.') is replaced
// by ".PBD", or ".PBD" is appended when it has none. FALSE when the result would not fit PATH_SIZE.
BOOL32 PhoneBookFileName(CHAR *name);
