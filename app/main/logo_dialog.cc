// The start-up logo's dialog procedure.
#include "main/logo_dialog.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "pm_win.h"

MRESULT LogoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      LogoOpen = TRUE;
      HwndLogo = hwnd;
      CentreDialog(hwnd);
      return 0;
    case WM_COMMAND:
    case UM_STARTUP:  // shown once: it goes when it closes
      LogoOpen = FALSE;
      WinDismissDlg(hwnd, 1);
      WinDestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      HwndLogo = 0;
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
