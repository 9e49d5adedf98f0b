// HOOKPROC, the input hook: key and mouse-button releases restart the screen lock's idle count; Ctrl+Alt and the hot
// key post the lock semaphore.
#include <stddef.h>

#include "tkprint.h"

// Runs fn on the memory shared with the main program, when the program has it; else nothing.
template <typename Fn>
static void WithSharedMemory(Fn fn) {
  PVOID memory = NULL;
  if (DosGetNamedSharedMem(&memory, TKHOOK_MEM_NAME, PAG_READ | PAG_WRITE) != NO_ERROR) return;
  fn((volatile BYTE *)memory);
  DosFreeMem(memory);
}

static void RestartIdleCount(void) {
  WithSharedMemory([](volatile BYTE *memory) { *(volatile SHORT *)memory = 0; });
}

static void PostHotKey(UCHAR character) {
  WithSharedMemory([character](volatile BYTE *memory) {
    HEV lock = 0;
    if (character != memory[2] || DosOpenEventSem(LOCK_SEM_NAME, &lock) != NO_ERROR) return;
    DosPostEventSem(lock);
    DosCloseEventSem(lock);
  });
}

// Called on the thread that sees the input (the layer's X listener), in this and other programs.
BOOL HOOKPROC(HAB, PQMSG pQmsg, ULONG) {
  if (!pQmsg) return FALSE;
  switch (pQmsg->msg) {
    case WM_CHAR: {
      USHORT flags = SHORT1FROMMP(pQmsg->mp1);
      if (flags & KC_KEYUP)
        RestartIdleCount();
      else if ((flags & KC_ALT) && (flags & KC_CTRL))
        PostHotKey(CHAR1FROMMP(pQmsg->mp2));
      break;
    }
    case WM_BUTTON1UP:
    case WM_BUTTON2UP:
    case WM_BUTTON3UP:
      RestartIdleCount();
      break;
  }
  return FALSE;
}
