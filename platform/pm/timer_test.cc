// Timer tests: WM_TIMER until stopped, one waiting tick at most.
#include "win_test_util.h"

namespace {

class TimerTest : public PmTest {};

// Timers post WM_TIMER with their id until stopped; two timers on one window stay apart.
TEST_F(TimerTest, TimersPostUntilStopped) {
  HWND hwnd = makeRecorder();
  auto ticks = [](ULONG id) {
    size_t n = 0;
    for (const SeenMsg &m : seenOf(WM_TIMER)) n += SHORT1FROMMP(m.mp1) == id;
    return n;
  };
  ASSERT_EQ(WinStartTimer(hab_, hwnd, 99, 5), 99u);
  ASSERT_EQ(WinStartTimer(hab_, hwnd, 3, 5), 3u);
  ASSERT_TRUE(PmTestPumpUntil([&] { return ticks(99) >= 3 && ticks(3) >= 3; }));
  ASSERT_TRUE(WinStopTimer(hab_, hwnd, 99));
  EXPECT_FALSE(WinStopTimer(hab_, hwnd, 99));
  size_t stopped = ticks(99);
  size_t other = ticks(3);
  ASSERT_TRUE(PmTestPumpUntil([&] { return ticks(3) >= other + 3; }));
  EXPECT_EQ(ticks(99), stopped);
  // Destroying the window ends its timers; starting one on a dead window fails.
  WinDestroyWindow(hwnd);
  EXPECT_EQ(WinStartTimer(hab_, hwnd, 4, 5), 0u);
  EXPECT_FALSE(WinStopTimer(hab_, hwnd, 3));
}

// While nobody takes messages, a timer keeps one WM_TIMER waiting, not a backlog.
TEST_F(TimerTest, TimerTicksDoNotPileUp) {
  HWND hwnd = makeRecorder();
  ASSERT_TRUE(WinStartTimer(hab_, hwnd, 1, 1));
  QMSG qmsg;
  for (int i = 0; i < 30; i++) {
    WinPeekMsg(hab_, &qmsg, 0, 0, 0, PM_NOREMOVE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  size_t queued = 0;
  while (WinPeekMsg(hab_, &qmsg, 0, 0, 0, PM_REMOVE)) queued += qmsg.msg == WM_TIMER;
  EXPECT_EQ(queued, 1u);
  // Once that one is dispatched the timer posts again.
  qmsg.hwnd = hwnd;
  qmsg.msg = WM_TIMER;
  qmsg.mp1 = MPFROMSHORT(1);
  WinDispatchMsg(hab_, &qmsg);
  EXPECT_TRUE(PmTestPumpUntil([] { return seenOf(WM_TIMER).size() >= 2; }));
  WinStopTimer(hab_, hwnd, 1);
}

}  // namespace
