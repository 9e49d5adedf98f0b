// The menu command dispatch table of the main window.
#include "main/commands.h"

#include "common/lock_hookup.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/month_calendar.h"
#include "common/phone_hookup.h"
#include "common/preferences.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/event_browser.h"
#include "events/event_files_dialog.h"
#include "events/missed_event_view.h"
#include "events/missed_events.h"
#include "events/new_event_dialogs.h"
#include "events/queue_view.h"
#include "main/alarm_settings_ids.h"
#include "main/clock_face.h"
#include "main/display_settings_ids.h"
#include "main/frame_controls.h"
#include "main/product_info_dialog.h"
#include "main/profile_settings.h"
#include "main/progress_dialog.h"
#include "main/settings_dialogs.h"
#include "main/startup.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_pack.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

// One job at a time, and nothing changes event files while a job may be packing them: the
// user is told and shown the job that runs. TRUE when one runs.
static BOOL32 jobRunning(void) {
  HWND running = ProgressDialogOpen();
  if (!running) return FALSE;
  WarningBox(STR_JOB_RUNNING);
  WinSetFocus(HWND_DESKTOP, running);
  return TRUE;
}

// Commands that open dialogs which change event files.
static BOOL32 changesEventFiles(USHORT command) {
  return command == CMD_NEW_EVENT || command == CMD_EVENT_LIST || command == CMD_EVENT_CALENDAR ||
         command == CMD_EVENT_FILES;
}

void StartProgressJob(HWND hwndOwner, SHORT jobType) {
  if (jobRunning()) return;
  static SHORT job;  // the dialog reads its creation parameter during WM_INITDLG only
  job = jobType;
  WinLoadDlg(HWND_DESKTOP, hwndOwner, ProgressDialog, HmodResources, PROGRESS_DIALOG_ID, &job);
}

void ConnectSubsystems(void) {
  ProgressJobs[1] = PackPhoneBook;
  PhoneHookup.showEntry = ShowPhoneEntry;
  PhoneHookup.pickEntry = PickPhoneEntry;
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

// Display settings: the clock takes the new colours, kind and font at once.
static void displaySettings(HWND hwndClient) {
  WinDlgBox(HWND_DESKTOP, hwndClient, DisplaySettingsDlgProc, HmodResources, DISPLAY_SETTINGS_DIALOG_ID, nullptr);
  ClockDeriveColours();
  ClockSize(hwndClient);
  WinInvalidateRect(hwndClient, nullptr, FALSE);
}

// The event calendar: a day picked opens a new event for it.
static const CALENDARACTION kEventCalendar = {NewEventForDay};

void DispatchCommand(HWND hwndClient, USHORT command, MPARAM mp2) {
  (void)mp2;
  HWND hwndFrame = WinQueryWindow(hwndClient, QW_PARENT);
  if (changesEventFiles(command) && jobRunning()) return;
  switch (command) {
    case 102:
      SaveSettings(hwndFrame);
      break;
    case CMD_NEW_EVENT:
      NewEventDialog(hwndClient);
      break;
    case CMD_EVENT_LIST:
      WinDlgBox(HWND_DESKTOP, hwndClient, EventBrowserDlgProc, HmodResources, EVENT_BROWSER_DIALOG_ID, 0);
      break;
    case 106:
      help(HM_DISPLAY_HELP, MPFROMSHORT(GENERAL_HELP_PANEL));
      break;
    case CMD_EVENT_CALENDAR:
      MonthCalendar(hwndClient, &kEventCalendar);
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
    case CMD_DISPLAY_SETTINGS:
      displaySettings(hwndClient);
      break;
    case CMD_PACK_EVENTS:
      StartProgressJob(hwndClient, 2);
      break;
    case 124:
      StartProgressJob(hwndClient, QuestionBox(5634) == MBID_YES ? 4 : 3);
      break;
    case CMD_PACK_PHONE_BOOK:
      StartProgressJob(hwndClient, 1);
      break;
    case CMD_EVENT_FILES:
      WinDlgBox(HWND_DESKTOP, hwndFrame, EventFilesDlgProc, HmodResources, EVENT_FILES_DIALOG_ID, 0);
      break;
    case 127:
      WinDlgBox(HWND_DESKTOP, hwndClient, QueueViewDlgProc, HmodResources, QUEUE_VIEW_DIALOG_ID, 0);
      break;
    case CMD_PHONE_BOOK:
      RunPhoneBook(hwndClient);
      break;
    case CMD_PHONE_LISTING:
      RunPhoneListing(hwndClient);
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
    case CMD_ALARM_SETTINGS:
      WinDlgBox(HWND_DESKTOP, hwndClient, AlarmSettingsDlgProc, HmodResources, ALARM_SETTINGS_DIALOG_ID, nullptr);
      break;
    case CMD_LOCK_NOW:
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
    // The to-do and date and time dialogs (116 when closed, 117-119) are opened here by the
    // issues that add them.
    default:
      break;
  }
}
