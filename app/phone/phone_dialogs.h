// The phone book's dialogs: their procedures and how the rest of the program opens them.
#pragma once
#include "pmdef.h"

// Main thread only. Each dialog refuses to open (warning 5407) while the pack runs.

// Template 1000, modal: the phone book dialog. Esc is ignored; Close (1014) or the close box end it.
MRESULT PhoneBookDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Template 1200 for the phone book dialog: choose an entry (ends with 1, CurrentEntryRec set) or
// delete one from the dialog's open pair.
MRESULT PhoneListDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Template 1200 for other dialogs: choose an entry of the current phone book (ends with 1,
// CurrentEntryRec set); the delete button is hidden.
MRESULT PhonePickerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Template 1100: one entry, read only; the creation parameter points to a PHONEVIEW.
MRESULT EntryViewDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Template 1300: the listing of the current phone book, filled by the listing thread.
MRESULT ListingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// What the entry view shows: record `record` of the phone book record file bookFile (null: the
// current phone book).
typedef struct _PHONEVIEW {
  LONG record;
  PCSZ bookFile;
} PHONEVIEW;

// Command 128: the phone book dialog, modal, owned by hwndOwner.
void RunPhoneBook(HWND hwndOwner);
// Command 129: the listing dialog, modal, owned by hwndOwner.
void RunPhoneListing(HWND hwndOwner);
// The entry view of record `record` of bookFile (null or empty: the current phone book), modal.
void ShowPhoneEntry(HWND hwndOwner, PCSZ bookFile, LONG record);
// The picker over the current phone book, modal. TRUE when an entry was chosen: *record is its
// number and bookFile (PATH_SIZE bytes, may be null) the book's record file name.
BOOL32 PickPhoneEntry(HWND hwndOwner, LONG *record, CHAR *bookFile);
