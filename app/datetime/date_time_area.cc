// The window procedure of the date and time dialog's areas: a paint or a click of button 1 is
// handed to the dialog (UM_DRAWAREA, UM_AREACLICK); keys go on to the dialog unanswered.
#include "datetime/date_time_area.h"

#include "common/messages.h"
#include "pm_gpi.h"
#include "pm_win.h"

namespace {

MRESULT areaProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const HWND dialog = WinQueryWindow(hwnd, QW_PARENT);
  switch (msg) {
    case WM_PAINT: {
      HPS hps = WinBeginPaint(hwnd, 0, nullptr);
      WinSendMsg(dialog, UM_DRAWAREA, MPFROMHWND(hwnd), MPFROMLONG(hps));
      WinEndPaint(hps);
      return 0;
    }
    case WM_BUTTON1DOWN:
      WinSetFocus(HWND_DESKTOP, hwnd);
      WinSendMsg(dialog, UM_AREACLICK, MPFROMHWND(hwnd), mp1);
      return (MRESULT)TRUE;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

BOOL32 RegisterDateTimeArea(HAB hab) { return WinRegisterClass(hab, DATE_TIME_AREA_CLASS, areaProc, 0, 0); }
