// The lock window "Hide": covers the screen, moves the pointer about and ends on key, button or password.
#include "lock/lock_window.h"

#include <string.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "lock/lock_hook.h"
#include "lock/lock_password.h"
#include "pm_gpi.h"
#include "pm_win.h"
#include "res/string_ids.h"

#define UM_LOCKSTART 0x1000
#define LOCK_TIMER_ID 2
#define TYPED_MAX 11

BOOL32 ScreenLocked = FALSE;

namespace {

HWND lockFrame = 0;

// Per-window state, in QWL_USER.
struct LockState {
  HPOINTER pointer;
  RECTL screen;
  LONG x, y, dx, dy;
  USHORT typed[TYPED_MAX];  // characters typed since the last Enter (code points)
  SHORT count;
  BOOL32 overflow;
};

LockState *stateOf(HWND hwnd) { return (LockState *)WinQueryWindowPtr(hwnd, QWL_USER); }

// Ends the lock; the hook goes again when only Lock now had installed it.
void endLock(HWND hwnd, LockState *state) {
  ScreenLocked = FALSE;
  WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, LOCK_TIMER_ID);
  WinUncoverScreens();
  if (state && state->pointer) WinDestroyPointer(state->pointer);
  if (state) state->pointer = 0;
  WinDestroyWindow(lockFrame);
  lockFrame = 0;
  HWND client = LockClientWindow();
  if (!LockSettings.enabled && client) WinPostMsg(client, UM_HOOKOFF, MPVOID, MPVOID);
  if (client) WinSetFocus(HWND_DESKTOP, client);
}

void lockStart(HWND hwnd, LockState *state) {
  state->pointer = WinLoadPointer(HWND_DESKTOP, HmodResources, LockSettings.passwordRequired ? 98 : 99);
  if (state->pointer) WinSetPointer(HWND_DESKTOP, state->pointer);
  state->screen = {0, 0, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
  // Never a curtain that does not hold the keyboard: without the grabs the session's own locker
  // is asked instead, and the user is told. Either way a sleep waiting for the lock may then go on.
  if (!WinCoverScreens(lockFrame)) {
    endLock(hwnd, state);
    PostWarningBox(WinLockSession() ? STR_LOCK_BY_SESSION : STR_LOCK_IMPOSSIBLE);
    WinAllowSleep();
    return;
  }
  // The note sounds for its whole length before returning: the curtain is painted black first.
  WinUpdateWindow(hwnd);
  WinAllowSleep();
  WinAlarm(HWND_DESKTOP, WA_NOTE);
  state->dx = state->dy = 1;
  POINTL at = {0, 0};
  WinQueryPointerPos(HWND_DESKTOP, &at);
  state->x = at.x;
  state->y = at.y;
  WinSetFocus(HWND_DESKTOP, hwnd);
  WinStartTimer(WinQueryAnchorBlock(hwnd), hwnd, LOCK_TIMER_ID, 100);
}

// Bounces the pointer about the screen, two pels a step once it has met an edge.
void movePointer(LockState *s) {
  if (s->x <= s->screen.xLeft + 15) s->dx = 2;
  if (s->x >= s->screen.xRight - 15) s->dx = -2;
  if (s->y <= s->screen.yBottom + 15) s->dy = 2;
  if (s->y >= s->screen.yTop - 15) s->dy = -2;
  s->x += s->dx;
  s->y += s->dy;
  WinSetPointerPos(HWND_DESKTOP, s->x, s->y);
}

void onChar(HWND hwnd, LockState *s, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  const USHORT vkey = SHORT2FROMMP(mp2);
  const BOOL32 enter = (flags & KC_VIRTUALKEY) && (vkey == VK_NEWLINE || vkey == VK_ENTER);
  if (!LockSettings.passwordRequired) {
    if (!(flags & KC_KEYUP)) endLock(hwnd, s);
    return;
  }
  if ((flags & KC_CHAR) && !(flags & KC_KEYUP) && !enter) {
    if (s->count < TYPED_MAX)
      s->typed[s->count++] = SHORT1FROMMP(mp2);
    else
      s->overflow = TRUE;
  }
  if (!(flags & KC_KEYUP) || !enter) return;
  if (!s->overflow && LockPasswordMatches(&LockSettings, s->typed, s->count)) {
    endLock(hwnd, s);
    return;
  }
  memset(s->typed, 0, sizeof s->typed);
  s->count = 0;
  s->overflow = FALSE;
  WinAlarm(HWND_DESKTOP, WA_ERROR);
}

MRESULT lockWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  LockState *state = stateOf(hwnd);
  switch (msg) {
    case WM_CREATE: {
      LockState *fresh = (LockState *)calloc(1, sizeof(LockState));
      WinSetWindowPtr(hwnd, QWL_USER, fresh);
      // Idle means no input anywhere on the desktop: the lock starts whether or not any of this
      // program's windows is on the screen (it may be minimized).
      WinPostMsg(hwnd, fresh ? UM_LOCKSTART : UM_HOOKOFF, MPVOID, MPVOID);
      return 0;
    }
    case UM_LOCKSTART:
      if (state) lockStart(hwnd, state);
      return 0;
    case WM_PAINT: {
      RECTL rect;
      HPS hps = WinBeginPaint(hwnd, 0, &rect);
      WinQueryWindowRect(hwnd, &rect);
      WinFillRect(hps, &rect, CLR_BLACK);
      WinEndPaint(hps);
      return 0;
    }
    case WM_TIMER:
      if (state && SHORT1FROMMP(mp1) == LOCK_TIMER_ID) movePointer(state);
      return 0;
    case WM_MOUSEMOVE:
      if (state && state->pointer) WinSetPointer(HWND_DESKTOP, state->pointer);
      return (MRESULT)TRUE;
    case WM_BUTTON1UP:
    case WM_BUTTON2UP:
    case WM_BUTTON3UP:
      if (!LockSettings.passwordRequired) endLock(hwnd, state);
      return 0;
    case WM_CHAR:
      if (state) onChar(hwnd, state, mp1, mp2);
      return 0;
    case UM_HOOKOFF:
      endLock(hwnd, state);
      return 0;
    case WM_DESTROY:
      if (state && state->pointer) WinDestroyPointer(state->pointer);
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, nullptr);
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

HWND LockWindowFrame(void) { return lockFrame; }

void CreateLockWindow(void) {
  HAB hab = WinQueryAnchorBlock(LockClientWindow());
  ULONG flags = FCF_BORDER | FCF_SHELLPOSITION | FCF_TASKLIST;
  HWND client = 0;
  if (WinRegisterClass(hab, "Hide", lockWindowProc, 0, 0))
    lockFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Hide", "Hide", 0, 0, 2, &client);
  if (!lockFrame) ScreenLocked = FALSE;  // the next minute or hot key tries again
}
