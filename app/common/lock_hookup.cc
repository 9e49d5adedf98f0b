// The screen lock's hookup record, the idle count of each tick and Lock now.
#include "common/lock_hookup.h"

#include "pm_win.h"
#include "res/command_ids.h"

LOCKHOOKUP LockHookup;

// Puts up the lock window unless the screen is locked already.
static void lockScreen(void) {
  if (*LockHookup.locked) return;
  *LockHookup.locked = TRUE;
  LockHookup.createLockWindow();
}

BOOL32 LockNow(void) {
  if (LockHookup.idleCounter == 0) return FALSE;
  *LockHookup.idleCounter = 0;
  lockScreen();
  return TRUE;
}

void LockIdleTick(HWND hwndClient, UCHAR seconds, SHORT idleMinutes) {
  if (LockHookup.idleCounter == 0) return;
  ULONG posts = 0;
  if (LockHookup.hotKey && DosWaitEventSem(LockHookup.hotKey, SEM_IMMEDIATE_RETURN) == NO_ERROR) {
    DosResetEventSem(LockHookup.hotKey, &posts);
    WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(CMD_LOCK_NOW), MPVOID);
    return;
  }
  if (seconds != 0) return;
  SHORT counter = (SHORT)(*LockHookup.idleCounter + 1);
  if (counter > idleMinutes) {
    lockScreen();
    counter = 0;
  }
  *LockHookup.idleCounter = counter;
}
