// Benchmarks of the alarm scheduler: building the day's queue from a large shared event file, and
// the once-a-minute wake-up, with an SQLite table of the same events as the peer.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "clock_hook.h"
#include "bench_fixture.h"
#include "common/clock_state.h"
#include "common/event_date.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/event_files.h"
#include "events/event_store.h"
#include "events/scheduler.h"
#include "tkstore.h"

namespace {

// The benchmark's day: Monday 14 December 2026, 08:00.
const USHORT kYear = 2026;
const UCHAR kMonth = 12, kDay = 14, kHour = 8;
const LONG kTodayDate = 20261214;
const int kEvents = 100000;  // in the file
const int kDueToday = 150;   // due later today
const int kMissed = 1000;    // due before now
// Bumped whenever the generated file changes, so an old cached file is rebuilt.
const int kFixtureVersion = 1;

std::string fixtureDir() { return BenchFixtureDir("events"); }

void setClock(UCHAR hour, UCHAR minute, USHORT year = kYear) {
  setenv("TZ", "UTC0", 1);
  tzset();
  DATETIME dt = {};
  dt.year = year;
  dt.month = kMonth;
  dt.day = kDay;
  dt.hours = hour;
  dt.minutes = minute;
  TkFakeClockSet(&dt);
  DosGetDateTime(&dt);
  SetClockState(&dt);
}

// One stored event record (status byte and the 11 fields, as the record file holds it).
struct RawEvent {
  char bytes[830];
};

void putField(char *at, int length, const char *text, bool number) {
  const int n = (int)strlen(text);
  memset(at, ' ', length);
  memcpy(number ? at + length - n : at, text, n);
}

RawEvent rawEvent(LONG date, int hour, int minute, int keep) {
  RawEvent raw;
  char number[16];
  raw.bytes[0] = ' ';
  char *at = raw.bytes + 1;
  snprintf(number, sizeof number, "%d", hour);
  putField(at, 2, number, true), at += 2;
  snprintf(number, sizeof number, "%d", minute);
  putField(at, 2, number, true), at += 2;
  snprintf(number, sizeof number, "%ld", (long)date);
  putField(at, 8, number, false), at += 8;
  putField(at, 1, "0", false), at += 1;
  snprintf(number, sizeof number, "%d", keep);
  putField(at, 1, number, false), at += 1;
  putField(at, 3, "0", true), at += 3;
  putField(at, 256, "Team meeting in room 4, bring the quarterly figures", false), at += 256;
  putField(at, 256, "", false), at += 256;
  putField(at, 256, "", false), at += 256;
  putField(at, 12, "ALL", false), at += 12;
  putField(at, 32, "-1", false);
  return raw;
}

// The day of a date number plus days.
LONG dayAfter(LONG date, int days) { return DayNumberToDate(DayNumber(date) + days); }

// What the file holds, in the order it was written (a long-lived shared file collects events in
// no date order): 150 later today, 1,000 in the past year, the rest over the next ten years.
struct Planned {
  LONG date;
  int hour, minute, keep;
};

Planned plannedEvent(int i, std::mt19937 &random) {
  if (i % (kEvents / kDueToday) == 0 && i / (kEvents / kDueToday) < kDueToday)
    return {kTodayDate, (int)(9 + random() % 15), (int)(random() % 60), 0};
  if (i % (kEvents / kMissed) == 1)
    return {dayAfter(kTodayDate, -1 - (int)(random() % 365)), (int)(random() % 24), (int)(random() % 60), 0};
  return {dayAfter(kTodayDate, 1 + (int)(random() % 3650)), (int)(random() % 24), (int)(random() % 60),
          (int)(random() % 4)};
}

// Creates the 100,000-event pair and its SQLite twin once and keeps them between runs.
void ensureFixture() {
  EnsureFixture("events", kFixtureVersion, [](const std::string &dir) {
    const std::string file = dir + "/EVENT.EVD", index = dir + "/EVENT.EVT";
    if (CreateEventFiles(file.c_str(), index.c_str()) != 0) abort();
    SHORT db = DBOPEN(file.c_str(), 1), ndx = BTREEOPEN(index.c_str(), 1);
    if (db < 0 || ndx < 0) abort();
    sqlite3 *sql = nullptr;
    sqlite3_stmt *insert = CreateEventTable(dir + "/events.sqlite", "", "", &sql);
    std::mt19937 random(20261214);
    for (int i = 0; i < kEvents; ++i) {
      const Planned p = plannedEvent(i, random);
      RawEvent raw = rawEvent(p.date, p.hour, p.minute, p.keep);
      LONG recnum;
      if (ADDREC(db, raw.bytes, &recnum, 0) != 0 || ADDKEY(db, ndx, recnum, EVF_DATE) != 0) abort();
      const std::string date = std::to_string(p.date);
      sqlite3_bind_int(insert, 1, p.hour);
      sqlite3_bind_int(insert, 2, p.minute);
      sqlite3_bind_text(insert, 3, date.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 4, p.keep);
      sqlite3_bind_text(insert, 5, "Team meeting in room 4, bring the quarterly figures", -1, SQLITE_STATIC);
      if (sqlite3_step(insert) != SQLITE_DONE) abort();
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(sql, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(sql);
    BTREECLOSE(ndx);
    DBCLOSE(db);
  });
}

// The program's start-up state for the benchmarks: semaphores, search file 1 the large file.
void setUpScheduler() {
  static bool done = false;
  if (done) return;
  done = true;
  ensureFixture();
  const std::string pid = std::to_string(getpid());
  DosCreateEventSem(("\\sem32\\evbench" + pid + ".sem").c_str(), &HevScheduler, 0, FALSE);
  DosCreateMutexSem(("\\sem32\\evbenchM" + pid + ".sem").c_str(), &HmtxQueue, 0, FALSE);
  snprintf(SearchFile[0], EVENT_NAME_SIZE, "%s/EVENT.EVD", fixtureDir().c_str());
  snprintf(EventFile, EVENT_NAME_SIZE, "%s/EVENT.EVD", fixtureDir().c_str());
  snprintf(EventIndex, EVENT_NAME_SIZE, "%s/EVENT.EVT", fixtureDir().c_str());
  setClock(kHour, 0);
}

void BM_BuildAlarmQueue(benchmark::State &state) {
  setUpScheduler();
  USHORT missed = 0;
  for (auto _ : state) missed = BuildAlarmQueue();
  state.counters["queued"] = AlarmCount;
  state.counters["missed_noted"] = missed == 2;
}
BENCHMARK(BM_BuildAlarmQueue)->Unit(benchmark::kMillisecond);

// The peer: the same events in an SQLite table with an index on the date, and the same queue built
// from a range query over that index.
void BM_SqliteQueueBuild(benchmark::State &state) {
  setUpScheduler();
  sqlite3 *sql = nullptr;
  if (sqlite3_open_v2((fixtureDir() + "/events.sqlite").c_str(), &sql, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    abort();
  sqlite3_stmt *query = nullptr;
  sqlite3_prepare_v2(sql, "SELECT rowid, hour, minute, date, sysname FROM events WHERE date <= ? ORDER BY date", -1,
                     &query, nullptr);
  const std::string today = std::to_string(kTodayDate);
  int queued = 0;
  for (auto _ : state) {
    queued = 0;
    bool missed = false;
    sqlite3_bind_text(query, 1, today.c_str(), -1, SQLITE_STATIC);
    while (sqlite3_step(query) == SQLITE_ROW) {
      const char *sysname = (const char *)sqlite3_column_text(query, 4);
      if (strcmp(sysname, "ALL") != 0) continue;
      const LONG date = atol((const char *)sqlite3_column_text(query, 3));
      const int time = sqlite3_column_int(query, 1) * 100 + sqlite3_column_int(query, 2);
      if (date < kTodayDate || time < ClockState.timeOfDay)
        missed = true;
      else if (queued < ALARM_QUEUE_SIZE)
        AlarmQueue[queued++] = {time, (LONG)sqlite3_column_int64(query, 0), {0}};
    }
    sqlite3_reset(query);
    benchmark::DoNotOptimize(missed);
  }
  sqlite3_finalize(query);
  sqlite3_close(sql);
  state.counters["queued"] = queued;
}
BENCHMARK(BM_SqliteQueueBuild)->Unit(benchmark::kMillisecond);

// A full queue of 200 entries for later minutes: one wake-up that fires nothing.
void BM_WakeUpNothingDue(benchmark::State &state) {
  setUpScheduler();
  AlarmCount = 0;
  for (int i = 0; i < ALARM_QUEUE_SIZE; ++i) AppendAlarm(900 + i % 60, i, EventFile);
  setClock(kHour, 1);
  for (auto _ : state) {
    ForgetWorkedMinute();
    SchedulerWakeUp();
  }
}
BENCHMARK(BM_WakeUpNothingDue)->Unit(benchmark::kMicrosecond);

// 200 entries of which one fires: a yearly reminder in an event file on the disk, read, moved to
// next year and re-keyed. The next run is a year later on the same day, with the queue as it was
// (memory only, outside the timing), so every run fires the same event again.
void BM_WakeUpOneFires(benchmark::State &state) {
  setUpScheduler();
  const std::string file = fixtureDir() + "/FIRE.EVD", index = fixtureDir() + "/FIRE.EVT";
  CreateEventFiles(file.c_str(), index.c_str());
  SHORT db = DBOPEN(file.c_str(), 1), ndx = BTREEOPEN(index.c_str(), 1);
  RawEvent raw = rawEvent(kTodayDate, kHour, 2, 1);
  LONG recnum = 0;
  ADDREC(db, raw.bytes, &recnum, 0);
  ADDKEY(db, ndx, recnum, EVF_DATE);
  BTREECLOSE(ndx);
  DBCLOSE(db);
  USHORT year = kYear;
  for (auto _ : state) {
    state.PauseTiming();
    AlarmCount = 0;
    for (int i = 0; i < ALARM_QUEUE_SIZE - 1; ++i) AppendAlarm(900 + i % 60, i, EventFile);
    AppendAlarm(kHour * 100 + 2, recnum, file.c_str());
    setClock(kHour, 2, year++);
    ForgetWorkedMinute();
    state.ResumeTiming();
    SchedulerWakeUp();
  }
  // Every run moved the event on by a year: its date now stands in the year after the last run.
  char date[16] = {};
  db = DBOPEN(file.c_str(), 0);
  GETFIELD(db, recnum, date, EVF_DATE);
  DBCLOSE(db);
  state.counters["fired_every_run"] = atoi(date) / 10000 == year;
}
BENCHMARK(BM_WakeUpOneFires)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
