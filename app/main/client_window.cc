// The main client window procedure: a switch on the message that calls small handlers.
#include "main/client_window.h"

#include "common/clock_state.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/notification_setting.h"
#include "common/preferences.h"
#include "dos_time.h"
#include "events/event_program.h"
#include "events/reminder_dialog.h"
#include "lock/lock_hook.h"
#include "lock/lock_now.h"
#include "lock/sleep_lock.h"
#include "main/clock_face.h"
#include "main/commands.h"
#include "main/dberror_dlg.h"
#include "main/frame_controls.h"
#include "main/profile_settings.h"
#include "main/startup.h"
#include "main/timer_tick.h"
#include "pm_notify.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/help_ids.h"
#include "res/string_ids.h"

// System-menu additions: a separator, then the menu pull-downs, product information and help.
static const USHORT kSysMenuCommands[] = {CMD_OPEN_EVENTS_MENU,   CMD_OPEN_TODO_MENU, CMD_OPEN_PHONE_MENU,
                                          CMD_OPEN_SETTINGS_MENU, CMD_PRODUCT_INFO,   CMD_GENERAL_HELP};

static void addSystemMenuItems(HWND hwndFrame) {
  HWND sysMenu = WinWindowFromID(hwndFrame, FID_SYSMENU);
  MENUITEM pullDown = {}, existing = {};
  if (!WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&pullDown))) return;
  // Added once: a frame made again in the same process keeps its items.
  if (WinSendMsg(pullDown.hwndSubMenu, MM_QUERYITEM, MPFROM2SHORT(kSysMenuCommands[0], FALSE), MPFROMP(&existing)))
    return;
  MENUITEM item = {MIT_END, MIS_SEPARATOR, 0, 0, 0, 0};
  WinSendMsg(pullDown.hwndSubMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(""));
  for (int i = 0; i < 6; i++) {
    CHAR text[81] = "";
    WinLoadString(Hab, HmodResources, STR_SYSMENU_EVENTS + i, sizeof text, text);
    MENUITEM entry = {MIT_END, MIS_TEXT, 0, kSysMenuCommands[i], 0, 0};
    WinSendMsg(pullDown.hwndSubMenu, MM_INSERTITEM, MPFROMP(&entry), MPFROMP(text));
  }
}

static void onCreate(HWND hwnd) {
  ConnectSubsystems();
  DATETIME now;
  DosGetDateTime(&now);
  SetClockState(&now);
  RememberClockReading(&now);
  addSystemMenuItems(WinQueryWindow(hwnd, QW_PARENT));
  LogoTicks = 0;
  LogoOpen = FALSE;
  InitialiseMainWindow(hwnd);
  WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
}

static void onDestroy(HWND hwnd) {
  WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, CLOCK_TIMER_ID);
  WinSendMsg(hwnd, UM_HOOKOFF, MPVOID, MPVOID);  // also the hook Lock now put in
  WinStopSleepWatch();
  ClockReleaseResources();
}

// Help pull-down items are usable only while the help instance exists.
static void onInitMenu(MPARAM mp1, MPARAM mp2) {
  if (SHORT1FROMMP(mp1) != PULLDOWN_HELP) return;
  static const USHORT kHelpItems[] = {CMD_USING_HELP, CMD_EXTENDED_HELP, CMD_KEYS_HELP, CMD_HELP_INDEX};
  for (USHORT item : kHelpItems)
    WinSendMsg(HWNDFROMMP(mp2), MM_SETITEMATTR, MPFROM2SHORT(item, TRUE),
               MPFROM2SHORT(MIA_DISABLED, HelpAvailable ? 0 : MIA_DISABLED));
}

static void onMinMaxFrame(HWND hwnd, MPARAM mp1) {
  const SWP *swp = (const SWP *)PVOIDFROMMP(mp1);
  if (swp && (swp->fl & SWP_MINIMIZE)) SetFrameDateText(WinQueryWindow(hwnd, QW_PARENT));
}

// The reminder is modal over whatever window is active, so it comes up in front of the user.
static void onReminder(MPARAM mp1) {
  USHORT position = SHORT1FROMMP(mp1);
  WinDlgBox(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID,
            &position);
}

// A posted error. A program that could not be started is also shown as a desktop notification,
// withdrawn once the box is answered.
static void onErrorBox(USHORT stringId, PCSZ insert) {
  ULONG notification = 0;
  if (stringId == STR_PROGRAM_NOT_STARTED && QueryNotificationsOn()) {
    CHAR text[MESSAGE_TEXT_SIZE];
    WinLoadString(Hab, HmodResources, stringId, sizeof text, text);
    notification = TkShowNotification(Caption, text, nullptr, 0, NULLHANDLE, 0);
  }
  ErrorBoxWith(stringId, insert);
  TkCloseNotification(notification);
}

// The program's own messages (messages.h), most of them posted from other threads.
static MRESULT onUserMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case UM_STARTUP:
      ContinueStartup(hwnd);
      return 0;
    case UM_ERRORBOX:
      onErrorBox(SHORT1FROMMP(mp1), (PCSZ)PVOIDFROMMP(mp2));
      return 0;
    case UM_WARNINGBOX:
      WarningBox(SHORT1FROMMP(mp1));
      return 0;
    case UM_REMINDER:
      onReminder(mp1);
      return 0;
    case UM_DBERROR:
      ShowDbErrorDialog(hwnd, mp1, mp2);
      return 0;
    case UM_HOOKON:
      InstallLockHook(hwnd);
      SleepLockFollowSettings(hwnd);
      return 0;
    case UM_HOOKOFF:
      ReleaseLockHook(hwnd);
      SleepLockFollowSettings(hwnd);
      return 0;
    case UM_SLEEP:
      LockBeforeSleep(hwnd, LONGFROMMP(mp1) != 0);
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      onCreate(hwnd);
      break;
    case WM_DESTROY:
      onDestroy(hwnd);
      break;
    case WM_SIZE:
      ClockSize(hwnd);
      break;
    case WM_PAINT:
      ClockPaint(hwnd);
      return 0;
    case WM_TIMER:
      TimerTick(hwnd, mp1, mp2);
      return 0;
    case WM_COMMAND:
      DispatchCommand(hwnd, SHORT1FROMMP(mp1), mp2);
      return 0;
    case WM_INITMENU:
      onInitMenu(mp1, mp2);
      return 0;
    case WM_MENUEND:
      EndMenuShow(WinQueryWindow(hwnd, QW_PARENT));
      return 0;
    case WM_SAVEAPPLICATION:
      SaveSettings(WinQueryWindow(hwnd, QW_PARENT));
      return 0;
    case WM_MINMAXFRAME:
      onMinMaxFrame(hwnd, mp1);
      return 0;
    case WM_TRANSLATEACCEL:
      return WinSendMsg(WinQueryWindow(hwnd, QW_PARENT), msg, mp1, mp2);
    case WM_BUTTON1DOWN:  // a drag anywhere on the face moves the whole window
      return WinSendMsg(WinQueryWindow(hwnd, QW_PARENT), WM_TRACKFRAME, MPFROMSHORT(SHORT1FROMMP(mp2) | TF_MOVE),
                        MPVOID);
    case WM_CHAR:
      if (LockHotKeyTyped(hwnd, mp1, mp2)) return (MRESULT)TRUE;
      break;
    case WM_BUTTON1DBLCLK:
      AdvanceFrameMode(WinQueryWindow(hwnd, QW_PARENT));
      return 0;
    case HM_QUERY_KEYS_HELP:
      return MRFROMSHORT(HELP_PANEL_KEYS);
  }
  if (msg >= WM_USER) return onUserMessage(hwnd, msg, mp1, mp2);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
