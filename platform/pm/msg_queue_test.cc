// Message queue tests: posting from threads, cross-thread sends, the message loop, dead handles.
#include <QCoreApplication>
#include <atomic>

#include "res_format.h"
#include "win_test_util.h"

namespace {

class MsgQueueTest : public PmTest {};

// Messages posted by several worker threads all run on the main thread, each thread's in order,
// whether the pump or the WinGetMsg/WinDispatchMsg loop takes them.
TEST_F(MsgQueueTest, PostsFromWorkerThreadsRunOnMainThreadInOrder) {
  for (bool useGetMsg : {false, true}) {
    SCOPED_TRACE(useGetMsg ? "WinGetMsg loop" : "event pump");
    seenMessages().clear();
    HWND hwnd = makeRecorder();
    ASSERT_NE(hwnd, 0u);
    constexpr int kThreads = 4, kEach = 300;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; t++)
      workers.emplace_back([hwnd, t] {
        for (int i = 0; i < kEach; i++) ASSERT_TRUE(WinPostMsg(hwnd, WM_USER + 5, MPFROMLONG(t), MPFROMLONG(i)));
      });
    if (useGetMsg) {
      std::thread quitter([&] {
        for (auto &w : workers) w.join();
        WinPostMsg(hwnd, WM_QUIT, 0, 0);
      });
      QMSG qmsg;
      while (WinGetMsg(hab_, &qmsg, 0, 0, 0)) WinDispatchMsg(hab_, &qmsg);
      quitter.join();
    } else {
      for (auto &w : workers) w.join();
      ASSERT_TRUE(PmTestPumpUntil([] { return seenOf(WM_USER + 5).size() == kThreads * kEach; }));
    }
    std::vector<SeenMsg> got = seenOf(WM_USER + 5);
    ASSERT_EQ(got.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<ULONG> next(kThreads, 0);
    for (const SeenMsg &m : got) {
      EXPECT_EQ(m.thread, mainThread_);
      ULONG t = LONGFROMMP(m.mp1);
      EXPECT_EQ(LONGFROMMP(m.mp2), next[t]++) << "thread " << t;
    }
    WinDestroyWindow(hwnd);
  }
}

// A send from another thread waits for the procedure on the main thread and gets its answer.
TEST_F(MsgQueueTest, CrossThreadSendReturnsProcedureAnswer) {
  HWND hwnd = makeRecorder();
  std::atomic<ULONG> answer{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    answer = LONGFROMMR(WinSendMsg(hwnd, WM_USER + 1, MPFROMLONG(21), 0));
    done = true;
  });
  ASSERT_TRUE(PmTestPumpUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(answer.load(), 42u);
  std::vector<SeenMsg> got = seenOf(WM_USER + 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].thread, mainThread_);
  // The same send on the main thread is a direct call.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, WM_USER + 1, MPFROMLONG(5), 0)), 10u);
}

// Posting and sending to handles that name no live window fail and call nothing.
TEST_F(MsgQueueTest, DeadAndReservedHandlesAreRefused) {
  HWND destroyed = makeRecorder();
  ASSERT_TRUE(WinDestroyWindow(destroyed));
  HWND reused = makeRecorder();  // takes the freed slot with a new generation
  EXPECT_NE(reused, destroyed);
  seenMessages().clear();
  for (HWND bad : {HWND(0), HWND_DESKTOP, HWND_OBJECT, destroyed, HWND(0x7FFF0010)}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(WinPostMsg(bad, WM_USER + 1, 0, 0));
    EXPECT_EQ(WinSendMsg(bad, WM_USER + 1, MPFROMLONG(1), 0), nullptr);
    EXPECT_FALSE(WinDestroyWindow(bad));
  }
  PmTestPumpEvents();
  EXPECT_TRUE(seenOf(WM_USER + 1).empty());
  EXPECT_TRUE(WinIsWindow(hab_, reused));
}

// A worker's own queue: WinPostQueueMsg reaches its WinGetMsg with no window; WM_QUIT ends it.
TEST_F(MsgQueueTest, WorkerQueueReceivesQueueMessages) {
  std::atomic<HMQ> workerQueue{0};
  std::vector<ULONG> received;
  std::thread worker([&] {
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    workerQueue = hmq;
    QMSG qmsg;
    while (WinGetMsg(hab, &qmsg, 0, 0, 0)) {
      EXPECT_EQ(qmsg.hwnd, 0u);
      received.push_back(qmsg.msg);
    }
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  });
  while (!workerQueue) std::this_thread::yield();
  EXPECT_NE(workerQueue.load(), hmq_);
  for (ULONG msg : {WM_USER + 10, WM_USER + 11, WM_USER + 12}) ASSERT_TRUE(WinPostQueueMsg(workerQueue, msg, 0, 0));
  ASSERT_TRUE(WinPostQueueMsg(workerQueue, WM_QUIT, 0, 0));
  worker.join();
  EXPECT_EQ(received, (std::vector<ULONG>{WM_USER + 10, WM_USER + 11, WM_USER + 12}));
  EXPECT_FALSE(WinPostQueueMsg(0x7777, WM_USER, 0, 0));
}

// WM_CLOSE left to the default procedure ends the message loop.
TEST_F(MsgQueueTest, DefaultCloseEndsTheLoop) {
  HWND hwnd = makeRecorder();
  WinPostMsg(hwnd, WM_USER + 3, 0, 0);
  WinPostMsg(hwnd, WM_CLOSE, 0, 0);
  QMSG qmsg;
  int dispatched = 0;
  while (WinGetMsg(hab_, &qmsg, 0, 0, 0)) {
    WinDispatchMsg(hab_, &qmsg);
    dispatched++;
  }
  EXPECT_EQ(qmsg.msg, static_cast<ULONG>(WM_QUIT));
  EXPECT_EQ(dispatched, 2);
  EXPECT_EQ(seenOf(WM_USER + 3).size(), 1u);
}

// A burst of posted messages that each open a modal dialog (reminders due in one minute).
const TkDlgItem kBurstItems[] = {{WC_BUTTON, "OK", WS_VISIBLE | BS_PUSHBUTTON, DID_OK, 4, 4, 40, 14}};
const TkDlgTemplate kBurstDialog = {"Burst", FCF_TITLEBAR, 0, 0, 0, 60, 30, nullptr, 1, kBurstItems};
const PmTestResource kBurstResources[] = {{"TkDialog4300", &kBurstDialog}, {nullptr, nullptr}};
const HMODULE kBurstModule = 0x4300;
const int kBurst = 40;
std::vector<HWND> burstOpen;
size_t burstMost = 0;  // the most dialogs open at once

MRESULT burstDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    burstOpen.push_back(hwnd);
    burstMost = std::max(burstMost, burstOpen.size());
    if (burstOpen.size() == kBurst)  // all up: close them, innermost first
      for (auto it = burstOpen.rbegin(); it != burstOpen.rend(); ++it)
        WinPostMsg(*it, WM_COMMAND, MPFROMSHORT(DID_OK), 0);
  }
  if (msg == WM_DESTROY) burstOpen.erase(std::remove(burstOpen.begin(), burstOpen.end(), hwnd), burstOpen.end());
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT burstOpenerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER + 20) return MRFROMLONG(WinDlgBox(HWND_DESKTOP, hwnd, burstDlgProc, kBurstModule, 4300, nullptr));
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Every message posted used to queue a wake-up of its own, so whatever Qt queued after a burst
// (input, painting, a send from another thread) waited until the last dialog of the burst was open.
TEST_F(MsgQueueTest, EventsQueuedAfterABurstOfModalPostsRunBeforeTheBurstEnds) {
  PmTestRegisterResources(kBurstModule, kBurstResources);
  ASSERT_TRUE(WinRegisterClass(hab_, "BurstOpener", burstOpenerProc, 0, 0));
  HWND hwnd = WinCreateWindow(HWND_OBJECT, "BurstOpener", "", 0, 0, 0, 0, 0, 0, HWND_TOP, 1, nullptr, nullptr);
  burstOpen.clear();
  burstMost = 0;
  for (int i = 0; i < kBurst; i++) ASSERT_TRUE(WinPostMsg(hwnd, WM_USER + 20, 0, 0));
  int openWhenAnswered = -1;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { openWhenAnswered = int(burstOpen.size()); }, Qt::QueuedConnection);
  ASSERT_TRUE(PmTestPumpUntil([&] { return openWhenAnswered >= 0 && burstOpen.empty(); }, 20000));
  EXPECT_EQ(burstMost, size_t(kBurst));
  EXPECT_LT(openWhenAnswered, kBurst);
  WinDestroyWindow(hwnd);
}

}  // namespace
