// Dialog 1900: shows a database error reported through ReportDbError, modeless, one per report.
#include "main/dberror_dlg.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "pm_win.h"

// The one parameter block: read by WM_INITDLG inside WinLoadDlg, so one block serves every report.
static DBERRPARAM dbErrorParam;

HWND ShowDbErrorDialog(HWND hwndOwner, MPARAM mp1, MPARAM mp2) {
  dbErrorParam.stringId = SHORT1FROMMP(mp1);
  dbErrorParam.fileName = (PCSZ)PVOIDFROMMP(mp2);
  return WinLoadDlg(HWND_DESKTOP, hwndOwner, DbErrorDlgProc, HmodResources, DBERROR_DIALOG_ID, &dbErrorParam);
}

static void onInitDlg(HWND hwnd, const DBERRPARAM *param) {
  CentreDialog(hwnd);
  CHAR text[DIALOG_TEXT_SIZE] = "";
  CHAR file[DB_ERROR_FILE_SIZE] = "";
  if (param) {
    WinLoadString(Hab, HmodResources, param->stringId, sizeof text, text);
    CopyDbErrorFile(param->fileName, file, sizeof file);
  }
  WinSetDlgItemText(hwnd, DBERROR_TEXT_ID, text);
  WinSetDlgItemText(hwnd, DBERROR_FILE_ID, file);
  WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
}

MRESULT DbErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      onInitDlg(hwnd, (const DBERRPARAM *)PVOIDFROMMP(mp2));
      return 0;
    case UM_STARTUP:
      ErrorBeep();
      return 0;
    case WM_COMMAND:
      // A modeless dialog is only hidden by the dismissal; each report makes a new one, so free it.
      WinDismissDlg(hwnd, 1);
      WinDestroyWindow(hwnd);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
