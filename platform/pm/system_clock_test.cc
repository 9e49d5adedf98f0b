// Tests of WinSetSystemClock against a stand-in systemd-timedated on a private system bus: the call
// it gets, and what each of its answers is reported as.

#include "pm_win.h"
#include "timedated_test_util.h"
#include "win_test_util.h"

namespace {

const ULONG kClockSet = WM_USER + 40;

class SystemClockTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    if (!TimedatedStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
    ASSERT_TRUE(timedated.startBus());
    notify = makeRecorder();
  }
  void TearDown() override {
    timedated.stopBus();
    PmTest::TearDown();
  }
  // Asks for the clock to be set and answers the result posted, or -1 when none came.
  long setClock(int64_t utcMicroseconds) {
    seenMessages().clear();
    if (!WinSetSystemClock(notify, kClockSet, utcMicroseconds)) return -2;
    if (!PmTestPumpUntil([] { return !seenOf(kClockSet).empty(); }, 10000)) return -1;
    return (long)LONGFROMMP(seenOf(kClockSet)[0].mp1);
  }

  TimedatedStandIn timedated;
  HWND notify = 0;
};

TEST_F(SystemClockTest, TimedatedGetsTheUtcTimeInteractivelyAndItsRefusalsAreNamed) {
  struct Case {
    const char *error;
    long result;
  } cases[] = {
      {"", CLOCKSET_DONE},
      {"org.freedesktop.timedate1.AutomaticTimeSyncEnabled", CLOCKSET_AUTOMATIC},
      {"org.freedesktop.DBus.Error.AccessDenied", CLOCKSET_NOT_PERMITTED},
      {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", CLOCKSET_NOT_PERMITTED},
      {"org.freedesktop.DBus.Error.InvalidArgs", CLOCKSET_INVALID},
      {"org.freedesktop.DBus.Error.Failed", CLOCKSET_FAILED},
  };
  const int64_t at = 1797235200LL * 1000000 + 250000;  // 2026-12-14 08:00:00.25 UTC
  for (const Case &c : cases) {
    SCOPED_TRACE(c.error);
    timedated.clearCalls();
    ASSERT_TRUE(timedated.start(c.error)) << "the stand-in did not start";
    EXPECT_EQ(setClock(at), c.result);
    EXPECT_EQ(timedated.calls(), "SetTime (1797235200250000, False, True)\n");
    timedated.stop();
  }
}

// Without timedated the clock is set directly. A time the kernel refuses before any right is
// checked (a negative fraction of a second) shows that path without moving the machine's clock.
TEST_F(SystemClockTest, WithoutTimedatedTheClockIsSetDirectly) { EXPECT_EQ(setClock(-1), CLOCKSET_INVALID); }

}  // namespace
