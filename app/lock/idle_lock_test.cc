// End to end on a private Xvfb: the input hook resets the idle count, the idle minutes and the hot
// key lock the screen, a key ends the lock, a lock Lock now started releases its hook when it ends,
// and the lock comes up before the machine sleeps.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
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
#include "lock/lock_now.h"
#include "lock/lock_window.h"
#include "lock/sleep_lock.h"
#include "logind_test_util.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "test_temp_dir.h"

namespace {

pid_t xvfb = -1;
HAB hab = 0;
HWND client = 0;
USHORT warningShown = 0;  // the last UM_WARNINGBOX's string

// The main window's part in the lock: it installs and releases the hook and locks before sleep.
MRESULT clientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_HOOKON || msg == UM_HOOKOFF) {
    if (msg == UM_HOOKON)
      InstallLockHook(hwnd);
    else
      ReleaseLockHook(hwnd);
    return 0;
  }
  if (msg == UM_SLEEP) {
    LockBeforeSleep(hwnd, LONGFROMMP(mp1) != 0);
    return 0;
  }
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == CMD_LOCK_NOW) {
    LockNow();
    return 0;
  }
  if (msg == UM_WARNINGBOX) warningShown = SHORT1FROMMP(mp1);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Runs the program's messages until done() holds or `seconds` pass; done() is asked after each.
bool pumpUntil(const std::function<bool()> &done, int seconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  QMSG qmsg;
  while (!done() && std::chrono::steady_clock::now() < end) {
    while (!done() && WinPeekMsg(hab, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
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
    // The hot-key semaphore is named per runtime folder: one of its own beside other tests.
    static TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    int number = StartXvfb(&xvfb);
    if (number < 0) return;
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    hab = WinInitialize(0);
    WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "IdleLockClient", clientProc, 0, 0);
    ULONG flags = FCF_TITLEBAR;
    WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "IdleLockClient", "Idle test", 0, 0, 1, &client);
    HwndClient = client;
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
    WinStopSleepWatch();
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

// The hot key used to wait for the clock's next one-second tick; here no tick comes at all.
TEST_F(IdleLockTest, TheHotKeyLocksWithoutWaitingForTheClockTick) {
  xdotool("key ctrl+alt+l");
  EXPECT_TRUE(pumpUntil([] { return ScreenLocked && curtainShown(); })) << "the hot key did not lock";
  xdotool("key space");
  EXPECT_TRUE(pumpUntil([] { return !ScreenLocked && !curtainShown(); })) << "a key did not end the lock";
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

TEST_F(IdleLockTest, TheIdleLockComesWhileTheProgramIsMinimized) {
  HWND frame = WinQueryWindow(client, QW_PARENT);
  WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MINIMIZE);
  LockIdleTick(client, 0, 0);
  ASSERT_TRUE(ScreenLocked);
  EXPECT_TRUE(pumpUntil(curtainShown)) << "the lock was cancelled";
  xdotool("key space");
  EXPECT_TRUE(pumpUntil([] { return !ScreenLocked; }));
  WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_RESTORE);
}

// Where no input hook sees it (Wayland, or a hook that failed), the hot key typed in the window locks.
TEST_F(IdleLockTest, TheHotKeyTypedInTheWindowLocksOnlyWhereNoHookSeesIt) {
  const USHORT down = KC_CHAR | KC_CTRL | KC_ALT;
  struct Case {
    USHORT flags;
    CHAR character;
    ULONG enabled;
    BOOL32 hooked, taken;
  } cases[] = {
      {down, 'l', 1, TRUE, FALSE},              // the input hook sees it itself
      {down, 'l', 0, FALSE, FALSE},             // the lock is off
      {down | KC_KEYUP, 'l', 1, FALSE, FALSE},  // only the press
      {KC_CHAR | KC_CTRL, 'l', 1, FALSE, FALSE}, {down, 'k', 1, FALSE, FALSE}, {down, 'l', 1, FALSE, TRUE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags << " " << c.character << " " << c.enabled << " " << c.hooked);
    ReleaseLockHook(client);
    if (c.hooked) InstallLockHook(client);
    LockSettings.enabled = c.enabled;
    EXPECT_EQ(LockHotKeyTyped(client, MPFROMSHORT(c.flags), MPFROMSHORT((UCHAR)c.character)), c.taken);
    EXPECT_EQ(ScreenLocked, c.taken);
  }
  ASSERT_TRUE(pumpUntil(curtainShown));
  xdotool("key space");
  EXPECT_TRUE(pumpUntil([] { return !ScreenLocked; }));
}

// Another client holding the keyboard: grabs it, says so in a file, and keeps it.
const char kKeyboardHolder[] = R"(
import ctypes as c, sys, time
x = c.CDLL('libX11.so.6'); x.XOpenDisplay.restype = c.c_void_p; x.XDefaultRootWindow.restype = c.c_ulong
d = c.c_void_p(x.XOpenDisplay(None))
if x.XGrabKeyboard(d, c.c_ulong(x.XDefaultRootWindow(d)), 1, 1, 1, 0) == 0:
    x.XFlush(d); open(sys.argv[1], 'w').write('held')
time.sleep(60)
)";

// Runs a Python script with its argument; answers its pid.
pid_t startPython(const std::string &script, const std::string &arg) {
  pid_t pid = fork();
  if (pid == 0) {
    execl("/usr/bin/python3", "python3", script.c_str(), arg.c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

TEST_F(IdleLockTest, WithoutTheKeyboardNoCurtainIsFakedAndLogindLocksTheSession) {
  if (!LogindStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
  TempDir dir;
  dir.write("holder.py", kKeyboardHolder);
  LogindStandIn logind;
  ASSERT_TRUE(logind.startBus());
  ASSERT_TRUE(logind.start()) << "the stand-in did not start";
  std::string held = dir.file("held");
  pid_t holder = startPython(dir.file("holder.py"), held);
  EXPECT_TRUE(pumpUntil([&] { return dir.read("held") == "held"; })) << "the other client has no grab";

  warningShown = 0;
  ASSERT_TRUE(LockNow());
  EXPECT_TRUE(pumpUntil([&] { return logind.calls().find("LockSession") != std::string::npos; }))
      << "logind was not asked";
  EXPECT_TRUE(pumpUntil([] { return warningShown != 0; }));
  EXPECT_EQ(warningShown, STR_LOCK_BY_SESSION);
  EXPECT_FALSE(ScreenLocked);
  EXPECT_FALSE(curtainShown()) << "a curtain without the keyboard";
  stop(holder);
}

const char kInhibit[] = "Inhibit ('sleep', 'Tockley', 'Lock the screen before sleep', 'delay')\n";

TEST_F(IdleLockTest, BeforeSleepTheLockComesUpAndOnlyThenTheSleepGoesOn) {
  if (!LogindStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
  LogindStandIn logind;
  ASSERT_TRUE(logind.startBus());
  ASSERT_TRUE(logind.start());
  SleepLockFollowSettings(client);
  ASSERT_TRUE(pumpUntil([&] { return logind.calls() == kInhibit; })) << logind.calls();

  // The lock begins: its window is not up yet, so the sleep still waits.
  logind.signal(SIGUSR1);
  ASSERT_TRUE(pumpUntil([] { return ScreenLocked; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(logind.calls(), kInhibit) << "the sleep went on before the lock was up";
  ASSERT_TRUE(pumpUntil([&] { return logind.calls() == std::string(kInhibit) + "released\n"; })) << logind.calls();
  EXPECT_TRUE(curtainShown());
  xdotool("key space");
  EXPECT_TRUE(pumpUntil([] { return !ScreenLocked; }));

  // Awake again: the next sleep is held back as well.
  logind.signal(SIGUSR2);
  EXPECT_TRUE(pumpUntil([&] { return logind.calls() == std::string(kInhibit) + "released\n" + kInhibit; }));
  LockSettings.enabled = 0;
  SleepLockFollowSettings(client);
  EXPECT_TRUE(pumpUntil([&] { return logind.calls() == std::string(kInhibit) + "released\n" + kInhibit + "released\n"; }))
      << "switching the lock off keeps the delay";
}

TEST_F(IdleLockTest, WithTheLockDisabledSleepTakesNoDelayAndLocksNothing) {
  if (!LogindStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
  LogindStandIn logind;
  ASSERT_TRUE(logind.startBus());
  ASSERT_TRUE(logind.start());
  LockSettings.enabled = 0;
  SleepLockFollowSettings(client);
  logind.signal(SIGUSR1);
  pumpUntil([] { return ScreenLocked; }, 2);
  EXPECT_FALSE(ScreenLocked);
  EXPECT_EQ(logind.calls(), "");
}

}  // namespace
