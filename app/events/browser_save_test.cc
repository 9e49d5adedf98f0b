// Tests of saving a changed event from the event list: the rule, the record, its key and today's queue.
#include <gtest/gtest.h>

#include "dos_file.h"
#include "events/browser_fixture.h"
#include "events/browser_rules.h"
#include "res/string_ids.h"

namespace {

// The form as typed, in 24-hour mode.
EVENTFORM Form(const char *hour, const char *minute, const char *month, const char *day, const char *year) {
  EVENTFORM form = {};
  snprintf(form.hour, sizeof form.hour, "%s", hour);
  snprintf(form.minute, sizeof form.minute, "%s", minute);
  snprintf(form.month, sizeof form.month, "%s", month);
  snprintf(form.day, sizeof form.day, "%s", day);
  snprintf(form.year, sizeof form.year, "%s", year);
  form.use24Hour = TRUE;
  return form;
}

TEST(EditEvent, AppliesTheFormToTheEventShown) {
  SetTestNow(2026, 11, 20, 10, 0);  // November has 30 days
  struct Case {
    const char *what;
    EVENTREC event;
    EVENTFORM form;
    UCHAR weekdays;
    USHORT problem;
    const char *date;
    UCHAR dow;
  } cases[] = {
      {"once: new date", MakeEvent(2026, 12, 1, 9, 0), Form("9", "30", "12", "24", "26"), 0, 0, "20261224", 0},
      {"once: past year", MakeEvent(2026, 12, 1, 9, 0), Form("9", "30", "12", "24", "2025"), 0, STR_PAST_YEAR, "", 0},
      {"once: no 31 November", MakeEvent(2026, 12, 1, 9, 0), Form("9", "0", "11", "31", ""), 0, STR_BAD_DAY, "", 0},
      {"bad hour", MakeEvent(2026, 12, 1, 9, 0), Form("24", "0", "12", "1", ""), 0, STR_BAD_HOUR, "", 0},
      {"monthly: the day moves the date", MakeEvent(2026, 11, 25, 9, 0, KEEP_MONTHLY, 25),
       Form("9", "0", "11", "28", "2026"), 0, 0, "20261128", 28},
      {"monthly: a day November lacks is its last", MakeEvent(2026, 11, 25, 9, 0, KEEP_MONTHLY, 25),
       Form("9", "0", "11", "31", "2026"), 0, 0, "20261130", 31},
      {"monthly: a passed day is next month's", MakeEvent(2026, 11, 25, 9, 0, KEEP_MONTHLY, 25),
       Form("9", "0", "11", "3", "2026"), 0, 0, "20261203", 3},
      {"monthly: the day kept keeps its choice", MakeEvent(2026, 11, 30, 9, 0, KEEP_MONTHLY, 31),
       Form("7", "0", "11", "30", "2026"), 0, 0, "20261130", 31},
      {"monthly: day 32", MakeEvent(2026, 11, 25, 9, 0, KEEP_MONTHLY, 25), Form("9", "0", "11", "32", ""), 0,
       STR_BAD_DAY, "", 0},
      {"weekly: the boxes", MakeEvent(2026, 11, 23, 9, 0, KEEP_WEEKLY, 2), Form("9", "0", "1", "1", "1"), 64, 0,
       "20261121", 64},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EditEvent(&c.form, c.weekdays, &ClockState, &c.event), c.problem);
    if (c.problem) continue;
    EXPECT_STREQ(c.event.date, c.date);
    EXPECT_EQ(c.event.dow, c.dow);
  }
}

class BrowserSaveTest : public BrowserTest {};

// Today's queue follows a new time at once: the old time no longer fires, the new one does. Its
// key stays when the date stays, and moves (with the place in the list) when it changes.
TEST_F(BrowserSaveTest, ANewTimeOrDateReachesTodaysQueueAndTheIndex) {
  const LONG lunch = add(MakeEvent(2026, 12, 14, 12, 0, 0, 0, 0, "lunch"));
  add(MakeEvent(2026, 12, 20, 12, 0, 0, 0, 0, "later"));
  BuildAlarmQueue();
  ASSERT_EQ(AlarmCount, 1);
  run([&](HWND dlg) {
    type(dlg, EVENT_HOUR_ID, "13");
    press(dlg, BROWSER_SAVE_ID);
    EXPECT_EQ(form(dlg), "13:00 12/14/2026 lunch");
    ASSERT_EQ(AlarmCount, 1);
    EXPECT_EQ(AlarmQueue[0].time, 1300);
    EXPECT_EQ(AlarmQueue[0].record, lunch);
    type(dlg, EVENT_DAY_ID, "25");
    press(dlg, BROWSER_SAVE_ID);
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "2 : 2") << "its place in date order";
    EXPECT_EQ(AlarmCount, 0) << "not today any more";
    press(dlg, DID_OK);
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(keys(EventIndex), (std::vector<std::pair<LONG, LONG>>{{20261220, lunch + 1}, {20261225, lunch}}));
}

// A reminder's TEXT2 and TEXT3 link it to a phone book entry, and an empty text shows a note
// that is no text: saving keeps the link and the empty text.
TEST_F(BrowserSaveTest, SavingAReminderKeepsItsPhoneBookLinkAndItsEmptyText) {
  EVENTREC linked = MakeEvent(2027, 1, 1, 8, 0, 0, 0, 0, "");
  strcpy(linked.text3, "/home/ann/PHONE.PBD");
  const LONG recnum = add(linked);
  SHORT db = DBOPEN(EventFile, 1);
  ASSERT_EQ(PUTFIELD(db, recnum, "17", EVF_CUSTREC), 0);
  DBCLOSE(db);
  run([&](HWND dlg) {
    EXPECT_EQ(text(dlg, EVENT_TEXT1_ID), message(STR_NO_TEXT));
    type(dlg, EVENT_MINUTE_ID, "45");
    press(dlg, BROWSER_SAVE_ID);
    press(dlg, DID_OK);
  });
  EVENTREC saved = readBack(EventFile, recnum);
  EXPECT_EQ(saved.minute, 45);
  EXPECT_STREQ(saved.text1, "");
  EXPECT_STREQ(saved.text2, "");
  EXPECT_STREQ(saved.text3, "/home/ann/PHONE.PBD");
  EXPECT_EQ(saved.custrec, 17);
}

// Leaving a changed event asks first; a ticked weekday and A.M./P.M. are changes too.
TEST_F(BrowserSaveTest, LeavingAChangedEventAsksWhetherToSaveIt) {
  Preferences.use24Hour = 0;
  const LONG weekly = add(MakeEvent(2026, 12, 14, 9, 0, KEEP_WEEKLY, 2, 0, "weekly"));
  const LONG other = add(MakeEvent(2026, 12, 28, 9, 0, 0, 0, 0, "other"));
  struct Case {
    const char *what;
    std::function<void(HWND)> change;
    ULONG answer;
    std::function<void()> check;
  } cases[] = {
      {"a weekday ticked, saved", [](HWND dlg) { check(dlg, EVENT_SATURDAY_ID, true); }, MBID_YES,
       [&] { EXPECT_EQ(readBack(EventFile, weekly).dow, 2 | 64); }},
      {"P.M. chosen, not saved",
       [](HWND dlg) {
         check(dlg, EVENT_AM_ID, false);
         check(dlg, EVENT_PM_ID, true);
       },
       MBID_NO, [&] { EXPECT_EQ(readBack(EventFile, weekly).hour, 9); }},
      {"nothing changed", [](HWND) {}, 0, [] {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    answers = {c.answer};
    run([&](HWND dlg) {
      c.change(dlg);
      press(dlg, BROWSER_NEXT_ID);
      EXPECT_EQ(text(dlg, EVENT_TEXT1_ID), "other");
      press(dlg, DID_OK);
    });
    EXPECT_EQ(shown(STR_SAVE_CHANGES), c.answer ? 1u : 0u);
    c.check();
  }
  (void)other;
}

// The event may leave its file while it is shown (it fired and was deleted); a key that cannot be
// removed stops the save, so no record is keyed under a day it no longer has.
TEST_F(BrowserSaveTest, ASaveThatCannotBeDoneWritesNothing) {
  const LONG recnum = add(MakeEvent(2027, 1, 1, 8, 0, 0, 0, 0, "event"));
  run([&](HWND dlg) {
    type(dlg, EVENT_DAY_ID, "2");
    SHORT db = DBOPEN(EventFile, 1);
    ASSERT_EQ(DELETEREC(db, recnum), 0);
    press(dlg, BROWSER_SAVE_ID);
    ASSERT_EQ(RECOVERREC(db, recnum), 0);
    DBCLOSE(db);
    EXPECT_EQ(shown(STR_EVENT_GONE), 1u);

    // Another process holds the index while it changes it (its operation lock byte).
    HFILE holder;
    ULONG action;
    ASSERT_EQ(DosOpen(EventIndex, &holder, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, nullptr),
              NO_ERROR);
    FILELOCK none = {0, 0}, lockByte = {0x7FFFFFFF, 1};
    ASSERT_EQ(DosSetFileLocks(holder, &none, &lockByte, 0, 0), NO_ERROR);
    press(dlg, BROWSER_SAVE_ID);
    DosClose(holder);
    EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
    type(dlg, EVENT_DAY_ID, "1");
    press(dlg, DID_OK);
  });
  EXPECT_STREQ(readBack(EventFile, recnum).date, "20270101");
  EXPECT_EQ(keys(EventIndex), (std::vector<std::pair<LONG, LONG>>{{20270101, recnum}}));
}

TEST_F(BrowserSaveTest, ABadFieldIsReportedAndNothingIsWritten) {
  const LONG recnum = add(MakeEvent(2027, 1, 1, 8, 0, 0, 0, 0, "event"));
  run([&](HWND dlg) {
    type(dlg, EVENT_MINUTE_ID, "75");
    press(dlg, BROWSER_SAVE_ID);
    type(dlg, EVENT_MINUTE_ID, "00");
    press(dlg, DID_OK);
  });
  EXPECT_EQ(shown(STR_BAD_MINUTE), 1u);
  EXPECT_EQ(readBack(EventFile, recnum).minute, 0);
}

}  // namespace
