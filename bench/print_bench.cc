// Benchmarks of the print module beside their peers, on a private CUPS server: opening the font
// dialog (QFontDialog), opening the printer dialog (lpstat -e), printing a 10,000-line file until
// UM_PRINTDONE (lp), and how late a 100 ms timer that redraws a clock face ticks while a job prints
// (no job).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QFontDialog>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "cups_test_server.h"
#include "pm_test_hooks.h"
#include "tkprint.h"

namespace {

// Anchor block from main; tickDelay starts and stops its timers with it.
HAB hab = 0;
HWND notify = 0;
// Grows by one for each UM_PRINTDONE that benchProc sees. printLongFile compares it with its value
// from before the job, so the count never needs resetting.
int printsDone = 0;

// Counts UM_PRINTDONE; records the lateness of each WM_TIMER and redraws a face as a clock does.
using Clock = std::chrono::steady_clock;
const ULONG kTickMs = 100;
// The default time_point means no tick has come yet in this run. The first tick then only sets
// lastTick, so it adds no lateness.
Clock::time_point lastTick;
// Gathers the lateness of every tick over all iterations of one tickDelay call, and is cleared
// once at its start.
std::vector<double> lateness;

// Fills the whole window dark cyan and draws a filled blue circle at its centre. For the 200 by
// 200 face, the centre is (100,100) and the arc parameters are 66 and 66.
void drawFace(HWND hwnd) {
  HPS hps = WinGetPS(hwnd);
  RECTL all;
  WinQueryWindowRect(hwnd, &all);
  WinFillRect(hps, &all, CLR_DARKCYAN);
  POINTL centre = {all.xRight / 2, all.yTop / 2};
  ARCPARAMS arc = {all.xRight / 3, all.yTop / 3, 0, 0};
  GpiSetArcParams(hps, &arc);
  GpiMove(hps, &centre);
  GpiSetColor(hps, CLR_BLUE);
  GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(1, 0));
  WinReleasePS(hps);
}

// Both the notify window and the face window use this procedure, so a done message or tick from
// either reaches the same counters. Lateness is the gap between ticks less 100 ms: ticks 112 ms
// apart record 12. Every message still goes to WinDefWindowProc.
MRESULT benchProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_PRINTDONE) printsDone++;
  if (msg == WM_TIMER) {
    Clock::time_point now = Clock::now();
    if (lastTick != Clock::time_point())
      lateness.push_back(std::chrono::duration<double, std::milli>(now - lastTick).count() - kTickMs);
    lastTick = now;
    drawFace(hwnd);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A 10,000-line text file, made once.
const std::string &longFile() {
  // The static initialiser writes the file once per process, in TMPDIR or else /tmp. Later calls
  // return the same path.
  static std::string path = [] {
    std::string file = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/tockley-print-bench.txt";
    std::ofstream out(file);
    for (int i = 1; i <= 10000; i++) out << "Line " << i << " of a long list: name, street, town, telephone\n";
    return file;
  }();
  return path;
}

// A setup on queue `name` (raw: lp's documents pass as they are) in 10-point DejaVu Sans.
struct Setup {
  // setup.pQueueInfo points into this buffer and setup.pDriverData points at properties. The Setup
  // must stay in place and alive while setup is used.
  std::vector<BYTE> queues;
  DRIVDATA properties = {};
  FATTRS font = {};
  PRINTSETUP setup = {};
  explicit Setup(const char *name) {
    ULONG returned = 0, total = 0, needed = 0;
    // The first call, with no buffer, only reports the bytes needed; the second fills the resized
    // buffer.
    SplEnumQueue(nullptr, 3, nullptr, 0, &returned, &total, &needed, nullptr);
    queues.resize(needed);
    SplEnumQueue(nullptr, 3, queues.data(), needed, &returned, &total, &needed, nullptr);
    for (ULONG i = 0; i < returned; i++) {
      PPRQINFO3 queue = reinterpret_cast<PPRQINFO3>(queues.data()) + i;
      // When several queues share the name, the last one wins. When none matches, pQueueInfo stays
      // null and properties stays zeroed.
      if (strcmp(queue->pszName, name) != 0) continue;
      setup.pQueueInfo = queue;
      properties = *queue->pDriverData;
    }
    font.usRecordLength = sizeof font;
    strcpy(font.szFacename, "DejaVu Sans");
    setup.pDriverData = &properties;
    setup.pFattrs = &font;
    setup.usPointSize = 100;
  }
};

// Returns PJ_NOTHREAD when PRINTFILE refuses the job, PJ_DONE when UM_PRINTDONE reaches notify
// within the 120 s pump, and otherwise 0xFFFF.
USHORT printLongFile(PRINTSETUP *setup) {
  PRINTJOB job = {};
  job.hwndNotify = notify;
  job.pData = const_cast<char *>(longFile().c_str());
  job.cbLine = 300;
  job.pszDocName = const_cast<PSZ>("Bench");
  job.usLeft = job.usRight = job.usTop = job.usBottom = 1;
  int before = printsDone;
  if (PRINTFILE(&job, setup) != 0) return PJ_NOTHREAD;
  PmTestPumpUntil([&] { return printsDone > before; }, 120000);
  return printsDone > before ? PJ_DONE : 0xFFFF;
}

void BM_FontDialog_Tockley(benchmark::State &state) {
  // Each dialog is cancelled as soon as it is shown, so an iteration times opening it and closing
  // it.
  PmTestSetDialogResponder([](HWND dlg, ULONG) { WinDismissDlg(dlg, DID_CANCEL); });
  for (auto _ : state) {
    PRINTSETUP setup = {};
    GETFONTS(HWND_DESKTOP, notify, &setup, TRUE);
  }
  PmTestSetDialogResponder(nullptr);
}

void BM_FontDialog_QFontDialog(benchmark::State &state) {
  for (auto _ : state) {
    QFontDialog dialog;
    dialog.show();
    // One pass of events lets the shown dialog be laid out before it closes.
    QApplication::processEvents();
    dialog.close();
  }
}

void BM_PrinterDialog_Tockley(benchmark::State &state) {
  PmTestSetDialogResponder([](HWND dlg, ULONG) { WinDismissDlg(dlg, DID_CANCEL); });
  for (auto _ : state) {
    PRINTSETUP setup = {};
    GETPRINTERS(HWND_DESKTOP, notify, &setup);
  }
  PmTestSetDialogResponder(nullptr);
}

void BM_PrinterList_LpstatE(benchmark::State &state) {
  // The time includes starting a shell and lpstat for each iteration.
  for (auto _ : state) benchmark::DoNotOptimize(system("lpstat -e > /dev/null"));
}

void BM_PrintFile10000Lines_Tockley(benchmark::State &state) {
  Setup plain("plain");
  for (auto _ : state)
    if (printLongFile(&plain.setup) != PJ_DONE) state.SkipWithError("the job failed");
}

void BM_PrintFile10000Lines_Lp(benchmark::State &state) {
  // Single quotes keep the path as one word for the shell.
  std::string command = "lp -d plain '" + longFile() + "' > /dev/null";
  for (auto _ : state) benchmark::DoNotOptimize(system(command.c_str()));
}

// Ticks of a 100 ms timer over one long job (or the same time without one): how late they come.
void tickDelay(benchmark::State &state, bool printing) {
  Setup plain("plain");
  HWND face =
      WinCreateWindow(HWND_DESKTOP, "PrintBench", "face", WS_VISIBLE, 0, 0, 200, 200, 0, HWND_TOP, 2, nullptr, nullptr);
  lateness.clear();
  for (auto _ : state) {
    // Reset for each iteration, so the gap while the timer was stopped is not counted as lateness.
    lastTick = Clock::time_point();
    WinStartTimer(hab, face, 1, kTickMs);
    Clock::time_point start = Clock::now();
    // Without a job, the loop pumps messages for 2 seconds, with a 3000 ms limit. The print result
    // is not checked here.
    if (printing)
      printLongFile(&plain.setup);
    else
      PmTestPumpUntil([&] { return Clock::now() - start > std::chrono::seconds(2); }, 3000);
    WinStopTimer(hab, face, 1);
  }
  WinDestroyWindow(face);
  // Maximum and mean over every recorded tick, or 0 when none came.
  double most = lateness.empty() ? 0 : *std::max_element(lateness.begin(), lateness.end());
  double sum = 0;
  for (double late : lateness) sum += late;
  state.counters["ticks"] = double(lateness.size());
  state.counters["max_late_ms"] = most;
  state.counters["mean_late_ms"] = lateness.empty() ? 0 : sum / double(lateness.size());
}

void BM_TickDelay_WhilePrinting(benchmark::State &state) { tickDelay(state, true); }
void BM_TickDelay_NoJob(benchmark::State &state) { tickDelay(state, false); }

BENCHMARK(BM_FontDialog_Tockley)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontDialog_QFontDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrinterDialog_Tockley)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrinterList_LpstatE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFile10000Lines_Tockley)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintFile10000Lines_Lp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TickDelay_WhilePrinting)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TickDelay_NoJob)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char **argv) {
  // The last argument 0 keeps a platform already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  CupsTestServer &server = CupsTestServer::instance();
  if (!server.running()) {
    fprintf(stderr, "no private CUPS server: %s\n", server.error().c_str());
    return 1;
  }
  hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 30);
  WinRegisterClass(hab, "PrintBench", benchProc, 0, 0);
  // Hidden window with id 1. It receives UM_PRINTDONE for every print job made by printLongFile.
  notify = WinCreateWindow(HWND_DESKTOP, "PrintBench", "notify", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
