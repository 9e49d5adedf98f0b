// Tests of to-do alarms: the reminder they place in an event file, the day's queue, and removal.
#include "clock_hook.h"
#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "main/todo_alarms.h"
#include "res/string_ids.h"
#include "todo/todo_ids.h"
#include "todo/todo_store.h"

namespace {

// Each test starts from a fake clock at 10:30 on 15 March 2026 and fresh event files, with an item
// due at 10:31 that same day.
class TodoAlarmTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    TkFakeClockSetTo(2026, 3, 15, 10, 30, 0);
    CreateEventFiles(EventFile, EventIndex);
    ClearTodoItem(&item);
    strcpy(item.date, "20260315");
    strcpy(item.time, "1031");
    strcpy(item.note, "water the plants");
  }
  TODOITEM item;
};

TEST_F(TodoAlarmTest, AlarmDueTodayIsAOneTimeReminderQueuedForToday) {
  item.allfiles = 1;
  const std::string currentFile = EventFile;
  // With allfiles 1 the reminder goes to search file 1 and gets the sysname "ALL"; because the
  // date is today and allfiles is at most 3, it is also appended to the alarm queue.
  ASSERT_EQ(0, AddTodoNotification(&item));
  ASSERT_GE(item.notify, 0);
  const EVENTREC event = readBack(EventFile, item.notify);
  EXPECT_EQ(10, event.hour);
  EXPECT_EQ(31, event.minute);
  EXPECT_STREQ("20260315", event.date);
  EXPECT_EQ(EVENT_REMINDER, event.type);
  EXPECT_EQ(KEEP_ONCE, event.keep);
  EXPECT_STREQ("water the plants", event.text1);
  EXPECT_STREQ("ALL", event.sysname);
  // custrec is copied from item.contact, so -1 here comes from the cleared item.
  EXPECT_EQ(-1, event.custrec);
  ASSERT_EQ(1, AlarmCount);
  EXPECT_EQ(1031, AlarmQueue[0].time);
  EXPECT_EQ(item.notify, AlarmQueue[0].record);
  // AddEvent writes the current event file, so addEventTo swaps in the target names and then
  // restores them; EventFile must read the same afterwards.
  EXPECT_EQ(currentFile, EventFile);
}

// The checks run in the order hour, minute, then passed moment. 2460 gives 24 > 23 and reports the
// hour even though its minute is 60. 975 gives hour 9 and minute 75 > 59. 1029 today is before the
// current minute 1030.
TEST_F(TodoAlarmTest, RefusedAlarmsAreReportedAndAddNothing) {
  struct Case {
    const char *date, *time;
    ULONG message;
  } cases[] = {
      {"20260315", "1029", STR_PAST_MOMENT},
      {"20260314", "2300", STR_PAST_MOMENT},
      {"20260316", "2460", STR_BAD_HOUR},
      {"20260316", "975", STR_BAD_MINUTE},
  };
  for (const Case &c : cases) {
    RecordedMessages().clear();
    strcpy(item.date, c.date);
    strcpy(item.time, c.time);
    item.notify = -1;
    // Every refusal returns before the queue is requested, so neither the event files nor notify
    // are touched.
    EXPECT_EQ(1, AddTodoNotification(&item)) << c.time;
    EXPECT_EQ(-1, item.notify);
    EXPECT_EQ(std::vector<ULONG>{c.message}, posted(UM_ERRORBOX)) << c.date << " " << c.time;
  }
  EXPECT_TRUE(keys(EventIndex).empty());
  EXPECT_EQ(0, AlarmCount);
}

// hasPassed only rejects times strictly before the current minute, so 1030 at 10:30 is accepted.
TEST_F(TodoAlarmTest, TheCurrentMinuteIsAcceptedAndAnotherDayIsNotQueued) {
  strcpy(item.time, "1030");
  ASSERT_EQ(0, AddTodoNotification(&item));
  EXPECT_GE(item.notify, 0);
  strcpy(item.date, "20260316");
  // The next day still gets an event in the index but is not appended to today's queue, which
  // leaves a single queued alarm.
  ASSERT_EQ(0, AddTodoNotification(&item));
  EXPECT_EQ(1, AlarmCount);
  EXPECT_EQ(2u, keys(EventIndex).size());
}

TEST_F(TodoAlarmTest, RemovingDeletesTheItemsReminderAndUnqueuesIt) {
  ASSERT_EQ(0, AddTodoNotification(&item));
  ASSERT_EQ(0, RemoveTodoNotification(&item));
  SHORT live = 1;
  // The stored reminder still matches the item's date and note, so its key is removed and its
  // record deleted; the live flag reads 0.
  readBack(EventFile, item.notify, &live);
  EXPECT_EQ(0, live);
  EXPECT_TRUE(keys(EventIndex).empty());
  EXPECT_EQ(0, AlarmCount);
}

TEST_F(TodoAlarmTest, RemovingAnAlarmWhoseRecordNowHoldsAnotherEventLeavesThatEvent) {
  ASSERT_EQ(0, AddTodoNotification(&item));
  strcpy(item.note, "edited since");  // the record no longer matches the item
  // isItemsReminder compares the event's text with item.note, so the event stays live, yet the
  // call still returns 0.
  ASSERT_EQ(0, RemoveTodoNotification(&item));
  SHORT live = 0;
  readBack(EventFile, item.notify, &live);
  EXPECT_EQ(1, live);
  EXPECT_EQ(1u, keys(EventIndex).size());
}

// Through the window: command 117 opens today's list; an item typed with a time one minute ahead
// and its alarm box ticked is stored with its event, which is queued for today.
TEST_F(TodoAlarmTest, TickingTheAlarmBoxStoresTheItemWithAQueuedReminder) {
  CHAR failed[40];
  // The dialogs live in the resource module, loaded here the same way main loads it.
  if (!HmodResources) {
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
  }
  InstallTodoLinks();
  Preferences.use24Hour = 1;
  snprintf(TodoFile, sizeof TodoFile, "%s", path("TODO.TDD").c_str());
  snprintf(TodoIndex, sizeof TodoIndex, "%s", path("TODO.TDT").c_str());
  BOOL32 ticked = FALSE, refusedTicked = TRUE;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    if (id != TODO_DIALOG_ID) return;
    PmTestPumpEvents();
    WinSetDlgItemText(dlg, TODO_HOUR_ID, "10");
    WinSetDlgItemText(dlg, TODO_MINUTE_ID, "31");
    WinSetDlgItemText(dlg, TODO_NOTE_ID, "stretch");
    WinSendDlgItemMsg(dlg, TODO_ALARM_ID, BM_CLICK, 0, 0);
    PmTestPumpEvents();
    ticked = WinQueryButtonCheckstate(dlg, TODO_ALARM_ID);
    // Hour 9 lies before the fake clock's 10:30, so this row's alarm is refused with 5103 and its
    // box is left clear.
    WinSetDlgItemText(dlg, TODO_HOUR_ID + 1, "9");  // already past: refused, the box stays clear
    WinSetDlgItemText(dlg, TODO_NOTE_ID + 1, "too late");
    WinSendDlgItemMsg(dlg, TODO_ALARM_ID + 1, BM_CLICK, 0, 0);
    PmTestPumpEvents();
    refusedTicked = WinQueryButtonCheckstate(dlg, TODO_ALARM_ID + 1);
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(TODO_CLOSE_ID), 0);
  });
  OpenTodo(client, 117);
  PmTestSetDialogResponder(nullptr);
  EXPECT_TRUE(ticked);
  EXPECT_FALSE(refusedTicked);
  // Only the refused row posts an error box; the accepted alarm posts none.
  EXPECT_EQ(std::vector<ULONG>{STR_PAST_MOMENT}, posted(UM_ERRORBOX));
  ASSERT_EQ(0, LoadTodoDay(TodoFile, TodoIndex, "20260315"));
  // Items of one day come in the order the index keeps them.
  const TODOITEM &stretch = strcmp(TodoDayList[0].note, "stretch") == 0 ? TodoDayList[0] : TodoDayList[1];
  const TODOITEM &late = &stretch == &TodoDayList[0] ? TodoDayList[1] : TodoDayList[0];
  ASSERT_STREQ("stretch", stretch.note);
  EXPECT_STREQ("1031", stretch.time);
  ASSERT_GE(stretch.notify, 0);
  const EVENTREC event = readBack(EventFile, stretch.notify);
  EXPECT_STREQ("stretch", event.text1);
  EXPECT_EQ(10, event.hour);
  EXPECT_EQ(31, event.minute);
  ASSERT_EQ(1, AlarmCount);
  EXPECT_EQ(1031, AlarmQueue[0].time);
  EXPECT_STREQ("too late", late.note);
  // The refused item is stored without an event, so its notify stays -1.
  EXPECT_EQ(-1, late.notify);
}

}  // namespace
