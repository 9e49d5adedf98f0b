// Start-up continuation, the catch-up offer and the help instance of the main program.
#include "main/startup.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_thread.h"
#include "events/alarm_queue.h"
#include "events/missed_event_view.h"
#include "events/missed_events.h"
#include "main/logo_dialog.h"
#include "main/logo_ids.h"
#include "main/missed_events_dialog.h"
#include "main/missed_events_ids.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/help_ids.h"
#include "res/string_ids.h"

// Help window flag: panel identifiers are not shown.
#ifndef CMIC_HIDE_PANEL_ID
#define CMIC_HIDE_PANEL_ID 0x0000
#endif

BOOL32 StartCatchUpThread(void) {
  TID tid;
  // The catch-up thread starts with parameter 0 and stack WORKER_STACK; TRUE only when
  // DosCreateThread succeeds.
  return DosCreateThread(&tid, CatchUpThread, 0, 0, WORKER_STACK) == NO_ERROR;
}

void ContinueStartup(HWND hwndClient) {
  // The lock is switched on through a posted UM_HOOKON, which the client handles once its queue
  // runs.
  if (LockSettings.enabled) WinPostMsg(hwndClient, UM_HOOKON, MPVOID, MPVOID);
  // An absent key gives -1, which becomes 65535 as a USHORT and still shows the logo; only a
  // stored 0 skips it.
  LogoDisplayTime = (USHORT)PrfQueryProfileInt(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", -1);
  // WinLoadDlg makes the logo dialog modeless, so start-up continues without waiting for it.
  if (LogoDisplayTime != 0) WinLoadDlg(HWND_DESKTOP, hwndClient, LogoDlgProc, HmodResources, LOGO_DIALOG_ID, 0);
  // Only a result of 2 from BuildAlarmQueue brings up the catch-up offer.
  if (BuildAlarmQueue() == 2) OfferCatchUp(hwndClient);
}

void OfferCatchUp(HWND hwndClient, BOOL32 clockJumped) {
  // clockJumped is passed by address as the creation parameter; it lives until the modal WinDlgBox
  // returns.
  WinDlgBox(HWND_DESKTOP, hwndClient, MissedEventsDlgProc, HmodResources, MISSED_EVENTS_DIALOG_ID, &clockJumped);
}

void StartCatchUp(void) {
  ListMissedEvents();
  // The missed events are listed on this thread first; if the thread cannot start, a warning is
  // shown.
  if (!StartCatchUpThread()) WarningBox(STR_CATCH_UP_NOT_STARTED);
}

void InitialiseHelp(HWND hwndClient) {
  CHAR title[21], library[21];
  // Both names must load into 21-byte buffers; if either fails, no help instance is attempted.
  if (!WinLoadString(Hab, HmodResources, STR_HELP_TITLE, sizeof title, title) ||
      !WinLoadString(Hab, HmodResources, STR_HELP_LIBRARY, sizeof library, library)) {
    ErrorBox(STR_HELP_NAMES_MISSING);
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
  // A nonzero ulReturnCode counts as failure even when a handle came back, and that handle is
  // destroyed.
  if (!HwndHelp || init.ulReturnCode) {
    ErrorBox(STR_HELP_NOT_STARTED);
    if (HwndHelp) WinDestroyHelpInstance(HwndHelp);
    HwndHelp = 0;
    return;
  }
  // An instance that cannot be associated is destroyed too, so HelpAvailable becomes TRUE only for
  // an associated instance.
  if (!WinAssociateHelpInstance(HwndHelp, hwndClient)) {
    ErrorBox(STR_HELP_NOT_STARTED);
    WinDestroyHelpInstance(HwndHelp);
    HwndHelp = 0;
    return;
  }
  HelpAvailable = TRUE;
}

void DestroyHelp(void) {
  // When help never started, HwndHelp is 0 and nothing is destroyed.
  if (HwndHelp) WinDestroyHelpInstance(HwndHelp);
  HwndHelp = 0;
  HelpAvailable = FALSE;
}
