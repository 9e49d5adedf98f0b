// The product information dialog: opening it and its procedure.
#include "main/product_info_dialog.h"

#include "common/main_state.h"
#include "main/logo_ids.h"
#include "pm_win.h"

// WinDlgBox runs the dialog modally from LOGO_DIALOG_ID in HmodResources, owned by the frame, and
// returns only when it closes; its result is dropped.
void ShowProductInformation(HWND hwndFrame) {
  WinDlgBox(HWND_DESKTOP, hwndFrame, ProductInfoDlgProc, HmodResources, LOGO_DIALOG_ID, 0);
}

MRESULT ProductInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    USHORT command = SHORT1FROMMP(mp1);
    // Every other command is also answered 0 without closing, so the default procedure never sees
    // commands.
    if (command == DID_OK || command == DID_CANCEL) WinDismissDlg(hwnd, 1);
    return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
