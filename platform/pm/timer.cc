// Window timers: a QTimer per (window, id) that posts WM_TIMER, never more than one waiting.
#include <QTimer>
#include <map>

#include "win_internal.h"

namespace {

struct TimerState {
  QTimer *timer = nullptr;
  bool waiting = false;  // a WM_TIMER is queued and not yet delivered
};
std::map<std::pair<HWND, ULONG>, TimerState> timers;

}  // namespace

// QTimer on the main thread; a timeout posts WM_TIMER unless one is still queued.
ULONG WinStartTimer(HAB, HWND hwnd, ULONG idTimer, ULONG dtTimeout) {
  if (!winIsLive(hwnd) || !pmIsMainThread()) return 0;
  TimerState &state = timers[{hwnd, idTimer}];
  if (!state.timer) {
    state.timer = new QTimer;
    QObject::connect(state.timer, &QTimer::timeout, [hwnd, idTimer] {
      auto it = timers.find({hwnd, idTimer});
      if (it == timers.end() || it->second.waiting) return;
      it->second.waiting = WinPostMsg(hwnd, WM_TIMER, MPFROMSHORT(idTimer), 0);
    });
  }
  state.waiting = false;
  state.timer->start(static_cast<int>(std::max<ULONG>(dtTimeout, 1)));
  return idTimer ? idTimer : 1;
}

// QTimer::stop and deleteLater.
BOOL WinStopTimer(HAB, HWND hwnd, ULONG idTimer) {
  auto it = timers.find({hwnd, idTimer});
  if (it == timers.end()) return FALSE;
  it->second.timer->stop();
  it->second.timer->deleteLater();
  timers.erase(it);
  return TRUE;
}

void timerDelivered(HWND hwnd, ULONG id) {
  auto it = timers.find({hwnd, id});
  if (it != timers.end()) it->second.waiting = false;
}

void timersDestroyWindow(HWND hwnd) {
  for (auto it = timers.begin(); it != timers.end();) {
    if (it->first.first == hwnd) {
      it->second.timer->stop();
      it->second.timer->deleteLater();
      it = timers.erase(it);
    } else {
      ++it;
    }
  }
}
