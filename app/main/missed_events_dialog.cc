// The missed-events question's dialog procedure.
#include "main/missed_events_dialog.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "events/window_cascade.h"
#include "main/missed_events_ids.h"
#include "main/startup.h"
#include "pm_win.h"
#include "res/string_ids.h"

MRESULT MissedEventsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      if (LogoOpen) PlaceClearOf(hwnd, HwndLogo);  // the logo of this start stays in view
      // The template says Tockley was not running; after a jump of the clock it was running.
      if (mp2 && *(const BOOL32 *)PVOIDFROMMP(mp2)) {
        CHAR reason[MESSAGE_TEXT_SIZE];
        WinLoadString(Hab, HmodResources, STR_MISSED_AFTER_JUMP, sizeof reason, reason);
        WinSetDlgItemText(hwnd, MISSED_EVENTS_REASON_ID, reason);
      }
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        // The catch-up starts from the question itself: boxes that came up over it run their own
        // loops inside its one, and the missed events must not wait until they are answered.
        case MISSED_EVENTS_SHOW_ID:
          WinDismissDlg(hwnd, 1);
          StartCatchUp();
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
