// Benchmark of a burst of reminders: how long the main loop takes to answer while a full alarm queue
// of reminders due in one minute opens its windows (each playing its tune), beside the same program
// with one reminder. A prober thread sends the main window a message every few milliseconds, as a
// screen reader or the window system would ask, and times each answer. The windows are real: on a
// private Xvfb display managed by openbox when both are installed, else on Qt's offscreen screen.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "events/alarm_queue.h"
#include "dos_module.h"
#include "events/event_files.h"
#include "events/event_store.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "events/reminder_dialog.h"
#include "common/xvfb_test_util.h"

namespace {

const ULONG kProbe = WM_USER + 0x300;     // answers the reminder windows open now
const ULONG kCloseAll = WM_USER + 0x301;  // closes every reminder window

std::atomic<LONG> openReminders{0};

MRESULT benchClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case UM_REMINDER: {  // as the main window does: a modal reminder over the active window
      USHORT position = SHORT1FROMMP(mp1);
      openReminders++;
      WinDlgBox(HWND_DESKTOP, hwnd, ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID, &position);
      openReminders--;
      return 0;
    }
    case kProbe:
      return MRFROMLONG(openReminders.load());
    case kCloseAll: {  // answers how many reminder windows were showing
      LONG shown = 0;
      HENUM all = WinBeginEnumWindows(HWND_DESKTOP);
      for (HWND w; (w = WinGetNextWindow(all));) {
        if (WinQueryWindowUShort(w, QWS_ID) != REMINDER_DIALOG_ID) continue;
        shown += WinIsWindowVisible(w) != 0;
        WinDismissDlg(w, DID_OK);
      }
      WinEndEnumWindows(all);
      return MRFROMLONG(shown);
    }
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

pid_t xvfb = -1, windowManager = -1;

void stopDisplay() {
  if (windowManager > 0) kill(windowManager, SIGTERM);
  if (xvfb > 0) kill(xvfb, SIGTERM);
}

// A private X display with openbox on it; offscreen windows when there is no Xvfb.
void chooseDisplay() {
  if (getenv("QT_QPA_PLATFORM")) return;
  int number = system("command -v Xvfb >/dev/null") == 0 ? StartXvfb(&xvfb) : -1;
  if (number < 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return;
  }
  std::string display = ":" + std::to_string(number);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (system("command -v openbox >/dev/null") == 0) StartOpenbox(&windowManager, display);
  atexit(stopDisplay);
  printf("windows on Xvfb %s%s\n", display.c_str(), windowManager > 0 ? " with openbox" : "");
}

struct Program {
  HWND client = 0;
  std::string dir;
};

// The window services, the resource module, a main window and one reminder in an event file.
Program &program() {
  static Program p = [] {
    Program made;
    chooseDisplay();
    HAB hab = WinInitialize(0);
    WinCreateMsgQueue(hab, 0);
    CHAR failed[40];
    if (DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources) != NO_ERROR) {
      fprintf(stderr, "no resource module %s\n", failed);
      exit(1);
    }
    WinRegisterClass(hab, "BurstClient", benchClientProc, 0, 0);
    made.client = WinCreateWindow(HWND_OBJECT, "BurstClient", "", 0, 0, 0, 0, 0, 0, HWND_TOP, 1, nullptr, nullptr);
    SetClientWindow(made.client);
    char pattern[] = "/tmp/tockley-burst-XXXXXX";
    made.dir = mkdtemp(pattern);
    snprintf(EventFile, sizeof EventFile, "%s/EVENT.EVD", made.dir.c_str());
    snprintf(EventIndex, sizeof EventIndex, "%s/EVENT.EVT", made.dir.c_str());
    CreateEventFiles(EventFile, EventIndex);
    EVENTREC event = {};
    event.year = 2026, event.month = 12, event.day = 14, event.hour = 10, event.minute = 55;
    strcpy(event.text1, "Stand up and stretch");
    strcpy(event.sysname, "ALL");
    event.custrec = -1;
    LONG date = 0;
    LONG record = AddEvent(event, &date);
    for (int i = 0; i < ALARM_QUEUE_SIZE; i++) {
      AlarmQueue[i].time = 1055;
      AlarmQueue[i].record = record;
      strcpy(AlarmQueue[i].file, EventFile);
    }
    AlarmCount = ALARM_QUEUE_SIZE;
    return made;
  }();
  return p;
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// Reminders posted by a worker thread, as the scheduler posts them; the prober times each answer
// of the main loop until every window is open, then closes them all.
void BM_MainLoopAnswerDuringReminders(benchmark::State &state) {
  Program &p = program();
  const LONG count = LONG(state.range(0));
  std::vector<double> answers;
  LONG shown = 0;
  for (auto _ : state) {
    std::atomic<bool> done{false};
    auto start = std::chrono::steady_clock::now();
    std::thread scheduler([&] {
      for (LONG i = 0; i < count; i++) PostReminder(USHORT(i));
    });
    std::thread prober([&] {
      for (;;) {
        auto asked = std::chrono::steady_clock::now();
        LONG open = LONGFROMMR(WinSendMsg(p.client, kProbe, 0, 0));
        answers.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
        if (open >= count) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      shown = LONGFROMMR(WinSendMsg(p.client, kCloseAll, 0, 0));
      done = true;
    });
    PmTestPumpUntil([&] { return done && openReminders == 0; }, 600000);
    scheduler.join();
    prober.join();
    PmTestPumpEvents();
  }
  state.counters["windows"] = double(shown);
  state.counters["answer_p50_ms"] = percentile(answers, 0.5);
  state.counters["answer_p99_ms"] = percentile(answers, 0.99);
  state.counters["answer_max_ms"] = percentile(answers, 1.0);
}
// The peer: the same program with one reminder; then a full queue (250 due, 200 queued).
BENCHMARK(BM_MainLoopAnswerDuringReminders)
    ->Arg(1)
    ->Arg(ALARM_QUEUE_SIZE)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
