// The screen lock's input hook: installing and releasing it, and the state the lock shares with it.
#pragma once
#include "pmdef.h"

// UM_HOOKON on the client window: creates the hot-key semaphore and the memory shared with the
// input hook, installs the hook system-wide and fills LockHookup. A failure reports 5628, 5629 or
// 5630 and leaves the hook not installed. Nothing happens when it is installed already. In a
// session without system-wide input (Wayland) no hook is installed and the idle lock is reported
// unavailable, the first time only.
void InstallLockHook(HWND hwndClient);
// UM_HOOKOFF on the client window: undoes InstallLockHook; nothing when it is not installed.
void ReleaseLockHook(HWND hwndClient);
// Gives the input hook a new hot key at once (nothing while the hook is not installed).
void SetLockHotKey(CHAR hotKey);
// TRUE while the hook is installed.
BOOL32 LockHookInstalled(void);
// The client window that installed the hook (the lock posts UM_HOOKOFF to it), or 0.
HWND LockClientWindow(void);
