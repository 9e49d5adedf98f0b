// Speed of saving a new event (AddEvent: open the current event pair, append the record, key it,
// close) against an indexed SQLite insert at synchronous=FULL, side by side in one run, with the
// field-by-field save (a blank record and eleven PUTFIELDs) that AddEvent replaced, for reference.
//
//   new_event_bench [--data=DIR] [benchmark options]   the comparison (DIR defaults to bench-data
//                                                       in the build tree, beside bin/)
//   new_event_bench --saves=N [--peer] [--data=DIR]     N saves by AddEvent (or SQLite) and nothing
//                                                       else, for counting their system calls
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "common/current_files.h"
#include "events/event_store.h"
#include "tkstore.h"

namespace {

std::string dataDir;

std::string dataPath(const std::string &name) { return (std::filesystem::path(dataDir) / name).string(); }

[[noreturn]] void fail(const std::string &what) {
  fprintf(stderr, "new_event_bench: %s\n", what.c_str());
  exit(1);
}

// The n-th event saved: a once-only reminder, as the new-event dialog makes one.
EVENTREC eventNumber(int n) {
  EVENTREC event = {};
  event.year = (USHORT)(2027 + n % 5);
  event.month = (UCHAR)(1 + n % 12);
  event.day = (UCHAR)(1 + n % 28);
  event.hour = (UCHAR)(n % 24);
  event.minute = (UCHAR)(n % 60);
  snprintf(event.text1, sizeof event.text1, "Reminder %d: call the dentist about the appointment", n);
  strcpy(event.sysname, "ALL");
  event.custrec = -1;
  return event;
}

// The event's fields as texts, as a caller passes them to PUTFIELD (and SQLite takes them).
std::array<std::string, EVENT_FIELDS> fieldTexts(const EVENTREC &e) {
  CHAR date[16];
  snprintf(date, sizeof date, "%4d%02d%02d", e.year, e.month, e.day);
  return {std::to_string(e.hour),
          std::to_string(e.minute),
          date,
          "0",
          "0",
          "0",
          e.text1,
          e.text2,
          e.text3,
          e.sysname,
          "-1"};
}

// A fresh current event pair named stem in the data directory.
void newEventFiles(const std::string &stem) {
  snprintf(EventFile, sizeof EventFile, "%s", dataPath(stem + ".EVD").c_str());
  snprintf(EventIndex, sizeof EventIndex, "%s", dataPath(stem + ".EVT").c_str());
  if (CreateEventFiles(EventFile, EventIndex) != 0) fail("cannot create " + std::string(EventFile));
}

void saveByAddEvent(int n) {
  LONG date = 0;
  if (AddEvent(eventNumber(n), &date) < 0) fail("AddEvent failed");
}

// How events were saved before: the pair opened, a locked blank record, eleven field writes, the key.
void saveFieldByField(int n) {
  EVENTREC e = eventNumber(n);
  SHORT ndx = BTREEOPEN(EventIndex, 1), db = DBOPEN(EventFile, 1);
  LONG recnum = -1;
  if (ndx < 0 || db < 0 || ADDREC(db, nullptr, &recnum, 1) != 0) fail("cannot append a blank record");
  const std::array<std::string, EVENT_FIELDS> texts = fieldTexts(e);
  for (SHORT f = 0; f < EVENT_FIELDS; ++f) PUTFIELD(db, recnum, texts[f].c_str(), f);
  if (ADDKEY(db, ndx, recnum, EVF_DATE) != 0) fail("ADDKEY failed");
  UNLOCKREC(db, recnum);
  BTREECLOSE(ndx);
  DBCLOSE(db);
}

// ---- SQLite: one row per transaction, synchronous=FULL, an index on the date ----

struct SqliteEvents {
  sqlite3 *db = nullptr;
  sqlite3_stmt *insert = nullptr;
  explicit SqliteEvents(const std::string &name) {
    std::error_code ignored;
    for (const char *suffix : {"", "-journal"}) std::filesystem::remove(dataPath(name + suffix), ignored);
    if (sqlite3_open(dataPath(name).c_str(), &db) != SQLITE_OK) fail("cannot open SQLite file");
    exec("PRAGMA synchronous=FULL");
    exec(
        "CREATE TABLE events(hour INTEGER, minute INTEGER, date TEXT, type TEXT, keep TEXT, dow INTEGER,"
        " text1 TEXT, text2 TEXT, text3 TEXT, sysname TEXT, custrec TEXT);"
        "CREATE INDEX events_date ON events(date);");
    if (sqlite3_prepare_v2(db, "INSERT INTO events VALUES(?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr) != SQLITE_OK)
      fail(sqlite3_errmsg(db));
  }
  ~SqliteEvents() {
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  void exec(const char *sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
  }
  void save(int n) {
    const std::array<std::string, EVENT_FIELDS> texts = fieldTexts(eventNumber(n));
    for (int f = 0; f < EVENT_FIELDS; ++f) sqlite3_bind_text(insert, f + 1, texts[f].c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(insert) != SQLITE_DONE) fail(sqlite3_errmsg(db));
    sqlite3_reset(insert);
  }
};

// ---- the comparison: each iteration saves once each way, in turns, each timed by itself ----

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

template <typename Save>
void timed(Save save, Clock::duration *total) {
  auto start = Clock::now();
  save();
  *total += Clock::now() - start;
}

void compare(benchmark::State &state, void (*tkSave)(int), const std::string &stem) {
  newEventFiles(stem);
  SqliteEvents sqlite(stem + ".sqlite");
  Clock::duration tk{}, peer{};
  int n = 0;
  for (auto _ : state) {
    if (n % 2 == 0) {
      timed([&] { tkSave(n); }, &tk);
      timed([&] { sqlite.save(n); }, &peer);
    } else {
      timed([&] { sqlite.save(n); }, &peer);
      timed([&] { tkSave(n); }, &tk);
    }
    ++n;
  }
  state.counters["tk_us"] = micros(tk) / n;
  state.counters["sqlite_us"] = micros(peer) / n;
  state.counters["ratio"] = micros(tk) / micros(peer);
}

void BM_SaveNewEvent(benchmark::State &state) { compare(state, saveByAddEvent, "saves"); }
void BM_SaveNewEventFieldByField(benchmark::State &state) { compare(state, saveFieldByField, "fields"); }

BENCHMARK(BM_SaveNewEvent)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewEventFieldByField)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  int saves = -1;
  bool peer = false;
  std::vector<char *> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (strncmp(argv[i], "--data=", 7) == 0)
      dataDir = argv[i] + 7;
    else if (strncmp(argv[i], "--saves=", 8) == 0)
      saves = atoi(argv[i] + 8);
    else if (strcmp(argv[i], "--peer") == 0)
      peer = true;
    else
      rest.push_back(argv[i]);
  }
  if (dataDir.empty())
    dataDir = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bench-data").string();
  std::filesystem::create_directories(dataDir);
  if (saves >= 0) {
    if (peer) {
      SqliteEvents sqlite("count.sqlite");
      for (int n = 0; n < saves; ++n) sqlite.save(n);
    } else {
      newEventFiles("count");
      for (int n = 0; n < saves; ++n) saveByAddEvent(n);
    }
    return 0;
  }
  int restCount = (int)rest.size();
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
