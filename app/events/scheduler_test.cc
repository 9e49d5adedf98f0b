// Tests of the scheduler: firing queued alarms, moving events on, the same-minute guard, the thread.
#include "events/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/preferences.h"
#include "dos_thread.h"
#include "events/event_files_fixture.h"
#include "res/string_ids.h"
#include "test_read_only.h"
#include "tone_hook.h"

namespace {

class SchedulerTest : public EventFilesTest {};

// What firing does to each kind of repetition: the reminder is delivered once, the record is then
// deleted or moved on and re-keyed; a snoozed second firing delivers again but leaves the record be.
struct FireCase {
  const char *name;
  UCHAR keep;
  UCHAR dow;
  LONG movedTo;  // date after firing; 0: the record is deleted
};

void PrintTo(const FireCase &c, std::ostream *os) { *os << c.name; }

class FireTest : public SchedulerTest, public testing::WithParamInterface<FireCase> {};

TEST_P(FireTest, DeliversOnceThenDeletesOrMovesOn) {
  const FireCase &c = GetParam();
  SetTestNow(2026, 12, 14, 7, 0);  // a Monday
  const LONG recnum = add(MakeEvent(2026, 12, 14, 7, 30, c.keep, c.dow));
  ASSERT_EQ(recnum, 0);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_EQ(AlarmCount, 1);

  SetTestNow(2026, 12, 14, 7, 29);
  SchedulerWakeUp();
  EXPECT_TRUE(posted(UM_REMINDER).empty()) << "nothing is due at 07:29";

  SetTestNow(2026, 12, 14, 7, 30);
  SchedulerWakeUp();
  SchedulerWakeUp();  // a second wake-up in the same minute delivers nothing
  EXPECT_EQ(posted(UM_REMINDER), std::vector<ULONG>{0});
  SHORT live = -1;
  const EVENTREC after = readBack(EventFile, recnum, &live);
  if (c.movedTo == 0) {
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(keys(EventIndex).empty());
  } else {
    EXPECT_EQ(live, 1);
    EXPECT_EQ(atol(after.date), c.movedTo);
    EXPECT_EQ(keys(EventIndex), (std::vector<std::pair<LONG, LONG>>{{c.movedTo, recnum}}));
  }
  EXPECT_EQ(AlarmCount, 1) << "a fired entry stays in the queue";

  // Snoozed by five minutes: delivered again, the record stays as the first firing left it.
  AlarmQueue[0].time = 735;
  SetTestNow(2026, 12, 14, 7, 35);
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER), (std::vector<ULONG>{0, 0}));
  EXPECT_EQ(atol(readBack(EventFile, recnum).date), c.movedTo ? c.movedTo : 20261214);
  EXPECT_EQ(keys(EventIndex).size(), c.movedTo ? 1u : 0u);
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

const FireCase kFireCases[] = {
    {"Once", 0, 0, 0},
    {"Yearly", 1, 0, 20271214},
    {"Monthly", 2, 14, 20270114},
    {"WeeklyEveryDay", 3, 127, 20261215},
    {"WeeklyMondays", 3, 2, 20261221},
};
INSTANTIATE_TEST_SUITE_P(Kinds, FireTest, testing::ValuesIn(kFireCases),
                         [](const testing::TestParamInfo<FireCase> &info) { return info.param.name; });

// Two events of the same minute in two search files both fire, in queue order; an event of another
// system is neither queued nor fired; an event of kind 1 is moved on without being delivered.
TEST_F(SchedulerTest, SameMinuteInTwoSearchFilesFiresBothInQueueOrder) {
  SetTestNow(2026, 12, 14, 8, 0);
  strcpy(SystemName, "den");
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0)), 0);
  EVENTREC foreign = MakeEvent(2026, 12, 14, 9, 0);
  strcpy(foreign.sysname, "KITCHEN");
  ASSERT_EQ(add(foreign), 1);
  EVENTREC silent = MakeEvent(2026, 12, 14, 9, 0, 1, 0, 1);
  ASSERT_EQ(add(silent), 2);
  const std::string shared = path("SHARED.EVD");
  snprintf(SearchFile[1], EVENT_NAME_SIZE, "%s", shared.c_str());
  ASSERT_EQ(addTo("SHARED", MakeEvent(2026, 12, 14, 9, 0, 0, 0, 0, "Shared")), 0);

  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_EQ(AlarmCount, 3);
  EXPECT_STREQ(AlarmQueue[0].file, path("EVENT.EVD").c_str());
  EXPECT_STREQ(AlarmQueue[2].file, shared.c_str());
  SetTestNow(2026, 12, 14, 9, 0);
  SchedulerWakeUp();
  // Equal keys of one file come in the index's order; the files come in slot order.
  std::vector<ULONG> reminders;
  for (USHORT i = 0; i < AlarmCount; ++i)
    if (AlarmQueue[i].file == shared || AlarmQueue[i].record == 0) reminders.push_back(i);
  EXPECT_EQ(posted(UM_REMINDER), reminders);
  EXPECT_EQ(atol(readBack(path("EVENT.EVD").c_str(), 2).date), 20271214);
  SHORT live = -1;
  readBack(path("EVENT.EVD").c_str(), 1, &live);
  EXPECT_EQ(live, 1) << "another system's event is left alone";
}

// A search file of another layout (fields wider than the event schema's, or an index with a longer
// key) is reported as not an event file and passed over; the other search files are still read.
TEST_F(SchedulerTest, SearchFileOfAnotherLayoutIsReportedAndSkipped) {
  SetTestNow(2026, 12, 14, 8, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0)), 0);
  const std::string file = path("OTHER.EVD"), index = path("OTHER.EVT");
  const std::vector<std::pair<const char *, std::function<void()>>> layouts = {
      {"wide fields",
       [&] {
         std::vector<FLDDATA> fields(EVENT_FIELDS, FLDDATA{"F", 'C', 0, 200, 0});
         ASSERT_EQ(DBCREATE(file.c_str(), EVENT_FIELDS, fields.data()), 0);
         ASSERT_EQ(BTREECREATE(index.c_str(), EVENT_KEY_LENGTH, 'C', 0), 0);
       }},
      {"long key",
       [&] {
         ASSERT_EQ(CreateEventFiles(file.c_str(), index.c_str()), 0);
         ASSERT_EQ(BTREECREATE(index.c_str(), 30, 'C', 0), 0);
       }},
  };
  for (const auto &[name, create] : layouts) {
    SCOPED_TRACE(name);
    create();
    SHORT db = DBOPEN(file.c_str(), 1), ndx = BTREEOPEN(index.c_str(), 1);
    LONG recnum = 0;
    ASSERT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
    ASSERT_EQ(INSERTKEY(ndx, "20261214", 8, recnum), 0);
    CloseEventPair(db, ndx);
    snprintf(SearchFile[1], EVENT_NAME_SIZE, "%s", file.c_str());
    const size_t reports = posted(UM_DBERROR).size();
    ASSERT_EQ(BuildAlarmQueue(), 0);
    EXPECT_EQ(AlarmCount, 1);
    EXPECT_STREQ(AlarmQueue[0].file, EventFile);
    const std::vector<ULONG> reported = posted(UM_DBERROR);
    ASSERT_EQ(reported.size(), reports + 1);
    EXPECT_EQ(reported.back(), (ULONG)STR_NOT_EVENT_FILE);
  }
}

// An event file the program may read but not write (another user's shared file, a read-only
// mount): the reminder is delivered all the same, the failure to move the event on is reported
// once, and the event is neither delivered nor counted as missed again that day; a snooze still
// brings it back.
TEST_F(SchedulerTest, ReadOnlyEventFileStillDeliversAndReportsOnce) {
  SetTestNow(2026, 12, 14, 7, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 7, 30)), 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 7, 30, KEEP_YEARLY)), 1);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_EQ(AlarmCount, 2);
  ReadOnlyFiles readOnly({EventFile, EventIndex});
  for (UCHAR minute = 30; minute <= 33; ++minute) {
    SetTestNow(2026, 12, 14, 7, minute);
    SchedulerWakeUp();
  }
  EXPECT_EQ(posted(UM_REMINDER), (std::vector<ULONG>{0, 1}));
  EXPECT_EQ(posted(UM_DBERROR), (std::vector<ULONG>{STR_EVENT_NOT_UPDATED, STR_EVENT_NOT_UPDATED}));

  AlarmQueue[0].time = 741;  // snoozed
  SetTestNow(2026, 12, 14, 7, 41);
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER).size(), 3u);
  EXPECT_EQ(posted(UM_DBERROR).size(), 2u);
  SetTestNow(2026, 12, 14, 7, 50);
  EXPECT_EQ(BuildAlarmQueue(), 0) << "a delivered event does not count as missed";
  EXPECT_EQ(AlarmCount, 0);
  SHORT live = 0;
  readBack(EventFile, 0, &live);
  EXPECT_EQ(live, 1);
  EXPECT_EQ(keys(EventIndex), (std::vector<std::pair<LONG, LONG>>{{20261214, 1}, {20261214, 0}}));

  // The next day the events are missed like any other.
  SetTestNow(2026, 12, 15, 7, 0);
  EXPECT_EQ(BuildAlarmQueue(), 2);
}

TEST_F(SchedulerTest, ReadFailureIsReportedAndTheOtherEntriesStillFire) {
  SetTestNow(2026, 12, 14, 8, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0)), 0);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_TRUE(AppendAlarm(900, 0, path("GONE.EVD").c_str()));
  ASSERT_TRUE(AppendAlarm(900, 5, EventFile));  // no record 5
  std::swap(AlarmQueue[0], AlarmQueue[2]);
  SetTestNow(2026, 12, 14, 9, 0);
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER), std::vector<ULONG>{2});
  EXPECT_EQ(posted(UM_DBERROR).size(), 2u);
}

// A wake-up held up for minutes (the mutex was taken by a missed-event listing) delivers the
// entries of the minutes it waited through, late but once; later entries wait for their minute.
TEST_F(SchedulerTest, WakeUpHeldUpDeliversTheMinutesInBetween) {
  SetTestNow(2026, 12, 14, 10, 0);
  for (UCHAR minute = 0; minute <= 4; ++minute) ASSERT_EQ(add(MakeEvent(2026, 12, 14, 10, minute)), minute);
  SetTestNow(2026, 12, 14, 9, 59);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  SetTestNow(2026, 12, 14, 10, 0);
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER).size(), 1u);
  SetTestNow(2026, 12, 14, 10, 3);
  SchedulerWakeUp();
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER).size(), 4u);
  SetTestNow(2026, 12, 14, 10, 4);
  SchedulerWakeUp();
  std::vector<ULONG> times;
  for (ULONG i : posted(UM_REMINDER)) times.push_back(AlarmQueue[i].time);
  std::sort(times.begin(), times.end());
  EXPECT_EQ(times, (std::vector<ULONG>{1000, 1001, 1002, 1003, 1004}));
}

// The chime sounds its count of tones on the full hour only, once per hour, and not when it is off.
TEST_F(SchedulerTest, HourlyChimeSoundsOnTheFullHourOnly) {
  const PREFERENCES saved = Preferences;
  Preferences.chimeFrequency = 454;
  Preferences.chimeDuration = 500;
  Preferences.chimeCount = 2;
  struct Case {
    UCHAR hour, minute;
    ULONG on;
    ULONG tones;
  } cases[] = {{10, 0, 1, 2}, {10, 0, 1, 0}, {10, 1, 1, 0}, {10, 59, 1, 0}, {11, 0, 0, 0}, {0, 0, 1, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.hour << ":" << (int)c.minute << " on " << c.on);
    Preferences.chimeOn = c.on;
    SetTestNow(2026, 12, 14, c.hour, c.minute);
    TkToneRecordStart();
    SchedulerWakeUp();
    TkToneRecordStop();
    TkTone tones[4];
    ASSERT_EQ(TkToneRecorded(tones, 4), c.tones);
    for (ULONG i = 0; i < c.tones; ++i) {
      EXPECT_EQ(tones[i].frequency, 454u);
      EXPECT_EQ(tones[i].milliseconds, 500u);
    }
  }
  Preferences = saved;
}

// The thread sleeps on the semaphore, fires when it is posted, and ends when it finds the exit flag.
TEST_F(SchedulerTest, ThreadWakesOnTheSemaphoreAndEndsOnTheExitFlag) {
  SetTestNow(2026, 12, 14, 8, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 8, 1)), 0);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  TID tid = 0;
  ASSERT_EQ(DosCreateThread(&tid, SchedulerThread, 0, 0, 32632), NO_ERROR);
  SetTestNow(2026, 12, 14, 8, 1);
  DosPostEventSem(HevScheduler);
  EXPECT_TRUE(PmTestPumpUntil([&] { return !posted(UM_REMINDER).empty(); }, 10000));
  ExitFlag = 1;
  DosPostEventSem(HevScheduler);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  EXPECT_EQ(posted(UM_REMINDER), std::vector<ULONG>{0});
}

}  // namespace
