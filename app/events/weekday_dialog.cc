// The weekday dialog (400) of a weekly event: the days it comes on, as DOW bits.
#include "events/new_event_dialogs.h"
#include "events/weekday_ids.h"
#include "pm_win.h"

// Sunday is bit 1, Monday 2 … Saturday 64; no day checked gives 0.
static UCHAR checkedDays(HWND hwnd) {
  UCHAR bits = 0;
  for (ULONG id = EVENT_SUNDAY_ID; id <= EVENT_SATURDAY_ID; ++id)
    if (WinQueryButtonCheckstate(hwnd, id)) bits |= (UCHAR)(1 << (id - EVENT_SUNDAY_ID));
  return bits;
}

MRESULT WeekdayDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  UCHAR *value = (UCHAR *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      StartFollowUp(hwnd, PVOIDFROMMP(mp2));
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        *value = checkedDays(hwnd);
        WinDismissDlg(hwnd, 1);
      } else {
        WinDismissDlg(hwnd, 0);
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
