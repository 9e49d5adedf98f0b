// The repetition dialog (600) of a new event: every year, every month on a day, or on weekdays.
#include "common/main_state.h"
#include "events/month_day_ids.h"
#include "events/new_event_dialogs.h"
#include "events/repeat_ids.h"
#include "events/weekday_ids.h"
#include "pm_win.h"

// Asks the follow-up dialog for the repetition value; ends with `ending` when it was given.
static void askValue(HWND hwnd, PFNWP proc, ULONG dialogId, UCHAR *value, ULONG ending) {
  const ULONG answer = WinDlgBox(HWND_DESKTOP, hwnd, proc, HmodResources, dialogId, value);
  WinDismissDlg(hwnd, answer == 1 ? ending : 0);
}

MRESULT RepeatDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  UCHAR *value = (UCHAR *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      StartFollowUp(hwnd, PVOIDFROMMP(mp2));
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case REPEAT_YEARLY_ID:
          WinDismissDlg(hwnd, 1);
          break;
        case REPEAT_MONTHLY_ID:
          askValue(hwnd, MonthDayDlgProc, MONTH_DAY_DIALOG_ID, value, 2);
          break;
        case REPEAT_WEEKLY_ID:
          askValue(hwnd, WeekdayDlgProc, WEEKDAY_DIALOG_ID, value, 3);
          break;
        default:
          WinDismissDlg(hwnd, 0);
          break;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
