// Tests of the queue build, missed-event detection, the missed-event listing and the catch-up thread.
#include "events/missed_events.h"

#include <gtest/gtest.h>

#include "common/preferences.h"
#include "dos_module.h"
#include "dos_thread.h"
#include "events/event_files_fixture.h"
#include "events/missed_event_view.h"
#include "res/string_ids.h"

namespace {

class MissedEventsTest : public EventFilesTest {
 protected:
  // Runs the catch-up thread to its end.
  // Gives record recnum of the current event file another date, keeping the index in step.
  void forceDate(LONG recnum, const char *date) {
    SHORT db, ndx;
    ASSERT_EQ(OpenEventPair(EventFile, EventIndex, 1, FALSE, &db, &ndx), 0);
    EXPECT_EQ(REMOVEKEY(db, ndx, recnum, EVF_DATE), 0);
    EXPECT_EQ(PUTFIELD(db, recnum, date, EVF_DATE), 0);
    EXPECT_EQ(ADDKEY(db, ndx, recnum, EVF_DATE), 0);
    CloseEventPair(db, ndx);
  }

  // The dialog templates and strings of the real resource module, built beside the test.
  static void loadResources() {
    CHAR failed[40];
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
  }

  static void catchUp() {
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, CatchUpThread, 0, 0, 32632), NO_ERROR);
    ASSERT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  }
};

// What the build makes of an event at 10:00 on 14 December 2026 (a Monday), relative to its date
// and time: queued, missed, or neither.
TEST_F(MissedEventsTest, BuildQueuesTodaysComingEventsAndNotesMissedOnes) {
  struct Case {
    const char *name;
    LONG date;
    int time;
    const char *sysname;
    bool queued;
    bool missed;
  } cases[] = {
      {"EarlierToday", 20261214, 959, "ALL", false, true},
      {"ThisMinute", 20261214, 1000, "ALL", true, false},
      {"LaterToday", 20261214, 2359, "ALL", true, false},
      {"Yesterday", 20261213, 2359, "ALL", false, true},
      {"LastYear", 20251225, 1200, "ALL", false, true},
      {"Tomorrow", 20261215, 0, "ALL", false, false},
      {"OtherSystemEarlierToday", 20261214, 900, "KITCHEN", false, false},
      {"OtherSystemLaterToday", 20261214, 1100, "KITCHEN", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    unlink(EventFile);
    unlink(EventIndex);
    SetTestNow(2026, 12, 14, 10, 0, 30);
    EVENTREC event = MakeEvent((USHORT)(c.date / 10000), (UCHAR)(c.date / 100 % 100), (UCHAR)(c.date % 100),
                               (UCHAR)(c.time / 100), (UCHAR)(c.time % 100));
    snprintf(event.sysname, sizeof event.sysname, "%s", c.sysname);
    ASSERT_EQ(add(event), 0);
    EXPECT_EQ(BuildAlarmQueue(), c.missed ? 2 : 0);
    ASSERT_EQ(AlarmCount, c.queued ? 1 : 0);
    if (c.queued) {
      EXPECT_EQ(AlarmQueue[0].time, c.time);
      EXPECT_EQ(AlarmQueue[0].record, 0);
      EXPECT_STREQ(AlarmQueue[0].file, EventFile);
    }
  }
}

// Search file 1 unset scans the current event file (creating it when missing); an unset slot 2 or 3
// is skipped, a set one adds its events to the same queue, and a set one that does not exist is
// reported and skipped, not created.
TEST_F(MissedEventsTest, BuildScansSearchFilesAndCreatesOnlyTheCurrentEventFile) {
  SetTestNow(2026, 12, 14, 10, 0);
  EXPECT_EQ(BuildAlarmQueue(), 0);
  EXPECT_STREQ(SearchFile[0], EventFile);
  EXPECT_EQ(access(EventFile, F_OK), 0);
  EXPECT_EQ(access(EventIndex, F_OK), 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 11, 0)), 0);
  snprintf(SearchFile[1], EVENT_NAME_SIZE, "%s", path("SECOND.EVD").c_str());
  ASSERT_EQ(addTo("SECOND", MakeEvent(2026, 12, 14, 12, 0)), 0);
  EXPECT_TRUE(posted(UM_DBERROR).empty());
  snprintf(SearchFile[2], EVENT_NAME_SIZE, "%s", path("THIRD.EVD").c_str());
  EXPECT_EQ(BuildAlarmQueue(), 0);
  EXPECT_EQ(AlarmCount, 2);
  EXPECT_NE(access(path("THIRD.EVD").c_str(), F_OK), 0);
  EXPECT_NE(access(path("THIRD.EVT").c_str(), F_OK), 0);
  EXPECT_EQ(posted(UM_DBERROR), std::vector<ULONG>{DbErrorStringId(-100)});
}

// 205 events due later today: 200 are queued and one warning is given per build; the build still
// notes a missed event that comes after the full queue.
TEST_F(MissedEventsTest, FullQueueWarnsOncePerBuild) {
  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  for (int i = 0; i < 205; ++i) ASSERT_EQ(add(MakeEvent(2026, 12, 14, 12, (UCHAR)(i % 60))), i);
  snprintf(SearchFile[1], EVENT_NAME_SIZE, "%s", path("SECOND.EVD").c_str());
  ASSERT_EQ(addTo("SECOND", MakeEvent(2026, 12, 13, 12, 0)), 0);
  std::vector<ULONG> warnings;
  PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
    warnings.push_back(box.style);
    return (ULONG)MBID_OK;
  });
  for (int build = 0; build < 2; ++build) {
    EXPECT_EQ(BuildAlarmQueue(), 2);
    EXPECT_EQ(AlarmCount, ALARM_QUEUE_SIZE);
  }
  PmTestSetMessageBoxResponder({});
  EXPECT_EQ(warnings.size(), 2u);
  // Built on a job thread (as the event pack does), the warning is posted to the main window.
  TID tid = 0;
  ASSERT_EQ(DosCreateThread(
                &tid, [](uintptr_t) { BuildAlarmQueue(); }, 0, 0, 32632),
            NO_ERROR);
  ASSERT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  EXPECT_EQ(posted(UM_WARNINGBOX), std::vector<ULONG>{STR_QUEUE_FULL});
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(MissedEventsTest, ExactlyFullQueueGivesNoWarning) {
  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  for (int i = 0; i < ALARM_QUEUE_SIZE; ++i) ASSERT_EQ(add(MakeEvent(2026, 12, 14, 12, 0)), i);
  int boxes = 0;
  PmTestSetMessageBoxResponder([&](const PmMessageBox &) {
    ++boxes;
    return (ULONG)MBID_OK;
  });
  EXPECT_EQ(BuildAlarmQueue(), 0);
  PmTestSetMessageBoxResponder({});
  EXPECT_EQ(AlarmCount, ALARM_QUEUE_SIZE);
  EXPECT_EQ(boxes, 0);
}

// The catch-up deletes missed once-only events, moves missed repeating ones one step on, queues
// those that land later today, and leaves other systems' and coming events alone.
TEST_F(MissedEventsTest, CatchUpDeletesOrMovesOnMissedEvents) {
  SetTestNow(2026, 12, 14, 10, 0);  // a Monday
  struct Case {
    EVENTREC event;
    LONG after;  // date afterwards; 0: deleted
  } cases[] = {
      {MakeEvent(2026, 12, 10, 8, 0), 0},                   // once, missed: deleted
      {MakeEvent(2026, 12, 14, 9, 0, 3, 2 | 4), 20261215},  // Mon+Tue at 09:00, missed today: tomorrow
      {MakeEvent(2026, 12, 11, 12, 0, 3, 2), 20261214},     // Mondays at 12:00, left on a Friday: today, queued
      {MakeEvent(2024, 3, 1, 9, 0, 1), 20250301},           // yearly, two years behind: one step only
      {MakeEvent(2026, 12, 14, 11, 0), 20261214},           // still to come: left alone
  };
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  // Added one by one with the clock at the event's own date, so AddEvent keeps the dates given.
  for (LONG i = 0; i < 5; ++i) {
    const EVENTREC &e = cases[i].event;
    SetTestNow(e.year, e.month, e.day, 0, 0);
    ASSERT_EQ(add(e), i);
  }
  forceDate(2, "20261211");  // AddEvent moved the weekly event to the Monday; put it back
  EVENTREC foreign = MakeEvent(2026, 12, 1, 8, 0);
  strcpy(foreign.sysname, "KITCHEN");
  ASSERT_EQ(add(foreign), 5);
  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(BuildAlarmQueue(), 2);
  ASSERT_EQ(AlarmCount, 1);

  catchUp();
  for (LONG i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    SHORT live = -1;
    const EVENTREC after = readBack(EventFile, i, &live);
    EXPECT_EQ(live, cases[i].after ? 1 : 0);
    if (cases[i].after) {
      EXPECT_EQ(atol(after.date), cases[i].after);
    }
  }
  SHORT live = -1;
  EXPECT_EQ(atol(readBack(EventFile, 5, &live).date), 20261201);
  EXPECT_EQ(live, 1);
  ASSERT_EQ(AlarmCount, 2);
  EXPECT_EQ(AlarmQueue[1].record, 2);
  EXPECT_EQ(AlarmQueue[1].time, 1200);
  EXPECT_EQ(keys(EventIndex).size(), 5u);
  EXPECT_EQ(BuildAlarmQueue(), 2) << "the yearly event is still a year behind";
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

// Each missed event is shown in the view with its own file's name, the current event file name is
// put back afterwards, and nothing is shown when nothing was missed.
TEST_F(MissedEventsTest, ListingShowsEachMissedEventWithItsFile) {
  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0, 0, 0, 0, "First")), 0);
  const std::string current = EventFile;
  const std::string second = path("SECOND.EVD");
  snprintf(SearchFile[1], EVENT_NAME_SIZE, "%s", second.c_str());
  ASSERT_EQ(addTo("SECOND", MakeEvent(2026, 12, 1, 9, 0, 0, 0, 0, "Second")), 0);
  ASSERT_EQ(addTo("SECOND", MakeEvent(2026, 12, 24, 9, 0, 0, 0, 0, "Not yet")), 1);

  loadResources();
  std::vector<std::pair<std::string, std::string>> shown;  // (file shown, text shown)
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    ASSERT_EQ(id, (ULONG)MISSED_EVENT_VIEW_ID);
    CHAR file[EVENT_NAME_SIZE] = "", text[EVENT_TEXT_LENGTH + 1] = "";
    WinQueryDlgItemText(dlg, EVENT_FILE_NAME_ID, sizeof file, file);
    WinQueryDlgItemText(dlg, EVENT_TEXT1_ID, sizeof text, text);
    shown.push_back({file, text});
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPVOID);
  });
  EXPECT_EQ(ListMissedEvents(), 2);
  PmTestSetDialogResponder({});
  const std::vector<std::pair<std::string, std::string>> expected = {{current, "First"}, {second, "Second"}};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(EventFile, current);

  SetTestNow(2026, 12, 1, 8, 0);
  EXPECT_EQ(ListMissedEvents(), 0);
}

// The view shows the event in the form: the hour by the clock mode, the weekday boxes only for a
// weekly event, the note for an empty text, and the kind and repetition labels.
TEST_F(MissedEventsTest, ViewShowsTheEventInTheForm) {
  loadResources();
  struct Case {
    EVENTREC event;
    USHORT use24Hour;
    const char *hour;
    int amPm;  // EVENT_AM_ID or EVENT_PM_ID checked; 0: both hidden
    ULONG kind, repeat;
  } cases[] = {
      {MakeEvent(2026, 12, 1, 0, 5), 0, "12", EVENT_AM_ID, 5039, 5033},
      {MakeEvent(2026, 12, 1, 12, 0, 1), 0, "12", EVENT_PM_ID, 5039, 5034},
      {MakeEvent(2026, 12, 1, 13, 15, 3, 2 | 64), 0, "1", EVENT_PM_ID, 5039, 5036},
      {MakeEvent(2026, 12, 1, 13, 15, 2, 1, 2, ""), 1, "13", 0, 5040, 5035},
  };
  const USHORT saved24 = Preferences.use24Hour;
  for (Case &c : cases) {
    SCOPED_TRACE(c.hour);
    Preferences.use24Hour = c.use24Hour;
    PmTestSetDialogResponder([&](HWND dlg, ULONG) {
      auto text = [&](ULONG id) {
        CHAR buffer[EVENT_TEXT_LENGTH + 1] = "";
        WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
        return std::string(buffer);
      };
      auto string = [](ULONG id) {
        CHAR buffer[81] = "";
        WinLoadString(0, HmodResources, id, sizeof buffer, buffer);
        return std::string(buffer);
      };
      EXPECT_EQ(text(EVENT_HOUR_ID), c.hour);
      CHAR minute[4];
      snprintf(minute, sizeof minute, "%02d", c.event.minute);
      EXPECT_EQ(text(EVENT_MINUTE_ID), minute);
      EXPECT_EQ(text(EVENT_MONTH_ID) + "/" + text(EVENT_DAY_ID) + "/" + text(EVENT_YEAR_ID), "12/1/2026");
      EXPECT_EQ(WinIsWindowVisible(WinWindowFromID(dlg, EVENT_AM_ID)), c.amPm != 0);
      if (c.amPm) {
        EXPECT_EQ(WinQueryButtonCheckstate(dlg, c.amPm), 1u);
      }
      for (int d = 0; d < 7; ++d) {
        const bool weekly = c.event.keep == KEEP_WEEKLY;
        EXPECT_EQ(WinQueryButtonCheckstate(dlg, EVENT_SUNDAY_ID + d), weekly && (c.event.dow & (1 << d)) ? 1u : 0u)
            << d;
        EXPECT_EQ(WinIsWindowEnabled(WinWindowFromID(dlg, EVENT_SUNDAY_ID + d)), weekly) << d;
      }
      EXPECT_EQ(text(EVENT_TEXT1_ID), c.event.text1[0] ? std::string(c.event.text1) : string(5037));
      EXPECT_EQ(text(EVENT_KIND_TEXT_ID), string(c.kind));
      EXPECT_EQ(text(EVENT_REPEAT_TEXT_ID), string(c.repeat));
      EXPECT_EQ(text(EVENT_FILE_NAME_ID), std::string(EventFile));
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(EVENT_HOUR_ID), MPVOID);
    });
    MISSEDEVENT shown = {c.event, ""};
    snprintf(shown.file, sizeof shown.file, "%s", EventFile);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, MissedEventViewProc, HmodResources, MISSED_EVENT_VIEW_ID, &shown),
              1u)
        << "any command closes the view with 1";
  }
  PmTestSetDialogResponder({});
  Preferences.use24Hour = saved24;
}

}  // namespace
