// The main client window procedure: a switch on the message that calls small handlers.
#include "main/client_window.h"

#include "common/clock_state.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_time.h"
#include "events/reminder_dialog.h"
#include "lock/lock_hook.h"
#include "main/clock_face.h"
#include "main/commands.h"
#include "main/dberror_dlg.h"
#include "main/frame_controls.h"
#include "main/profile_settings.h"
#include "main/startup.h"
#include "main/timer_tick.h"
#include "pm_win.h"

// Help panel of the keys help.
#define KEYS_HELP_PANEL 8319

// System-menu additions: a separator, then the menu pull-downs, product information and help.
static const USHORT kSysMenuCommands[] = {135, 136, 137, 138, 108, 106};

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
    CHAR text[81];
    WinLoadString(Hab, HmodResources, 5073 + i, sizeof text, text);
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
  ClockReleaseResources();
}

// Help pull-down items are usable only while the help instance exists.
static void onInitMenu(MPARAM mp1, MPARAM mp2) {
  if (SHORT1FROMMP(mp1) != HELP_PULLDOWN_ID) return;
  static const USHORT kHelpItems[] = {9100, 9200, 9300, 9400};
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
  WinDlgBox(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), ReminderDlgProc, HmodResources,
            REMINDER_DIALOG_ID, &position);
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
      return WinSendMsg(WinQueryWindow(hwnd, QW_PARENT), WM_TRACKFRAME,
                        MPFROMSHORT(SHORT1FROMMP(mp2) | TF_MOVE), MPVOID);
    case WM_BUTTON1DBLCLK:
      AdvanceFrameMode(WinQueryWindow(hwnd, QW_PARENT));
      return 0;
    case HM_QUERY_KEYS_HELP:
      return MRFROMSHORT(KEYS_HELP_PANEL);
    case UM_STARTUP:
      ContinueStartup(hwnd);
      return 0;
    case UM_ERRORBOX:
      ErrorBoxWith(SHORT1FROMMP(mp1), (PCSZ)PVOIDFROMMP(mp2));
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
      return 0;
    case UM_HOOKOFF:
      ReleaseLockHook(hwnd);
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
