// The lock window "Hide": a black window over the whole screen until a key, a button or the password.
#pragma once
#include "pmdef.h"

// TRUE while a lock window exists.
extern BOOL32 ScreenLocked;

// Puts up the lock window (ScreenLocked set by the caller). When the window cannot be made the
// flag is cleared again, so the next idle minute or hot key tries anew.
void CreateLockWindow(void);
// The lock window's frame, 0 when none (for tests).
HWND LockWindowFrame(void);
