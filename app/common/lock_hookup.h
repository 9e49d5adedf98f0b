// The screen lock's hookup record: what the one-second tick and Lock now read of the lock.
#pragma once
#include "dos_sem.h"
#include "pmdef.h"

// Filled in by the screen lock when it installs the input hook and cleared when it releases it.
// Main thread only. While idleCounter is 0 the hook is not installed and nothing is counted.
typedef struct LOCKHOOKUP {
  HEV hotKey;                    // "\SEM32\LOCK.SEM": posted by the input hook on the hot key
  volatile SHORT *idleCounter;   // idle minutes, in the memory shared with the input hook
  BOOL32 *locked;                // the lock's locked flag
  void (*createLockWindow)(void);  // puts up the lock window
} LOCKHOOKUP;

extern LOCKHOOKUP LockHookup;
