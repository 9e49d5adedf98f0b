// The input hook: which input restarts the idle count or posts the lock semaphore, with the memory and semaphore the
// screen lock shares.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "test_temp_dir.h"
#include "tkprint.h"

namespace {

// Builds a WM_CHAR message with the flags in the low short of mp1, a repeat count of 1 and a scan
// code of 0, and the character in the low short of mp2, which is where HOOKPROC reads them with
// SHORT1FROMMP and CHAR1FROMMP.
QMSG key(USHORT flags, UCHAR character) {
  QMSG q = {};
  q.msg = WM_CHAR;
  q.mp1 = MPFROMSH2CH(flags, 1, 0);
  q.mp2 = MPFROM2SHORT(character, 0);
  return q;
}

QMSG message(ULONG msg) {
  QMSG q = {};
  q.msg = msg;
  return q;
}

TEST(HookProc, ReleasesRestartTheIdleCountAndCtrlAltHotKeyPostsTheLock) {
  TempDir runtime;
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  // Nothing shared yet: the hook does nothing and never fails.
  QMSG release = key(KC_KEYUP | KC_CHAR, 'a');
  EXPECT_EQ(HOOKPROC(1, &release, 0), (BOOL)FALSE);
  EXPECT_EQ(HOOKPROC(1, nullptr, 0), (BOOL)FALSE);

  PVOID memory = nullptr;
  // Four bytes: the SHORT idle count at offset 0, which releases set to zero, and the hot-key
  // character at offset 2, which PostHotKey compares with.
  ASSERT_EQ(DosAllocSharedMem(&memory, TKHOOK_MEM_NAME, 4, PAG_COMMIT | PAG_READ | PAG_WRITE), (APIRET)NO_ERROR);
  HEV lock = 0;
  ASSERT_EQ(DosCreateEventSem(LOCK_SEM_NAME, &lock, DC_SEM_SHARED, FALSE), (APIRET)NO_ERROR);
  volatile SHORT *idle = static_cast<volatile SHORT *>(memory);
  // With 'l' stored, Ctrl+Alt+L is the hot key, and the Ctrl+Alt+K case shows that any other
  // character posts nothing.
  static_cast<BYTE *>(memory)[2] = 'l';

  struct Case {
    const char *what;
    QMSG input;
    bool restarts;
    bool locks;
  } cases[] = {
      {"key release", key(KC_KEYUP | KC_CHAR, 'a'), true, false},
      {"key press", key(KC_CHAR, 'a'), false, false},
      {"button 1 release", message(WM_BUTTON1UP), true, false},
      {"button 2 release", message(WM_BUTTON2UP), true, false},
      {"button 3 release", message(WM_BUTTON3UP), true, false},
      {"button press", message(WM_BUTTON1DOWN), false, false},
      {"pointer move", message(WM_MOUSEMOVE), false, false},
      {"Ctrl+Alt+L", key(KC_CHAR | KC_CTRL | KC_ALT, 'l'), false, true},
      {"Ctrl+Alt+K", key(KC_CHAR | KC_CTRL | KC_ALT, 'k'), false, false},
      {"Ctrl+L", key(KC_CHAR | KC_CTRL, 'l'), false, false},
  };
  // Each case starts from a count of 7 and a reset semaphore, so a count of 0 or a single post can
  // come only from that case's input.
  for (Case &c : cases) {
    *idle = 7;
    ULONG posts = 0;
    // Clears any post left by the previous case; the count it reports is not checked.
    DosResetEventSem(lock, &posts);
    EXPECT_EQ(HOOKPROC(1, &c.input, 0), (BOOL)FALSE) << c.what;
    EXPECT_EQ(*idle, c.restarts ? 0 : 7) << c.what;
    // The posts since the reset: 1 when the hook posted the lock, 0 when it did not.
    DosQueryEventSem(lock, &posts);
    EXPECT_EQ(posts, c.locks ? 1u : 0u) << c.what;
  }
  DosCloseEventSem(lock);
  DosFreeMem(memory);
}

}  // namespace
