// The menu command dispatch table of the main window.
#include "main/commands.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "common/month_calendar.h"
#include "common/phone_hookup.h"
#include "common/preferences.h"
#include "datetime/date_time_dialog.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/event_browser.h"
#include "events/event_files_dialog.h"
#include "events/missed_event_view.h"
#include "events/missed_events.h"
#include "events/new_event_dialogs.h"
#include "events/queue_view.h"
#include "lock/lock_now.h"
#include "main/alarm_settings_ids.h"
#include "main/clock_face.h"
#include "main/display_settings_ids.h"
#include "main/frame_controls.h"
#include "main/interchange_commands.h"
#include "main/product_info_dialog.h"
#include "main/profile_settings.h"
#include "main/progress_dialog.h"
#include "main/settings_dialogs.h"
#include "main/startup.h"
#include "main/todo_alarms.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_pack.h"
#include "phone/phone_state.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/help_ids.h"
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
         command == CMD_EVENT_FILES || command == CMD_IMPORT_ICS;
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
  InstallTodoLinks();
}

// Help commands; a help manager failure is reported.
static void help(ULONG helpMessage, MPARAM mp1) {
  if (!HelpAvailable) return;
  if (WinSendMsg(HwndHelp, helpMessage, mp1, MPVOID)) ErrorBox(STR_HELP_FAILED);
}

// The Help pull-down's commands and the help manager message each sends (without a panel).
static const struct {
  USHORT command;
  ULONG message;
} kHelpCommands[] = {
    {CMD_USING_HELP, HM_DISPLAY_HELP},
    {CMD_EXTENDED_HELP, HM_EXT_HELP},
    {CMD_KEYS_HELP, HM_KEYS_HELP},
    {CMD_HELP_INDEX, HM_HELP_INDEX},
};

// Opens a pull-down of the menu bar (the system menu's open commands), showing the hidden
// controls until the menu ends (EndMenuShow) or at once when it does not open.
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
    if (!StartCatchUpThread()) WarningBox(STR_CATCH_UP_NOT_STARTED);
  } else {
    WarningBox(STR_NO_MISSED_EVENTS);
  }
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
  for (const auto &entry : kHelpCommands) {
    if (entry.command == command) {
      help(entry.message, MPVOID);
      return;
    }
  }
  HWND hwndFrame = WinQueryWindow(hwndClient, QW_PARENT);
  if (changesEventFiles(command) && jobRunning()) return;
  switch (command) {
    case CMD_SAVE_SETTINGS:
      SaveSettings(hwndFrame);
      break;
    case CMD_NEW_EVENT:
      NewEventDialog(hwndClient);
      break;
    case CMD_EVENT_LIST:
      WinDlgBox(HWND_DESKTOP, hwndClient, EventBrowserDlgProc, HmodResources, EVENT_BROWSER_DIALOG_ID, 0);
      break;
    case CMD_GENERAL_HELP:
      help(HM_DISPLAY_HELP, MPFROMSHORT(HELP_PANEL_GENERAL));
      break;
    case CMD_EVENT_CALENDAR:
      MonthCalendar(hwndClient, &kEventCalendar);
      break;
    case CMD_PRODUCT_INFO:
    case CMD_ABOUT:
      ShowProductInformation(hwndFrame);
      break;
    case CMD_FRAME_CONTROLS:
      AdvanceFrameMode(hwndFrame);
      break;
    case CMD_EXIT:
      exitProgram(hwndClient);
      break;
    case CMD_DATE_TIME:
      if (HwndDateTimeDialog) {
        WinSetFocus(HWND_DESKTOP, HwndDateTimeDialog);
        break;
      }
      DateTimeDialog(hwndClient);
      ClockForceFullRedraw();  // the time may have changed
      break;
    case CMD_TODO_TODAY:
    case CMD_TODO_DATE:
    case CMD_TODO_CALENDAR:
      OpenTodo(hwndClient, command);
      break;
    case CMD_DISPLAY_SETTINGS:
      displaySettings(hwndClient);
      break;
    case CMD_PACK_EVENTS:
      StartProgressJob(hwndClient, 2);
      break;
    case CMD_PACK_TODO:
      StartProgressJob(hwndClient, QuestionBox(STR_PACK_TODO_QUESTION) == MBID_YES ? 4 : 3);
      break;
    case CMD_PACK_PHONE_BOOK:
      StartProgressJob(hwndClient, 1);
      break;
    case CMD_EVENT_FILES:
      WinDlgBox(HWND_DESKTOP, hwndFrame, EventFilesDlgProc, HmodResources, EVENT_FILES_DIALOG_ID, 0);
      break;
    case CMD_TODAYS_ALARMS:
      WinDlgBox(HWND_DESKTOP, hwndClient, QueueViewDlgProc, HmodResources, QUEUE_VIEW_DIALOG_ID, 0);
      break;
    case CMD_EXPORT_ICS:
      ExportIcsCommand(hwndClient);
      break;
    case CMD_IMPORT_ICS:
      ImportIcsCommand(hwndClient);
      break;
    case CMD_EXPORT_VCF:
      ExportVcfCommand(hwndClient);
      break;
    case CMD_IMPORT_VCF:
      if (!RefusedWhilePacking()) ImportVcfCommand(hwndClient);
      break;
    case CMD_PHONE_BOOK:
      RunPhoneBook(hwndClient);
      break;
    case CMD_PHONE_LISTING:
      RunPhoneListing(hwndClient);
      break;
    case CMD_MISSED_EVENTS:
      missedEvents();
      break;
    case CMD_OPEN_EVENTS_MENU:
    case CMD_OPEN_TODO_MENU:
    case CMD_OPEN_PHONE_MENU:
    case CMD_OPEN_SETTINGS_MENU: {
      static const USHORT kMenuItems[] = {PULLDOWN_EVENTS, PULLDOWN_TODO, PULLDOWN_PHONE_BOOK, PULLDOWN_SETTINGS};
      openMenu(hwndFrame, kMenuItems[command - CMD_OPEN_EVENTS_MENU]);
      break;
    }
    case CMD_ALARM_LOCK_SETTINGS:
      WinDlgBox(HWND_DESKTOP, hwndClient, AlarmSettingsDlgProc, HmodResources, ALARM_SETTINGS_DIALOG_ID, nullptr);
      break;
    case CMD_LOCK_NOW:
      LockScreenNow(hwndClient);
      break;
    default:
      break;
  }
}
