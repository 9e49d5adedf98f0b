// The event-file choice dialog: search files 1-3 or a browsed event file.
#include "todo/event_choice.h"

#include <string.h>

#include "common/current_files.h"
#include "common/file_dialog.h"
#include "common/messages.h"
#include "pm_win.h"
#include "todo/event_choice_ids.h"
#include "todo/todo_files.h"
#include "todo/todo_links.h"

namespace {

// Each search slot's name goes on its choice, and the mark beside it is disabled when that name is
// empty. The first choice is checked only when search file 1 is set; with it unset nothing starts
// checked, and OK would then end with 0.
void initialise(HWND hwnd) {
  CentreDialog(hwnd);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    WinSetDlgItemText(hwnd, EVENT_CHOICE_FIRST_ID + slot, SearchFile[slot]);
    WinEnableControl(hwnd, EVENT_CHOICE_MARK1_ID + slot, SearchFile[slot][0] != 0);
  }
  if (SearchFile[0][0]) (void)WinCheckButton(hwnd, EVENT_CHOICE_FIRST_ID, 1);
}

// A browsed name without the event extension gets it, and its index name follows.
void browse(HWND hwnd) {
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  if (FileDialog(hwnd, "*.EVD", file, index) != FILE_CHOSEN) return;
  // A name without ".EVD" gets it and has its index name made again. If either step fails, the
  // dialog stays open and nothing is kept. A name already ending in ".EVD" keeps the index name
  // the file dialog gave.
  if (!HasExtension(file, ".EVD") && (!SetExtension(file, sizeof file, ".EVD") || !IndexFileName(file, index))) return;
  strcpy(BrowsedEventFile, file);
  strcpy(BrowsedEventIndex, index);
  WinDismissDlg(hwnd, 4);
}

}  // namespace

MRESULT EventChoiceDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: {
          // Asked of the first choice, this gives the zero-based place of the checked choice in
          // its group. With the second choice checked it gives 1, and the dialog ends with 2. Any
          // answer outside 0-2 ends with 0.
          const LONG checked = (LONG)(intptr_t)WinSendDlgItemMsg(hwnd, EVENT_CHOICE_FIRST_ID, BM_QUERYCHECKINDEX, 0, 0);
          WinDismissDlg(hwnd, checked >= 0 && checked < SEARCH_SLOTS ? checked + 1 : 0);
          return 0;
        }
        case EVENT_CHOICE_BROWSE_ID:
          browse(hwnd);
          return 0;
        // Any other command, Cancel included, ends the dialog with 0.
        default:
          WinDismissDlg(hwnd, 0);
          return 0;
      }
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
