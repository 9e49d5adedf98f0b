// Locking the screen before the machine sleeps, while the screen lock is enabled.
#pragma once
#include "pmdef.h"

// After the lock settings may have changed (the client's UM_HOOKON and UM_HOOKOFF): while the
// lock is enabled, logind's sleep is watched (UM_SLEEP to the client) and held back until the
// lock is up; otherwise it is not. Without logind nothing happens.
void SleepLockFollowSettings(HWND hwndClient);
// UM_SLEEP on the client window: a sleep begins (sleeping TRUE) or has ended. Before a sleep the
// screen is locked as Lock now does; the sleep goes on once the lock window covers the screens,
// at once when the screen was already locked or locking failed.
void LockBeforeSleep(HWND hwndClient, BOOL32 sleeping);
