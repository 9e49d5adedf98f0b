// Anchor blocks, message queues, posting and sending: Qt's event loop carries the main queue.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <assert.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "win_internal.h"

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 0x54);

// A thread's queue. The main queue's posted messages wait here until the dispatcher (when no
// WinGetMsg is waiting at this loop level) or WinGetMsg takes them.
struct Queue {
  std::mutex lock;
  std::condition_variable arrived;  // other threads' queues only
  std::deque<QMSG> posted;
  std::deque<QMSG> held;  // for WinGetMsg/WinPeekMsg only: no-window and peeked messages
  bool quitPending = false;
  bool isMain = false;
  HMQ handle = 0;
};

Queue mainQueue;
std::mutex queuesLock;
std::vector<Queue *> otherQueues;  // index + 2 is the handle; the main queue's handle is 1
thread_local Queue *threadQueue = nullptr;
std::atomic<ULONG> nextHab{1};
thread_local HAB threadHab = 0;

int modalDepth = 0;
int getMsgDepth = -1;  // modal depth at which WinGetMsg waits, -1 when none waits

ULONG nowMs() { return static_cast<ULONG>(QDateTime::currentMSecsSinceEpoch()); }

QMSG makeMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMSG q = {};
  q.hwnd = hwnd;
  q.msg = msg;
  q.mp1 = mp1;
  q.mp2 = mp2;
  q.time = nowMs();
  return q;
}

void wakeMain();
std::atomic<bool> wakePending{false};

void dispatchOne(const QMSG &q) {
  if (q.msg == WM_TIMER) timerDelivered(q.hwnd, LONGFROMMP(q.mp1));
  if (winIsLive(q.hwnd)) winCall(q.hwnd, q.msg, q.mp1, q.mp2);
}

// Lives on the main thread: wakes on each post and runs cross-thread sends.
class Dispatcher : public QObject {
 public:
  bool event(QEvent *e) override {
    if (e->type() != kWakeEvent) return QObject::event(e);
    wakePending = false;
    drain(false);
    return true;
  }
  // Runs the posted messages unless WinGetMsg is the loop now running; it takes them itself.
  // A wake-up runs one message and, when more wait, asks to be woken again behind what Qt queued
  // meanwhile (input, painting, sends from other threads); a modal loop the message runs asks
  // for its wake-up once its window is shown. A burst of posts that each open a modal window
  // then never keeps the rest of the program waiting. Tests drain all at once.
  void drain(bool all) {
    if (getMsgDepth == modalDepth) return;
    for (;;) {
      QMSG q;
      {
        std::lock_guard<std::mutex> guard(mainQueue.lock);
        if (mainQueue.posted.empty()) return;
        q = mainQueue.posted.front();
        mainQueue.posted.pop_front();
        if (q.msg == WM_QUIT) {
          mainQueue.quitPending = true;
          continue;
        }
        if (q.hwnd == 0) {
          mainQueue.held.push_back(q);
          continue;
        }
      }
      dispatchOne(q);
      if (all) continue;
      std::lock_guard<std::mutex> guard(mainQueue.lock);
      if (!mainQueue.posted.empty()) wakeMain();
      return;
    }
  }
};

Dispatcher *dispatcher = nullptr;
QThread *mainThread = nullptr;

// At most one wake-up waits in Qt's queue, so whatever Qt queued after it is not held up by a
// wake-up for every message posted before.
void wakeMain() {
  if (dispatcher && !wakePending.exchange(true)) QCoreApplication::postEvent(dispatcher, new QEvent(kWakeEvent));
}

bool popMain(QMSG *out) {
  std::lock_guard<std::mutex> guard(mainQueue.lock);
  if (mainQueue.quitPending) {
    mainQueue.quitPending = false;
    *out = makeMsg(0, WM_QUIT, 0, 0);
    return true;
  }
  std::deque<QMSG> &from = !mainQueue.held.empty() ? mainQueue.held : mainQueue.posted;
  if (from.empty()) return false;
  *out = from.front();
  from.pop_front();
  return true;
}

void postMain(const QMSG &q) {
  {
    std::lock_guard<std::mutex> guard(mainQueue.lock);
    mainQueue.posted.push_back(q);
  }
  wakeMain();
}

Queue *queueOf(HMQ hmq) {
  if (hmq == 1) return &mainQueue;
  std::lock_guard<std::mutex> guard(queuesLock);
  if (hmq < 2 || hmq - 2 >= otherQueues.size()) return nullptr;
  return otherQueues[hmq - 2];
}

void sendPostedDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void sendSaveApplication() {
  for (HWND top : winTopLevels()) {
    WindowRec *rec = winFind(top);
    if (rec && rec->kind == WinKind::Frame && rec->client) WinSendMsg(rec->client, WM_SAVEAPPLICATION, 0, 0);
  }
}

}  // namespace

// Makes the QApplication (and the dispatcher) on the calling thread the first time.
bool pmEnsureApp() {
  if (!QCoreApplication::instance()) {
    // Windows are shown by copying the changed part of their image to the X server. Through shared
    // memory, each copy first waits for the server to finish the previous one (a round trip that
    // wakes the process again every second while the clock runs); sent plainly, a small part
    // needs no answer. A variable already set by the user is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    static int argc = 1;
    static char name[] = "tockley";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  if (!dispatcher) {
    // The desktop session is ending: every frame's client saves what it must.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
      QObject::connect(app, &QGuiApplication::commitDataRequest, [] { sendSaveApplication(); });
    mainThread = QCoreApplication::instance()->thread();
    accessibleInstall();
    dispatcher = new Dispatcher;
    dispatcher->moveToThread(mainThread);
    mainQueue.isMain = true;
    mainQueue.handle = 1;
  }
  return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

bool pmIsMainThread() { return mainThread && QThread::currentThread() == mainThread; }

ModalScope::ModalScope() {
  modalDepth++;
  wakeMain();  // messages that waited for WinGetMsg now run in this loop
}
ModalScope::~ModalScope() { modalDepth--; }

// The first call makes the QApplication; each thread gets an anchor block of its own.
HAB WinInitialize(ULONG) {
  if (!pmEnsureApp()) return 0;
  if (!threadHab) threadHab = nextHab++;
  return threadHab;
}

// Qt keeps running; the anchor block is forgotten.
BOOL WinTerminate(HAB hab) {
  if (!hab || hab != threadHab) return FALSE;
  threadHab = 0;
  return TRUE;
}

// Main thread: Qt's event queue; other threads: a deque with a condition variable.
HMQ WinCreateMsgQueue(HAB hab, LONG) {
  if (!hab || threadQueue) return 0;
  if (pmIsMainThread()) {
    threadQueue = &mainQueue;
    return mainQueue.handle;
  }
  Queue *q = new Queue;
  std::lock_guard<std::mutex> guard(queuesLock);
  otherQueues.push_back(q);
  q->handle = static_cast<HMQ>(otherQueues.size() + 1);
  threadQueue = q;
  return q->handle;
}

// The queue record of another thread stays allocated (handles may still be posted to).
BOOL WinDestroyMsgQueue(HMQ hmq) {
  if (!threadQueue || threadQueue->handle != hmq) return FALSE;
  std::lock_guard<std::mutex> guard(threadQueue->lock);
  threadQueue->posted.clear();
  threadQueue->held.clear();
  threadQueue = nullptr;
  return TRUE;
}

// Main thread: runs QCoreApplication::processEvents until a posted message is there.
BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND, ULONG, ULONG) {
  if (!pqmsg || !threadQueue) return FALSE;
  QMSG q;
  if (threadQueue->isMain) {
    int savedDepth = getMsgDepth;
    getMsgDepth = modalDepth;
    while (!popMain(&q)) {
      sendPostedDeletes();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    getMsgDepth = savedDepth;
  } else {
    std::unique_lock<std::mutex> guard(threadQueue->lock);
    threadQueue->arrived.wait(guard, [] { return !threadQueue->posted.empty(); });
    q = threadQueue->posted.front();
    threadQueue->posted.pop_front();
  }
  *pqmsg = q;
  return q.msg != WM_QUIT;
}

// Processes ready Qt events once, then looks at the queue.
BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND, ULONG, ULONG, ULONG fl) {
  if (!pqmsg || !threadQueue) return FALSE;
  if (threadQueue->isMain) {
    int savedDepth = getMsgDepth;
    getMsgDepth = modalDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    getMsgDepth = savedDepth;
    QMSG q;
    if (!popMain(&q)) return FALSE;
    *pqmsg = q;
    if (!(fl & PM_REMOVE)) {
      std::lock_guard<std::mutex> guard(mainQueue.lock);
      mainQueue.held.push_front(q);
    }
    return TRUE;
  }
  std::lock_guard<std::mutex> guard(threadQueue->lock);
  if (threadQueue->posted.empty()) return FALSE;
  *pqmsg = threadQueue->posted.front();
  if (fl & PM_REMOVE) threadQueue->posted.pop_front();
  return TRUE;
}

// Calls the window procedure of the message's window on this thread.
MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
  if (!pqmsg || !pqmsg->hwnd) return 0;
  if (pqmsg->msg == WM_TIMER) timerDelivered(pqmsg->hwnd, LONGFROMMP(pqmsg->mp1));
  if (!winFind(pqmsg->hwnd)) return 0;
  return winCall(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

// Appends to the main queue and posts a wake-up QEvent to the dispatcher (thread-safe).
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (!dispatcher || !winIsLive(hwnd)) return FALSE;
  postMain(makeMsg(hwnd, msg, mp1, mp2));
  return TRUE;
}

// A message with no window: the queue's WinGetMsg answers it.
BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Queue *q = queueOf(hmq);
  if (!q) return FALSE;
  if (q->isMain) {
    postMain(makeMsg(0, msg, mp1, mp2));
    return TRUE;
  }
  {
    std::lock_guard<std::mutex> guard(q->lock);
    q->posted.push_back(makeMsg(0, msg, mp1, mp2));
  }
  q->arrived.notify_one();
  return TRUE;
}

// Same thread: a direct call; other threads: a blocking queued call into the main thread.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (!dispatcher) return 0;
  if (pmIsMainThread()) return winFind(hwnd) ? winCall(hwnd, msg, mp1, mp2) : 0;
  if (!winIsLive(hwnd)) return 0;
  MRESULT result = 0;
  QMetaObject::invokeMethod(
      dispatcher, [&] { result = winFind(hwnd) ? winCall(hwnd, msg, mp1, mp2) : 0; }, Qt::BlockingQueuedConnection);
  return result;
}

// Sends from other threads run as queued calls, so a procedure never runs inside one.
BOOL WinInSendMsg(HAB) { return FALSE; }
// No error codes are kept per thread.
ULONG WinGetLastError(HAB) { return 0; }
// The calling thread's anchor block.
HAB WinQueryAnchorBlock(HWND) { return threadHab ? threadHab : 1; }

// The procedure of the window (its subclass, if any), or the default one.
MRESULT winCall(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return 0;
  assert(pmIsMainThread());
  PFNWP proc = rec->proc;
  return proc ? proc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Test hook: processEvents until the condition holds (deferred deletes included).
bool PmTestPumpUntil(const std::function<bool()> &done, ULONG maxMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (done()) return true;
    if (clock.elapsed() >= static_cast<qint64>(maxMs)) return done();
    sendPostedDeletes();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (dispatcher) dispatcher->drain(true);
    QThread::msleep(1);
  }
}

void PmTestPumpEvents() {
  sendPostedDeletes();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (dispatcher) dispatcher->drain(true);
}
