// Benchmarks of the event list and the event pack on a 100,000-event file, SQLite beside each:
// opening the list (the dialog, the file and the first event) and one step, against opening an
// SQLite table and reading its first and next rows in date order; and packing the file with 30 %
// of its records deleted, against SQLite's DELETE of the same rows and VACUUM. Each pack runs in a
// child process of its own, which reports its time and its peak memory.
//
//   event_list_bench [benchmark options]
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "dos_module.h"
#include "bench_fixture.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/event_browser.h"
#include "events/event_pack.h"
#include "events/event_store.h"
#include "pm_win.h"
#include "tkstore.h"

namespace {

const int kEvents = 100000;
const int kDeletedPerTen = 3;   // records 0, 1, 2 of every ten are deleted
const int kFixtureVersion = 1;  // bumped whenever the generated files change

std::string fixtureDir() { return BenchFixtureDir("list"); }
std::string workDir() { return fixtureDir() + "/work"; }

// TEXT1 of event i.
std::string reminderText(int i) { return "Reminder " + std::to_string(i) + ": call the dentist about the appointment"; }

// A stored event record: status byte and the eleven fields, blank-padded (numbers right-aligned).
std::string rawEvent(int date, int hour, int minute, int i) {
  char record[900];
  snprintf(record, sizeof record, " %2d%2d%-8d0%1d  0%-256s%-256s%-256s%-12s%-32s", hour, minute, date, i % 4,
           reminderText(i).c_str(), "", "", "ALL", "-1");
  return record;
}

bool deleted(int i) { return i % 10 < kDeletedPerTen; }

// The 100,000-event pair (a third of every ten deleted, as a file that was never packed holds
// them) and an SQLite table of the same rows, made once and kept between runs.
void ensureFixture() {
  EnsureFixture("list", kFixtureVersion, [](const std::string &dir) {
    const std::string file = dir + "/EVENT.EVD", index = dir + "/EVENT.EVT";
    if (CreateEventFiles(file.c_str(), index.c_str()) != 0) abort();
    SHORT db = DBOPEN(file.c_str(), 1);
    if (db < 0) abort();
    sqlite3 *sql = nullptr;
    sqlite3_stmt *insert = CreateEventTable(dir + "/events.sqlite", ", gone INT", ", ?", &sql);
    std::mt19937 random(20261224);
    for (int i = 0; i < kEvents; ++i) {
      const int date =
          20270000 + (1 + (int)(random() % 12)) * 100 + 1 + (int)(random() % 28) + 10000 * (int)(random() % 10);
      const int hour = (int)(random() % 24), minute = (int)(random() % 60);
      std::string raw = rawEvent(date, hour, minute, i);
      LONG recnum;
      if (ADDREC(db, raw.data(), &recnum, 0) != 0 || (deleted(i) && DELETEREC(db, recnum) != 0)) abort();
      const std::string dateText = std::to_string(date), text = reminderText(i);
      sqlite3_bind_int(insert, 1, hour);
      sqlite3_bind_int(insert, 2, minute);
      sqlite3_bind_text(insert, 3, dateText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 4, i % 4);
      sqlite3_bind_text(insert, 5, text.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 6, deleted(i));
      if (sqlite3_step(insert) != SQLITE_DONE) abort();
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(sql, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(sql);
    // The index of a file used for a while: every live record keyed.
    if (NDXBUILD(db, index.c_str(), EVF_DATE, 0) != 0) abort();
    DBCLOSE(db);
  });
}

// A fresh copy of the fixture's files in the work folder, for an operation that changes them.
void freshCopy(const char *const *names) {
  std::filesystem::create_directories(workDir());
  for (; *names; ++names)
    std::filesystem::copy_file(fixtureDir() + "/" + *names, workDir() + "/" + *names,
                               std::filesystem::copy_options::overwrite_existing);
}

// The program's state the list and the pack need: windows, the resource module, the queue mutex,
// the current event file.
void setUpProgram() {
  static bool done = false;
  if (done) return;
  done = true;
  ensureFixture();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Hab = WinInitialize(0);
  Hmq = WinCreateMsgQueue(Hab, 30);
  CHAR failed[40];
  if (DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources) != NO_ERROR) abort();
  const std::string pid = std::to_string(getpid());
  DosCreateEventSem(("\\sem32\\listbench" + pid + ".sem").c_str(), &HevScheduler, 0, FALSE);
  DosCreateMutexSem(("\\sem32\\listbenchM" + pid + ".sem").c_str(), &HmtxQueue, 0, FALSE);
  snprintf(EventFile, EVENT_NAME_SIZE, "%s/EVENT.EVD", fixtureDir().c_str());
  snprintf(EventIndex, EVENT_NAME_SIZE, "%s/EVENT.EVT", fixtureDir().c_str());
}

// Opens the event list modeless as the menu opens it modal: its template, its first work.
HWND openList() {
  HWND list =
      WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, EventBrowserDlgProc, HmodResources, EVENT_BROWSER_DIALOG_ID, nullptr);
  WinSendMsg(list, UM_STARTUP, MPVOID, MPVOID);
  return list;
}

void BM_ListOpen(benchmark::State &state) {
  setUpProgram();
  CHAR position[32] = "";
  for (auto _ : state) {
    HWND list = openList();
    state.PauseTiming();
    WinQueryDlgItemText(list, EVENT_POSITION_ID, sizeof position, position);
    WinDestroyWindow(list);
    state.ResumeTiming();
  }
  state.counters["shows_1_of_70000"] = strcmp(position, "1 : 70000") == 0;
}
BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);

// One step forward, the list open; at the end of the file it starts again from the first event.
void BM_ListStep(benchmark::State &state) {
  setUpProgram();
  HWND list = openList();
  for (auto _ : state) {
    if (!WinIsWindowEnabled(WinWindowFromID(list, BROWSER_NEXT_ID))) {
      state.PauseTiming();
      WinDestroyWindow(list);
      list = openList();
      state.ResumeTiming();
    }
    WinSendMsg(list, WM_COMMAND, MPFROMSHORT(BROWSER_NEXT_ID), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  }
  WinDestroyWindow(list);
}
BENCHMARK(BM_ListStep)->Unit(benchmark::kMicrosecond);

// The peer of both: the table opened and its first row in date order read; then the next row
// after a (date, rowid) in the same order.
void BM_SqliteOpenFirst(benchmark::State &state) {
  setUpProgram();
  for (auto _ : state) {
    sqlite3 *sql = nullptr;
    sqlite3_open_v2((fixtureDir() + "/events.sqlite").c_str(), &sql, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *first = nullptr;
    sqlite3_prepare_v2(sql, "SELECT rowid, * FROM events WHERE gone = 0 ORDER BY date, rowid LIMIT 1", -1, &first,
                       nullptr);
    if (sqlite3_step(first) != SQLITE_ROW) abort();
    benchmark::DoNotOptimize(sqlite3_column_text(first, 7));
    sqlite3_finalize(first);
    sqlite3_close(sql);
  }
}
BENCHMARK(BM_SqliteOpenFirst)->Unit(benchmark::kMillisecond);

void BM_SqliteStep(benchmark::State &state) {
  setUpProgram();
  sqlite3 *sql = nullptr;
  sqlite3_open_v2((fixtureDir() + "/events.sqlite").c_str(), &sql, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *next = nullptr;
  sqlite3_prepare_v2(sql,
                     "SELECT rowid, date, * FROM events WHERE gone = 0 AND (date > ?1 OR (date = ?1 AND rowid > ?2))"
                     " ORDER BY date, rowid LIMIT 1",
                     -1, &next, nullptr);
  std::string date = "0";
  sqlite3_int64 rowid = 0;
  for (auto _ : state) {
    sqlite3_bind_text(next, 1, date.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(next, 2, rowid);
    if (sqlite3_step(next) == SQLITE_ROW) {
      rowid = sqlite3_column_int64(next, 0);
      date = (const char *)sqlite3_column_text(next, 1);
    } else {
      date = "0", rowid = 0;
    }
    sqlite3_reset(next);
  }
  sqlite3_finalize(next);
  sqlite3_close(sql);
}
BENCHMARK(BM_SqliteStep)->Unit(benchmark::kMicrosecond);

// Runs work in a child process on fresh copies of the fixture files and takes its time and its
// peak memory above what it started with (the child shares this process's pages at first).
struct ChildRun {
  double seconds;
  long peakKb, startKb;
};

long residentKb() {
  long pages = 0, resident = 0;
  FILE *f = fopen("/proc/self/statm", "r");
  if (f && fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  if (f) fclose(f);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

template <typename Work>
ChildRun inChild(Work work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) abort();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    ChildRun run = {0, 0, residentKb()};
    const auto begin = std::chrono::steady_clock::now();
    if (!work()) _exit(1);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    run.peakKb = usage.ru_maxrss;
    if (write(pipeFds[1], &run, sizeof run) != sizeof run) _exit(2);
    _exit(0);
  }
  close(pipeFds[1]);
  ChildRun run = {};
  const bool got = read(pipeFds[0], &run, sizeof run) == sizeof run;
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) abort();
  return run;
}

template <typename Work>
void measureInChildren(benchmark::State &state, const char *const *files, Work work) {
  setUpProgram();
  long peak = 0;
  for (auto _ : state) {
    freshCopy(files);
    sync();  // the copies' writes are not the run's
    const ChildRun run = inChild(work);
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKb - run.startKb);
  }
  state.counters["peak_memory_kb"] = (double)peak;
}

void BM_PackEventFile(benchmark::State &state) {
  static const char *const kFiles[] = {"EVENT.EVD", "EVENT.EVT", nullptr};
  measureInChildren(state, kFiles, [] {
    if (chdir(workDir().c_str()) != 0) return false;  // the temporary pair goes to the current folder
    const std::string file = workDir() + "/EVENT.EVD", index = workDir() + "/EVENT.EVT";
    return PackEventFile(file.c_str(), index.c_str()) == PACK_DONE;
  });
  SHORT db = DBOPEN((workDir() + "/EVENT.EVD").c_str(), 0);
  DBREPORT info = {};
  DBINFO(db, &info);
  DBCLOSE(db);
  state.counters["records_after"] = info.maxrec;
}
BENCHMARK(BM_PackEventFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SqliteDeleteVacuum(benchmark::State &state) {
  static const char *const kFiles[] = {"events.sqlite", nullptr};
  measureInChildren(state, kFiles, [] {
    sqlite3 *sql = nullptr;
    if (sqlite3_open((workDir() + "/events.sqlite").c_str(), &sql) != SQLITE_OK) return false;
    const bool done =
        sqlite3_exec(sql, "DELETE FROM events WHERE gone = 1; VACUUM;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(sql);
    return done;
  });
}
BENCHMARK(BM_SqliteDeleteVacuum)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
