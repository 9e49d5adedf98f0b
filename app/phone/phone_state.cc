// Storage of the phone book editor's state and the pack-running flag.
#include "phone/phone_state.h"

#include <atomic>

#include "common/messages.h"
#include "res/string_ids.h"

PHONEENTRY PhoneEntry;
PHONEBOOK PhoneBook = {-1, -1, "", ""};
BOOL32 NewEntry = TRUE;
LONG CurrentEntryRec = -1;
HWND HwndPhoneBook;
BOOL32 EntryEdited;

static std::atomic<BOOL32> packRunning;

void SetPhonePackRunning(BOOL32 running) { packRunning = running; }

BOOL32 PhonePackRunning(void) { return packRunning; }

BOOL32 RefusedWhilePacking(void) {
  if (!packRunning) return FALSE;
  WarningBox(STR_PACK_RUNNING);
  return TRUE;
}
