// Benchmarks of the to-do store at 1,000 to 100,000 items: switching days (save and load), opening
// today's list, the pack and the archive move, with an SQLite table of the same items as the peer.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "clock_hook.h"
#include "common/event_date.h"
#include "tkstore.h"
#include "todo/todo_files.h"
#include "todo/todo_pack.h"
#include "todo/todo_store.h"

namespace {

namespace fs = std::filesystem;
// The same day as the fake clock set by setToday and the '20261214' literals in the SQLite
// queries, so all three must change together.
const LONG kToday = 20261214;
// Item i falls on day offset i % kDays from 20240101, so each day holds items/1000 items: 1 item
// at 1,000 and 100 items at 100,000. Offset 999 is 2026-09-26, so every item lies before today.
const int kDays = 1000;  // items spread over the days before today, 1 in 50 left unfinished
// Bumped whenever the generated files change, so old cached ones are rebuilt.
const int kFixtureVersion = 1;

std::string dirFor(const char *kind, int items) {
  return "/dev/shm/tockley-todo-bench-" + std::to_string(getuid()) + "-" + kind + "-" + std::to_string(items) + "-v" +
         std::to_string(kFixtureVersion);
}

LONG dayOf(int i) { return DayNumberToDate(DayNumber(20240101) + i % kDays); }
// Items 0, 50, 100 and so on stay unfinished: 20 of 1,000 items, or 2,000 of 100,000.
bool finished(int i) { return i % 50 != 0; }

// The to-do pair of `items` items, built once and kept for later runs.
std::string todoFixture(int items) {
  const std::string dir = dirFor("tk", items);
  // Reuse is decided only by the index file existing, so deleting the directory or raising
  // kFixtureVersion forces a rebuild.
  if (fs::exists(dir + "/TODO.TDT")) return dir;
  fs::create_directories(dir);
  const std::string file = dir + "/TODO.TDD", index = dir + "/TODO.TDT";
  CreateTodoFiles(file.c_str(), index.c_str());
  SHORT db, ndx;
  OpenTodoPair(file.c_str(), index.c_str(), 1, FALSE, &db, &ndx);
  for (int i = 0; i < items; ++i) {
    TODOITEM item;
    ClearTodoItem(&item);
    // The modulo keeps the number to at most eight digits; dayOf(0) gives "20240101".
    snprintf(item.date, sizeof item.date, "%08u", (unsigned)dayOf(i) % 100000000U);
    snprintf(item.note, sizeof item.note, "to-do item number %d", i);
    item.done = finished(i) ? 1 : 0;
    item.priority = 'L';
    WriteTodoItem(db, ndx, &item);
  }
  CloseTodoPair(db, ndx);
  return dir;
}

sqlite3 *sqliteFixture(int items) {
  const std::string dir = dirFor("sql", items);
  // Checked before sqlite3_open, because that call creates the file and the check would then
  // always pass.
  const bool build = !fs::exists(dir + "/todo.db");
  fs::create_directories(dir);
  sqlite3 *db;
  sqlite3_open((dir + "/todo.db").c_str(), &db);
  if (build) {
    // The BEGIN here and the COMMIT after the loop put all inserts in one transaction rather than
    // one per row.
    sqlite3_exec(db,
                 "CREATE TABLE todo(date TEXT, time TEXT, note TEXT, cust INT, notify INT, alls INT, done INT, "
                 "priority TEXT, findate TEXT); CREATE INDEX todo_date ON todo(date); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *insert;
    sqlite3_prepare_v2(db, "INSERT INTO todo VALUES(?, '', ?, -1, -1, 0, ?, 'L', '')", -1, &insert, nullptr);
    for (int i = 0; i < items; ++i) {
      char date[16], note[40];
      snprintf(date, sizeof date, "%08ld", (long)dayOf(i));
      snprintf(note, sizeof note, "to-do item number %d", i);
      // SQLITE_TRANSIENT makes SQLite copy the text, because date and note are rewritten for the
      // next row.
      sqlite3_bind_text(insert, 1, date, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, note, -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 3, finished(i) ? 1 : 0);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  return db;
}

// Sets the fake clock to 2026-12-14 09:00:00 for the to-do benchmarks; the SQLite ones compare
// against literal dates instead.
void setToday() { TkFakeClockSetTo(2026, 12, 14, 9, 0, 0); }

void peakMemory(benchmark::State &state) {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the process's high-water mark (in kilobytes on Linux), so it can reflect earlier
  // benchmarks in the same run.
  state.counters["peak_kB"] = (double)usage.ru_maxrss;
}

// Day switch: the shown day is saved (one item changed) and another day is loaded.
void BM_TodoDaySwitch(benchmark::State &state) {
  setToday();
  const std::string dir = todoFixture((int)state.range(0));
  const std::string file = dir + "/TODO.TDD", index = dir + "/TODO.TDT";
  LoadTodoDay(file.c_str(), index.c_str(), "20240105");
  int n = 0;
  for (auto _ : state) {
    snprintf(TodoDayList[0].note, sizeof TodoDayList[0].note, "changed %d", n++);
    SaveTodoDay(file.c_str(), index.c_str());
    // n has already been incremented, so the first pass loads 20240106, the next 20240105, and so
    // on alternately.
    LoadTodoDay(file.c_str(), index.c_str(), n % 2 ? "20240106" : "20240105");
  }
}

void BM_SqliteDaySwitch(benchmark::State &state) {
  sqlite3 *db = sqliteFixture((int)state.range(0));
  sqlite3_stmt *update, *select;
  sqlite3_prepare_v2(db, "UPDATE todo SET note = ? WHERE rowid = 1", -1, &update, nullptr);
  sqlite3_prepare_v2(db, "SELECT * FROM todo WHERE date = ? LIMIT 100", -1, &select, nullptr);
  int n = 0;
  for (auto _ : state) {
    char note[32];
    snprintf(note, sizeof note, "changed %d", n++);
    sqlite3_bind_text(update, 1, note, -1, SQLITE_TRANSIENT);
    sqlite3_step(update);
    sqlite3_reset(update);
    sqlite3_bind_text(select, 1, n % 2 ? "20240106" : "20240105", -1, SQLITE_STATIC);
    while (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(select, 2));
    sqlite3_reset(select);
  }
  sqlite3_finalize(update);
  sqlite3_finalize(select);
  sqlite3_close(db);
}

// Window open: today's list, with the unfinished items of every earlier day carried forward.
void BM_TodoOpenToday(benchmark::State &state) {
  setToday();
  const std::string dir = todoFixture((int)state.range(0));
  // No item is dated today, so the list holds only carried-forward unfinished items: 20 at 1,000
  // items, 2,000 at 100,000.
  for (auto _ : state) LoadTodoDay((dir + "/TODO.TDD").c_str(), (dir + "/TODO.TDT").c_str(), "20261214");
}

void BM_SqliteOpenToday(benchmark::State &state) {
  sqlite3 *db = sqliteFixture((int)state.range(0));
  sqlite3_stmt *select;
  // LIMIT 100 caps the rows: at 1,000 items all 20 qualifying rows come back, but at 100,000 only
  // the first 100 by date of 2,000 do.
  sqlite3_prepare_v2(db,
                     "SELECT * FROM todo WHERE date = '20261214' OR (date < '20261214' AND done = 0) "
                     "ORDER BY date LIMIT 100",
                     -1, &select, nullptr);
  for (auto _ : state) {
    while (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(select, 2));
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
}

// Pack and archive work on a fresh copy of the fixture each time (copying is not timed).
void BM_TodoPackOrArchive(benchmark::State &state) {
  setToday();
  const std::string source = todoFixture((int)state.range(0));
  // Work happens in a separate directory, so the cached fixture is never changed.
  const std::string dir = dirFor("work", (int)state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // fs::copy without an overwrite option fails on existing files, so the old copy is removed
    // first; the fixture is flat, so the plain copy takes all its files.
    fs::remove_all(dir);
    fs::copy(source, dir);
    state.ResumeTiming();
    const std::string file = dir + "/TODO.TDD", index = dir + "/TODO.TDT";
    if (state.range(1))
      ArchiveTodoItems(file.c_str(), index.c_str());
    else
      PackTodoFile(file.c_str(), index.c_str());
  }
  fs::remove_all(dir);
  peakMemory(state);
}

void BM_SqlitePackOrArchive(benchmark::State &state) {
  const std::string source = dirFor("sql", (int)state.range(0));
  // Opened only to build the database if needed, then closed so its file is complete before it is
  // copied.
  sqlite3_close(sqliteFixture((int)state.range(0)));
  const std::string dir = dirFor("sqlwork", (int)state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::copy(source, dir);
    sqlite3 *db;
    sqlite3_open((dir + "/todo.db").c_str(), &db);
    state.ResumeTiming();
    if (state.range(1))
      sqlite3_exec(db,
                   "CREATE TABLE IF NOT EXISTS archive AS SELECT * FROM todo WHERE 0; "
                   "INSERT INTO archive SELECT * FROM todo WHERE date < '20261214'",
                   nullptr, nullptr, nullptr);
    // Runs in both modes: finished rows before today are deleted and VACUUM rewrites the file, as
    // the counterpart of the pack.
    sqlite3_exec(db, "DELETE FROM todo WHERE date < '20261214' AND done = 1; VACUUM", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  fs::remove_all(dir);
  peakMemory(state);
}

}  // namespace

BENCHMARK(BM_TodoDaySwitch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteDaySwitch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodoOpenToday)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteOpenToday)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Second argument: 0 pack, 1 archive move.
BENCHMARK(BM_TodoPackOrArchive)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// One iteration per size and mode, six runs in all, since each run needs its own fresh copy.
BENCHMARK(BM_SqlitePackOrArchive)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_MAIN();
