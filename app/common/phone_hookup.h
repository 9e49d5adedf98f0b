// The phone book's hookup record: how the event and to-do dialogs reach the phone book's dialogs.
#pragma once
#include "pmdef.h"

// Filled in by the main program at start-up (before the first window opens); zero while the
// phone book is not part of the program. Main thread only.
typedef struct PHONEHOOKUP {
  // Shows record `record` of phone book record file bookFile (null or empty: the current phone
  // book) read-only in the entry view, modal, owned by hwndOwner.
  void (*showEntry)(HWND hwndOwner, PCSZ bookFile, LONG record);
  // Lets the person choose an entry of the current phone book, modal, owned by hwndOwner. TRUE
  // when one was chosen: *record is its number and bookFile (PATH_SIZE bytes, may be null) the
  // book's record file name.
  BOOL32 (*pickEntry)(HWND hwndOwner, LONG *record, CHAR *bookFile);
} PHONEHOOKUP;

extern PHONEHOOKUP PhoneHookup;
