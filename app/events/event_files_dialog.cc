// The event files dialog: search files and system name, taken over only when accepted.
#include "events/event_files_dialog.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "common/current_files.h"
#include "common/file_dialog.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_path.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

const ULONG kFields[SEARCH_SLOTS] = {FILES_SEARCH1_ID, FILES_SEARCH2_ID, FILES_SEARCH3_ID};
PCSZ const kProfileKeys[SEARCH_SLOTS] = {"SEARCH FILE 1", "SEARCH FILE 2", "SEARCH FILE 3"};
// SYSNAME of an event holds 12 characters.
const int kSystemNameLength = 12;

// The system name as events carry it: upper case, at most 12 characters.
void eventSystemName(PCSZ name, CHAR out[kSystemNameLength + 1]) {
  int i = 0;
  for (; name[i] && i < kSystemNameLength; ++i) out[i] = (CHAR)toupper((unsigned char)name[i]);
  out[i] = '\0';
}

void initialise(HWND hwnd) {
  CentreDialog(hwnd);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    WinSendDlgItemMsg(hwnd, kFields[slot], EM_SETTEXTLIMIT, MPFROMSHORT(EVENT_NAME_SIZE - 1), MPVOID);
    WinSetDlgItemText(hwnd, kFields[slot], SearchFile[slot]);
  }
  WinSendDlgItemMsg(hwnd, FILES_SYSTEM_ID, EM_SETTEXTLIMIT, MPFROMSHORT(kSystemNameLength), MPVOID);
  CHAR system[kSystemNameLength + 1];
  eventSystemName(SystemName, system);
  WinSetDlgItemText(hwnd, FILES_SYSTEM_ID, system);
}

// Program events run as this user: a file others may change is searched, but its programs are
// not started. Said when such a file is chosen.
void warnIfShared(PCSZ file) {
  if (file[0] != '\0' && TkFileOthersMayChange(file)) WarningBoxWith(STR_SEARCH_FILE_UNSAFE, file);
}

void browse(HWND hwnd, int slot) {
  CHAR file[EVENT_NAME_SIZE], index[EVENT_NAME_SIZE];
  if (FileDialog(hwnd, "*.EVD", file, index) != FILE_CHOSEN || !FixEventFileName(file, index)) return;
  WinSetDlgItemText(hwnd, kFields[slot], file);
  warnIfShared(file);
}

// The search file a field names, with its index: an empty slot 1 is the data directory's
// EVENT.EVD, an empty slot 2 or 3 none.
void searchFileOf(HWND hwnd, int slot, CHAR *file, CHAR *index) {
  WinQueryDlgItemText(hwnd, kFields[slot], EVENT_NAME_SIZE, file);
  if (file[0] != '\0')
    FixEventFileName(file, index);
  else
    DeriveFilePair("", "", Preferences.dataDirectory, slot == 0 ? "EVENT.EVD" : nullptr,
                   slot == 0 ? "EVENT.EVT" : nullptr, file, index);
}

void accept(HWND hwnd) {
  CHAR files[SEARCH_SLOTS][EVENT_NAME_SIZE], indexes[SEARCH_SLOTS][EVENT_NAME_SIZE];
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) searchFileOf(hwnd, slot, files[slot], indexes[slot]);
  CHAR typed[EVENT_NAME_SIZE], system[kSystemNameLength + 1];
  WinQueryDlgItemText(hwnd, FILES_SYSTEM_ID, sizeof typed, typed);
  eventSystemName(typed, system);
  // The scheduler and the catch-up read the names while they hold the mutex.
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    snprintf(SearchFile[slot], sizeof SearchFile[slot], "%s", files[slot]);
    snprintf(SearchIndex[slot], sizeof SearchIndex[slot], "%s", indexes[slot]);
  }
  snprintf(SystemName, sizeof SystemName, "%s", system);
  ReleaseQueue(owned);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    PrfWriteProfileString(HINI_USERPROFILE, PROFILE_APP, kProfileKeys[slot], files[slot]);
    warnIfShared(files[slot]);
  }
  PrfWriteProfileString(HINI_USERPROFILE, PROFILE_APP, "SYSTEM NAME", system);
  BuildAlarmQueue();
  WinDismissDlg(hwnd, 1);
}

}  // namespace

MRESULT EventFilesDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case FILES_BROWSE1_ID:
        case FILES_BROWSE2_ID:
        case FILES_BROWSE3_ID:
          browse(hwnd, SHORT1FROMMP(mp1) - FILES_BROWSE1_ID);
          break;
        case FILES_ACCEPT_ID:
          accept(hwnd);
          break;
        case FILES_CANCEL_ID:
        case DID_CANCEL:
          WinDismissDlg(hwnd, 0);
          break;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
