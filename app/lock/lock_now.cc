// Lock now and the hot key typed in the program's own window.
#include "lock/lock_now.h"

#include "common/lock_hookup.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "lock/lock_hook.h"
#include "pm_win.h"
#include "res/string_ids.h"

void LockScreenNow(HWND hwndClient) {
  // No curtain can hold a desktop whose input we cannot see: the session's own locker locks.
  if (WinQueryLockKind() == LOCKKIND_SESSION) {
    if (!WinLockSession()) PostWarningBox(STR_SESSION_LOCK_FAILED);
    return;
  }
  if (!LockHookInstalled()) WinSendMsg(hwndClient, UM_HOOKON, MPVOID, MPVOID);
  LockNow();
}

BOOL32 LockHotKeyTyped(HWND hwndClient, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (!LockSettings.enabled || LockHookInstalled() || (flags & KC_KEYUP)) return FALSE;
  // As the input hook does: Ctrl+Alt and the very character set as the hot key.
  if (!(flags & KC_CTRL) || !(flags & KC_ALT) || CHAR1FROMMP(mp2) != LockSettings.hotKey) return FALSE;
  LockScreenNow(hwndClient);
  return TRUE;
}
