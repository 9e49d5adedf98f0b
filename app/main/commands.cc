// The menu command dispatch table of the main window.
#include "main/commands.h"

#include "common/lock_hookup.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/missed_event_view.h"
#include "events/queue_view.h"
#include "main/frame_controls.h"
#include "main/product_info_dialog.h"
#include "main/profile_settings.h"
#include "main/progress_dialog.h"
#include "main/startup.h"
#include "main/todo_alarms.h"
#include "pm_win.h"

void StartProgressJob(HWND hwndOwner, SHORT jobType) {
  if (HWND running = ProgressDialogOpen()) {  // one job at a time: show the one that runs
    WinSetFocus(HWND_DESKTOP, running);
    return;
  }
  static SHORT job;  // the dialog reads its creation parameter during WM_INITDLG only
  job = jobType;
  WinLoadDlg(HWND_DESKTOP, hwndOwner, ProgressDialog, HmodResources, PROGRESS_DIALOG_ID, &job);
}

// Help commands; a help manager failure is reported.
static void help(ULONG helpMessage, MPARAM mp1) {
  if (!HelpAvailable) return;
  if (WinSendMsg(HwndHelp, helpMessage, mp1, MPVOID)) ErrorBox(5609);
}

// Opens a pull-down of the menu bar (commands 135-138), showing the hidden controls until the
// menu ends (EndMenuShow) or at once when it does not open.
static void openMenu(HWND hwndFrame, USHORT item) {
  if (Preferences.frameMode != 0) {
    ShowAllFrameControls(hwndFrame);
    TemporaryShow = TRUE;
  }
  if (!WinSendMsg(HwndMenuBar, MM_SELECTITEM, MPFROM2SHORT(item, TRUE), MPFROMSHORT(TRUE))) EndMenuShow(hwndFrame);
}

static void exitProgram(HWND hwndClient) {
  ExitFlag = 1;
  DosPostEventSem(HevScheduler);
  WinPostMsg(hwndClient, WM_QUIT, MPVOID, MPVOID);
}

static void missedEvents(void) {
  if (ListMissedEvents() == 2) {
    if (!StartCatchUpThread()) WarningBox(5084);
  } else {
    WarningBox(5622);
  }
}

static void lockNow(HWND hwndClient) {
  if (LockHookup.idleCounter == 0) WinSendMsg(hwndClient, UM_HOOKON, MPVOID, MPVOID);
  LockNow();
}

void DispatchCommand(HWND hwndClient, USHORT command, MPARAM mp2) {
  (void)mp2;
  HWND hwndFrame = WinQueryWindow(hwndClient, QW_PARENT);
  switch (command) {
    case 102:
      SaveSettings(hwndFrame);
      break;
    case 106:
      help(HM_DISPLAY_HELP, MPFROMSHORT(GENERAL_HELP_PANEL));
      break;
    case 108:
    case 9600:
      ShowProductInformation(hwndFrame);
      break;
    case 109:
      AdvanceFrameMode(hwndFrame);
      break;
    case 115:
      exitProgram(hwndClient);
      break;
    case 116:
      if (HwndDateTimeDialog) WinSetFocus(HWND_DESKTOP, HwndDateTimeDialog);
      break;
    case 117:
    case 118:
      OpenTodo(hwndClient, command);
      break;
    case 123:
      StartProgressJob(hwndClient, 2);
      break;
    case 124:
      StartProgressJob(hwndClient, QuestionBox(5634) == MBID_YES ? 4 : 3);
      break;
    case 125:
      StartProgressJob(hwndClient, 1);
      break;
    case 127:
      WinDlgBox(HWND_DESKTOP, hwndClient, QueueViewDlgProc, HmodResources, QUEUE_VIEW_DIALOG_ID, 0);
      break;
    case 134:
      missedEvents();
      break;
    case 135:
    case 136:
    case 137:
    case 138: {
      static const USHORT kMenuItems[] = {103, 110, 111, 121};
      openMenu(hwndFrame, kMenuItems[command - 135]);
      break;
    }
    case 141:
      lockNow(hwndClient);
      break;
    case 9100:
      help(HM_DISPLAY_HELP, MPVOID);
      break;
    case 9200:
      help(HM_EXT_HELP, MPVOID);
      break;
    case 9300:
      help(HM_KEYS_HELP, MPVOID);
      break;
    case 9400:
      help(HM_HELP_INDEX, MPVOID);
      break;
    // The event, to-do, phone book, settings and date and time dialogs (103, 104, 107, 114,
    // 116 when closed, 119, 126, 128, 129, 140) are opened here by the issues that add them.
    default:
      break;
  }
}
