// The main window's one-second tick.
#include "main/timer_tick.h"

#include "common/clock_state.h"
#include "common/event_date.h"
#include "common/lock_hookup.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "common/thread_checks.h"
#include "dos_sem.h"
#include "dos_time.h"
#include "events/alarm_queue.h"
#include "events/clock_jump.h"
#include "main/client_window.h"
#include "main/clock_face.h"
#include "main/startup.h"
#include "pm_win.h"

ULONG MinutePosted;

BOOL32 MinutePostDue(ULONG *posted, const DATETIME *now) {
  if (now->seconds > 15) return FALSE;
  ULONG day = ((ULONG)now->year * 13 + now->month) * 32 + now->day;
  ULONG minute = day * 1440 + now->hours * 60u + now->minutes + 1;
  if (*posted == minute) return FALSE;
  *posted = minute;
  return TRUE;
}

// A tick is aimed this long after the second begins. The window timer may fire up to 5% (50 ms)
// early or late, so aiming 60 ms in keeps every tick inside its second: never before it (which
// would show the old second and cost a second wake-up 50 ms later), and at most ~110 ms after.
static const ULONG kTickOffsetMs = 60;

ULONG MillisecondsToNextSecond(void) {
  DATETIME now;
  if (DosGetDateTime(&now) != NO_ERROR) return 1000;
  return 1000 - 10 * (ULONG)now.hundredths + kTickOffsetMs;
}

void StartClockTimer(HWND hwndClient) {
  WinStartTimer(WinQueryAnchorBlock(hwndClient), hwndClient, CLOCK_TIMER_ID, MillisecondsToNextSecond());
}

// Closes the start-up logo once its display time has passed: a time of 1000 ms or more closes it
// at tick time / 1000 (the counter starts at 0 with the window).
static void logoCountdown(void) {
  if (LogoOpen && LogoDisplayTime > 999 && LogoDisplayTime / 1000 == LogoTicks) {
    LogoOpen = FALSE;
    WinPostMsg(HwndLogo, UM_STARTUP, MPVOID, MPVOID);
  }
  LogoTicks++;
}

void SetFrameDateText(HWND hwndFrame) {
  CHAR date[DATE_TEXT_SIZE];
  ClockDateText(date);
  WinSetWindowText(hwndFrame, date);
}

// The first tick of a new day: February's length, the title bar date, the day's alarm queue.
static void newDay(HWND hwndClient) {
  if (ClockState.month == 2) DaysInMonth[2] = IsLeapYear(ClockState.year) ? 29 : 28;
  SetFrameDateText(WinQueryWindow(hwndClient, QW_PARENT));
  BuildAlarmQueue();
}

// The clock reading of the previous tick (or of the window's creation), to notice clock jumps.
static DATETIME LastReading;

void RememberClockReading(const DATETIME *now) { LastReading = *now; }

void TimerTick(HWND hwndClient, MPARAM mp1, MPARAM mp2) {
  ASSERT_MAIN_THREAD();
  logoCountdown();
  DATETIME now;
  DosGetDateTime(&now);
  SetClockState(&now);
  int jump = CheckClockJump(&LastReading, &now);
  LastReading = now;
  LockIdleTick(hwndClient, now.seconds, LockSettings.idleMinutes);
  if (MinutePostDue(&MinutePosted, &now)) {
    // The new day's queue first: a scheduler woken before the rebuild would fire yesterday's
    // 00:00 entries again.
    if (now.hours == 0 && now.minutes == 0) newDay(hwndClient);
    DosPostEventSem(HevScheduler);
  }
  PickUpAddedEvents();
  ClockTick(hwndClient);
  if (jump == CLOCK_JUMP_MISSED) OfferCatchUp(hwndClient, TRUE);
  if (HwndDateTimeDialog) WinSendMsg(HwndDateTimeDialog, WM_TIMER, mp1, mp2);
  StartClockTimer(hwndClient);
}
