// The missed-events question's dialog procedure.
#include "main/missed_events_dialog.h"

#include "common/messages.h"
#include "main/missed_events_ids.h"
#include "pm_win.h"

MRESULT MissedEventsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case MISSED_EVENTS_SHOW_ID:
          WinDismissDlg(hwnd, 1);
          return 0;
        case DID_CANCEL:
        case MISSED_EVENTS_NOT_NOW_ID:
          WinDismissDlg(hwnd, 0);
          return 0;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
