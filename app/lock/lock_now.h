// Lock now: the curtain through the input hook, or the session's own locker where no curtain can hold.
#pragma once
#include "pmdef.h"

// Lock now (CMD_LOCK_NOW, the hot key, before sleep). In a session with system-wide input the
// client installs the input hook if it has not (UM_HOOKON) and the lock window comes up; in one
// without (Wayland) logind locks the session with the desktop's locker, and a refusal is reported
// (STR_SESSION_LOCK_FAILED).
void LockScreenNow(HWND hwndClient);
// WM_CHAR on the client window. Where no input hook sees the hot key (a Wayland session, or a
// hook that could not be installed), Ctrl+Alt and the hot key typed while the program has the
// keyboard lock now, when the lock is enabled. TRUE when the key was the hot key.
BOOL32 LockHotKeyTyped(HWND hwndClient, MPARAM mp1, MPARAM mp2);
