// Start-up continuation, help instance, logo and missed-events question of the main program.
#include "main/startup.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_thread.h"
#include "events/alarm_queue.h"
#include "events/missed_events.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/string_ids.h"

// Help window flag: panel identifiers are not shown.
#ifndef CMIC_HIDE_PANEL_ID
#define CMIC_HIDE_PANEL_ID 0x0000
#endif

BOOL32 StartCatchUpThread(void) {
  TID tid;
  return DosCreateThread(&tid, CatchUpThread, 0, 0, WORKER_STACK) == NO_ERROR;
}

void ContinueStartup(HWND hwndClient) {
  if (LockSettings.enabled) WinPostMsg(hwndClient, UM_HOOKON, MPVOID, MPVOID);
  LogoDisplayTime = (USHORT)PrfQueryProfileInt(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", -1);
  if (LogoDisplayTime != 0) WinLoadDlg(HWND_DESKTOP, hwndClient, LogoDlgProc, HmodResources, LOGO_DIALOG_ID, 0);
  if (BuildAlarmQueue() == 2) OfferCatchUp(hwndClient);
}

void OfferCatchUp(HWND hwndClient, BOOL32 clockJumped) {
  if (WinDlgBox(HWND_DESKTOP, hwndClient, MissedEventsDlgProc, HmodResources, MISSED_EVENTS_DIALOG_ID,
                &clockJumped) != 1)
    return;
  ListMissedEvents();
  if (!StartCatchUpThread()) WarningBox(5084);
}

void InitialiseHelp(HWND hwndClient) {
  CHAR title[21], library[21];
  if (!WinLoadString(Hab, HmodResources, 5094, sizeof title, title) ||
      !WinLoadString(Hab, HmodResources, 5091, sizeof library, library)) {
    ErrorBox(5607);
    return;
  }
  HELPINIT init = {};
  init.cb = sizeof init;
  init.phtHelpTable = MAKEHELPTABLE(HELP_TABLE_ID);
  init.hmodHelpTableModule = HmodResources;
  init.pszHelpWindowTitle = title;
  init.fShowPanelId = CMIC_HIDE_PANEL_ID;
  init.pszHelpLibraryName = library;
  HwndHelp = WinCreateHelpInstance(Hab, &init);
  if (!HwndHelp || init.ulReturnCode) {
    ErrorBox(5606);
    if (HwndHelp) WinDestroyHelpInstance(HwndHelp);
    HwndHelp = 0;
    return;
  }
  if (!WinAssociateHelpInstance(HwndHelp, hwndClient)) {
    ErrorBox(5606);
    WinDestroyHelpInstance(HwndHelp);
    HwndHelp = 0;
    return;
  }
  HelpAvailable = TRUE;
}

void DestroyHelp(void) {
  if (HwndHelp) WinDestroyHelpInstance(HwndHelp);
  HwndHelp = 0;
  HelpAvailable = FALSE;
}

void ShowProductInformation(HWND hwndFrame) {
  WinDlgBox(HWND_DESKTOP, hwndFrame, ProductInfoDlgProc, HmodResources, LOGO_DIALOG_ID, 0);
}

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

MRESULT ProductInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    USHORT command = SHORT1FROMMP(mp1);
    if (command == DID_OK || command == DID_CANCEL) WinDismissDlg(hwnd, 1);
    return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT MissedEventsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      // The template says Tockley was not running; after a jump of the clock it was running.
      if (mp2 && *(const BOOL32 *)PVOIDFROMMP(mp2)) {
        CHAR reason[MESSAGE_TEXT_SIZE];
        WinLoadString(Hab, HmodResources, STR_MISSED_AFTER_JUMP, sizeof reason, reason);
        WinSetDlgItemText(hwnd, MISSED_EVENTS_REASON_ID, reason);
      }
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case 2801:
          WinDismissDlg(hwnd, 1);
          return 0;
        case DID_CANCEL:
        case 1501:
          WinDismissDlg(hwnd, 0);
          return 0;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
