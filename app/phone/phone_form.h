// The entry's controls in the phone book dialog and the entry view: fill, clear, read back, changes.
#pragma once
#include "phone/phone_store.h"
#include "pmdef.h"

// All functions run on the main thread on a dialog of template 1000 or 1100.

// Limits entry fields 1001-1009 to their fields' lengths.
void SetEntryLimits(HWND hwnd);
// Takes the changed flags of the nine fields and the note; clears EntryEdited when hwnd is the
// phone book dialog.
void MarkUnchanged(HWND hwnd);
// TRUE when a field or the note was changed since the entry was last marked unchanged. The phone
// book dialog remembers a change (EntryEdited) until MarkUnchanged, so a failed save still counts
// as changed.
BOOL32 EntryChanged(HWND hwnd);

// Empties fields and note, zeroes PhoneEntry and marks the entry unchanged.
void ClearEntry(HWND hwnd);
// Puts entry into the fields and its note (read from beside bookFile) into the note control, and
// marks the entry unchanged. A NOTE that is not a note name counts as no note; a note that cannot
// be read gives error box 5402 (5004 without memory) and an empty note.
void ShowEntry(HWND hwnd, const PHONEENTRY *entry, PCSZ bookFile);

// Reads fields 1001-1009 into the texts of *entry (its note is left alone). A text longer in
// UTF-8 bytes than its field is not cut: answers its control id (else 0) and *entry is partly set.
ULONG ReadEntryFields(HWND hwnd, PHONEENTRY *entry);
// The note's bytes as exported, in a buffer of *length + 1 bytes (zero-terminated) the caller
// frees; 0 when it is empty or cannot be exported (*length then 0).
CHAR *ExportNote(HWND hwnd, ULONG *length);
// Bytes of the note as exported.
ULONG NoteLength(HWND hwnd);
// TRUE when the note was changed since the entry was last marked unchanged.
BOOL32 NoteChanged(HWND hwnd);

// Puts the focus into field 1001, at the end of its text.
void FocusName(HWND hwnd);

// The phone book's questions: one beep of 600 Hz for 175 ms, then a Yes/No box titled "Phone Book",
// modal to the dialog hwndOwner that asks, so nothing else is pressed there meanwhile. Answers
// MBID_YES or MBID_NO.
ULONG PhoneBookQuestion(HWND hwndOwner, PCSZ text);
