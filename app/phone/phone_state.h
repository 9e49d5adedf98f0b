// The phone book editor's program-wide state: the entry being edited, its open pair, the flags.
#pragma once
#include "phone/phone_store.h"
#include "pmdef.h"

// Main thread only, except PhonePackRunning. The pair is open from the phone book dialog's
// start-up (or a change of file) to its Close; its handles are -1 while it is closed.
extern PHONEENTRY PhoneEntry;  // the entry as last loaded or saved
extern PHONEBOOK PhoneBook;    // the pair the phone book dialog holds open
extern BOOL32 NewEntry;        // 1: the fields describe an entry not in the file yet
extern LONG CurrentEntryRec;   // record of the entry shown; also what the list hands a picker
extern HWND HwndPhoneBook;     // the phone book dialog while it is open, else 0
extern BOOL32 EntryEdited;     // the dialog's fields changed since they were last marked unchanged

// Set by the pack's thread while it runs (any thread reads it): the phone book dialogs refuse to
// open meanwhile, since the pack replaces the files under them.
void SetPhonePackRunning(BOOL32 running);
BOOL32 PhonePackRunning(void);

// When the pack runs: warning 5407 and TRUE, and the dialog asking should end. Main thread.
BOOL32 RefusedWhilePacking(void);
