// End to end on a private Xvfb: the input hook resets the idle count, the idle minutes lock the
// screen, a key ends the lock, and a lock Lock now started releases its hook when it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/lock_hookup.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "common/xvfb_test_util.h"
#include "dos_module.h"
#include "lock/lock_hook.h"
#include "lock/lock_window.h"
#include "pm_win.h"

namespace {

pid_t xvfb = -1;
HAB hab = 0;
HWND client = 0;

// The main window's part in the lock: it installs and releases the hook.
MRESULT clientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_HOOKOFF) {
    ReleaseLockHook(hwnd);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Runs the program's messages until done() holds or ten seconds pass.
bool pumpUntil(const std::function<bool()> &done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  QMSG qmsg;
  while (!done() && std::chrono::steady_clock::now() < end) {
    while (WinPeekMsg(hab, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

void xdotool(const std::string &args) { ASSERT_EQ(system(("xdotool " + args).c_str()), 0) << args; }

bool curtainShown() { return system("xdotool search --onlyvisible --name '^Hide$' >/dev/null 2>&1") == 0; }

class IdleLockTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) return;
    int number = StartXvfb(&xvfb);
    if (number < 0) return;
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    hab = WinInitialize(0);
    WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "IdleLockClient", clientProc, 0, 0);
    ULONG flags = FCF_TITLEBAR;
    WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "IdleLockClient", "Idle test", 0, 0, 1, &client);
    DosQueryModuleHandle("TKPRINT", &HmodPrint);
  }
  static void TearDownTestSuite() {
    if (xvfb > 0) {
      kill(xvfb, SIGTERM);
      waitpid(xvfb, nullptr, 0);
    }
  }
  void SetUp() override {
    if (!client) GTEST_SKIP() << "needs Xvfb and xdotool";
    ASSERT_NE(HmodPrint, (HMODULE)0) << "the input hook's module TKPRINT";
    DefaultLockSettings(&LockSettings);
    LockSettings.enabled = 1;
    LockSettings.idleMinutes = 2;
    InstallLockHook(client);
    ASSERT_TRUE(LockHookInstalled());
  }
  void TearDown() override {
    if (client) ReleaseLockHook(client);
  }
};

TEST_F(IdleLockTest, KeysButtonsAndTheWheelHoldOffTheIdleLockWhichAKeyEnds) {
  struct Activity {
    const char *xdotool;
  } activities[] = {{"key a"}, {"click 1"}, {"click 4"}, {"click 5"}};
  for (const Activity &a : activities) {
    SCOPED_TRACE(a.xdotool);
    LockIdleTick(client, 0, 2);
    ASSERT_EQ(*LockHookup.idleCounter, 1);
    xdotool(a.xdotool);
    EXPECT_TRUE(pumpUntil([] { return *LockHookup.idleCounter == 0; })) << "the activity was not seen";
  }

  // Only the ticks at second 0 count; the third passes the two idle minutes.
  LockIdleTick(client, 0, 2);
  LockIdleTick(client, 30, 2);
  LockIdleTick(client, 0, 2);
  EXPECT_FALSE(ScreenLocked);
  LockIdleTick(client, 0, 2);
  EXPECT_TRUE(ScreenLocked);
  EXPECT_EQ(*LockHookup.idleCounter, 0);
  ASSERT_TRUE(pumpUntil(curtainShown)) << "no lock window on the screen";

  xdotool("key space");
  EXPECT_TRUE(pumpUntil([] { return !ScreenLocked && !curtainShown(); })) << "a key did not end the lock";
  EXPECT_TRUE(LockHookInstalled()) << "the lock is enabled: the hook stays";
}

TEST_F(IdleLockTest, LockNowWithTheLockDisabledReleasesTheHookWhenItEnds) {
  LockSettings.enabled = 0;
  ASSERT_TRUE(LockNow());
  ASSERT_TRUE(pumpUntil(curtainShown));
  xdotool("click 1");
  EXPECT_TRUE(pumpUntil([] { return !LockHookInstalled(); }));
  EXPECT_FALSE(ScreenLocked);
  EXPECT_EQ(LockHookup.idleCounter, nullptr);
}

}  // namespace
