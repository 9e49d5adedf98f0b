// Tests of the sleep watch against a stand-in logind on a private system bus: the delay it takes,
// the signals it passes on and from whom, and when it lets the sleep go on.
#include "logind_test_util.h"
#include "pm_win.h"
#include "win_test_util.h"

namespace {

// The message the watch posts to the recorder window; its mp1 is TRUE as a sleep begins and FALSE
// on waking.
const ULONG kSleep = WM_USER + 41;
const char kInhibit[] = "Inhibit ('sleep', 'Tockley', 'Lock the screen before sleep', 'delay')\n";

class SleepWatchTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    if (!LogindStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
    ASSERT_TRUE(logind.startBus());
    notify = makeRecorder();
  }
  void TearDown() override {
    // The watch is a process-wide singleton: left running, the next test's WinWatchSleep would
    // only swap the window and never connect to that test's new bus.
    WinStopSleepWatch();
    logind.stopBus();
    PmTest::TearDown();
  }
  bool callsBecome(const std::string &calls) {
    // The whole calls file is compared, so the order and number of calls both count.
    return PmTestPumpUntil([&] { return logind.calls() == calls; }, 10000);
  }
  // The mp1 of each sleep message so far.
  std::vector<LONG> sleepMessages() {
    std::vector<LONG> out;
    for (const SeenMsg &m : seenOf(kSleep)) out.push_back(LONGFROMMP(m.mp1));
    return out;
  }

  LogindStandIn logind;
  HWND notify = 0;
};

TEST_F(SleepWatchTest, TheDelayIsHeldUntilAllowedAndTakenAgainAfterWaking) {
  ASSERT_TRUE(logind.start());
  ASSERT_TRUE(WinWatchSleep(notify, kSleep));
  ASSERT_TRUE(callsBecome(kInhibit)) << logind.calls();
  WinAllowSleep();  // no sleep under way: the delay stays
  // A predicate that is never true just pumps events for 300 ms, giving a wrong release time to
  // show up.
  PmTestPumpUntil([] { return false; }, 300);

  logind.signal(SIGUSR1);
  ASSERT_TRUE(PmTestPumpUntil([&] { return sleepMessages() == std::vector<LONG>{TRUE}; }));
  EXPECT_EQ(logind.calls(), kInhibit) << "the delay went before the program allowed the sleep";
  WinAllowSleep();
  EXPECT_TRUE(callsBecome(std::string(kInhibit) + "released\n"));

  logind.signal(SIGUSR2);
  EXPECT_TRUE(PmTestPumpUntil([&] { return sleepMessages() == std::vector<LONG>{TRUE, FALSE}; }));
  // On waking, prepareForSleep sees no valid delay and calls takeDelay again.
  EXPECT_TRUE(callsBecome(std::string(kInhibit) + "released\n" + kInhibit)) << "no new delay after waking";

  WinStopSleepWatch();
  EXPECT_TRUE(callsBecome(std::string(kInhibit) + "released\n" + kInhibit + "released\n"));
  // The slot was disconnected at the stop, so the count stays at two.
  logind.signal(SIGUSR1);
  PmTestPumpUntil([] { return false; }, 300);
  EXPECT_EQ(sleepMessages().size(), 2u) << "a signal after the watch stopped";
}

TEST_F(SleepWatchTest, OnlyLogindItselfCanAnnounceASleep) {
  ASSERT_TRUE(logind.start());
  ASSERT_TRUE(WinWatchSleep(notify, kSleep));
  ASSERT_TRUE(callsBecome(kInhibit));
  // dbus-send sends from its own connection, which does not own the login1 name, so the name-bound
  // connection drops the signal.
  const std::string forged = "dbus-send --bus='" + logind.busAddress() +
                             "' --type=signal /org/freedesktop/login1 "
                             "org.freedesktop.login1.Manager.PrepareForSleep boolean:true";
  ASSERT_EQ(system(forged.c_str()), 0);
  PmTestPumpUntil([] { return false; }, 500);
  EXPECT_TRUE(sleepMessages().empty());
}

TEST_F(SleepWatchTest, WithoutLogindOrABusNothingHappens) {
  // A bus with no logind still lets the signal connect, so this succeeds; the Inhibit answer is an
  // error and no delay is kept.
  ASSERT_TRUE(WinWatchSleep(notify, kSleep));
  PmTestPumpUntil([] { return false; }, 300);
  WinAllowSleep();
  WinStopSleepWatch();
  EXPECT_TRUE(sleepMessages().empty());

  // The watch was stopped above, so this call takes the connecting path and fails on an address
  // with no bus behind it.
  logind.stopBus();
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tockley-test-bus", 1);
  EXPECT_FALSE(WinWatchSleep(notify, kSleep));
  unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace
