// The screen lock's hookup record, and the idle count and Lock now that work through it.
#pragma once
#include "dos_sem.h"
#include "pmdef.h"

// Filled in by the screen lock when it installs the input hook and cleared when it releases it.
// Main thread only. While idleCounter is 0 the hook is not installed and nothing is counted.
typedef struct LOCKHOOKUP {
  // "\SEM32\LOCK.SEM", posted by the input hook on the hot key, for the tick to look at; 0 while a
  // thread of the lock waits on it instead.
  HEV hotKey;
  volatile SHORT *idleCounter;     // idle minutes, in the memory shared with the input hook
  BOOL32 *locked;                  // the lock's locked flag
  void (*createLockWindow)(void);  // puts up the lock window
} LOCKHOOKUP;

extern LOCKHOOKUP LockHookup;

// The idle count of one tick at `seconds` (0-59) with the lock settings' idle minutes: the hot key
// posts Lock now (CMD_LOCK_NOW) to the client; otherwise each whole minute adds one, and passing
// idleMinutes locks the screen and restarts the count.
void LockIdleTick(HWND hwndClient, UCHAR seconds, SHORT idleMinutes);

// Lock now (CMD_LOCK_NOW): restarts the idle count and locks unless already locked. FALSE when the
// input hook is not installed.
BOOL32 LockNow(void);
