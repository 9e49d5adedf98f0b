// Speed of the record and index engine against SQLite on event records: durable append, keyed
// lookup and an ordered walk of the keys, side by side in one run, with the ratio of each.
// Timings are per operation: an append, a lookup, or one key of a walk.
//
//   tk_bench [--data=DIR] [benchmark options]     the comparison (DIR defaults to ./bench-data)
//   tk_bench --lookups=tk|sqlite --count=N [--data=DIR]
//                                                 N lookups only, on the files a comparison run
//                                                 left in DIR (for instruction counts)
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "event_schema.h"
#include "tkstore.h"

namespace {

constexpr int kRecords = 10000;       // records in every store
constexpr int kFieldRecords = 300;    // records of the slower field-by-field append
constexpr uint32_t kSeed = 20261212;  // the same records in every run
constexpr int16_t kDateField = EVF_DATE;

std::string dataDir = "bench-data";

// The event schema (event_schema.h): 11 fields, the record is 830 bytes with its status byte.
constexpr int kFields = EVENT_FIELDS;

struct Event {
  std::string field[kFields];  // field texts as a caller passes them to PUTFIELD
  std::string record;          // the whole record: status byte, then the fields padded
};

// Events spread over ten years, several on many dates, as a busy event file holds them.
const std::vector<Event> &events() {
  static std::vector<Event> all = [] {
    std::mt19937 random(kSeed);
    std::vector<Event> made(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      Event &e = made[i];
      char date[16];
      snprintf(date, sizeof date, "%4d%02d%02d", 2020 + (int)(random() % 10), 1 + (int)(random() % 12),
               1 + (int)(random() % 28));
      e.field[0] = std::to_string(random() % 24);
      e.field[1] = std::to_string(random() % 60);
      e.field[2] = date;
      e.field[3] = "0";
      e.field[4] = std::to_string(random() % 4);
      e.field[5] = "0";
      e.field[6] = "Reminder " + std::to_string(i) + ": call the dentist about the appointment";
      e.field[7] = "";
      e.field[8] = "";
      e.field[9] = "ALL";
      e.field[10] = "-1";
      e.record = " ";
      for (int f = 0; f < kFields; ++f) {
        std::string text = e.field[f].substr(0, kEventSchema[f].length);
        std::string pad(kEventSchema[f].length - text.size(), ' ');
        e.record += kEventSchema[f].type == 'N' ? pad + text : text + pad;
      }
    }
    return made;
  }();
  return all;
}

// Dates to look up: every event's date once, in a shuffled order.
std::vector<std::string> lookupDates() {
  std::vector<std::string> dates;
  for (const Event &e : events()) dates.push_back(e.field[kDateField]);
  std::shuffle(dates.begin(), dates.end(), std::mt19937(kSeed + 1));
  return dates;
}

std::string dataPath(const std::string &name) { return (std::filesystem::path(dataDir) / name).string(); }

[[noreturn]] void fail(const std::string &what) {
  fprintf(stderr, "tk_bench: %s\n", what.c_str());
  exit(1);
}

// ---- the engine ----

struct TkStore {
  int16_t db = -1, ndx = -1;
  void create(const std::string &name) {
    FLDDATA fields[kFields];
    memcpy(fields, kEventSchema, sizeof fields);
    if (DBCREATE(dataPath(name + ".EVD").c_str(), kFields, fields) != 0) fail("DBCREATE failed");
    if (BTREECREATE(dataPath(name + ".EVT").c_str(), 8, 'C', 0) != 0) fail("BTREECREATE failed");
  }
  void open(const std::string &name, int16_t write) {
    db = DBOPEN(dataPath(name + ".EVD").c_str(), write);
    ndx = BTREEOPEN(dataPath(name + ".EVT").c_str(), write);
    if (db < 0 || ndx < 0) fail("cannot open " + name + " (run the comparison first)");
  }
  void close() {
    DBCLOSE(db);
    BTREECLOSE(ndx);
  }
};

// ---- SQLite, durable: every row its own transaction, synchronous=FULL, an index on the date ----

struct SqliteStore {
  sqlite3 *db = nullptr;
  sqlite3_stmt *statement = nullptr;
  void open(const std::string &name) {
    if (sqlite3_open(dataPath(name).c_str(), &db) != SQLITE_OK) fail("cannot open SQLite file");
    exec("PRAGMA synchronous=FULL");
  }
  void exec(const char *sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
  }
  void prepare(const char *sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
  }
  void close() {
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }
};

const char *kSqliteSchema =
    "CREATE TABLE events(hour INTEGER, minute INTEGER, date TEXT, type TEXT, keep TEXT, dow INTEGER,"
    " text1 TEXT, text2 TEXT, text3 TEXT, sysname TEXT, custrec TEXT);"
    "CREATE INDEX events_date ON events(date);";

void removeStore(const std::string &name) {
  std::error_code ignored;
  for (const char *ext : {"", ".EVD", ".EVT", "-journal"}) std::filesystem::remove(dataPath(name + ext), ignored);
}

// ---- the comparisons ----
//
// Each iteration runs the same operation on both engines, in turns (the engine that goes first
// alternates), and times each one by itself: both see the same machine load, which on a shared
// machine swings more than the difference being measured. Counters per operation:
// tk_us and sqlite_us, and for the appends ADDKEY_us, the part of tk_us spent indexing.

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Times `tk` and `sqlite` once each, alternating which goes first.
template <typename Tk, typename Sqlite>
void timeBoth(bool tkFirst, Tk tk, Sqlite sqlite, Clock::duration *tkTime, Clock::duration *sqliteTime) {
  for (int turn = 0; turn < 2; ++turn) {
    bool tkTurn = (turn == 0) == tkFirst;
    auto start = Clock::now();
    if (tkTurn) {
      tk();
      *tkTime += Clock::now() - start;
    } else {
      sqlite();
      *sqliteTime += Clock::now() - start;
    }
  }
}

void report(benchmark::State &state, Clock::duration tk, Clock::duration sqlite, double opsPerIteration) {
  double n = (double)state.iterations() * opsPerIteration;
  state.counters["tk_us"] = micros(tk) / n;
  state.counters["sqlite_us"] = micros(sqlite) / n;
}

SqliteStore newSqliteStore(const std::string &name) {
  removeStore(name);
  SqliteStore store;
  store.open(name);
  store.exec(kSqliteSchema);
  store.prepare("INSERT INTO events VALUES(?,?,?,?,?,?,?,?,?,?,?)");
  return store;
}

void sqliteAppend(SqliteStore &store, const Event &e) {
  for (int f = 0; f < kFields; ++f) sqlite3_bind_text(store.statement, f + 1, e.field[f].c_str(), -1, SQLITE_STATIC);
  if (sqlite3_step(store.statement) != SQLITE_DONE) fail(sqlite3_errmsg(store.db));
  sqlite3_reset(store.statement);
}

// One durable record with its index key: one record write (ADDREC) and ADDKEY, against one
// INSERT in a transaction of its own.
void BM_DurableAppend(benchmark::State &state) {
  removeStore("events");
  TkStore tk;
  tk.create("events");
  tk.open("events", 1);
  SqliteStore sqlite = newSqliteStore("events.sqlite");
  Clock::duration tkTime{}, sqliteTime{}, addkeyTime{};
  size_t next = 0;
  for (auto _ : state) {
    const Event &e = events()[next];
    auto tkAppend = [&] {
      int32_t recnum = -1;
      std::string record = e.record;
      if (ADDREC(tk.db, record.data(), &recnum, 0) != 0) fail("ADDREC failed");
      auto start = Clock::now();
      if (ADDKEY(tk.db, tk.ndx, recnum, kDateField) != 0) fail("ADDKEY failed");
      addkeyTime += Clock::now() - start;
    };
    timeBoth(
        next % 2 == 0, tkAppend, [&] { sqliteAppend(sqlite, e); }, &tkTime, &sqliteTime);
    ++next;
  }
  tk.close();
  sqlite.close();
  report(state, tkTime, sqliteTime, 1);
  state.counters["ADDKEY_us"] = micros(addkeyTime) / (double)state.iterations();
}

// An event added field by field: a locked blank record, eleven PUTFIELDs, UNLOCKREC, ADDKEY (each
// field write is made durable on its own); against the same INSERT.
void BM_DurableAppendFieldByField(benchmark::State &state) {
  removeStore("fields");
  TkStore tk;
  tk.create("fields");
  tk.open("fields", 1);
  SqliteStore sqlite = newSqliteStore("fields.sqlite");
  std::string blank(events()[0].record.size(), ' ');
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) {
    const Event &e = events()[next];
    auto tkAppend = [&] {
      int32_t recnum = -1;
      if (ADDREC(tk.db, blank.data(), &recnum, 1) != 0) fail("ADDREC failed");
      for (int f = 0; f < kFields; ++f) {
        if (PUTFIELD(tk.db, recnum, e.field[f].c_str(), (int16_t)f) != 0) fail("PUTFIELD failed");
      }
      UNLOCKREC(tk.db, recnum);
      if (ADDKEY(tk.db, tk.ndx, recnum, kDateField) != 0) fail("ADDKEY failed");
    };
    timeBoth(
        next % 2 == 0, tkAppend, [&] { sqliteAppend(sqlite, e); }, &tkTime, &sqliteTime);
    ++next;
  }
  tk.close();
  sqlite.close();
  removeStore("fields");
  removeStore("fields.sqlite");
  report(state, tkTime, sqliteTime, 1);
}

// ---- lookups: the record number of the first event on a date ----

int32_t tkLookup(TkStore &store, const std::string &date) {
  int32_t recnum = -1;
  if (FIND(store.db, store.ndx, date.c_str(), &recnum) != 0) fail("FIND missed " + date);
  return recnum;
}

int64_t sqliteLookup(SqliteStore &store, const std::string &date) {
  sqlite3_bind_text(store.statement, 1, date.c_str(), -1, SQLITE_STATIC);
  if (sqlite3_step(store.statement) != SQLITE_ROW) fail("SQLite missed " + date);
  int64_t rowid = sqlite3_column_int64(store.statement, 0);
  sqlite3_reset(store.statement);
  return rowid;
}

const char *kSqliteLookup = "SELECT rowid FROM events WHERE date=?1 ORDER BY date LIMIT 1";

void BM_KeyedLookup(benchmark::State &state) {
  TkStore tk;
  tk.open("events", 0);
  SqliteStore sqlite;
  sqlite.open("events.sqlite");
  sqlite.prepare(kSqliteLookup);
  std::vector<std::string> dates = lookupDates();
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) {
    const std::string &date = dates[next % dates.size()];
    timeBoth(
        next % 2 == 0, [&] { benchmark::DoNotOptimize(tkLookup(tk, date)); },
        [&] { benchmark::DoNotOptimize(sqliteLookup(sqlite, date)); }, &tkTime, &sqliteTime);
    ++next;
  }
  tk.close();
  sqlite.close();
  report(state, tkTime, sqliteTime, 1);
}

// ---- ordered walks over all keys: FIRSTKEY and NEXTKEY against a SELECT in key order ----

void BM_OrderedWalk(benchmark::State &state) {
  TkStore tk;
  tk.open("events", 0);
  SqliteStore sqlite;
  sqlite.open("events.sqlite");
  sqlite.prepare("SELECT date, rowid FROM events ORDER BY date");
  auto tkWalk = [&] {
    char key[8];
    RPTR record;
    int keys = 0;
    for (int16_t rc = FIRSTKEY(tk.ndx, key, &record); rc == 0; rc = NEXTKEY(tk.ndx, key, &record)) ++keys;
    if (keys != kRecords) fail("walk saw " + std::to_string(keys) + " keys");
  };
  auto sqliteWalk = [&] {
    int keys = 0;
    while (sqlite3_step(sqlite.statement) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_text(sqlite.statement, 0));
      ++keys;
    }
    sqlite3_reset(sqlite.statement);
    if (keys != kRecords) fail("SQLite walk saw " + std::to_string(keys) + " rows");
  };
  Clock::duration tkTime{}, sqliteTime{};
  size_t next = 0;
  for (auto _ : state) timeBoth(next++ % 2 == 0, tkWalk, sqliteWalk, &tkTime, &sqliteTime);
  tk.close();
  sqlite.close();
  report(state, tkTime, sqliteTime, kRecords);
}

// The appends run first: the lookups and walks read the stores they leave behind.
BENCHMARK(BM_DurableAppend)->Iterations(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DurableAppendFieldByField)->Iterations(kFieldRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyedLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrderedWalk)->Unit(benchmark::kMillisecond);

// Prints the runs as usual, then a table of each comparison's times per operation and ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      auto tk = run.counters.find("tk_us"), sqlite = run.counters.find("sqlite_us");
      if (tk != run.counters.end() && sqlite != run.counters.end()) {
        rows_.push_back({run.run_name.function_name, tk->second, sqlite->second});
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    printf("\n%-30s %14s %14s %8s\n", "per operation", "TKSTORE", "SQLite", "ratio");
    for (const Row &row : rows_) {
      printf("%-30s %11.2f us %11.2f us %8.2f\n", row.name.c_str() + 3, row.tk, row.sqlite, row.tk / row.sqlite);
    }
  }

 private:
  struct Row {
    std::string name;
    double tk, sqlite;
  };
  std::vector<Row> rows_;
};

// Lookup-only mode: `count` lookups through one engine and nothing else worth counting.
int runLookups(const std::string &engine, int count) {
  std::vector<std::string> dates = lookupDates();
  int64_t sum = 0;
  if (engine == "tk") {
    TkStore store;
    store.open("events", 0);
    for (int i = 0; i < count; ++i) sum += tkLookup(store, dates[i % dates.size()]);
    store.close();
  } else if (engine == "sqlite") {
    SqliteStore store;
    store.open("events.sqlite");
    store.prepare(kSqliteLookup);
    for (int i = 0; i < count; ++i) sum += sqliteLookup(store, dates[i % dates.size()]);
    store.close();
  } else {
    fail("--lookups takes tk or sqlite");
  }
  printf("%d lookups, checksum %lld\n", count, (long long)sum);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::string lookups;
  int count = 0;
  std::vector<char *> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (strncmp(argv[i], "--data=", 7) == 0) {
      dataDir = argv[i] + 7;
    } else if (strncmp(argv[i], "--lookups=", 10) == 0) {
      lookups = argv[i] + 10;
    } else if (strncmp(argv[i], "--count=", 8) == 0) {
      count = atoi(argv[i] + 8);
    } else {
      rest.push_back(argv[i]);
    }
  }
  events();  // built before any timing starts
  if (!lookups.empty()) return runLookups(lookups, count);
  std::filesystem::create_directories(dataDir);
  int restCount = (int)rest.size();
  benchmark::Initialize(&restCount, rest.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
