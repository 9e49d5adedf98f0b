// Locking the screen before the machine sleeps: the sleep watch follows the lock's enabled setting.
#include "lock/sleep_lock.h"

#include "common/messages.h"
#include "common/preferences.h"
#include "lock/lock_now.h"
#include "lock/lock_window.h"
#include "pm_win.h"

void SleepLockFollowSettings(HWND hwndClient) {
  if (LockSettings.enabled)
    WinWatchSleep(hwndClient, UM_SLEEP);
  else
    WinStopSleepWatch();
}

void LockBeforeSleep(HWND hwndClient, BOOL32 sleeping) {
  if (!sleeping) return;  // the layer takes its delay again by itself
  const BOOL32 wasLocked = ScreenLocked;
  if (LockSettings.enabled) LockScreenNow(hwndClient);
  // A new lock window lets the sleep go itself once it covers the screens (lock_window.cc).
  if (wasLocked || !ScreenLocked) WinAllowSleep();
}
