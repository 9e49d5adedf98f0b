// The phone book list's names: filled from an index in key order, with the record number of each.
#pragma once
#include "pmdef.h"

// Per-window state of a phone book list (kept in QWL_USER): one record number per list item, in
// the list's order.
typedef struct _PHONELIST {
  LONG *records;
  LONG count;
} PHONELIST;

PHONELIST *QueryPhoneList(HWND hwnd);

// Fills list box 1201 with the names of open index ndx in key order, without their padding, selects
// the first and gives the list the focus. FALSE
// when there is nothing to choose from: the index cannot be described (reported with indexFile),
// it holds no key (warning 5024) or there is no memory (5004).
BOOL32 FillPhoneList(HWND hwnd, SHORT ndx, PCSZ indexFile);

// The record number of the selected item, or -1 with a beep when none is selected.
LONG SelectedRecord(HWND hwnd, SHORT *item);
// Takes item `item` out of the list and of the record numbers.
void RemoveListItem(HWND hwnd, SHORT item);

// Starts a list dialog at WM_INITDLG: centres it, allocates its state and posts UM_STARTUP
// (without memory it ends with 0).
void StartPhoneList(HWND hwnd);
// The messages both list dialogs answer alike: choose (1014, or Enter or a double click on a
// name: CurrentEntryRec becomes its record and the dialog ends with 1; nothing selected: a beep),
// cancel (2, 1202: ends with 0). Frees the state at WM_DESTROY, which goes on to the default
// procedure. TRUE when the message was answered.
BOOL32 PhoneListMessage(HWND hwnd, ULONG msg, MPARAM mp1);
