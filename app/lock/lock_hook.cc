// The screen lock's input hook: the named semaphore and shared memory, WinSetHook and the hookup.
#include "lock/lock_hook.h"

#include <atomic>

#include "common/lock_hookup.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "dos_shm.h"
#include "dos_thread.h"
#include "lock/lock_window.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

// The names TKPRINT's input hook opens (its header is not below this folder).
#define TKHOOK_MEM_NAME "\\SHAREMEM\\TKHOOK.MEM"
#define LOCK_SEM_NAME "\\SEM32\\LOCK.SEM"

namespace {

BOOL32 installed = FALSE;
HEV hotKeySem = 0;
PVOID sharedBase = nullptr;
PFN hookProc = nullptr;
HWND client = 0;
TID hotKeyWaiter = 0;  // 0 when not running
std::atomic<bool> stopWaiting{false};

// The memory shared with the hook: a new one, or the one another instance made.
APIRET openSharedMemory(void) {
  APIRET rc = DosAllocSharedMem(&sharedBase, TKHOOK_MEM_NAME, 4, PAG_COMMIT | PAG_WRITE | PAG_READ);
  if (rc == ERROR_ALREADY_EXISTS) rc = DosGetNamedSharedMem(&sharedBase, TKHOOK_MEM_NAME, PAG_READ | PAG_WRITE);
  if (rc != NO_ERROR) sharedBase = nullptr;
  return rc;
}

void closeSemaphore(void) {
  DosCloseEventSem(hotKeySem);
  hotKeySem = 0;
}

void freeSharedMemory(void) {
  if (sharedBase) DosFreeMem(sharedBase);
  sharedBase = nullptr;
}

// Sleeps on the hot-key semaphore and asks the client to lock as soon as the input hook posts it.
// Only when this thread cannot run does the clock's one-second tick look at the semaphore, which
// would leave up to a second between the key and the curtain.
void waitForHotKey(uintptr_t) {
  for (;;) {
    if (DosWaitEventSem(hotKeySem, SEM_INDEFINITE_WAIT) != NO_ERROR || stopWaiting) return;
    ULONG posts = 0;
    DosResetEventSem(hotKeySem, &posts);
    WinPostMsg(client, WM_COMMAND, MPFROMSHORT(CMD_LOCK_NOW), MPVOID);
  }
}

void stopHotKeyWaiter(void) {
  if (!hotKeyWaiter) return;
  stopWaiting = true;
  DosPostEventSem(hotKeySem);
  DosWaitThread(&hotKeyWaiter, DCWW_WAIT);
  hotKeyWaiter = 0;
  stopWaiting = false;
}

// Said once for good (the profile remembers it), so later starts stay quiet.
void sayIdleLockUnavailable(void) {
  static const char kKey[] = "IDLE_LOCK_UNAVAILABLE_SAID";
  if (PrfQueryProfileInt(HINI_USERPROFILE, PROFILE_APP, kKey, 0) != 0) return;
  PrfWriteProfileString(HINI_USERPROFILE, PROFILE_APP, kKey, "1");
  PostWarningBox(STR_IDLE_LOCK_UNAVAILABLE);
}

}  // namespace

void InstallLockHook(HWND hwndClient) {
  if (installed) return;
  // No program sees the desktop's input here: no idle count and no hook to fail with an error.
  if (WinQueryLockKind() == LOCKKIND_SESSION) {
    sayIdleLockUnavailable();
    return;
  }
  if (DosCreateEventSem(LOCK_SEM_NAME, &hotKeySem, DC_SEM_SHARED, FALSE) != NO_ERROR) {
    hotKeySem = 0;
    PostErrorBox(5629);
    return;
  }
  if (openSharedMemory() != NO_ERROR) {
    closeSemaphore();
    PostErrorBox(5628);
    return;
  }
  HAB hab = WinQueryAnchorBlock(hwndClient);
  if (!hab) {
    closeSemaphore();
    freeSharedMemory();
    PostErrorBox(5630);
    return;
  }
  if (!HmodPrint || DosQueryProcAddr(HmodPrint, 0, "HOOKPROC", &hookProc) != NO_ERROR ||
      !WinSetHook(hab, 0, HK_INPUT, hookProc, HmodPrint)) {
    closeSemaphore();
    freeSharedMemory();
    PostErrorBox(5629);
    return;
  }
  installed = TRUE;
  client = hwndClient;
  volatile BYTE *shared = (volatile BYTE *)sharedBase;
  *(volatile SHORT *)shared = 0;
  shared[2] = (BYTE)LockSettings.hotKey;
  LockHookup.idleCounter = (volatile SHORT *)shared;
  LockHookup.locked = &ScreenLocked;
  LockHookup.createLockWindow = CreateLockWindow;
  if (DosCreateThread(&hotKeyWaiter, waitForHotKey, 0, 0, 0) != NO_ERROR) hotKeyWaiter = 0;
  LockHookup.hotKey = hotKeyWaiter ? 0 : hotKeySem;  // without the waiter the tick looks
}

void ReleaseLockHook(HWND hwndClient) {
  if (!installed) return;
  stopHotKeyWaiter();
  closeSemaphore();
  installed = FALSE;
  WinReleaseHook(WinQueryAnchorBlock(hwndClient), 0, HK_INPUT, hookProc, HmodPrint);
  LockHookup.idleCounter = nullptr;
  LockHookup.hotKey = 0;
  freeSharedMemory();
}

void SetLockHotKey(CHAR hotKey) {
  if (installed) ((volatile BYTE *)sharedBase)[2] = (BYTE)hotKey;  // one byte: the hook reads it any time
}

BOOL32 LockHookInstalled(void) { return installed; }

HWND LockClientWindow(void) { return client; }
