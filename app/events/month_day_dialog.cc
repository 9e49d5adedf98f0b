// The day-of-the-month dialog (1600) of a monthly event.
#include "common/messages.h"
#include "events/month_day_ids.h"
#include "events/new_event_dialogs.h"
#include "events/new_event_rules.h"
#include "pm_win.h"

// The day must be 1-31 in digits; anything else is refused and the person stays here.
static void accept(HWND hwnd, UCHAR *value) {
  CHAR text[FORM_FIELD_SIZE];
  ULONG day;
  WinQueryDlgItemText(hwnd, MONTH_DAY_FIELD_ID, sizeof text, text);
  if (!ParseDigits(text, &day) || day < 1 || day > 31) {
    ErrorBox(STR_BAD_DAY);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, MONTH_DAY_FIELD_ID));
    return;
  }
  *value = (UCHAR)day;
  WinDismissDlg(hwnd, 1);
}

MRESULT MonthDayDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  UCHAR *value = (UCHAR *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      StartFollowUp(hwnd, PVOIDFROMMP(mp2));
      WinSendDlgItemMsg(hwnd, MONTH_DAY_FIELD_ID, EM_SETTEXTLIMIT, MPFROMSHORT(2), MPVOID);
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK)
        accept(hwnd, value);
      else
        WinDismissDlg(hwnd, 0);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
